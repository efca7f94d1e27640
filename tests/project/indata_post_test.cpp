/*
 * Checks IndataPost, a fixed 5154-byte room record, against the layout tables in indata_layout.h.
 * Every byte belongs to exactly one field, each setter touches only its own field's bytes, and
 * each getter reads them back. A text is a length byte followed by Windows-1252 bytes. Name texts
 * are cut to their capacity, while a number text that does not fit is refused and the record is
 * left unchanged; integers and floats are stored low byte first. Most checks change one field in a
 * fresh all-zero record and diff it against another with ChangedBytes. IndataVy is checked as a
 * view that reads the record's own bytes in place, so it sees later changes.
 */
#include "project/indata_post.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cp1252.h"
#include "platform/errors.h"
#include "project/indata_layout.h"

namespace project {
namespace {

using namespace indata_layout;

// Distinct printable characters, so a misplaced byte shows.
std::string Pattern(std::size_t length, char first) {
  std::string text;
  // Cycles through 26 letters from `first`, so a capacity of 30 from 'a' gives a to z, then a to
  // d.
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(first + i % 26);
  return text;
}

// Lists, in ascending order, the indices whose bytes differ, which makes the result directly
// comparable with Range.
std::vector<std::size_t> ChangedBytes(const IndataPost& before, const IndataPost& after) {
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < IndataPost::kSize; ++i) {
    if (before.Bytes()[i] != after.Bytes()[i]) changed.push_back(i);
  }
  return changed;
}

std::vector<std::size_t> Range(std::size_t from, std::size_t count) {
  std::vector<std::size_t> range(count);
  for (std::size_t i = 0; i < count; ++i) range[i] = from + i;
  return range;
}

// Expects the text field at `offset` to hold `text` with only its own bytes set.
void ExpectStoredAlone(const IndataPost& post, std::size_t offset, const std::string& text) {
  const IndataPost zero;
  // The changed range counts the length byte as well, so a full 15-character text changes 16
  // bytes.
  EXPECT_EQ(ChangedBytes(zero, post), Range(offset, text.size() + 1));
  EXPECT_EQ(post.Bytes()[offset], text.size());
  EXPECT_TRUE(std::equal(text.begin(), text.end(), post.Bytes().begin() + offset + 1));
}

TEST(IndataPost, LayoutTableCoversEveryByteOnce) {
  std::vector<int> uses(IndataPost::kSize, 0);
  auto cover = [&](std::size_t offset, std::size_t size) {
    // at() throws if a table entry runs past the record's end.
    for (std::size_t i = offset; i < offset + size; ++i) ++uses.at(i);
  };
  // Text fields are covered with their length byte, array fields with every slot.
  for (const auto& f : kTexts) cover(f.offset, f.capacity + 1);
  for (const auto& f : kTextArrays) cover(f.offset, (f.capacity + 1) * f.slots);
  for (const auto& f : kInts) cover(f.offset, 4);
  cover(kRadiatorMaxEffektExakt, 4 * 20);
  cover(kReserv, 80);
  cover(kUteluftdon, 1);
  cover(kReservFlagga1, 1);
  cover(kReservFlagga2, 1);
  // Every byte counted exactly once means the tables leave no gap and no overlap.
  EXPECT_EQ(std::count(uses.begin(), uses.end(), 1), static_cast<long>(IndataPost::kSize));
  // The last integer, LopmeterKarm at 5150, takes four bytes and ends the record at 5154.
  EXPECT_EQ(IndataPost::kSize, 5154u);
}

TEST(IndataPost, NewRecordIsAllZero) {
  const IndataPost post;
  EXPECT_TRUE(std::all_of(post.Bytes().begin(), post.Bytes().end(), [](auto b) { return b == 0; }));
  EXPECT_EQ(post.Version(), "");
  EXPECT_EQ(post.Huvudyta(1), "");
  EXPECT_EQ(post.MaxUnderDim(), 0);
  EXPECT_FALSE(post.Uteluftdon());
  // Slot 20 is the last valid slot, so this reads real bytes, and they are zero.
  EXPECT_EQ(post.RadiatorMaxEffektExakt(20), 0.0f);
}

TEST(IndataPost, TextFieldsLieAtTheirOffsets) {
  for (const auto& f : kTexts) {
    SCOPED_TRACE(f.name);
    IndataPost post;
    // A full-capacity text checks that the last character still lands inside the field.
    const std::string text = Pattern(f.capacity, 'a');
    (post.*f.set)(text);
    ExpectStoredAlone(post, f.offset, text);
    EXPECT_EQ((post.*f.get)(), text);

    IndataPost raw;
    raw.Bytes()[f.offset] = 2;
    // A byte written directly must come back converted to UTF-8.
    raw.Bytes()[f.offset + 1] = 0xC5;  // Å
    raw.Bytes()[f.offset + 2] = 'x';
    EXPECT_EQ((raw.*f.get)(), "Åx");
  }
}

TEST(IndataPost, TextArraySlotsLieAtTheirOffsets) {
  for (const auto& f : kTextArrays) {
    // Checks the first, second, middle and last slots; the middle is 15 for 30 slots and 10 for
    // 20.
    for (int k : {1, 2, f.slots / 2, f.slots}) {
      SCOPED_TRACE(std::string(f.name) + "[" + std::to_string(k) + "]");
      // Huvudyta slot 15, for example, starts at 305 + 16 * 14 = 529.
      const std::size_t offset = f.offset + (f.capacity + 1) * static_cast<std::size_t>(k - 1);
      IndataPost post;
      const std::string text = Pattern(f.capacity, 'A');
      (post.*f.set)(k, text);
      ExpectStoredAlone(post, offset, text);
      EXPECT_EQ((post.*f.get)(k), text);

      IndataPost raw;
      raw.Bytes()[offset] = 1;
      raw.Bytes()[offset + 1] = 0xF6;  // ö
      EXPECT_EQ((raw.*f.get)(k), "ö");
    }
    IndataPost post;
    EXPECT_THROW((post.*f.get)(0), std::out_of_range) << f.name;
    EXPECT_THROW((post.*f.get)(f.slots + 1), std::out_of_range) << f.name;
    EXPECT_THROW((post.*f.set)(0, "x"), std::out_of_range) << f.name;
    EXPECT_THROW((post.*f.set)(f.slots + 1, "x"), std::out_of_range) << f.name;
    // Out-of-range setters must throw before writing anything.
    EXPECT_EQ(ChangedBytes(IndataPost(), post), std::vector<std::size_t>{}) << f.name;
  }
}

TEST(IndataPost, IntegerFieldsAreLittleEndianAtTheirOffsets) {
  for (const auto& f : kInts) {
    SCOPED_TRACE(f.name);
    IndataPost post;
    (post.*f.set)(-123456789);  // 0xF8A432EB
    EXPECT_EQ(ChangedBytes(IndataPost(), post), Range(f.offset, 4));
    // 0xF8A432EB stored low byte first: EB, 32, A4, F8.
    EXPECT_EQ(post.Bytes()[f.offset], 0xEB);
    EXPECT_EQ(post.Bytes()[f.offset + 1], 0x32);
    EXPECT_EQ(post.Bytes()[f.offset + 2], 0xA4);
    EXPECT_EQ(post.Bytes()[f.offset + 3], 0xF8);
    EXPECT_EQ((post.*f.get)(), -123456789);

    IndataPost raw;
    raw.Bytes()[f.offset] = 0x0A;
    raw.Bytes()[f.offset + 1] = 0x01;
    // 0x0A + 0x01 * 256 = 266, with the upper two bytes left zero.
    EXPECT_EQ((raw.*f.get)(), 266);
  }
}

TEST(IndataPost, RadiatorMaxEffektExaktIsAFloatArray) {
  for (int k : {1, 7, 20}) {
    SCOPED_TRACE(k);
    // Slot 7, for example, starts at 4967 + 24 = 4991.
    const std::size_t offset = kRadiatorMaxEffektExakt + 4 * static_cast<std::size_t>(k - 1);
    IndataPost post;
    post.SetRadiatorMaxEffektExakt(k, 1.5f);  // 0x3FC00000
    // 1.5f stored low byte first is 00 00 C0 3F, so only the top two bytes differ from zero.
    EXPECT_EQ(ChangedBytes(IndataPost(), post), Range(offset + 2, 2));
    EXPECT_EQ(post.Bytes()[offset + 2], 0xC0);
    EXPECT_EQ(post.Bytes()[offset + 3], 0x3F);
    EXPECT_EQ(post.RadiatorMaxEffektExakt(k), 1.5f);
  }
  IndataPost post;
  EXPECT_THROW(post.RadiatorMaxEffektExakt(0), std::out_of_range);
  EXPECT_THROW(post.SetRadiatorMaxEffektExakt(21, 1.0f), std::out_of_range);
}

TEST(IndataPost, FlagAndReservedBytes) {
  IndataPost post;
  post.SetUteluftdon(true);
  EXPECT_EQ(ChangedBytes(IndataPost(), post), Range(kUteluftdon, 1));
  EXPECT_EQ(post.Bytes()[kUteluftdon], 1);
  // Any nonzero byte reads as true, but the setter writes exactly 1 or 0.
  post.Bytes()[kUteluftdon] = 2;
  EXPECT_TRUE(post.Uteluftdon());
  post.Bytes()[kUteluftdon] = 0xFF;
  EXPECT_TRUE(post.Uteluftdon());
  post.SetUteluftdon(false);
  EXPECT_EQ(post.Bytes()[kUteluftdon], 0);

  post.SetReservFlagga1(7);
  post.SetReservFlagga2(9);
  EXPECT_EQ(post.Bytes()[kReservFlagga1], 7);
  EXPECT_EQ(post.Bytes()[kReservFlagga2], 9);
  EXPECT_EQ(post.ReservFlagga1(), 7);
  EXPECT_EQ(post.ReservFlagga2(), 9);

  // Reserv() is a writable 80-byte span over the record's own bytes starting at kReserv.
  post.Reserv()[0] = 0xAB;
  post.Reserv()[79] = 0xCD;
  EXPECT_EQ(post.Bytes()[kReserv], 0xAB);
  EXPECT_EQ(post.Bytes()[kReserv + 79], 0xCD);
  // The const overload spans the same 80 bytes.
  EXPECT_EQ(std::as_const(post).Reserv().size(), 80u);
}

TEST(IndataPost, InfoSharesTheBytesOfAnl1) {
  IndataPost post;
  // Info and Anl1 read and write the same bytes, so a write through either one shows in both.
  post.SetInfo("Rummet har golvvärme");
  EXPECT_EQ(post.Anl1(), "Rummet har golvvärme");
  post.SetAnl1("Kv. Björken");
  EXPECT_EQ(post.Info(), "Kv. Björken");
}

TEST(IndataPost, LongNamesAndRemarksAreCutToTheirCapacity) {
  IndataPost post;
  post.SetHuvudyta(4, "Yttervägg 365 mm, puts");  // 22 characters
  // The first 15 characters of the name are kept; ä counts as one character.
  EXPECT_EQ(post.Huvudyta(4), "Yttervägg 365 m");
  post.SetAnl1(std::string(70, 'x'));
  EXPECT_EQ(post.Anl1(), std::string(60, 'x'));
  for (const auto& f : kTexts) {
    if (f.kind != Kind::kName) continue;
    (post.*f.set)(Pattern(f.capacity + 5, 'a'));
    EXPECT_EQ((post.*f.get)(), Pattern(f.capacity, 'a')) << f.name;
  }
  for (const auto& f : kTextArrays) {
    if (f.kind != Kind::kName) continue;
    (post.*f.set)(f.slots, Pattern(f.capacity + 5, 'a'));
    EXPECT_EQ((post.*f.get)(f.slots), Pattern(f.capacity, 'a')) << f.name;
  }
}

// A number cut to its field would be another number (34000000 W stored as 3400000 W): it is
// stored whole when it fits, and otherwise refused with the field as it was.
TEST(IndataPost, NumberTextsAreStoredWholeOrRefused) {
  const auto check = [](const std::string& name, std::size_t capacity,
                        const std::function<void(IndataPost&, const std::string&)>& set,
                        const std::function<std::string(const IndataPost&)>& get) {
    SCOPED_TRACE(name);
    IndataPost post;
    // Exactly `capacity` characters, for example "-9999" for a 5-character field.
    const std::string fits = "-" + std::string(capacity - 1, '9');
    set(post, fits);
    EXPECT_EQ(get(post), fits);
    const IndataPost before = post;
    // One character too many, for example "100000" for a 5-character field; cut to 5 it would read
    // 10000, a different number.
    const std::string tooLong = "1" + std::string(capacity, '0');
    try {
      set(post, tooLong);
      // Reached only if the setter did not throw.
      ADD_FAILURE() << "stored";
    } catch (const plat::ConvertError& e) {
      EXPECT_EQ(e.what(), "'" + tooLong + "' får inte plats i fältet");
    }
    // A refused number leaves every byte, including the length byte, as it was.
    EXPECT_EQ(ChangedBytes(before, post), std::vector<std::size_t>{});
  };
  for (const auto& f : kTexts) {
    if (f.kind != Kind::kNumber) continue;
    check(
        f.name, f.capacity, [&f](IndataPost& p, const std::string& t) { (p.*f.set)(t); },
        [&f](const IndataPost& p) { return (p.*f.get)(); });
  }
  for (const auto& f : kTextArrays) {
    if (f.kind != Kind::kNumber) continue;
    // The first and last slots suffice, since each slot is stored the same way.
    for (int k : {1, f.slots}) {
      check(
          std::string(f.name) + "[" + std::to_string(k) + "]", f.capacity,
          [&f, k](IndataPost& p, const std::string& t) { (p.*f.set)(k, t); },
          [&f, k](const IndataPost& p) { return (p.*f.get)(k); });
    }
  }
}

TEST(IndataPost, LengthByteAboveCapacityIsClamped) {
  IndataPost post;
  post.SetRumsnamn(std::string(15, 'r'));
  post.SetFlow("12");
  // Rumsnamn's 16 bytes run from 209 to 224, so Flow at 225 is the very next field.
  post.Bytes()[209] = 0xFF;  // Rumsnamn claims 255 characters
  // The getter clamps the claimed length to the capacity of 15, so Flow's bytes are not read as
  // part of the name.
  EXPECT_EQ(post.Rumsnamn(), std::string(15, 'r'));
  EXPECT_EQ(post.Flow(), "12");
}

// A stored room's texts beside the view's bytes of them, and its surface slots' likewise.
using VyText =
    std::pair<std::string (IndataPost::*)() const, std::string_view (project::IndataVy::*)() const>;
using VySlot = std::pair<std::string (IndataPost::*)(int) const,
                         std::string_view (project::IndataVy::*)(int) const>;

// Every text and slot `vy` gives is the record's text in the code page, read in the record itself.
void ExpectViewOf(const project::IndataVy& vy, const IndataPost& post) {
  // Each pair holds the record's UTF-8 getter and the view's accessor for the raw code-page bytes
  // of the same field.
  const std::vector<VyText> texter = {
      {&IndataPost::Info, &project::IndataVy::InfoBytes},
      {&IndataPost::Rumsnamn, &project::IndataVy::RumsnamnBytes},
      {&IndataPost::Flow, &project::IndataVy::FlowBytes},
      {&IndataPost::TilluftsTempRum, &project::IndataVy::TilluftsTempRumBytes},
      {&IndataPost::InfiltrationsFlow, &project::IndataVy::InfiltrationsFlowBytes},
      {&IndataPost::RumsLangd, &project::IndataVy::RumsLangdBytes},
      {&IndataPost::RumsBredd, &project::IndataVy::RumsBreddBytes},
      {&IndataPost::RumsHojd, &project::IndataVy::RumsHojdBytes},
  };
  for (const auto& [text, bytes] : texter) {
    const std::string_view visad = (vy.*bytes)();
    EXPECT_EQ(plat::Cp1252ToUtf8(visad), (post.*text)());
    // Both bounds place the view's bytes inside the record's buffer, so the view reads in place
    // rather than from a copy.
    EXPECT_GE(reinterpret_cast<const std::uint8_t*>(visad.data()), post.Bytes().data());
    EXPECT_LE(reinterpret_cast<const std::uint8_t*>(visad.data()) + visad.size(),
              post.Bytes().data() + IndataPost::kSize);
  }
  const std::vector<VySlot> ytor = {
      {&IndataPost::Huvudyta, &project::IndataVy::HuvudytaBytes},
      {&IndataPost::Delyta, &project::IndataVy::DelytaBytes},
      {&IndataPost::UVarde, &project::IndataVy::UVardeBytes},
      {&IndataPost::Bredd, &project::IndataVy::BreddBytes},
      {&IndataPost::Hojd, &project::IndataVy::HojdBytes},
      {&IndataPost::TempInne, &project::IndataVy::TempInneBytes},
      {&IndataPost::TempUte, &project::IndataVy::TempUteBytes},
      {&IndataPost::Paslag, &project::IndataVy::PaslagBytes},
      {&IndataPost::Antal, &project::IndataVy::AntalBytes},
  };
  for (const auto& [text, bytes] : ytor) {
    // Every surface slot, not only a sample, must match.
    for (int k = 1; k <= IndataPost::kYtor; ++k)
      EXPECT_EQ(plat::Cp1252ToUtf8((vy.*bytes)(k)), (post.*text)(k)) << k;
    EXPECT_THROW((vy.*bytes)(0), std::out_of_range);
    EXPECT_THROW((vy.*bytes)(IndataPost::kYtor + 1), std::out_of_range);
  }
}

// Every byte from the file, lengths above the capacity among them.
IndataPost Scrambled() {
  // The formula spreads byte values over the whole range, so length bytes also take values above
  // their field's capacity.
  std::vector<std::uint8_t> stored(IndataPost::kSize);
  for (std::size_t i = 0; i < stored.size(); ++i)
    stored[i] = static_cast<std::uint8_t>(i * 131 + 17);
  // The view is expected to clamp those lengths the same way the getters do.
  return IndataPost(stored);
}

TEST(IndataPost, TheRecordsViewGivesItsStoredBytesAndFollowsItsChanges) {
  IndataPost post = Scrambled();
  post.SetRumsnamn("Kök åäö €");
  post.SetHuvudyta(30, "Ytterdörr");
  post.SetAntal(2, "");
  const project::IndataVy vy = post.Vy();

  ExpectViewOf(vy, post);
  // In Windows-1252, ö is F6, å is E5, ä is E4 and € is 80, each a single byte.
  EXPECT_EQ(vy.RumsnamnBytes(), "K\xF6k \xE5\xE4\xF6 \x80");
  EXPECT_EQ(vy.AntalBytes(2), "");
  EXPECT_EQ(vy.HuvudytaBytes(30), "Ytterd\xF6rr");
  // A pass that changes the record reads the changes through the same view.
  post.SetAntal(2, "7");
  post.SetRumsnamn("Hall");
  // The view was taken before these setters ran, yet it reads their results.
  EXPECT_EQ(vy.AntalBytes(2), "7");
  EXPECT_EQ(vy.RumsnamnBytes(), "Hall");
}

TEST(IndataPost, AViewOverStoredBytesReadsTheSummaryTextsInPlace) {
  IndataPost post = Scrambled();
  post.SetRumsnamn("Kök åäö €");
  post.SetRumsLangd("4,5");
  post.SetRumsHojd("");
  post.SetAntalLikaRum(-7);
  post.SetHuvudyta(30, "Ytterdörr");
  // A view built straight over the record's buffer, without going through Vy().
  const project::IndataVy vy(post.Bytes());

  // The view holds the same buffer, so it is the record's own storage and not a copy.
  EXPECT_EQ(vy.Bytes().data(), post.Bytes().data());
  // Integers are read through the view as well, little-endian like the record's getter.
  EXPECT_EQ(vy.AntalLikaRum(), -7);
  ExpectViewOf(vy, post);
  EXPECT_EQ(vy.RumsLangdBytes(), "4,5");
  EXPECT_EQ(vy.RumsHojdBytes(), "");
  EXPECT_EQ(vy.HuvudytaBytes(30), "Ytterd\xF6rr");
}

TEST(IndataPost, RewriteLeavesEveryOtherByteAsStored) {
  std::vector<std::uint8_t> stored(IndataPost::kSize);
  for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<std::uint8_t>(i * 7 + 3);
  IndataPost post(stored);
  post.SetFlow("45");
  post.SetRadiatorEffekt(3, "1200");
  post.SetAntalLikaRum(2);

  // Flow's length byte at 225 and its two characters.
  std::vector<std::size_t> expected = Range(225, 3);  // Flow: length and two characters
  // RadiatorEffekt slot 3 starts at 3847 + 6 * 2 = 3859; its length byte and "1200" take 5 bytes.
  const auto radiator = Range(3847 + 6 * 2, 5);
  expected.insert(expected.end(), radiator.begin(), radiator.end());
  const auto antal = Range(5142, 4);
  expected.insert(expected.end(), antal.begin(), antal.end());
  // Any other index in the diff would mean a setter wrote outside its own field.
  EXPECT_EQ(ChangedBytes(IndataPost(stored), post), expected);
}

TEST(IndataPost, WrongBufferSizeIsRefused) {
  // Both one byte short and one byte over are refused; only exactly kSize is accepted.
  std::vector<std::uint8_t> bytes(IndataPost::kSize - 1);
  EXPECT_THROW(IndataPost{bytes}, std::invalid_argument);
  bytes.resize(IndataPost::kSize + 1);
  EXPECT_THROW(IndataPost{bytes}, std::invalid_argument);
}

}  // namespace
}  // namespace project
