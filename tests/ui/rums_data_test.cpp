/*
 * Loads a room record into the room page with HamtaTransData and writes the page back with
 * SparaTransData, on projects built record by record with the rums_fil helpers and opened through
 * OppetProjekt. The loading tests check the fields, both grids and their row counts, slot gaps,
 * the locale's decimal separator, and records that cannot be read. The saving tests check what
 * each infiltration method stores, conversions that fail before any byte is written, numbers too
 * long for their field, cut texts, and which record a save lands in. Some tests show the page and
 * leave it as the user does; others call the two methods directly.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "grid_hjalp.h"
#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"

using projekt_fil::Bytes;
using projekt_fil::Get;
using projekt_fil::GetInt;
using projekt_fil::Put;
using projekt_fil::PutInt;
using namespace rums_fil;

using namespace sidor;

namespace {

std::string Numrerad(std::string text, int k) {
  text += std::to_string(k);
  return text;
}

// A project whose room 1 is `rum`, under record 0 of the three-room project.
std::vector<Bytes> MedRum(const Bytes& rum) { return {Allmant(), rum}; }

// TreRum opens at its last room, so showing the "Indata" page loads room 3 without any stepping.
TEST(RumsData, TheThirdRoomOfAForeignProjectIsShownExactlyAsStored) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.Projekt.FilOppen);
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));

  EXPECT_EQ(f.Nummer.Text(), "3");
  EXPECT_EQ(f.Rumsnamn.Text(), "3 Kök åäö");
  EXPECT_EQ(f.AntalLikaRum.Text(), "2");
  EXPECT_EQ(f.Info.Text(), "Utsikt mot sjön, Östra gården");
  EXPECT_EQ(f.Flow.Text(), "10");
  EXPECT_EQ(f.TilluftsTempRum.Text(), "18");
  EXPECT_EQ(f.TilluftsEffekt.Text(), "24");
  EXPECT_EQ(f.Transmission.Text(), "341");
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "4");
  EXPECT_EQ(f.InfiltrationEffekt.Text(), "163");
  EXPECT_EQ(f.RumsLangd.Text(), "4");
  EXPECT_EQ(f.RumsBredd.Text(), "3");
  EXPECT_EQ(f.RumsHojd.Text(), "2,5");
  EXPECT_TRUE(f.Uteluftdon.Checked());

  // The surface grid has two fixed rows, then one row per slot up to the highest one filled: three
  // surfaces give 3 + 2 = 5.
  ASSERT_EQ(f.StringGrid1.RowCount(), 5);
  using Cells = std::vector<std::string>;
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid1, 2),
            (Cells{"Yttervägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid1, 3),
            (Cells{"", "Fönster", "2", "1,2", "1,5", "1,6", "20", "-14", "10"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid1, 4), (Cells{"Golv", "", "1", "4", "3", "0,2", "20", "10", "0"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid1, 5), Cells(9, ""));

  ASSERT_EQ(f.StringGrid5.RowCount(), 4);
  // Column 6 shows the stored float of the unrounded output in full, while column 4 holds the
  // rounded text.
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid5, 1), (Cells{"Purmo C22 600x800", "600", "800", "550", "612", "3,2",
                                          "612,345581054688", "res", "Purmo", "1,33"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid5, 2), (Cells{"Lenhovda Ångström", "300", "1000", "", "420", "2,1", "",
                                          "", "Lenhovda", "1,3"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid5, 3), Cells(10, ""));

  // Taken from the first surface's inside temperature "20"; see the test on whole numbers below.
  EXPECT_EQ(f.Projekt.MomRumsTemp, 20);
  EXPECT_FALSE(f.Projekt.DataChanges);
  EXPECT_FALSE(f.Projekt.RumNytt);
}

TEST(RumsData, ARenamedRoomIsRewrittenAndOnlyItsNameAndTheRevisionDateChange) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  // The locale and date are fixed so the revision date written into record 0 is known: 5 March
  // 2027 under "d/M/yy" gives "5/3/27".
  o.p->backend.locale = plat::FixedLocale(',', "d/M/yy");
  o.p->backend.today = {2027, 3, 5};
  const Bytes fore = o.Fil();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));

  f.Rumsnamn.UserSetText("3 Kök och bad");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));

  // The expected file is the old one with only record 0's revision date and record 3's name
  // changed; comparing byte by byte reports the record and offset of the first difference.
  Bytes forvantad = fore;
  Bytes post0(forvantad.begin(), forvantad.begin() + kPost);
  Bytes post3(forvantad.begin() + 3 * kPost, forvantad.end());
  Put(post0, projekt_fil::kRevDatum, "5/3/27");
  Put(post3, projekt_fil::kRumsnamn, "3 K\xF6k och bad");
  std::copy(post0.begin(), post0.end(), forvantad.begin());
  std::copy(post3.begin(), post3.end(), forvantad.begin() + 3 * kPost);
  const Bytes efter = o.Fil();
  ASSERT_EQ(efter.size(), 4 * kPost);
  for (std::size_t i = 0; i < efter.size(); ++i)
    ASSERT_EQ(efter[i], forvantad[i]) << "byte " << i % kPost << " of record " << i / kPost;
  EXPECT_EQ(f.RevDatum.Text(), "5/3/27");
  EXPECT_FALSE(f.Projekt.DataSparad);
  EXPECT_TRUE(o.p->backend.messages.empty());
}

TEST(RumsData, SurfacesInSlotsOneTwoAndFiveAreAllShown) {
  Bytes rum = EnkeltRum("1 Hall");
  // Slots 3 and 4 stay empty; unlike radiators, surfaces keep their slot rows, so slot 5 shows in
  // row 6.
  PutYta(rum, 2, {"Innerv\xE4gg", "", "1", "3", "2,5", "1", "20", "18", "0"});
  PutYta(rum, 5, {"Tak", "", "1", "4", "3", "0,15", "20", "-14", "0"});
  OppetProjekt o(MedRum(rum));
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));

  EXPECT_EQ(f.StringGrid1.Cell(0, 2), "Yttervägg");
  EXPECT_EQ(f.StringGrid1.Cell(0, 3), "Innervägg");
  EXPECT_EQ(f.StringGrid1.Cell(0, 4), "");
  EXPECT_EQ(f.StringGrid1.Cell(0, 5), "");
  EXPECT_EQ(f.StringGrid1.Cell(0, 6), "Tak");
  EXPECT_EQ(f.StringGrid1.Cell(5, 6), "0,15");
  EXPECT_EQ(f.StringGrid1.RowCount(), 7);

  // The surface beyond the gap counts in the room's transmission and is saved in its slot.
  f.Rumsnamn.UserSetText("1 Hall och tak");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  const Bytes fil = o.Fil();
  EXPECT_EQ(Get(fil, 1, projekt_fil::Huvudyta(5)), "Tak");
  EXPECT_EQ(Get(fil, 1, projekt_fil::UVarde(5)), "0,15");
  // 102 + 3 × 2.5 × 1 × 2 + 4 × 3 × 0.15 × 34 = 102 + 15 + 61.2
  EXPECT_EQ(Get(fil, 1, kTransmission), "178");
}

TEST(RumsData, TheGridsGetOneRowPerSurfaceAndRadiatorAndOneEmptyRowAfterThem) {
  struct Fall {
    int ytor;
    int radiatorer;
    int ytRader;
    int radiatorRader;
  };
  // Surface rows are slots + 2 with a minimum of 3 (0 → 3, 3 → 5, 30 → 32). Radiator rows are
  // count + 2 up to 21, i.e. one header row and 20 slots (0 → 2, 5 → 7, 20 → 21).
  for (const Fall& c : {Fall{0, 0, 3, 2}, Fall{3, 5, 5, 7}, Fall{30, 20, 32, 21}}) {
    Bytes rum(kPost, 0);
    Put(rum, projekt_fil::kRumsnamn, "1 Rum");
    for (int k = 1; k <= c.ytor; ++k)
      PutYta(rum, k, {Numrerad("V\xE4gg ", k), "", "1", "1", "1", "1", "20", "0", "0"});
    for (int k = 1; k <= c.radiatorer; ++k)
      PutRadiator(rum, k, {Numrerad("R", k), "300", "600", "", "100", "", "", "", "", ""}, 0.0f);
    OppetProjekt o(MedRum(rum));
    TForm1& f = o.f();
    // Called directly, without showing the page; the row counts do not depend on page selection.
    f.HamtaTransData(1, false);
    SCOPED_TRACE(testing::Message() << c.ytor << " surfaces, " << c.radiatorer << " radiators");
    EXPECT_EQ(f.StringGrid1.RowCount(), c.ytRader);
    EXPECT_EQ(f.StringGrid5.RowCount(), c.radiatorRader);
    if (c.ytor > 0) {
      EXPECT_EQ(f.StringGrid1.Cell(0, c.ytor + 1), Numrerad("Vägg ", c.ytor));
    }
    if (c.radiatorer > 0) {
      EXPECT_EQ(f.StringGrid5.Cell(0, c.radiatorer), Numrerad("R", c.radiatorer));
    }
  }
}

// A file written elsewhere may leave a radiator slot empty before named ones: every named
// radiator is shown, in slot order with the gap closed, counts in the sum and is saved.
TEST(RumsData, RadiatorsAfterAnEmptySlotAreShownCountedAndSaved) {
  Bytes rum = EnkeltRum("1 Hall");
  for (int k : {1, 2, 4, 7})
    PutRadiator(
        rum, k,
        {Numrerad("R", k), "600", "800", "", std::to_string(100 * k), "", "", "", "Purmo", "1,3"},
        100.0f * k);
  OppetProjekt o(MedRum(rum));
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  // Slots 1, 2, 4 and 7 close up into rows 1 to 4, plus one empty row and the header: 6 rows.
  EXPECT_EQ(f.StringGrid5.RowCount(), 6);
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid5, 1)[0], "R1");
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid5, 2)[0], "R2");
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid5, 3), (std::vector<std::string>{"R4", "600", "800", "", "400", "",
                                                             "400", "", "Purmo", "1,3"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid5, 4)[0], "R7");
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid5, 5), std::vector<std::string>(10, ""));
  // 100 + 200 + 400 + 700 = 1400; the radiators after the gap count too.
  EXPECT_EQ(f.SummaRadiatorEffekt.Text(), "1400");

  f.Info.UserSetText("Radiatorer");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  const Bytes fil = o.Fil();
  // Saved compacted: slots 1 to 4 hold R1, R2, R4 and R7, so slot 4 carries R7's 700 and slot 3
  // carries R4's float 400.
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(Get(fil, 1, RadiatorBeteckning(k)), Numrerad("R", k == 3 ? 4 : k == 4 ? 7 : k));
  EXPECT_EQ(Get(fil, 1, RadiatorMaxEffekt(4)), "700");
  EXPECT_FLOAT_EQ(GetFloat(fil, 1, RadiatorMaxEffektExakt(3)), 400.0f);
  for (int k = 5; k <= 20; ++k) EXPECT_EQ(Get(fil, 1, RadiatorBeteckning(k)), "") << k;
}

TEST(RumsData, TheUnroundedMaximumOutputShowsNoValueForZeroOrADamagedFloat) {
  struct Fall {
    float varde;
    char separator;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The float is shown with the locale's separator; zero, NaN and both infinities give an empty
  // cell instead of a number.
  for (const Fall& c :
       {Fall{1234.5f, ',', "1234,5"}, Fall{1234.5f, '.', "1234.5"}, Fall{0.0f, ',', ""},
        Fall{std::nanf(""), ',', ""}, Fall{inf, ',', ""}, Fall{-inf, ',', ""}}) {
    Bytes rum = EnkeltRum("1 Hall");
    PutRadiator(rum, 1, {"R1", "", "", "", "", "", "", "", "", ""}, c.varde);
    OppetProjekt o(MedRum(rum), c.separator);
    o.f().HamtaTransData(1, false);
    EXPECT_EQ(o.f().StringGrid5.Cell(6, 1), c.text) << c.varde;
  }
}

TEST(RumsData, DecimalsAreShownWithTheLocalesSeparatorWhateverTheFileHolds) {
  for (char separator : {',', '.'}) {
    // The file mixes '.' and ','; each value is shown with the locale's separator whichever one it
    // was stored with.
    Bytes rum(kPost, 0);
    Put(rum, projekt_fil::kRumsnamn, "1 Rum");
    Put(rum, kRumsLangd, "4.5");
    Put(rum, kRumsBredd, "3,5");
    PutYta(rum, 1, {"V\xE4gg", "", "1", "2.5", "2,4", "0.3", "20", "-14", "0"});
    PutRadiator(rum, 1, {"R1", "", "", "", "", "1.5", "", "", "", "1,3"}, 0.0f);
    OppetProjekt o(MedRum(rum), separator);
    TForm1& f = o.f();
    f.HamtaTransData(1, false);
    const std::string s(1, separator);
    EXPECT_EQ(f.RumsLangd.Text(), "4" + s + "5");
    EXPECT_EQ(f.RumsBredd.Text(), "3" + s + "5");
    EXPECT_EQ(f.StringGrid1.Cell(3, 2), "2" + s + "5");
    EXPECT_EQ(f.StringGrid1.Cell(4, 2), "2" + s + "4");
    EXPECT_EQ(f.StringGrid5.Cell(5, 1), "1" + s + "5");
    EXPECT_EQ(f.StringGrid5.Cell(9, 1), "1" + s + "3");
  }
}

TEST(RumsData, TheHeightFieldShowsWhatTheInfiltrationMethodNeeds) {
  Bytes rum = Rum3();
  PutInt(rum, kLopmeterKarm, 17);
  OppetProjekt o(MedRum(rum));
  TForm1& f = o.f();
  // Method 0 shows nothing, 1 the room height, 2 the whole-number frame metres from kLopmeterKarm.
  // "gammalt" is set first to prove the field is overwritten, not left alone.
  for (auto [metod, text] : {std::pair{0, ""}, std::pair{1, "2,5"}, std::pair{2, "17"}}) {
    f.InfiltrationRadioGroup.SetItemIndex(metod);
    f.RumsHojd.SetText("gammalt");
    f.HamtaTransData(1, false);
    EXPECT_EQ(f.RumsHojd.Text(), text) << "method " << metod;
  }
}

TEST(RumsData, TheRoomTemperatureIsTakenFromTheFirstSurfaceWhenItIsAWholeNumber) {
  // "21" replaces the value; "20,5" and an empty field leave the previous 7 and show no message.
  for (auto [temp, forvantad] : {std::pair{"21", 21}, std::pair{"20,5", 7}, std::pair{"", 7}}) {
    Bytes rum = EnkeltRum("1 Hall");
    Put(rum, projekt_fil::TempInne(1), temp);
    OppetProjekt o(MedRum(rum));
    o.f().Projekt.MomRumsTemp = 7;
    o.f().HamtaTransData(1, false);
    EXPECT_EQ(o.f().Projekt.MomRumsTemp, forvantad) << temp;
    EXPECT_TRUE(o.p->backend.messages.empty());
  }
}

// Room 1 is loaded first so the kept name is visibly not room 3's. The count becomes "1" rather
// than room 3's "2", and column 7 is not copied.
TEST(RumsData, CopyModeTakesAnotherRoomsContentButKeepsTheShownName) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  f.HamtaTransData(1, false);
  f.Rumsnamn.SetText("1 Hall");
  f.HamtaTransData(3, true);
  EXPECT_EQ(f.Rumsnamn.Text(), "1 Hall");
  EXPECT_EQ(f.AntalLikaRum.Text(), "1");
  EXPECT_EQ(f.Info.Text(), "Utsikt mot sjön, Östra gården");
  EXPECT_EQ(f.Transmission.Text(), "341");
  EXPECT_EQ(f.StringGrid1.Cell(1, 3), "Fönster");
  EXPECT_EQ(f.StringGrid5.Cell(0, 1), "Purmo C22 600x800");
  EXPECT_EQ(f.StringGrid5.Cell(7, 1), "");
  EXPECT_EQ(f.StringGrid5.Cell(8, 1), "Purmo");
}

TEST(RumsData, ARoomThatCannotBeReadLeavesAnEmptyPageMarkedUnchanged) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  const Bytes fore = o.Fil();
  // Room 3 is loaded before each bad number, so any stale content would show. 0 is the general
  // record, 4 and 99 lie beyond the three rooms.
  for (int nr : {0, 4, 99}) {
    f.HamtaTransData(3, false);
    f.HamtaTransData(nr, false);
    SCOPED_TRACE(nr);
    EXPECT_EQ(f.Rumsnamn.Text(), "");
    EXPECT_EQ(f.Info.Text(), "");
    EXPECT_EQ(f.StringGrid1.Cell(0, 2), "");
    EXPECT_EQ(f.StringGrid5.Cell(0, 1), "");
    EXPECT_EQ(f.StringGrid1.RowCount(), 3);
    EXPECT_FALSE(f.Projekt.DataChanges);
  }
  EXPECT_TRUE(o.p->backend.messages.empty());
  EXPECT_EQ(o.Fil(), fore);
}

TEST(RumsData, ARoomOfAShortFileIsNotShown) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  f.HamtaTransData(3, false);
  // The file now ends 100 bytes into record 3, and a partial record is not loaded.
  std::filesystem::resize_file(o.path, 3 * kPost + 100);
  f.HamtaTransData(3, false);
  EXPECT_EQ(f.Rumsnamn.Text(), "");
  EXPECT_EQ(f.StringGrid1.Cell(0, 2), "");
}

TEST(RumsData, SavingUnderEachMethodWritesTheHeightOrTheFrameMetresOrNeither) {
  struct Fall {
    int metod;
    const char* hojdText;
    const char* lagradHojd;
    std::int32_t lagradKarm;
  };
  // Method 0 keeps the stored height 2,5 and frame 7; method 1 saves the field as height; method 2
  // saves it as frame metres and keeps the height; an empty field under method 2 stores 0.
  for (const Fall& c : {Fall{0, "9", "2,5", 7}, Fall{1, "2,7", "2,7", 7}, Fall{2, "17", "2,5", 17},
                        Fall{2, "", "2,5", 0}}) {
    OppetProjekt o(MedRum(Rum3()));
    TForm1& f = o.f();
    f.InfiltrationRadioGroup.SetItemIndex(c.metod);
    f.HamtaTransData(1, false);
    f.RumsHojd.SetText(c.hojdText);
    // Kor reports false when the call it runs fails, as the later tests use it.
    ASSERT_TRUE(o.Kor([&] { f.SparaTransData(); }));
    const Bytes fil = o.Fil();
    EXPECT_EQ(Get(fil, 1, kRumsHojd), c.lagradHojd) << "method " << c.metod;
    EXPECT_EQ(GetInt(fil, 1, kLopmeterKarm), c.lagradKarm) << "method " << c.metod;
  }
}

TEST(RumsData, ANewProjectUnderTheFrameMethodStoresItsEmptyFirstRoom) {
  TempDir dir;
  StartedProgram p;
  TForm1& f = p.Form1();
  // Method 2 is chosen before the new project exists, so record 1 is written with an empty field
  // as frame metres 0.
  f.InfiltrationRadioGroup.SetItemIndex(2);
  p.backend.fileDialogs.push_back([&](plat::FileDialog& d) {
    d.fileName = dir.File("nytt.kdi");
    return true;
  });
  f.OpenButton.UserClick();
  EXPECT_TRUE(p.backend.messages.empty());
  EXPECT_TRUE(f.Projekt.FilOppen);
  const Bytes fil = projekt_fil::Read(dir.File("nytt.kdi"));
  ASSERT_EQ(fil.size(), 2 * kPost);
  EXPECT_EQ(GetInt(fil, 1, kLopmeterKarm), 0);
}

TEST(RumsData, ARoomIsNeverSavedOverTheGeneralData) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  f.HamtaTransData(2, false);
  // Number 0 would put the room over record 0; the save fails with an I/O message and the file
  // keeps every byte.
  f.Nummer.SetText("0");
  const Bytes fore = o.Fil();
  EXPECT_FALSE(o.Kor([&] { f.SparaTransData(); }));
  EXPECT_EQ(o.backend().LastMessage().rfind("In/ut-fel: ", 0), 0u);
  EXPECT_EQ(o.Fil(), fore);
}

TEST(RumsData, AnEmptyCountOfIdenticalRoomsIsSavedAsZero) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  f.HamtaTransData(2, false);
  f.AntalLikaRum.SetText("");
  f.Nummer.SetText("2");
  f.SparaTransData();
  // The empty field is written back as "0" both on the page and in the record.
  EXPECT_EQ(f.AntalLikaRum.Text(), "0");
  EXPECT_EQ(GetInt(o.Fil(), 2, projekt_fil::kAntalLikaRum), 0);
}

TEST(RumsData, ASaveThatCannotConvertStopsBeforeWritingAnything) {
  struct Fall {
    const char* namn;
    std::function<void(TForm1&)> fel;
    const char* meddelande;
  };
  // Each case breaks one conversion after a valid name, so a partial write would show in the file;
  // "612.5" uses the separator that is not the current one.
  const Fall fall[] = {
      {"count of identical rooms", [](TForm1& f) { f.AntalLikaRum.SetText("två"); },
       "'två' är inte ett giltigt heltal"},
      {"frame metres",
       [](TForm1& f) {
         f.InfiltrationRadioGroup.SetItemIndex(2);
         f.RumsHojd.SetText("16,8");
       },
       "'16,8' är inte ett giltigt heltal"},
      {"unrounded output", [](TForm1& f) { f.StringGrid5.SetCell(6, 1, "612.5"); },
       "'612.5' är inte ett giltigt decimaltal"},
  };
  for (const Fall& c : fall) {
    OppetProjekt o(TreRum());
    TForm1& f = o.f();
    f.HamtaTransData(3, false);
    f.Nummer.SetText("3");
    f.Rumsnamn.SetText("3 Nytt namn");
    c.fel(f);
    const Bytes fore = o.Fil();
    // Cleared first so the check below proves the failed save did not set it; DataChanges stays
    // true so the room is still unsaved.
    f.Projekt.DataSparad = false;
    EXPECT_FALSE(o.Kor([&] { f.SparaTransData(); })) << c.namn;
    EXPECT_EQ(o.p->backend.LastMessage(), c.meddelande);
    EXPECT_EQ(o.Fil(), fore) << c.namn;
    EXPECT_TRUE(f.Projekt.DataChanges) << c.namn;
    EXPECT_FALSE(f.Projekt.DataSparad) << c.namn;
  }
}

// The wall's U-value typed on the room page makes the computed transmission
// 1 × 100 × 100 × U × 34 W; leaving the page computes the room and saves it.
TEST(RumsData, AComputedNumberTooLongForItsFieldStopsTheSaveAndLeavesTheFile) {
  struct Fall {
    const char* uVarde;
    const char* transmission;
    bool sparas;
  };
  // With length and height 100, U 10 gives 100 × 100 × 10 × 34 = 3,400,000, seven digits, which
  // fits. U 100 gives 34,000,000, eight digits, which does not.
  for (const Fall& c : {Fall{"10", "3400000", true}, Fall{"100", "34000000", false}}) {
    SCOPED_TRACE(c.transmission);
    OppetProjekt o(MedRum(EnkeltRum("1 Hall")));
    TForm1& f = o.f();
    const Bytes fore = o.Fil();
    ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
    for (const auto& [col, text] : {std::pair{3, "100"}, {4, "100"}, {5, c.uVarde}}) {
      ASSERT_TRUE(f.StringGrid1.UserSelectCell(col, 2));
      f.StringGrid1.UserEditText(text);
    }
    o.backend().messages.clear();

    // UserSelectPage returns false when leaving is refused; the page stays on TabSheet3.
    EXPECT_EQ(f.PageControl1.UserSelectPage(0), c.sparas);

    EXPECT_EQ(f.Transmission.Text(), c.transmission);
    const Bytes efter = o.Fil();
    if (c.sparas) {
      EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
      EXPECT_EQ(Get(efter, 1, kTransmission), c.transmission);
      EXPECT_EQ(Get(efter, 1, projekt_fil::UVarde(1)), c.uVarde);
    } else {
      ASSERT_EQ(o.backend().messages.size(), 1u);
      EXPECT_EQ(o.backend().messages[0].text, "'34000000' får inte plats i fältet");
      EXPECT_EQ(o.backend().messages[0].icon, plat::MsgIcon::Error);
      EXPECT_EQ(efter, fore);
      EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
      EXPECT_TRUE(f.Projekt.DataChanges);
    }
  }
}

TEST(RumsData, EveryRowIsWrittenSoAnEmptiedRowClearsItsSlotAndTextsAreCut) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  f.HamtaTransData(3, false);
  f.Nummer.SetText("3");
  // Grid row 4 holds surface slot 3, since surfaces start at row 2; radiator row 2 holds slot 2.
  for (int col = 0; col < 9; ++col) f.StringGrid1.SetCell(col, 4, "");
  for (int col = 0; col < 10; ++col) f.StringGrid5.SetCell(col, 2, "");
  f.Rumsnamn.SetText("3 Vardagsrum med öppen spis");
  f.SparaTransData();
  const Bytes fil = o.Fil();
  EXPECT_EQ(Get(fil, 3, projekt_fil::Huvudyta(3)), "");
  EXPECT_EQ(Get(fil, 3, projekt_fil::Bredd(3)), "");
  EXPECT_EQ(Get(fil, 3, RadiatorBeteckning(2)), "");
  EXPECT_EQ(Get(fil, 3, RadiatorMaxEffekt(2)), "");
  EXPECT_EQ(Get(fil, 3, projekt_fil::Huvudyta(1)), "Ytterv\xE4gg");
  // The name is cut to 15 characters: "3 Vardagsrum me".
  EXPECT_EQ(Get(fil, 3, projekt_fil::kRumsnamn), "3 Vardagsrum me");
  // The exact float comes from the record, not from the grid's printed text.
  EXPECT_EQ(GetFloat(fil, 3, RadiatorMaxEffektExakt(1)), 612.3456f);
  // The room temperature is written from MomRumsTemp, loaded as 20 from the first surface.
  EXPECT_EQ(Get(fil, 3, projekt_fil::kRumsTemp), "20");
}

TEST(RumsData, TheFirstRoomSaveOfANewProjectGoesToRecordOneAndClearsTheNewState) {
  TempDir dir;
  StartedProgram p({dir.File("nytt.kdi")});
  TForm1& f = p.Form1();
  ASSERT_TRUE(f.Projekt.FilTom);
  // Number 5 is ignored: the first save of an empty file goes to record 1, and the page's number
  // is reset to "1".
  f.Nummer.SetText("5");
  f.Rumsnamn.SetText("1 Entré");
  f.SparaTransData();
  const Bytes fil = projekt_fil::Read(dir.File("nytt.kdi"));
  ASSERT_EQ(fil.size(), 2 * kPost);
  EXPECT_EQ(Get(fil, 1, projekt_fil::kRumsnamn), "1 Entr\xE9");
  EXPECT_FALSE(f.Projekt.FilTom);
  EXPECT_FALSE(f.Projekt.RumNytt);
  EXPECT_FALSE(f.Projekt.DataChanges);
  EXPECT_TRUE(f.Projekt.DataSparad);
  EXPECT_EQ(f.Nummer.Text(), "1");
}

TEST(RumsData, ANewRoomIsSavedFromZeroesAndAStoredOneKeepsWhatThePageDoesNotHold) {
  for (bool nytt : {true, false}) {
    OppetProjekt o(TreRum());
    TForm1& f = o.f();
    f.HamtaTransData(3, false);
    f.Nummer.SetText("3");
    f.Projekt.RumNytt = nytt;
    f.SparaTransData();
    const Bytes fil = o.Fil();
    const Bytes lagrad = Rum3();
    // A new room is written from zeros, so the 80 reserved bytes, the signature and the frame
    // metres are blank. A stored room keeps them from its record. The name and vent box come from
    // the page either way.
    for (std::size_t i = 0; i < 80; ++i)
      EXPECT_EQ(fil[3 * kPost + kReserv + i], nytt ? 0 : lagrad[kReserv + i]);
    EXPECT_EQ(Get(fil, 3, projekt_fil::kSignatur), nytt ? "" : "ingen rumsdata");
    EXPECT_EQ(GetInt(fil, 3, kLopmeterKarm), nytt ? 0 : 7);
    EXPECT_EQ(Get(fil, 3, projekt_fil::kRumsnamn), "3 K\xF6k \xE5\xE4\xF6");
    EXPECT_EQ(fil[3 * kPost + kUteluftdon], 1);
  }
}

TEST(RumsData, ARoomNumberBeyondTheFileIsSavedAsTheNextRecordLeavingNoHole) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  f.HamtaTransData(2, false);
  // With three rooms, number 9 is saved as record 4 so no empty records appear, and the page's
  // number becomes "4".
  f.Nummer.SetText("9");
  f.Rumsnamn.SetText("4 Förråd");
  f.SparaTransData();
  const Bytes fil = o.Fil();
  ASSERT_EQ(fil.size(), 5 * kPost);
  EXPECT_EQ(Get(fil, 4, projekt_fil::kRumsnamn),
            "4 F\xF6rr\xE5"
            "d");
  EXPECT_EQ(Get(fil, 2, projekt_fil::kRumsnamn), "2 Sovrum");
  EXPECT_EQ(f.Nummer.Text(), "4");
}

TEST(RumsData, ClearingEmptiesEveryRowButKeepsTheVentBox) {
  Bytes rum(kPost, 0);
  Put(rum, projekt_fil::kRumsnamn, "1 Stor");
  for (int k = 1; k <= 30; ++k)
    PutYta(rum, k, {"V\xE4gg", "F\xF6nster", "1", "1", "1", "1", "20", "0", "0"});
  for (int k = 1; k <= 20; ++k)
    PutRadiator(rum, k, {"R", "1", "1", "1", "1", "1", "", "x", "M", "1"}, 5.0f);
  rum[kUteluftdon] = 1;
  OppetProjekt o(MedRum(rum));
  TForm1& f = o.f();
  f.HamtaTransData(1, false);
  ASSERT_EQ(f.StringGrid1.RowCount(), 32);
  // The grids shrink to their minimum 3 and 2 rows.
  f.NollStaellIndata();
  EXPECT_EQ(f.StringGrid1.RowCount(), 3);
  EXPECT_EQ(f.StringGrid5.RowCount(), 2);
  // They are grown again to show that the cells were emptied, not just hidden by the row count.
  f.StringGrid1.SetRowCount(32);
  f.StringGrid5.SetRowCount(21);
  for (int row = 2; row < 32; ++row)
    for (int col = 0; col < 9; ++col) EXPECT_EQ(f.StringGrid1.Cell(col, row), "");
  for (int row = 1; row < 21; ++row)
    for (int col = 0; col < 10; ++col) EXPECT_EQ(f.StringGrid5.Cell(col, row), "");
  EXPECT_EQ(f.Rumsnamn.Text(), "");
  // After clearing, the count is 1, the flow 0 and the supply temperature 18, and the vent box
  // stays ticked.
  EXPECT_EQ(f.AntalLikaRum.Text(), "1");
  EXPECT_EQ(f.Flow.Text(), "0");
  EXPECT_EQ(f.TilluftsTempRum.Text(), "18");
  EXPECT_EQ(f.TotalEffekt.Text(), "");
  EXPECT_TRUE(f.Uteluftdon.Checked());
}

}  // namespace
