/*
 * Checks what changing pages of the main window and closing the program do to the screen and to
 * the project file. Without a project every page but file handling gives a notice and creates
 * nothing. With a project, leaving a page recomputes and saves the room or general data shown, and
 * a value that cannot be used keeps the user on the page or is reported as the test says. Each
 * test opens a project through OppetProjekt or StartedProgram, drives controls through their User
 * calls, reads the file back with projekt_fil and checks the messages, beeps, cursors and dialogs
 * the scripted backend recorded; answers queued in backend().answers go to the program's questions
 * in order.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid_hjalp.h"
#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"

using plat::Answer;
using projekt_fil::Bytes;
using projekt_fil::Get;
using projekt_fil::Put;
using namespace rums_fil;

using namespace sidor;

namespace {

// The two sentences of the notice are joined by a carriage return, as the program shows them.
const char* const kIngenFil = "Ingen fil är vald.\rFör att kunna spara data måste en fil finnas";

// Every path under `dir`, subdirectories included; comparing two such sets shows any file created
// or removed between them.
std::set<std::string> Filer(const std::filesystem::path& dir) {
  std::set<std::string> filer;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    filer.insert(e.path().string());
  return filer;
}

// Zero records gives an empty file, which the error page treats otherwise than a missing one.
void SkrivFelFil(const std::string& path, int poster) {
  projekt_fil::WriteRaw(path, Bytes(79 * static_cast<std::size_t>(poster), 0));
}

TEST(Flikar, WithoutAProjectEveryPageButFilhanteringGivesTheNoticeAndNothingIsCreated) {
  StartedProgram p;
  TForm1& f = p.Form1();
  const auto program = Filer(p.dir.Path());
  const auto arbete = Filer(std::filesystem::current_path());

  // The notice does not stop the change: the room page becomes active, and its room name stays
  // empty.
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
  EXPECT_EQ(p.backend.beeps, 1);
  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(p.backend.messages[0].text, kIngenFil);
  EXPECT_EQ(p.backend.messages[0].icon, plat::MsgIcon::None);
  EXPECT_EQ(p.backend.messages[0].buttons, plat::MsgButtons::Ok);
  EXPECT_EQ(f.Rumsnamn.Text(), "");

  // Each of these five pages adds exactly one notice; with the first one that makes six messages
  // and six beeps, and file handling adds none.
  for (int sida : {kAllmanna, kSammanstallning, kFelmeddelande, kGenerella, kIndata}) {
    const std::size_t fore = p.backend.messages.size();
    ASSERT_TRUE(f.PageControl1.UserSelectPage(sida));
    ASSERT_EQ(p.backend.messages.size(), fore + 1) << "page " << sida;
    EXPECT_EQ(p.backend.LastMessage(), kIngenFil);
  }
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kFilhantering));
  EXPECT_EQ(p.backend.messages.size(), 6u);
  EXPECT_EQ(p.backend.beeps, 6);

  // Neither the program's directory nor the working directory gained or lost a file.
  EXPECT_EQ(Filer(p.dir.Path()), program);
  EXPECT_EQ(Filer(std::filesystem::current_path()), arbete);
}

TEST(Flikar, WithoutAProjectTheSummaryAndChangePagesOfferNothingToDo) {
  StartedProgram p;
  TForm1& f = p.Form1();
  f.PageControl1.UserSelectPage(kSammanstallning);
  for (const plat::Control* c : std::initializer_list<const plat::Control*>{
           &f.SkrivUtSpeedButton, &f.SoekResultatSpeedButton, &f.EnergiSpeedButton, &f.CheckBox1})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  f.PageControl1.UserSelectPage(kFelmeddelande);
  EXPECT_FALSE(f.FelUtskriftSpeedButton.Enabled());
  f.PageControl1.UserSelectPage(kGenerella);
  EXPECT_FALSE(f.CalkSpeedButton.Enabled());
  // Four rows here, against five once the three-room project is open.
  EXPECT_EQ(f.StringGrid9.RowCount(), 4);
}

// The project named at start does not exist yet and is created by the opening; saving its first
// room writes the name and leaves the revision date empty, both in record 0 and on screen.
TEST(Flikar, AProjectCreatedByThisOpeningGetsNoRevisionDate) {
  TempDir dir;
  StartedProgram p({dir.File("nytt.kdi")});
  TForm1& f = p.Form1();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  f.Rumsnamn.UserSetText("1 Hall");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  const Bytes fil = projekt_fil::Read(dir.File("nytt.kdi"));
  EXPECT_EQ(Get(fil, 1, projekt_fil::kRumsnamn), "1 Hall");
  EXPECT_EQ(Get(fil, 0, projekt_fil::kRevDatum), "");
  EXPECT_EQ(f.RevDatum.Text(), "");
}

TEST(Flikar, ANewProjectShowsItsClearedFirstRoomUntilThatRoomIsSaved) {
  TempDir dir;
  const std::string path = dir.File("nytt.kdi");
  StartedProgram p({path});
  TForm1& f = p.Form1();
  Bytes fil = projekt_fil::Read(path);
  // Everything after record 0, which for a new project is its one room.
  Bytes rum(fil.begin() + kPost, fil.end());
  Put(rum, projekt_fil::kRumsnamn, "annat program");
  // Another program renames the room in the file; the page must still show the cleared room, not
  // this name.
  projekt_fil::Write(path, {Bytes(fil.begin(), fil.begin() + kPost), rum});

  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  EXPECT_EQ(f.Rumsnamn.Text(), "");
  EXPECT_EQ(f.Nummer.Text(), "1");
  // The cleared room takes its supply-air temperature from the general one.
  EXPECT_EQ(f.TilluftsTempRum.Text(), f.TilluftsTempAllm.Text());

  f.Rumsnamn.UserSetText("1 Hall");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  EXPECT_FALSE(f.Projekt.FilTom);
  fil = projekt_fil::Read(path);
  rum.assign(fil.begin() + kPost, fil.end());
  // Once the room has been saved, the page reads it from the file, so this second foreign name
  // does show.
  Put(rum, projekt_fil::kRumsnamn, "1 Hall B");
  projekt_fil::Write(path, {Bytes(fil.begin(), fil.begin() + kPost), rum});
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  EXPECT_EQ(f.Rumsnamn.Text(), "1 Hall B");
}

// A cleared room page shows no red marks of the room it showed before.
TEST(Flikar, ANewProjectsFirstRoomShowsNoMarksOfTheRoomShownBefore) {
  Bytes rum = EnkeltRum("1 Hall");
  PutYta(rum, 1, {"Ytterv\xE4gg", "", "1", "", "2,5", "0,3", "20", "-14", "0"});
  OppetProjekt o({Allmant(), rum});
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  // The room opened first has a red mark in column 3 of its first building-part row.
  ASSERT_TRUE(grid_hjalp::Rod(f.StringGrid1, 3, 2));

  const std::string nytt = o.dir.File("nytt.kdi");
  o.backend().fileDialogs.push_back([&](plat::FileDialog& d) {
    d.fileName = nytt;
    return true;
  });
  o.backend().answers = {Answer::Yes};  // the building parts are kept
  f.Open1.UserClick();
  ASSERT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
  ASSERT_EQ(f.StringGrid1.Cell(0, 2), "");
  // All nine columns of that row must be clear after the new file is opened.
  for (int col = 0; col < 9; ++col) EXPECT_FALSE(grid_hjalp::Rod(f.StringGrid1, col, 2)) << col;
}

TEST(Flikar, AnEmptySupplyAirTemperatureOfTheRoomTakesTheProjectsDefault) {
  Bytes rum = EnkeltRum("1 Hall");
  Put(rum, kTilluftsTempRum, "");
  OppetProjekt o({Allmant(), rum});
  // Set on screen after opening and not saved, yet it is the value the empty room field takes.
  o.f().TilluftsTempAllm.SetText("16");
  ASSERT_TRUE(o.f().PageControl1.UserSelectPage(kIndata));
  EXPECT_EQ(o.f().TilluftsTempRum.Text(), "16");
}

TEST(Flikar, TheDragListHoldsTheBuildingPartNamesDownToTheFirstEmptyRow) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  // Building parts sit in rows 2 and 3, so emptying row 4 cuts the list there and the Tak in row 5
  // is left out.
  f.StringGrid3.SetCell(0, 4, "");
  f.StringGrid3.SetCell(0, 5, "Tak");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  ASSERT_EQ(f.StringGrid4.RowCount(), 2);
  EXPECT_EQ(f.StringGrid4.Cell(0, 0), "Yttervägg");
  EXPECT_EQ(f.StringGrid4.Cell(0, 1), "Fönster");

  f.PageControl1.UserSelectPage(kAllmanna);
  // With every part row emptied, the list keeps a single empty row.
  for (int row = 2; row < f.StringGrid3.RowCount(); ++row) f.StringGrid3.SetCell(0, row, "");
  f.PageControl1.UserSelectPage(kIndata);
  EXPECT_EQ(f.StringGrid4.RowCount(), 1);
  EXPECT_EQ(f.StringGrid4.Cell(0, 0), "");
}

TEST(Flikar, TheGeneralChangesShowThePresentValuesAndKeepTheTypedNewOnes) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kGenerella));
  EXPECT_TRUE(f.CalkSpeedButton.Enabled());
  ASSERT_EQ(f.StringGrid9.RowCount(), 5);
  // Even columns hold the present values, odd ones the new values, which start empty.
  const std::vector<std::string> forsta = {"Yttervägg", "",   "0,3", "",    "4", "",  "2,5",
                                           "",          "20", "",    "-14", "",  "0", ""};
  for (int col = 0; col < 14; ++col) EXPECT_EQ(f.StringGrid9.Cell(col, 3), forsta[col]) << col;
  EXPECT_EQ(f.StringGrid9.Cell(0, 4), "Fönster");
  // The cursor starts beside the first part's name.
  EXPECT_EQ(f.StringGrid9.Col(), 1);
  EXPECT_EQ(f.StringGrid9.Row(), 3);

  f.StringGrid9.SetCell(3, 3, "0,2");
  f.StringGrid9.SetCell(3, 4, "1,2");
  f.PageControl1.UserSelectPage(kAllmanna);
  // The present value in column 2 follows column 1 of the building parts, one row lower in
  // StringGrid9, while the typed new values in column 3 are kept.
  f.StringGrid3.SetCell(1, 3, "1,4");
  f.PageControl1.UserSelectPage(kGenerella);
  EXPECT_EQ(f.StringGrid9.Cell(3, 3), "0,2");
  EXPECT_EQ(f.StringGrid9.Cell(3, 4), "1,2");
  EXPECT_EQ(f.StringGrid9.Cell(2, 4), "1,4");
  EXPECT_EQ(f.StringGrid9.RowCount(), 5);
}

TEST(Flikar, APartBelowAnEmptyRowOfTheBuildingPartsKeepsItsRowInTheGeneralChanges) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  f.StringGrid3.SetCell(0, 3, "");
  f.StringGrid3.SetCell(0, 4, "Tak");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kGenerella));
  EXPECT_EQ(f.StringGrid9.Cell(0, 3), "Yttervägg");
  EXPECT_EQ(f.StringGrid9.Cell(0, 5), "Tak");
  // Rows of StringGrid9 sit one below those of StringGrid3: the emptied row 3 stays as an empty
  // row 4, and Tak lands on row 5, giving six rows.
  EXPECT_EQ(f.StringGrid9.RowCount(), 6);
}

TEST(Flikar, TypingMarksTheInputChangedAndTheTotalIsShownBesideTheRadiatorSum) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  for (plat::Edit* e : {&f.Anl1, &f.Anl2, &f.Signatur, &f.Info, &f.Rumsnamn}) {
    f.Projekt.DataChanges = false;
    e->UserSetText(e->Text() + "x");
    EXPECT_TRUE(f.Projekt.DataChanges) << e->Name();
  }
  for (plat::SpinEdit* s : {&f.TextStorlek, &f.Radavst, &f.MaxUnderDimSpinEdit}) {
    f.Projekt.DataChanges = false;
    s->UserSetValue(s->Value() + 1);
    EXPECT_TRUE(f.Projekt.DataChanges) << s->Name();
  }
  // These three fields mark a change even when set by the program rather than typed.
  for (plat::Edit* e : {&f.TilluftsEffekt, &f.InfiltrationsFlow, &f.InfiltrationEffekt}) {
    f.Projekt.DataChanges = false;
    e->SetText("77");
    EXPECT_TRUE(f.Projekt.DataChanges) << e->Name();
  }
  // The total is copied into the caption with the unit added.
  f.TotalEffekt.SetText("528");
  EXPECT_EQ(f.ErforderligEffekt.Caption(), "528 W");
}

TEST(Flikar, LeavingTheRoomPageRecomputesTheRoomBeforeSavingIt) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  f.Flow.UserSetText("20");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kFelmeddelande));
  const Bytes fil = o.Fil();
  // Record 3 is the room the page shows; its supply-air power is recomputed from the new flow to
  // 48 before the save, and the change mark is cleared.
  EXPECT_EQ(Get(fil, 3, projekt_fil::kFlow), "20");
  EXPECT_EQ(Get(fil, 3, kTilluftsEffekt), "48");
  EXPECT_FALSE(f.Projekt.DataChanges);
}

TEST(Flikar, AnErrorWhileLeavingKeepsTheUserOnThePageWithTheChangesStillMarked) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  const Bytes fore = o.Fil();
  f.AntalLikaRum.UserSetText("två");
  // The refused change returns false, leaves the file untouched and keeps the change mark, so
  // nothing typed is lost.
  EXPECT_FALSE(f.PageControl1.UserSelectPage(kSammanstallning));
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
  EXPECT_EQ(o.backend().LastMessage(), "'två' är inte ett giltigt heltal");
  EXPECT_TRUE(f.Projekt.DataChanges);
  EXPECT_EQ(o.Fil(), fore);

  f.AntalLikaRum.UserSetText("3");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  // Once the count is an integer, the same page change succeeds and saves it.
  EXPECT_EQ(projekt_fil::GetInt(o.Fil(), 3, projekt_fil::kAntalLikaRum), 3);
}

// A value that breaks the room's results lies on the general page: leaving the room must not
// be refused, or that value could never be reached and fixed.
TEST(Flikar, ARoomThatCannotBeComputedIsSavedAsTypedAndLeft) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  const std::string fel = "'abc' är inte ett giltigt decimaltal";
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  f.Infiltration.UserSetText("abc");
  // Leaving the general page with the unusable rate succeeds; the error is shown on entering the
  // room page.
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  EXPECT_EQ(o.backend().LastMessage(), fel);
  f.Flow.UserSetText("20");

  const std::size_t fore = o.backend().messages.size();
  EXPECT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet2);
  // The error appears exactly once on leaving, with the error icon, and the typed flow is saved
  // all the same.
  ASSERT_EQ(o.backend().messages.size(), fore + 1) << "shown once";
  EXPECT_EQ(o.backend().LastMessage(), fel);
  EXPECT_EQ(o.backend().messages.back().icon, plat::MsgIcon::Error);
  EXPECT_EQ(Get(o.Fil(), 3, projekt_fil::kFlow), "20");

  f.Infiltration.UserSetText("2");
  const std::size_t lagad = o.backend().messages.size();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  // With a usable rate the room page opens without a message and shows the recomputed power.
  EXPECT_EQ(o.backend().messages.size(), lagad);
  EXPECT_EQ(f.Flow.Text(), "20");
  EXPECT_EQ(f.TilluftsEffekt.Text(), "48");
  EXPECT_FALSE(f.Projekt.DataChanges);
}

// Only looking at a room whose results a foreign file's general data make uncomputable writes
// nothing: neither the room nor a revision date, and its error is not shown again on leaving.
TEST(Flikar, ViewingARoomThatCannotBeComputedWritesNothing) {
  std::vector<Bytes> poster = TreRum();
  Put(poster[0], projekt_fil::kInfiltration, "abc");
  OppetProjekt o(poster);
  TForm1& f = o.f();
  const Bytes fore = o.Fil();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  EXPECT_EQ(o.backend().LastMessage(), "'abc' är inte ett giltigt decimaltal");
  EXPECT_FALSE(f.Projekt.DataChanges);

  const std::size_t visade = o.backend().messages.size();
  EXPECT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  // No second message on leaving, and the file is byte for byte as opened.
  EXPECT_EQ(o.backend().messages.size(), visade);
  EXPECT_EQ(o.Fil(), fore);
}

TEST(Flikar, PrintSettingsChangedOnFilhanteringAreSavedWhenThePageIsLeft) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  // File handling is the page shown right after opening.
  ASSERT_EQ(f.PageControl1.ActivePage(), &f.TabSheet1);
  f.TextStorlek.UserSetValue(12);
  f.Radavst.UserSetValue(15);
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  const Bytes fil = o.Fil();
  EXPECT_EQ(Get(fil, 0, projekt_fil::kTextStorlek), "12");
  EXPECT_EQ(Get(fil, 0, projekt_fil::kRadavst), "15");
  // The revision date is stamped on this save.
  EXPECT_EQ(Get(fil, 0, projekt_fil::kRevDatum), "2026-12-14");
}

TEST(Flikar, LeavingTheGeneralPageWithAnOutdoorTemperatureNoPartHasStaysButSaves) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  f.Anl2.UserSetText("Hus C");
  f.UteTempEdit.UserSetText("-20");
  const int pip = o.backend().beeps;
  // The change is refused, with the field in red and one beep, yet record 0 is saved with both
  // typed values.
  EXPECT_FALSE(f.PageControl1.UserSelectPage(kIndata));
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet2);
  EXPECT_EQ(f.UteTempEdit.BackColor(), plat::colors::kRed);
  EXPECT_EQ(o.backend().beeps, pip + 1);
  EXPECT_EQ(o.backend().LastMessage(),
            "Kontrollera utetemperatur mot byggdelars data\r"
            "angiven utetemperatur finns inte någonstans i byggdelars data");
  const Bytes fil = o.Fil();
  EXPECT_EQ(Get(fil, 0, projekt_fil::kAnl2), "Hus C");
  EXPECT_EQ(Get(fil, 0, projekt_fil::kUteTemp), "-20");

  f.UteTempEdit.UserSetText("-14");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  // A temperature that a part has lets the page be left, and the field loses its red.
  EXPECT_EQ(f.UteTempEdit.BackColor(), plat::colors::kWindow);
}

TEST(Flikar, LeavingTheGeneralPageNormalisesTheAirChangeRate) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  f.Infiltration.UserSetText("0.6");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  EXPECT_EQ(f.Infiltration.Text(), "0,6");
  EXPECT_EQ(Get(o.Fil(), 0, projekt_fil::kInfiltration), "0,6");
}

TEST(Flikar, AChangedMethodIsAskedAboutBeforeTheOutdoorTemperatureIsTested) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  f.UteTempEdit.UserSetText("-20");
  f.InfiltrationRadioGroup.SetItemIndex(0);
  const std::size_t fore = o.backend().messages.size();
  o.backend().answers = {Answer::No};
  EXPECT_FALSE(f.PageControl1.UserSelectPage(kIndata));
  const auto& m = o.backend().messages;
  ASSERT_EQ(m.size(), fore + 2);
  // The method question comes first and the temperature message second, each matched by its
  // opening words; answering No puts the method back to 1.
  EXPECT_EQ(m[fore].text.rfind("Förändring av beräkning av infiltration", 0), 0u);
  EXPECT_EQ(m[fore + 1].text.rfind("Kontrollera utetemperatur", 0), 0u);
  EXPECT_EQ(f.InfiltrationRadioGroup.ItemIndex(), 1);
}

TEST(Flikar, TheErrorPageOffersItsPrintButtonOnlyForAnErrorFileWithErrors) {
  struct Fall {
    int poster;  // -1: no error file
    bool knapp;
  };
  // Two records enable the print button; an empty error file and no error file both disable it.
  for (const Fall& c : {Fall{2, true}, Fall{0, false}, Fall{-1, false}}) {
    TempDir dir;
    const std::string hus = dir.File("hus");
    projekt_fil::Write(hus + ".kdi", TreRum());
    if (c.poster >= 0) SkrivFelFil(hus + ".kf", c.poster);
    StartedProgram p({hus + ".kdi"});
    TForm1& f = p.Form1();
    // Starting from file handling makes the selection below a real page change.
    f.PageControl1.SetActivePage(&f.TabSheet1);
    f.BefTempLuft.SetText("före");
    ASSERT_TRUE(f.PageControl1.UserSelectPage(kFelmeddelande));
    EXPECT_EQ(f.FelUtskriftSpeedButton.Enabled(), c.knapp) << c.poster;
    // Without an error file the page's handler ends before the present values.
    EXPECT_EQ(f.BefTempLuft.Text(), c.poster < 0 ? "före" : "18") << c.poster;
  }
}

TEST(Flikar, WithoutAnOpenProjectTheErrorFileIsTakenAsMissing) {
  TempDir dir;
  StartedProgram p;
  TForm1& f = p.Form1();
  SkrivFelFil(dir.File("hus.kf"), 3);
  // A project name is set, but no project is open.
  f.Projekt.ProjektFilNamn = dir.File("hus");
  // Enabled beforehand, so the test sees the page turn it off.
  f.FelUtskriftSpeedButton.SetEnabled(true);
  f.PageControl1.UserSelectPage(kFelmeddelande);
  EXPECT_FALSE(f.FelUtskriftSpeedButton.Enabled());
}

TEST(Flikar, ErrorsFoundByTheReRatingTurnTheNextPageChangeToTheErrorPage) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  // The flag stands for errors found by the re-rating; it sends any page change to the error page
  // and is cleared there.
  f.Projekt.FelFunna = true;
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet5);
  EXPECT_FALSE(f.Projekt.FelFunna);
}

TEST(Flikar, TheSummaryPageChoosesTheInputViewWhenNoneIsChosen) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  // The view's own click handler ends with the normal cursor, as its views do.
  int klick = 0;
  // This handler only sets the default cursor; the other cursor changes come from the page change
  // itself.
  f.VisaResultatRadioGroup.OnClick = [&] {
    ++klick;
    o.p->program->App().SetCursor(plat::CursorShape::Default);
  };
  ASSERT_EQ(f.VisaResultatRadioGroup.ItemIndex(), -1);
  o.backend().cursors.clear();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  // From no choice, the page chooses the first view and runs its click handler once.
  EXPECT_EQ(f.VisaResultatRadioGroup.ItemIndex(), 0);
  EXPECT_EQ(klick, 1);
  using plat::CursorShape;
  EXPECT_EQ(o.backend().cursors,
            (std::vector<CursorShape>{CursorShape::Hourglass, CursorShape::Default,
                                      CursorShape::Hourglass, CursorShape::Default}));
  for (const plat::Control* c : std::initializer_list<const plat::Control*>{
           &f.SkrivUtSpeedButton, &f.SoekResultatSpeedButton, &f.EnergiSpeedButton, &f.CheckBox1})
    EXPECT_TRUE(c->Enabled()) << c->Name();
}

// The window is drawn at once where the user would otherwise look at a stale screen: the summary
// page before its rooms are read, the revision date as soon as it is stamped.
TEST(Flikar, TheSummaryPageAndTheNewRevisionDateAreDrawnAtOnce) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  // At each repaint, records the revision date on screen and how many cursor changes have been
  // recorded so far.
  struct Watch : plat::ControlObserver {
    void ModelChanged(plat::Control&, const plat::ChangeInfo& c) override {
      if (c.what == plat::Change::Repaint)
        drawn.push_back({f->RevDatum.Text(), backend->cursors.size()});
    }
    TForm1* f;
    plat::ScriptedBackend* backend;
    std::vector<std::pair<std::string, std::size_t>> drawn;
  } watch;
  watch.f = &f;
  watch.backend = &o.backend();
  // The observer is removed again before `watch` goes out of scope.
  f.SetObserver(&watch);
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  f.Rumsnamn.UserSetText("1 Hall");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  o.backend().cursors.clear();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  f.SetObserver(nullptr);
  // Leaving the saved room stamps the date; the summary page is drawn before the hourglass.
  ASSERT_EQ(watch.drawn.size(), 2u);
  EXPECT_EQ(watch.drawn[0].first, "2026-12-14");
  // The second repaint comes before any cursor change, and the first change after it is the
  // hourglass.
  EXPECT_EQ(watch.drawn[1].second, 0u);
  EXPECT_EQ(o.backend().cursors.front(), plat::CursorShape::Hourglass);
}

TEST(Flikar, EveryPageShowsThePresentValuesOfTheGeneralChanges) {
  struct Fall {
    int metod;
    const char* befOms;
    bool grupp;
  };
  // Method 0 leaves BefOms as it was; methods 1 and 2 show their own value and enable GroupBox28.
  for (const Fall& c : {Fall{0, "före", false}, Fall{1, "0,5", true}, Fall{2, "0,10", true}}) {
    OppetProjekt o(TreRum());
    TForm1& f = o.f();
    f.BefOms.SetText("före");
    f.InfiltrationRadioGroup.SetItemIndex(c.metod);
    // Screen and project are given the same method.
    f.Projekt.BefInfiltrationTyp = c.metod;
    f.TilluftsTempAllm.SetText("17");
    ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
    EXPECT_EQ(f.BefTempLuft.Text(), "17");
    EXPECT_EQ(f.BefUteTemp.Text(), "-14");
    EXPECT_EQ(f.BefOms.Text(), c.befOms) << c.metod;
    EXPECT_EQ(f.GroupBox28.Enabled(), c.grupp) << c.metod;
  }
}

TEST(Flikar, OpeningAnotherProjectSavesTheChangedRoomFirstButStampsNoDate) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  f.Info.UserSetText("Ny anmärkning");
  f.Open1.UserClick();  // the dialog is cancelled
  // Two means Open1 showed a dialog; a refused opening keeps the count at one.
  EXPECT_EQ(o.backend().fileDialogsShown.size(), 2u);
  const Bytes fil = o.Fil();
  // The saved text is in Windows-1252, so ä is the single byte E4.
  EXPECT_EQ(Get(fil, 3, kInfo), "Ny anm\xE4rkning");
  // The revision date is the one the file already had.
  EXPECT_EQ(Get(fil, 0, projekt_fil::kRevDatum), "2021-03-04");
}

TEST(Flikar, OpeningAnotherProjectIsRefusedWhileTheOutdoorTemperatureMatchesNoPart) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  f.UteTempEdit.UserSetText("-20");
  // Unlike leaving the general page, a refused opening saves nothing.
  const Bytes fore = o.Fil();
  const int pip = o.backend().beeps;
  f.Open1.UserClick();
  EXPECT_EQ(o.backend().fileDialogsShown.size(), 1u);
  EXPECT_EQ(o.backend().LastMessage(), "Kontrollera utetemperatur mot i Byggdelars data");
  EXPECT_EQ(o.backend().beeps, pip + 1);
  EXPECT_EQ(f.UteTempEdit.BackColor(), plat::colors::kRed);
  EXPECT_EQ(o.Fil(), fore);
}

// Record 0 must never name a method the rooms were not computed with, also when another
// project is opened from the menu while the method's value field still has the focus.
TEST(Flikar, AMethodChangedOnTheGeneralPageIsPutToTheUserBeforeAnotherProjectIsOpened) {
  for (const Answer omrakna : {Answer::Yes, Answer::No}) {
    OppetProjekt o(TreRum());
    TForm1& f = o.f();
    ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
    // Moving the focus away from the radio group and onto the value field, as a user does before
    // using the menu.
    f.UserFocus(&f.InfiltrationRadioGroup);
    f.InfiltrationRadioGroup.UserSelect(0);
    f.UserFocus(&f.Infiltration);
    o.backend().answers = {omrakna};
    f.Open1.UserClick();  // the dialog is cancelled
    EXPECT_EQ(o.backend().fileDialogsShown.size(), 2u);
    ASSERT_FALSE(o.backend().messages.empty());
    EXPECT_NE(o.backend().LastMessage().find("Ska effekter räknas om?"), std::string::npos);
    // Yes saves method 0; No keeps method 1.
    EXPECT_EQ(Get(o.Fil(), 0, projekt_fil::kInfiltrationTyp), omrakna == Answer::Yes ? "0" : "1");
  }
}

TEST(Flikar, OpeningAnotherProjectWithNothingChangedGoesStraightToTheDialog) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  const Bytes fore = o.Fil();
  const std::size_t meddelanden = o.backend().messages.size();
  f.Open1.UserClick();
  EXPECT_EQ(o.backend().fileDialogsShown.size(), 2u);
  EXPECT_EQ(o.backend().messages.size(), meddelanden);
  EXPECT_EQ(o.Fil(), fore);
}

TEST(Stangning, ClosingOnTheRoomPageRecomputesAndSavesTheRoom) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  f.Flow.UserSetText("20");
  // The answer goes to the question whether to end the program.
  o.backend().answers = {Answer::Yes};
  EXPECT_TRUE(f.Close());
  const Bytes fil = o.Fil();
  EXPECT_EQ(Get(fil, 3, projekt_fil::kFlow), "20");
  EXPECT_EQ(Get(fil, 3, kTilluftsEffekt), "48");
}

// A save that fails on closing must neither lose what was typed unasked nor keep the program
// from ending: after the error the user chooses.
TEST(Stangning, AFailingSaveOnClosingIsShownThenNoStaysWithNothingLostAndYesEnds) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  f.Flow.UserSetText("20");
  // A directory where the project file was: no one, root included, can write it.
  std::filesystem::remove(o.path);
  std::filesystem::create_directory(o.path);

  for (const Answer svar : {Answer::No, Answer::Yes}) {
    // Yes to ending, Ok to the write error, then the answer under test. No comes first, so the Yes
    // run still has the unsaved changes.
    o.backend().answers = {Answer::Yes, Answer::Ok, svar};
    const std::size_t fore = o.backend().messages.size();
    f.ExitSpeedButton.UserClick();
    const auto& m = o.backend().messages;
    ASSERT_EQ(m.size(), fore + 3);
    EXPECT_EQ(m[fore].text, "Avsluta programmet?");
    EXPECT_EQ(m[fore + 1].icon, plat::MsgIcon::Error);
    EXPECT_EQ(m[fore + 2].text, "Ändringarna kunde inte sparas. Avsluta ändå?");
    EXPECT_EQ(m[fore + 2].icon, plat::MsgIcon::Question);
    EXPECT_EQ(m[fore + 2].buttons, plat::MsgButtons::YesNo);
    // No keeps the program running with the typed flow and the change mark; Yes ends it. The file
    // is not written in either case.
    EXPECT_EQ(o.backend().quit, svar == Answer::Yes);
    EXPECT_EQ(f.Flow.Text(), "20");
    EXPECT_TRUE(f.Projekt.DataChanges);
    EXPECT_TRUE(std::filesystem::is_directory(o.path));
  }
}

TEST(Stangning, AfterNoTheChangesAreSavedOnceTheFileCanBeWrittenAgain) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  f.Flow.UserSetText("20");
  const Bytes sparad = o.Fil();
  std::filesystem::remove(o.path);
  std::filesystem::create_directory(o.path);
  o.backend().answers = {Answer::Yes, Answer::Ok, Answer::No};
  // No keeps the program open, so the changes wait for the next close.
  EXPECT_FALSE(f.Close());

  std::filesystem::remove(o.path);
  projekt_fil::WriteRaw(o.path, sparad);
  o.backend().answers = {Answer::Yes};
  EXPECT_TRUE(f.Close());
  // With the file writable again, the save succeeds and the only question is the first one.
  EXPECT_EQ(o.backend().LastMessage(), "Avsluta programmet?");
  EXPECT_EQ(Get(o.Fil(), 3, projekt_fil::kFlow), "20");
}

TEST(Stangning, ARoomThatCannotBeComputedIsShownThenSavedAndTheProgramEnds) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  f.Infiltration.UserSetText("abc");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kIndata));
  f.Flow.UserSetText("20");
  o.backend().answers = {Answer::Yes};
  const std::size_t fore = o.backend().messages.size();
  EXPECT_TRUE(f.Close());
  // The question to end, then the error; the room is still saved and the program ends.
  ASSERT_EQ(o.backend().messages.size(), fore + 2);
  EXPECT_EQ(o.backend().LastMessage(), "'abc' är inte ett giltigt decimaltal");
  EXPECT_EQ(Get(o.Fil(), 3, projekt_fil::kFlow), "20");
}

// Record 0 must never name a method the rooms were not computed with.
TEST(Stangning, AMethodChangedOnTheGeneralPageIsPutToTheUserBeforeClosing) {
  for (const Answer omrakna : {Answer::Yes, Answer::No}) {
    OppetProjekt o(TreRum());
    TForm1& f = o.f();
    ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
    f.InfiltrationRadioGroup.UserSelect(0);
    o.backend().answers = {Answer::Yes, omrakna};
    EXPECT_TRUE(f.Close());
    const auto& m = o.backend().messages;
    ASSERT_GE(m.size(), 2u);
    // The question to end comes first, the recompute question last.
    EXPECT_EQ(m[m.size() - 2].text, "Avsluta programmet?");
    EXPECT_NE(m.back().text.find("Ska effekter räknas om?"), std::string::npos);
    EXPECT_EQ(Get(o.Fil(), 0, projekt_fil::kInfiltrationTyp), omrakna == Answer::Yes ? "0" : "1");
  }
}

TEST(Stangning, ClosingOnTheGeneralPageSavesWithoutTheOutdoorTemperatureCheck) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  f.UteTempEdit.UserSetText("-20");
  o.backend().answers = {Answer::Yes};
  EXPECT_TRUE(f.Close());
  // No outdoor temperature message; record 0 keeps -20.
  EXPECT_EQ(o.backend().LastMessage(), "Avsluta programmet?");
  EXPECT_EQ(Get(o.Fil(), 0, projekt_fil::kUteTemp), "-20");
}

TEST(Stangning, ClosingSavesThePrintSettingsOnFilhanteringButNothingOnOtherPages) {
  {
    // Closing on file handling saves the text size.
    OppetProjekt o(TreRum());
    o.f().TextStorlek.UserSetValue(8);
    o.backend().answers = {Answer::Yes};
    EXPECT_TRUE(o.f().Close());
    EXPECT_EQ(Get(o.Fil(), 0, projekt_fil::kTextStorlek), "8");
  }
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kSammanstallning));
  const Bytes fore = o.Fil();
  // Set by the program on the summary page; the change mark is raised, yet closing writes nothing.
  f.Rumsnamn.SetText("ändrat");
  ASSERT_TRUE(f.Projekt.DataChanges);
  o.backend().answers = {Answer::Yes};
  EXPECT_TRUE(f.Close());
  EXPECT_EQ(o.Fil(), fore);
}

}  // namespace
