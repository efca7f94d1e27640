// Random and cut-short bytes fed to the record readers: they may refuse with the platform's
// errors but must never crash, read outside their buffers or hang.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/record_fields.h"
#include "project/anvandar_post.h"
#include "project/indata_layout.h"
#include "project/indata_post.h"
#include "project/record_io.h"
#include "support/temp_dir.h"

namespace project {
namespace {

using namespace indata_layout;

// Each byte is drawn uniformly from 0 to 255 with the caller's engine, so a fixed seed gives the
// same bytes on every run.
std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t size) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(random));
  return bytes;
}

// Converts a stored number text the way the calculations do; refusing is allowed.
void ConvertAsNumber(const std::string& text) {
  // Only ConvertError is caught here; any other exception escapes the helper and fails the calling
  // test.
  try {
    plat::StrToInt(text);
  } catch (const plat::ConvertError&) {
  }
  // The float parse is tried once with a comma and once with a point as the decimal separator.
  for (char separator : {',', '.'}) {
    try {
      plat::Checked(plat::StrToFloat(text, separator));
    } catch (const plat::ConvertError&) {
    }
  }
}

void ReadEveryField(const IndataPost& post) {
  for (const auto& f : kTexts) {
    const std::string text = (post.*f.get)();
    // The text comes from random record bytes, yet once re-encoded to CP1252 it must not exceed
    // the field's capacity in bytes.
    EXPECT_LE(plat::Utf8ToCp1252(text).size(), f.capacity) << f.name;
    ConvertAsNumber(text);
  }
  for (const auto& f : kTextArrays) {
    // Array slots are numbered from 1 up to and including slots, not from 0.
    for (int k = 1; k <= f.slots; ++k) {
      const std::string text = (post.*f.get)(k);
      EXPECT_LE(plat::Utf8ToCp1252(text).size(), f.capacity) << f.name;
      ConvertAsNumber(text);
    }
  }
  // Integer fields are only read; their values are not checked.
  for (const auto& f : kInts) (post.*f.get)();
  for (int k = 1; k <= IndataPost::kRadiatorer; ++k) {
    try {
      // A FloatError is allowed here, because random bits can form any float pattern in the exact
      // effect.
      plat::Checked(post.RadiatorMaxEffektExakt(k));
    } catch (const plat::FloatError&) {
    }
  }
  post.Uteluftdon();
  post.Info();
}

TEST(RecordFuzz, RandomRecordsReadWithoutFailing) {
  // Each test uses its own fixed seed, so a failing run reproduces exactly.
  std::mt19937 random(20240117);
  for (int round = 0; round < 200; ++round) {
    const IndataPost post(RandomBytes(random, IndataPost::kSize));
    ReadEveryField(post);
    const AnvandarPost user(RandomBytes(random, AnvandarPost::kSize));
    EXPECT_LE(plat::Utf8ToCp1252(user.AnvandarNamn()).size(), 20u);
    EXPECT_LE(plat::Utf8ToCp1252(user.Bibliotek()).size(), 255u);
  }
}

TEST(RecordFuzz, RandomRecordsSurviveARewrite) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    const auto bytes = RandomBytes(random, IndataPost::kSize);
    IndataPost post(bytes);
    // Every text and every array slot is set to what its getter returned, but afterwards only the
    // plain texts are compared.
    for (const auto& f : kTexts) (post.*f.set)((post.*f.get)());
    for (const auto& f : kTextArrays) {
      for (int k = 1; k <= f.slots; ++k) (post.*f.set)(k, (post.*f.get)(k));
    }
    const IndataPost original(bytes);
    // The rewritten record is compared with a second record built from the same bytes, so any
    // change made by a setter shows up.
    for (const auto& f : kTexts) EXPECT_EQ((post.*f.get)(), (original.*f.get)()) << f.name;
  }
}

TEST(RecordFuzz, CutShortBuffersAreRefusedAsWholes) {
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> size(0, IndataPost::kSize * 2);
  for (int round = 0; round < 100; ++round) {
    const auto bytes = RandomBytes(random, size(random));
    // Every size except kSize is drawn, from 0 up to twice kSize. Each must be refused whole with
    // invalid_argument rather than read in part.
    if (bytes.size() == IndataPost::kSize) continue;
    EXPECT_THROW(IndataPost{bytes}, std::invalid_argument);
    // AnvandarPost has its own size, so a buffer that happens to match it is not expected to
    // throw.
    if (bytes.size() != AnvandarPost::kSize) {
      EXPECT_THROW(AnvandarPost{bytes}, std::invalid_argument);
    }
  }
}

TEST(RecordFuzz, FieldReadersStayInsideShortBuffers) {
  std::mt19937 random(3);
  std::uniform_int_distribution<std::size_t> size(0, 300);
  std::uniform_int_distribution<std::size_t> capacity(0, 255);
  for (int round = 0; round < 2000; ++round) {
    const auto bytes = RandomBytes(random, size(random));
    // The offset is drawn from the same 0 to 300 range as the size, so it often lies at or past
    // the end. out_of_range is the one failure allowed.
    const std::size_t offset = size(random);
    try {
      plat::ReadText(bytes, offset, capacity(random));
    } catch (const std::out_of_range&) {
    }
    try {
      plat::ReadInt32(bytes, offset);
      plat::ReadFloat32(bytes, offset);
      plat::ReadInt16(bytes, offset);
      plat::ReadFlag(bytes, offset);
    } catch (const std::out_of_range&) {
    }
  }
}

TEST(RecordFuzz, RandomAndCutShortFilesRaiseOnlyIoError) {
  TempDir dir;
  const std::string path = dir.File("fuzz.kdi");
  std::mt19937 random(42);
  std::uniform_int_distribution<std::size_t> length(0, 4 * IndataPost::kSize + 100);
  for (int round = 0; round < 40; ++round) {
    const auto content = RandomBytes(random, length(random));
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(content.data()),
                static_cast<std::streamsize>(content.size()));
    }
    plat::RecordFile file(path, IndataPost::kSize);
    file.OpenReadOnly();
    const auto records = file.Size();
    // Only whole records are counted, content.size() / kSize, so a trailing partial record is left
    // out.
    EXPECT_EQ(records, static_cast<std::int64_t>(content.size() / IndataPost::kSize));
    for (std::int64_t n = 0; n < records; ++n) ReadEveryField(ReadPost<IndataPost>(file, n));
    // After the last whole record has been read, the file reports end of file even when a partial
    // record follows.
    EXPECT_TRUE(file.Eof());
    // Reading at the count, past it, or at -1 must raise IoError and nothing else.
    EXPECT_THROW(ReadPost<IndataPost>(file, records), plat::IoError);
    EXPECT_THROW(ReadPost<IndataPost>(file, records + 1), plat::IoError);
    EXPECT_THROW(ReadPost<IndataPost>(file, -1), plat::IoError);
  }
}

TEST(RecordFuzz, RandomNumberTextsConvertOrRaiseConvertError) {
  // The alphabet mixes digits, signs, both separators, exponent letters, a space, a letter and a
  // two-byte sequence, so the texts come close to valid numbers.
  const std::string alphabet = "0123456789+-,.eE x\xC3\xA5";
  std::mt19937 random(5);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  // Lengths start at 0, so the empty text is converted too.
  std::uniform_int_distribution<int> length(0, 25);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
    ConvertAsNumber(text);
  }
}

TEST(RecordFuzz, RandomBytesThroughTheCodec) {
  std::mt19937 random(9);
  std::uniform_int_distribution<std::size_t> length(0, 64);
  for (int round = 0; round < 2000; ++round) {
    const auto bytes = RandomBytes(random, length(random));
    const std::string text(bytes.begin(), bytes.end());
    // Converting arbitrary bytes to CP1252 may shorten them but never lengthens them. Any byte
    // string taken as CP1252 must also survive the trip to UTF-8 and back unchanged.
    EXPECT_LE(plat::Utf8ToCp1252(text).size(), text.size());
    EXPECT_EQ(plat::Utf8ToCp1252(plat::Cp1252ToUtf8(text)), text);
  }
}

}  // namespace
}  // namespace project
