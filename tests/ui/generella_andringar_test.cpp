// The general changes: new building-part values, supply-air and outdoor temperatures and the
// infiltration value typed on their page and put into every record of a project written
// beforehand byte by byte; every figure below is worked by hand from the stored texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"

using projekt_fil::Bytes;
using projekt_fil::Get;
using projekt_fil::GetInt;
using projekt_fil::Put;
using projekt_fil::PutInt;
using projekt_fil::Text;
using namespace rums_fil;

namespace {

// Shown when no new value is typed at all, and when a second press finds the first press's values
// already applied.
const char* const kIngaAndringar = "Inga ändringar finns";
// Expected when the new general outdoor temperature differs from the building parts' outdoor
// temperature, for example −25 against the parts' −18 in the "ute" case.
const char* const kUteTempFel =
    "Utetemperatur för infiltration stämmer ej med\rutetemperatur för byggdelar\r"
    "Ingen ändring görs";

// Grid rows of the three building parts, in record 0's order.
enum Rad { kVagg = 3, kFonster = 4, kGolv = 5 };
// New-value columns of the grid.
enum NyKolumn { kNamn = 1, kU = 3, kBredd = 5, kTempInne = 9, kTempUte = 11 };

// Record 0 with decimals typed with a point, as another locale left them; method 1 or 2.
Bytes Allmant(const std::string& metod) {
  // The record starts as kPost zero bytes, so every field that Put does not write is read back as
  // empty or zero.
  Bytes p(projekt_fil::kPost, 0);
  Put(p, projekt_fil::kVersion, "1");
  Put(p, projekt_fil::kTextStorlek, "10");
  Put(p, projekt_fil::kRadavst, "12");
  Put(p, projekt_fil::kUteTemp, "-18");
  Put(p, projekt_fil::kInfiltration, "0.5");
  Put(p, projekt_fil::kInfiltrationFoD, "0.25");
  Put(p, projekt_fil::kTilluftsTempAllm, "17");
  Put(p, projekt_fil::kInfiltrationTyp, metod);
  Put(p, projekt_fil::kTilloppTemp, "55");
  Put(p, projekt_fil::kReturTemp, "45");
  Put(p, projekt_fil::kRumsTemp, "20");
  // One row per building part, in the order of the grid rows kVagg, kFonster and kGolv; the seven
  // texts go into the fields listed in f, in that order. The window's last field, 10, shows up as
  // the factor 1.1 in Hall's transmission.
  const char* delar[3][7] = {{"Ytterv\xE4gg", "0.25", "4", "2.5", "20", "-18", "0"},
                             {"F\xF6nster", "1.3", "1.2", "1.5", "20", "-18", "10"},
                             {"Golv", "0.2", "4", "5", "20", "10", "0"}};
  for (int k = 1; k <= 3; ++k) {
    const Text f[7] = {projekt_fil::Huvudyta(k), projekt_fil::UVarde(k),   projekt_fil::Bredd(k),
                       projekt_fil::Hojd(k),     projekt_fil::TempInne(k), projekt_fil::TempUte(k),
                       projekt_fil::Paslag(k)};
    for (int c = 0; c < 7; ++c) Put(p, f[c], delar[k - 1][c]);
  }
  return p;
}

// The four result fields are seeded with "1" so a test can tell which results a change rewrote and
// which it left alone. The sizes are written only when matt is true, and the air-change method
// needs them.
Bytes Rum(const std::string& namn, const std::string& flow, const std::string& tilluftsTemp,
          bool matt, const std::vector<Yta>& ytor) {
  Bytes p(projekt_fil::kPost, 0);
  Put(p, projekt_fil::kRumsnamn, namn);
  PutInt(p, projekt_fil::kAntalLikaRum, 1);
  Put(p, projekt_fil::kFlow, flow);
  Put(p, kTilluftsTempRum, tilluftsTemp);
  Put(p, kTilluftsEffekt, "1");
  Put(p, kInfiltrationsFlow, "1");
  Put(p, kInfiltrationEffekt, "1");
  Put(p, kTransmission, "1");
  if (matt) {
    Put(p, kRumsLangd, "4");
    Put(p, kRumsBredd, "5");
    Put(p, kRumsHojd, "2,5");
  }
  Put(p, projekt_fil::kRumsTemp, "20");
  // Surfaces are numbered from 1 in the record, so ytor[0] is surface 1.
  for (std::size_t k = 0; k < ytor.size(); ++k) PutYta(p, static_cast<int>(k) + 1, ytor[k]);
  return p;
}

// A wall with a window in it (its U-value 1.3 less the wall's 0.25) and a floor.
Bytes Vardagsrum() {
  // Surface texts: name, sub-surface name, count, width, height, U-value, inside and outside
  // temperature, and the last field. The window's 1,05 is 1.3 − 0.25, its own U-value less the
  // wall's.
  return Rum("Vardagsrum", "10", "17", true,
             {{"Ytterv\xE4gg", "", "1", "4", "2,5", "0,25", "20", "-18", "0"},
              {"", "F\xF6nster", "2", "1.2", "1,5", "1,05", "20", "-18", "0"},
              {"Golv", "", "1", "4", "5", "0,2", "20", "10", "0"}});
}

// No room sizes; a window in an inner wall that is no building part of the project.
Bytes Kok() {
  return Rum("K\xF6k", "0", "17", false,
             {{"Ytterv\xE4gg", "", "1", "3", "2,5", "0,25", "20", "-18", "0"},
              {"Innerv\xE4gg", "", "1", "3", "2,5", "0,5", "20", "15", "0"},
              {"", "F\xF6nster", "1", "1,2", "1,5", "0,8", "20", "15", "0"}});
}

// A window without a wall above it, and another supply-air temperature.
Bytes Hall() {
  // The window's last field is 10, which gives the ×1.1 in the Hall figures below.
  return Rum("Hall", "10", "16", true,
             {{"", "F\xF6nster", "1", "1,2", "1,5", "1,3", "20", "-18", "10"},
              {"Golv", "", "1", "2", "3", "0,2", "20", "10", "0"}});
}

class GenerellaAndringar : public ::testing::Test {
 protected:
  // Record 0 comes first, so room n in rum becomes record n, which is the index the tests pass to
  // Get.
  void Oppna(const std::string& metod, const std::vector<Bytes>& rum) {
    std::vector<Bytes> poster{Allmant(metod)};
    poster.insert(poster.end(), rum.begin(), rum.end());
    o = std::make_unique<OppetProjekt>(poster);
    // The page must be selected before StringGrid9 and the new-value edits are used.
    ASSERT_TRUE(o->f().PageControl1.UserSelectPage(sidor::kGenerella));
    // Taken before any input, so a refused change can be checked byte for byte against it.
    fore = o->Fil();
  }
  void Skriv(int col, int row, const std::string& text) {
    plat::StringGrid& grid = o->f().StringGrid9;
    // ASSERT stops the test if the cell cannot be chosen; the present-value column 2 cannot be
    // chosen.
    ASSERT_TRUE(grid.UserSelectCell(col, row));
    grid.UserEditText(text);
  }
  // Clicks the button and answers its question with `svar` when it is asked.
  void Berakna(plat::Answer svar = plat::Answer::Yes) {
    // The answer is queued before the click, so it is ready when the question about changing the
    // file comes up; a case refused earlier leaves it unused.
    o->backend().answers.push_back(svar);
    o->Kor([this] { o->f().CalkSpeedButton.UserClick(); });
    efter = o->Fil();
  }
  // Reads only the bytes taken after the last Berakna, not the file as it is now.
  std::string Get(std::size_t n, Text f) const { return projekt_fil::Get(efter, n, f); }
  std::string Senaste() const { return o->backend().LastMessage(); }

  std::unique_ptr<OppetProjekt> o;
  Bytes fore, efter;
};

TEST_F(GenerellaAndringar, ANewWallUValueMovesItsWindowsAndEveryRoomsTransmission) {
  Oppna("2", {Vardagsrum(), Kok(), Hall()});
  Skriv(kU, kVagg, "0.3");
  Skriv(kBredd, kFonster, "1.4");
  Berakna();
  // Typed with a point, stored with the comma separator.
  EXPECT_EQ(Get(0, projekt_fil::UVarde(1)), "0,3");
  EXPECT_EQ(Get(0, projekt_fil::Bredd(2)), "1,4") << "1.2 stored matches 1,2 shown";
  EXPECT_EQ(Get(0, kTransmission), "0");
  // Vardagsrum: 4 × 2.5 × 0.3 × 38 = 114, 2 × 1.4 × 1.5 × 1.0 × 38 = 159.6, 4 × 5 × 0.2 × 10 =
  // 40: 313.6.
  EXPECT_EQ(Get(1, projekt_fil::UVarde(1)), "0,3");
  EXPECT_EQ(Get(1, projekt_fil::UVarde(2)), "1") << "1.3 less the wall's new 0.3";
  EXPECT_EQ(Get(1, projekt_fil::Bredd(2)), "1,4");
  // 313.6 rounds to 314.
  EXPECT_EQ(Get(1, kTransmission), "314");
  // Kök: the window sits in the inner wall (0.5), not in the outer wall two rows up.
  // 3 × 2.5 × 0.3 × 38 = 85.5, 3 × 2.5 × 0.5 × 5 = 18.75, 1.4 × 1.5 × 0.8 × 5 = 8.4: 112.65.
  EXPECT_EQ(Get(2, projekt_fil::UVarde(3)), "0,8");
  EXPECT_EQ(Get(2, projekt_fil::TempUte(3)), "15");
  // 112.65 rounds to 113.
  EXPECT_EQ(Get(2, kTransmission), "113");
  // Hall: a window with no wall above keeps its own U-value, nothing from the room before.
  // 1.4 × 1.5 × 1.3 × 38 × 1.1 = 114.114, 2 × 3 × 0.2 × 10 = 12: 126.114.
  EXPECT_EQ(Get(3, projekt_fil::UVarde(1)), "1,3");
  // 126.114 rounds to 126.
  EXPECT_EQ(Get(3, kTransmission), "126");
  for (int rum = 1; rum <= 3; ++rum)
    EXPECT_EQ(Get(rum, kTilluftsEffekt), "1") << "no temperature moved";
  // A wider window has a longer frame: 2 × (2 × 1.4 + 2 × 1.5) = 11.6 m × 0.25 = 2.9 l/s, and
  // 1 × 5.8 m × 0.25 = 1.45 l/s; each rounded, × 1.2 × 38 K.
  EXPECT_EQ(GetInt(efter, 1, kLopmeterKarm), 12);
  // Vardagsrum gets 2.9 → 3 l/s, and 3 × 1.2 × 38 = 136.8 → 137. Kök gets 1.45 → 1 l/s, and 1 ×
  // 1.2 × 38 = 45.6 → 46.
  EXPECT_EQ(Get(1, kInfiltrationEffekt), "137");
  EXPECT_EQ(Get(2, kInfiltrationEffekt), "46");
  // The page shows the new values as present ones and no new value is left.
  EXPECT_EQ(o->f().StringGrid9.Cell(2, kVagg), "0,3");
  EXPECT_EQ(o->f().StringGrid9.Cell(kU, kVagg), "");
}

TEST_F(GenerellaAndringar, ASubSurfacesUValueIsRoundedToFitItsField) {
  Bytes kok = Kok();
  // Surface 2 of Kök is the inner wall that holds the window, surface 3.
  Put(kok, projekt_fil::UVarde(2), "0,12346");
  Oppna("2", {kok});
  Skriv(kU, kFonster, "0,1");
  Berakna();
  // Worked out from the new window value 0.1 less the inner wall's 0.12346, and rounded to four
  // decimals.
  EXPECT_EQ(Get(1, projekt_fil::UVarde(3)), "-0,0235") << "0.1 − 0.12346 = −0.02346";
}

// A surface whose text is no number, in plain letters or with a character beyond ASCII, leaves
// its room without a transmission; the room beside it is computed.
TEST_F(GenerellaAndringar, ARoomWithASurfaceThatIsNoNumberHasNoTransmission) {
  // Each case spoils one field of Hall's surface 1.
  const struct {
    Text falt;
    const char* text;
  } fall[] = {
      {Antal(1), "x"},
      {Antal(1), "1\xBD"},
      {projekt_fil::Bredd(1), "1\xB7" "2"},
      {projekt_fil::Paslag(1), "\xB1" "10"},
      {projekt_fil::TempUte(1), "-18\xB0"},
  };
  for (const auto& f : fall) {
    Bytes hall = Hall();
    Put(hall, f.falt, f.text);
    // Each pass makes a new project, so the cases do not see each other's changes.
    Oppna("1", {Vardagsrum(), hall});
    Skriv(kU, kVagg, "0.3");
    Berakna();
    // 4 × 2.5 × 0.3 × 38 = 114, 2 × 1.2 × 1.5 × 1.0 × 38 = 136.8, 4 × 5 × 0.2 × 10 = 40.
    EXPECT_EQ(Get(1, kTransmission), "291") << f.text;
    // The room's seeded "1" becomes 0, so the room is written with no transmission.
    EXPECT_EQ(Get(2, kTransmission), "0") << f.text;
  }
}

TEST_F(GenerellaAndringar, TwoPartsThatSwapNamesSwapThem) {
  Oppna("2", {Vardagsrum()});
  Skriv(kNamn, kVagg, "Golv");
  // The bytes typed here differ from those expected in the records below; the records keep their
  // own byte form of the name.
  Skriv(kNamn, kGolv, "Ytterv\xC3\xA4gg");
  Berakna();
  EXPECT_EQ(Get(0, projekt_fil::Huvudyta(1)), "Golv");
  EXPECT_EQ(Get(0, projekt_fil::Huvudyta(3)), "Ytterv\xE4gg");
  EXPECT_EQ(Get(1, projekt_fil::Huvudyta(1)), "Golv");
  EXPECT_EQ(Get(1, projekt_fil::Huvudyta(3)), "Ytterv\xE4gg");
  // Only the names move; the wall's U-value is unchanged, so the window keeps 1,05.
  EXPECT_EQ(Get(1, projekt_fil::UVarde(2)), "1,05");
  // 95 + 2 × 1.2 × 1.5 × 1.05 × 38 = 143.64, + 40: 278.64.
  EXPECT_EQ(Get(1, kTransmission), "279");
}

// A new name takes no more than the 15 characters its field holds, so the name shown is the
// name stored, and the next change finds the part by it.
TEST_F(GenerellaAndringar, ANewNameStopsAtItsFieldAndIsStoredAsShown) {
  Oppna("2", {Vardagsrum()});
  Skriv(kNamn, kGolv, "Golv mot kallare rum");
  // Cut to its first 15 characters while it is typed.
  EXPECT_EQ(o->f().StringGrid9.Cell(kNamn, kGolv), "Golv mot kallar");
  Berakna();
  EXPECT_EQ(Get(0, projekt_fil::Huvudyta(3)), "Golv mot kallar");
  EXPECT_EQ(Get(1, projekt_fil::Huvudyta(3)), "Golv mot kallar");
  // Column 0 shows the part's name, now the cut one.
  EXPECT_EQ(o->f().StringGrid9.Cell(0, kGolv), "Golv mot kallar");
  // The second change finds the floor in the room only by the cut name the first change stored.
  Skriv(kU, kGolv, "0,3");
  Berakna();
  EXPECT_EQ(Get(0, projekt_fil::UVarde(3)), "0,3");
  EXPECT_EQ(Get(1, projekt_fil::UVarde(3)), "0,3");
}

// One outdoor-temperature case: the infiltration method and the texts expected for the room's
// infiltration flow and heat.
struct UteFall {
  const char* metod;
  const char* flow;
  const char* effekt;
};

class NyUteTemp : public GenerellaAndringar, public ::testing::WithParamInterface<UteFall> {};

TEST_P(NyUteTemp, EveryRoomsInfiltrationFollowsTheNewOutdoorTemperature) {
  Oppna(GetParam().metod, {Vardagsrum()});
  // The parts' outdoor temperatures are set together with the general one, since a general value
  // that differs from the parts is refused (see the "ute" case).
  Skriv(kTempUte, kVagg, "-20");
  Skriv(kTempUte, kFonster, "-20");
  o->f().NyUteTemp.UserSetText("-20");
  Berakna();
  EXPECT_EQ(Get(0, projekt_fil::kUteTemp), "-20");
  EXPECT_EQ(Get(0, projekt_fil::TempUte(1)), "-20");
  EXPECT_EQ(Get(1, projekt_fil::TempUte(2)), "-20") << "the window follows its wall";
  EXPECT_EQ(Get(1, kInfiltrationsFlow), GetParam().flow);
  EXPECT_EQ(Get(1, kInfiltrationEffekt), GetParam().effekt);
  // 4 × 2.5 × 0.25 × 40 = 100, 2 × 1.8 × 1.05 × 40 = 151.2, 40: 291.2.
  EXPECT_EQ(Get(1, kTransmission), "291");
  // The page's present outdoor temperature shows the applied value.
  EXPECT_EQ(o->f().UteTempEdit.Text(), "-20");
}

// Method 1: 0.5 × 4 × 5 × 2.5 / 3.6 = 6.94 l/s. Method 2: the window's frame 2 × (2 × 1.2 + 2 ×
// 1.5) = 10.8 m × 0.25 = 2.7 l/s. Each flow rounded, × 1.2 × 40 K.
INSTANTIATE_TEST_SUITE_P(Metod, NyUteTemp,
                         ::testing::Values(UteFall{"1", "7", "336"}, UteFall{"2", "3", "144"}));

TEST_F(GenerellaAndringar, UnderTheFrameMethodARoomWithoutSizesIsComputedToo) {
  Oppna("2", {Kok()});
  o->f().NyOms.UserSetText("0.5");
  Berakna();
  EXPECT_EQ(Get(0, projekt_fil::kInfiltrationFoD), "0,5");
  // 1 × (2 × 1.2 + 2 × 1.5) = 5.4 m × 0.5 = 2.7 l/s: 3, × 1.2 × 38 K = 136.8.
  EXPECT_EQ(GetInt(efter, 1, kLopmeterKarm), 5);
  EXPECT_EQ(Get(1, kInfiltrationsFlow), "3");
  EXPECT_EQ(Get(1, kInfiltrationEffekt), "137");
}

TEST_F(GenerellaAndringar, ANewRoomTemperatureMovesSupplyAirAndInfiltration) {
  Oppna("1", {Vardagsrum()});
  Skriv(kTempInne, kVagg, "21");
  Berakna();
  EXPECT_EQ(Get(1, projekt_fil::TempInne(1)), "21");
  EXPECT_EQ(Get(1, projekt_fil::TempInne(2)), "21") << "the window follows its wall";
  EXPECT_EQ(Get(1, projekt_fil::TempInne(3)), "20") << "the floor is a part of its own";
  // Supply-air heat follows the new room temperature because the room's supply air stays at 17.
  EXPECT_EQ(Get(1, kTilluftsEffekt), "48") << "10 × 1.2 × (21 − 17)";
  EXPECT_EQ(Get(1, kInfiltrationEffekt), "328") << "7 × 1.2 × (21 + 18) = 327.6";
  EXPECT_EQ(Get(1, projekt_fil::kRumsTemp), "21");
  // 4 × 2.5 × 0.25 × 39 = 97.5, 2 × 1.8 × 1.05 × 39 = 147.42, 40: 284.92.
  EXPECT_EQ(Get(1, kTransmission), "285");
}

TEST_F(GenerellaAndringar, UnderTheAirChangeMethodARoomWithoutSizesKeepsItsInfiltration) {
  Oppna("1", {Vardagsrum(), Kok()});
  Skriv(kTempInne, kVagg, "21");
  o->f().NyOms.UserSetText("0,6");
  Berakna();
  // rfind with position 0 tests for a prefix; no message about a room is expected, although Kök
  // cannot be sized.
  EXPECT_EQ(Senaste().rfind("Rum ", 0), std::string::npos) << Senaste();
  // 0.6 × 4 × 5 × 2.5 / 3.6 = 8.33 l/s: 8, × 1.2 × (21 + 18) = 374.4.
  EXPECT_EQ(Get(1, kInfiltrationsFlow), "8");
  EXPECT_EQ(Get(1, kInfiltrationEffekt), "374");
  // Kök keeps the seeded "1" results, since the air-change method needs room sizes.
  EXPECT_EQ(Get(2, kInfiltrationsFlow), "1");
  EXPECT_EQ(Get(2, kInfiltrationEffekt), "1");
  EXPECT_EQ(Get(2, projekt_fil::TempInne(1)), "21") << "every other figure changes";
  EXPECT_EQ(Get(2, projekt_fil::kRumsTemp), "21");
  EXPECT_EQ(Get(0, projekt_fil::kInfiltration), "0,6");
}

TEST_F(GenerellaAndringar, AnErrorFileThatCannotBeWrittenChangesNothing) {
  Oppna("2", {Vardagsrum()});
  // A directory where the error file belongs: no one can write it, not even the superuser.
  std::filesystem::create_directory(o->dir.File("hus.kf"));
  Skriv(kU, kGolv, "0,3");
  Berakna();
  // Prefix check; the rest of the message is not pinned.
  EXPECT_EQ(Senaste().rfind("In/ut-fel: ", 0), 0u) << Senaste();
  // The write failure leaves the project bytes exactly as they were before the press.
  EXPECT_EQ(efter, fore);
}

TEST_F(GenerellaAndringar, ANewSupplyAirTemperatureReachesRoomsAtTheOldOneWithAFlow) {
  Oppna("2", {Vardagsrum(), Kok(), Hall()});
  o->f().NyTempLuft.UserSetText("18");
  Berakna();
  EXPECT_EQ(Get(0, projekt_fil::kTilluftsTempAllm), "18");
  // Vardagsrum was at the old general 17 and has a flow of 10, so it moves to 18.
  EXPECT_EQ(Get(1, kTilluftsTempRum), "18");
  EXPECT_EQ(Get(1, kTilluftsEffekt), "24") << "10 × 1.2 × (20 − 18)";
  EXPECT_EQ(Get(2, kTilluftsTempRum), "17") << "no flow";
  EXPECT_EQ(Get(3, kTilluftsTempRum), "16") << "another supply-air temperature";
  // A room the change skips keeps its seeded heat.
  EXPECT_EQ(Get(3, kTilluftsEffekt), "1");
}

TEST_F(GenerellaAndringar, ARoomThatCannotBeComputedLeavesTheFileAsItWas) {
  Bytes kok = Kok();
  // Kök's inner-wall U-value is not a number, so the whole change must fail on room 2.
  Put(kok, projekt_fil::UVarde(2), "x");
  Oppna("2", {Vardagsrum(), kok, Hall()});
  Skriv(kU, kVagg, "0,3");
  // −18 equals the parts' outdoor temperature, so the error below comes from the room and not from
  // a mismatch.
  o->f().NyUteTemp.UserSetText("-18");
  Berakna();
  EXPECT_EQ(Senaste(), "Rum 2 (Kök): 'x' är inte ett giltigt decimaltal\rInga ändringar görs");
  EXPECT_EQ(efter, fore);
  EXPECT_EQ(o->f().StringGrid9.Cell(kU, kVagg), "0,3") << "what was typed stays";
  EXPECT_EQ(o->f().NyUteTemp.Text(), "-18");
}

// fraga is "ja" when the question about changing the file is expected; meddelande is the prefix
// expected in the last message.
struct Vagran {
  const char* fall;
  const char* fraga;  // empty: refused before the question
  plat::Answer svar;
  const char* meddelande;
};

class Vagrar : public GenerellaAndringar, public ::testing::WithParamInterface<Vagran> {};

TEST_P(Vagrar, NothingIsWritten) {
  Oppna("2", {Vardagsrum()});
  const std::string fall = GetParam().fall;
  // Each case types a single input; "ingen" types nothing. "lång" is 6 characters, one more than
  // the field's 5.
  if (fall == "lång") o->f().NyOms.UserSetText("0,1255");
  if (fall == "tal") Skriv(kU, kGolv, "0,2x");
  if (fall == "ute") o->f().NyUteTemp.UserSetText("-25");
  if (fall == "nej") Skriv(kU, kGolv, "0,3");
  Berakna(GetParam().svar);
  EXPECT_EQ(Senaste().rfind(GetParam().meddelande, 0), 0u) << Senaste();
  bool fragat = false;
  for (const plat::ShownMessage& m : o->backend().messages)
    fragat = fragat || m.text.rfind("Detta ändrar data i filen", 0) == 0;
  EXPECT_EQ(fragat, std::string(GetParam().fraga) == "ja")
      << "the question is asked only for a sound change";
  // Every case, whether it is refused, mismatched or declined, must leave the file unchanged.
  EXPECT_EQ(efter, fore);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Vagrar,
    ::testing::Values(
        Vagran{"ingen", "", plat::Answer::Yes, kIngaAndringar},
        Vagran{"lång", "", plat::Answer::Yes,
               "Ny l/s per löpmeter: '0,1255' får inte plats, högst 5 tecken.\r"
               "Inga ändringar görs"},
        Vagran{"tal", "", plat::Answer::Yes,
               "Nytt värde för Golv, U-värde: '0,2x' är inget tal.\rInga ändringar görs"},
        Vagran{"ute", "ja", plat::Answer::Yes, kUteTempFel},
        Vagran{"nej", "ja", plat::Answer::No, "Detta ändrar data i filen \r"}));

TEST_F(GenerellaAndringar, RoomsWhoseRadiatorsFallShortAreListedAfterTheChange) {
  Bytes rum = Vardagsrum();
  // Vardagsrum gets one radiator; after the floor change its need is expected to exceed what the
  // radiator gives.
  PutRadiator(rum, 1, {"Purmo C22", "600", "800", "", "300", "3,2", "", "", "Purmo", "1,3"},
              300.0f);
  Oppna("2", {rum, Hall()});
  Skriv(kU, kGolv, "0,3");
  Berakna();
  bool meddelat = false;
  for (const plat::ShownMessage& m : o->backend().messages)
    meddelat = meddelat ||
               m.text == "Radiatoreffekt räcker ej till\ri rum som redovisas under felmeddelanden";
  EXPECT_TRUE(meddelat);
  // Row 1 of the error grid names the room; row 2 stays empty because Hall has no radiators.
  EXPECT_EQ(o->f().StringGrid6.Cell(1, 1), "Vardagsrum") << "Hall has no radiators";
  EXPECT_EQ(o->f().StringGrid6.Cell(1, 2), "");
}

TEST_F(GenerellaAndringar, TheSecondPressFindsNothingToChange) {
  Oppna("2", {Vardagsrum()});
  Skriv(kU, kGolv, "0,3");
  Berakna();
  // The first press must have changed something, or the second press would prove nothing.
  ASSERT_NE(efter, fore);
  const Bytes forsta = efter;
  Berakna();
  // Applied values are cleared from the new-value column, so nothing is left to apply.
  EXPECT_EQ(Senaste(), kIngaAndringar);
  EXPECT_EQ(efter, forsta);
}

TEST_F(GenerellaAndringar, PresentValuesCannotBeChosenAndShowAsReference) {
  Oppna("2", {Vardagsrum()});
  plat::StringGrid& grid = o->f().StringGrid9;
  // Column 2 holds present values and cannot be chosen; column 3 can.
  EXPECT_FALSE(grid.UserSelectCell(2, kVagg));
  EXPECT_TRUE(grid.UserSelectCell(3, kVagg));
  // Present values are painted filled, in button face with a maroon font; new-value cells are not
  // filled.
  const plat::CellPaint bef = grid.Paint(2, kVagg);
  EXPECT_TRUE(bef.fill);
  EXPECT_EQ(bef.background, plat::colors::kButtonFace);
  EXPECT_EQ(bef.fontColor, plat::colors::kMaroon);
  EXPECT_FALSE(grid.Paint(3, kVagg).fill);
  // The cell left takes the locale's separator; a name keeps its point.
  Skriv(kU, kVagg, "0.3");
  Skriv(kNamn, kGolv, "Golv 0.5");
  // Choosing another cell leaves the edited ones, which turns the number's point into a comma but
  // leaves the name's point as typed.
  ASSERT_TRUE(grid.UserSelectCell(kBredd, kGolv));
  EXPECT_EQ(grid.Cell(kU, kVagg), "0,3");
  EXPECT_EQ(grid.Cell(kNamn, kGolv), "Golv 0.5");
}

}  // namespace
