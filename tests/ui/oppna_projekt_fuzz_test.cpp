// Random, cut-short and damaged record 0s fed through opening a project: the program may
// refuse them, but never crashes, hangs, writes into the file or leaves a half-open project.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>

#include "platform/utf8.h"
#include "projekt_fil.h"
#include "support/started_program.h"
#include "support/temp_dir.h"

using namespace projekt_fil;

namespace {

const char* const kTexts[] = {
    "",   "1",           "-",          "+1",          " 1", "1 ", "1,5",      "1.5", "1e3",  "-0",
    "x1", "99999999999", "2147483647", "-2147483648", "0",  "20", "\xFF\x81", "\t2", "65537"};

const Text kNumberTexts[] = {
    kVersion,  kTextStorlek,  kRadavst,         kInfiltrationTyp, kTilloppTemp,      kReturTemp,
    kRumsTemp, kInfiltration, kInfiltrationFoD, kUteTemp,         kTilluftsTempAllm, kSignatur,
    kAnl1,     kDatum};

Bytes Skadad(std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0: {  // noise of any length, record 0 cut short or followed by a partial record
      Bytes b(std::uniform_int_distribution<std::size_t>(0, 2 * kPost + 100)(random));
      for (auto& x : b) x = static_cast<std::uint8_t>(byte(random));
      return b;
    }
    case 1: {  // a good record 0 with texts that may not convert
      Bytes b = Allmant();
      const int n = std::uniform_int_distribution<int>(1, 4)(random);
      for (int i = 0; i < n; ++i) {
        const Text t = kNumberTexts[std::uniform_int_distribution<std::size_t>(
            0, std::size(kNumberTexts) - 1)(random)];
        std::string text =
            kTexts[std::uniform_int_distribution<std::size_t>(0, std::size(kTexts) - 1)(random)];
        if (text.size() > t.capacity) text.resize(t.capacity);
        Put(b, t, text);
      }
      return b;
    }
    case 2: {  // a good record 0 with random bytes here and there, lengths included
      Bytes b = Allmant();
      const int n = std::uniform_int_distribution<int>(1, 40)(random);
      for (int i = 0; i < n; ++i)
        b[std::uniform_int_distribution<std::size_t>(0, kPost - 1)(random)] =
            static_cast<std::uint8_t>(byte(random));
      return b;
    }
    default: {  // a good project cut anywhere
      Bytes b = Allmant();
      const Bytes rum = Rum("1 Hall");
      b.insert(b.end(), rum.begin(), rum.end());
      b.resize(std::uniform_int_distribution<std::size_t>(0, b.size())(random));
      return b;
    }
  }
}

TEST(OppnaProjektFuzz, DamagedFilesNeverCrashNorAreWritten) {
  TempDir projekt;
  StartedProgram p;
  TForm1& f = p.Form1();
  std::mt19937 random(20261214);
  const std::string path = projekt.File("fuzz.kdi");
  int opened = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const Bytes bytes = Skadad(random);
    WriteRaw(path, bytes);
    p.backend.messages.clear();
    p.backend.fileDialogs.push_back([path](plat::FileDialog& d) {
      d.fileName = path;
      return true;
    });
    f.OpenButton.UserClick();

    ASSERT_EQ(Read(path), bytes);
    EXPECT_FALSE(std::filesystem::exists(projekt.File("fuzz.kf")));
    EXPECT_LE(f.StringGrid3.RowCount(), 32);
    if (f.Projekt.FilOppen) {
      ++opened;
      EXPECT_GE(bytes.size(), kPost);
      EXPECT_EQ(f.Projekt.ProjektFilNamn, projekt.File("fuzz"));
      EXPECT_GE(std::stoi(f.Nummer.Text()), 1);
      EXPECT_FALSE(f.Projekt.DataChanges);
    } else {
      EXPECT_EQ(f.Projekt.ProjektFilNamn, "");
      EXPECT_EQ(f.VisaFilNamn.Caption(), "");
      EXPECT_FALSE(f.Projekt.DataChanges);
      EXPECT_FALSE(p.backend.messages.empty());
    }
    for (const auto& m : p.backend.messages) EXPECT_EQ(plat::ReadableText(m.text), m.text);
  }
  // Damage that every opening refused would not reach the loading of the page at all.
  EXPECT_GT(opened, 0);
  EXPECT_LT(opened, 300);
}

// A file far longer than any project, its rooms never written (a sparse file): opening looks
// at its size alone and refuses it without reading its rooms or touching the file.
TEST(OppnaProjektFuzz, AHugeRoomCountIsRefusedWithoutWritingTheFile) {
  TempDir projekt;
  const std::string path = projekt.File("stor.kdi");
  Write(path, {Allmant(), Rum("1 Hall")});
  const std::uintmax_t size = std::uintmax_t{100000} * kPost + 17;
  std::filesystem::resize_file(path, size);
  const auto written = std::filesystem::last_write_time(path);
  StartedProgram p({path});
  TForm1& f = p.Form1();

  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_NE(p.backend.messages[0].text.find("rymmer fler rum"), std::string::npos);
  EXPECT_FALSE(f.Projekt.FilOppen);
  EXPECT_EQ(f.Anl1.Text(), "");
  EXPECT_EQ(std::filesystem::file_size(path), size);
  EXPECT_EQ(std::filesystem::last_write_time(path), written);
}

// The refusal quotes the version text read from the file; its control characters and the byte
// that Windows-1252 leaves undefined must not reach the screen as they are.
TEST(OppnaProjektFuzz, AFileOfRandomBytesIsRefusedWithAReadableMessage) {
  TempDir projekt;
  StartedProgram p;
  TForm1& f = p.Form1();
  std::mt19937 random(1214);
  std::uniform_int_distribution<int> byte(0, 255);
  Bytes bytes(2 * kPost);
  for (auto& x : bytes) x = static_cast<std::uint8_t>(byte(random));
  const std::uint8_t version[] = {4, 0x01, 0x1B, 0x81, 0x7F};
  std::copy(std::begin(version), std::end(version), bytes.begin());
  const std::string path = projekt.File("brus.kdi");
  WriteRaw(path, bytes);
  p.backend.fileDialogs.push_back([path](plat::FileDialog& d) {
    d.fileName = path;
    return true;
  });
  f.OpenButton.UserClick();
  EXPECT_FALSE(f.Projekt.FilOppen);
  EXPECT_EQ(Read(path), bytes);
  EXPECT_EQ(p.backend.LastMessage(), "Filen " + path +
                                         " är inte ett projekt för Kalorvik.\r"
                                         "'\?\?\?\?' är inte ett giltigt heltal");
  EXPECT_EQ(p.backend.messages.back().icon, plat::MsgIcon::Error);
}

}  // namespace
