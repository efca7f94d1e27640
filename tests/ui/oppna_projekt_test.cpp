/*
 * Drives the opening and creation of projects from the command line, the open dialog and the New
 * and Open menu items, then checks the form state, the messages shown and the bytes of the project
 * files. The Oppna fixture starts the program without a project in a temporary directory. Valj
 * queues a reply for the next file dialog and then clicks the open button, so every scripted
 * dialog reply or Yes/No answer must be queued before the click that consumes it. Files are built
 * and read through projekt_fil, so a test can compare a file byte for byte and show that refused
 * or merely opened files are never written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_lock.h"
#include "projekt_fil.h"
#include "support/another_program.h"
#include "support/started_program.h"
#include "support/temp_dir.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;
using namespace projekt_fil;

namespace {

// Only existence is checked, so a directory of that name counts too.
bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// The program started without a project, with a directory of its own for project files.
struct Oppna : ::testing::Test {
  // Declared before p, so it is destroyed after the program.
  TempDir projekt;
  StartedProgram p;
  // Must stay declared after p: members are initialised in declaration order, and this reference
  // is bound to the form of the program already started.
  TForm1& f = p.Form1();

  // Path of `name` inside the test's own directory; names may hold subdirectories, as in
  // "kund/a.kdi".
  std::string Fil(const std::string& name) const { return projekt.File(name); }

  // The user picks "Ny / Öppna" and chooses `path` in the open dialog.
  void Valj(const std::string& path) {
    // The reply is queued before the click because the backend hands it to the dialog that the
    // click shows. Returning true accepts the dialog with the given name. The tests below treat a
    // click with no reply queued as a cancelled dialog.
    p.backend.fileDialogs.push_back([path](plat::FileDialog& d) {
      d.fileName = path;
      return true;
    });
    f.OpenButton.UserClick();
  }

  // State every refusal must leave: no file open, no name shown, no unsaved changes, the project
  // controls disabled and the first building-part row of StringGrid3 empty, so nothing of a
  // previous project survives.
  void ExpectNoProject() {
    EXPECT_FALSE(f.Projekt.FilOppen);
    EXPECT_EQ(f.Projekt.ProjektFilNamn, "");
    EXPECT_EQ(f.VisaFilNamn.Caption(), "");
    EXPECT_FALSE(f.Projekt.DataChanges);
    for (const plat::Control* c : std::initializer_list<const plat::Control*>{
             &f.Panel2, &f.KopieraSpeedButton, &f.RaderaSpeedButton, &f.NyttRumSpeedButton,
             &f.SaveAsButton, &f.SaveAs1, &f.SoekFelSpeedButton, &f.Sk1})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_EQ(f.StringGrid3.Cell(0, 2), "");
  }
};

TEST(OppnaKommandorad, CreatesTheProjectWithTheDesignDefaultsAndAnEmptyRoom1) {
  // Each separator is passed to the started program, and the decimal defaults it writes must use
  // it, giving "0,10" or "0.10" for the two infiltration fields.
  for (const char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    TempDir projekt;
    StartedProgram p({projekt.File("p.txt")}, separator);
    TForm1& f = p.Form1();

    const Bytes file = Read(projekt.File("p.kdi"));
    // 10308 is 2 * kPost: record 0 with the general data plus record 1 for the empty first room.
    ASSERT_EQ(file.size(), 10308u);
    const std::string tiondel = std::string("0") + separator + "10";
    const std::pair<Text, std::string> texts[] = {{kVersion, "1"},
                                                  {kTextStorlek, "10"},
                                                  {kRadavst, "10"},
                                                  {kTilloppTemp, "55"},
                                                  {kReturTemp, "45"},
                                                  {kRumsTemp, "20"},
                                                  {kUteTemp, "-14"},
                                                  {kTilluftsTempAllm, "18"},
                                                  {kInfiltrationTyp, "1"},
                                                  {kInfiltration, tiondel},
                                                  {kInfiltrationFoD, tiondel},
                                                  {kDatum, "2026-12-14"},
                                                  {kRevDatum, ""},
                                                  {kAnl1, ""},
                                                  {kSignatur, ""}};
    // The offset streamed on failure tells which field differs.
    for (const auto& [field, text] : texts) EXPECT_EQ(Get(file, 0, field), text) << field.offset;
    EXPECT_EQ(GetInt(file, 0, kMaxUnderDim), 5);
    EXPECT_EQ(GetInt(file, 0, kYearMedelTemp), 8);
    EXPECT_EQ(GetInt(file, 0, kHeatTo), 11);
    EXPECT_EQ(GetInt(file, 0, kTotalYta), 0);
    // The room fields of record 0 were never written.
    for (std::size_t i = kRumsnamn.offset; i < kUteTemp.offset; ++i) EXPECT_EQ(file[i], 0) << i;
    // Record 1 carries no version text and counts one room of its kind.
    EXPECT_EQ(Get(file, 1, kVersion), "");
    EXPECT_EQ(Get(file, 1, kRumsnamn), "");
    EXPECT_EQ(GetInt(file, 1, kAntalLikaRum), 1);

    // The project name is the argument without its extension, and neither the .txt file named nor
    // an error file is created.
    EXPECT_EQ(f.VisaFilNamn.Caption(), projekt.File("p"));
    EXPECT_EQ(f.Projekt.ProjektFilNamn, projekt.File("p"));
    EXPECT_TRUE(f.Projekt.FilOppen);
    EXPECT_TRUE(f.Projekt.NyFil);
    EXPECT_TRUE(f.Projekt.FilTom);
    EXPECT_TRUE(f.Projekt.RumNytt);
    EXPECT_EQ(f.Nummer.Text(), "1");
    EXPECT_EQ(f.Datum.Text(), "2026-12-14");
    EXPECT_EQ(f.TotalYta.Text(), "0");
    EXPECT_EQ(f.StringGrid3.RowCount(), 30);
    EXPECT_TRUE(f.Panel2.Enabled());
    EXPECT_TRUE(f.SaveAsButton.Enabled());
    EXPECT_TRUE(f.SaveAs1.Enabled());
    EXPECT_TRUE(f.SoekFelSpeedButton.Enabled());
    EXPECT_TRUE(f.Sk1.Enabled());
    EXPECT_TRUE(p.backend.messages.empty()) << p.backend.LastMessage();
    EXPECT_FALSE(Exists(projekt.File("p.txt")));
    EXPECT_FALSE(Exists(projekt.File("p.kf")));
  }
}

TEST(OppnaKommandorad, OnlyTheLastExtensionOfTheFileNameIsReplaced) {
  struct Case {
    const char* argument;
    const char* project;
  };
  // Only the final extension goes. "hus.v2.kdi" keeps ".v2", and the dot in the directory "kv.1"
  // is not taken as one, so "kv.1/rum" names the project "rum" in that directory.
  for (const Case& c : {Case{"p.txt", "p"}, Case{"p", "p"}, Case{"p.kdi", "p"},
                        Case{"hus.v2.kdi", "hus.v2"}, Case{"kv.1/rum", "kv.1/rum"}}) {
    SCOPED_TRACE(c.argument);
    TempDir projekt;
    // The directory must exist for "kv.1/rum" to be creatable; the other cases ignore it.
    std::filesystem::create_directory(projekt.File("kv.1"));
    StartedProgram p({projekt.File(c.argument)});
    EXPECT_EQ(p.Form1().Projekt.ProjektFilNamn, projekt.File(c.project));
    EXPECT_EQ(Read(projekt.File(std::string(c.project) + ".kdi")).size(), 10308u);
  }
}

TEST(OppnaKommandorad, OnlyTheFirstArgumentNamesTheProject) {
  TempDir projekt;
  StartedProgram p({projekt.File("a.txt"), projekt.File("b.kdi")});
  EXPECT_EQ(p.Form1().Projekt.ProjektFilNamn, projekt.File("a"));
  EXPECT_TRUE(Exists(projekt.File("a.kdi")));
  // The second argument is ignored entirely, and its file is not created.
  EXPECT_FALSE(Exists(projekt.File("b.kdi")));
}

// A path that names a directory, or a file name that is an extension alone, leaves the project
// without a name: its file would be a hidden ".kdi" or ".kdi.kdi". It is refused as a file that
// cannot be created, also where such a file exists.
TEST(OppnaKommandorad, APathWithoutAFileNameIsRefusedAndCreatesNothing) {
  for (const char* argument : {"kund/", "kund/.", "kund/..", "kund//", "kund/.kdi", "kund/.txt"}) {
    SCOPED_TRACE(argument);
    TempDir projekt;
    std::filesystem::create_directory(projekt.File("kund"));
    const std::string path = projekt.File(argument);
    StartedProgram p({path});
    TForm1& f = p.Form1();

    ASSERT_EQ(p.backend.messages.size(), 1u);
    EXPECT_EQ(p.backend.messages[0].text, "In/ut-fel: kan inte skapa filen (" + path + ")");
    EXPECT_EQ(p.backend.messages[0].icon, MsgIcon::Error);
    EXPECT_FALSE(f.Projekt.FilOppen);
    EXPECT_EQ(f.Projekt.ProjektFilNamn, "");
    // A count of one is the "kund" directory alone: nothing was created anywhere below the
    // temporary directory.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(projekt.Path()), {}), 1);
  }
}

TEST_F(Oppna, APathWithoutAFileNameIsRefusedFromTheDialogToo) {
  std::filesystem::create_directory(Fil("kund"));
  // A hidden ".kdi" exists here, so the refusal cannot come from a missing file.
  Write(Fil("kund/.kdi"), {Allmant(), Rum("1 Hall")});
  const Bytes hidden = Read(Fil("kund/.kdi"));
  Write(Fil("hus.kdi"), {Allmant(), Rum("1 Hall")});
  // A project is opened first to show that the refusal also closes it.
  Valj(Fil("hus.kdi"));
  ASSERT_TRUE(f.Projekt.FilOppen);
  p.backend.messages.clear();

  Valj(Fil("kund/"));

  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(p.backend.messages[0].text, "In/ut-fel: kan inte skapa filen (" + Fil("kund/") + ")");
  EXPECT_EQ(p.backend.messages[0].icon, MsgIcon::Error);
  ExpectNoProject();
  // The existing hidden file keeps its bytes and stays the only entry of "kund".
  EXPECT_EQ(Read(Fil("kund/.kdi")), hidden);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Fil("kund")), {}), 1);
  EXPECT_FALSE(Exists(Fil("kund/.kf")));
}

TEST_F(Oppna, TheOpenDialogAsksBeforeCreatingAndStartsInTheProjectsDirectory) {
  // No reply is queued, so this dialog is only inspected and then cancelled.
  f.OpenButton.UserClick();
  ASSERT_EQ(p.backend.fileDialogsShown.size(), 1u);
  const plat::FileDialog& first = p.backend.fileDialogsShown[0];
  EXPECT_EQ(first.title, "Öppna");
  EXPECT_EQ(first.filter, "Indata filer (*.kdi)|*.kdi|Alla filer (*.*)|*.*");
  EXPECT_TRUE(first.createPrompt);
  EXPECT_TRUE(first.overwritePrompt);
  // Without a project, in the user's documents rather than among the program's files.
  EXPECT_EQ(first.initialDir, p.backend.documentsPath);
  EXPECT_NE(first.initialDir, f.Projekt.ProgramKatalog);
  EXPECT_FALSE(f.Projekt.FilOppen);

  std::filesystem::create_directory(Fil("kund"));
  // Once a.kdi is created in "kund", the next dialog starts in that project's directory.
  Valj(Fil("kund/a.kdi"));
  f.OpenButton.UserClick();
  EXPECT_EQ(p.backend.fileDialogsShown.back().initialDir, Fil("kund"));

  // With a user chosen, the directory stays as the user list set it.
  f.UserComboBox.SetText("Anna");
  f.OpenDialog1.initialDir = "/srv/anna";
  f.OpenButton.UserClick();
  EXPECT_EQ(p.backend.fileDialogsShown.back().initialDir, "/srv/anna");
}

TEST_F(Oppna, TheMenuItemsOpenAsTheButtonDoes) {
  for (plat::Control* item :
       {static_cast<plat::Control*>(&f.New1), static_cast<plat::Control*>(&f.Open1)}) {
    // Each item creates a project named after the item's own name, so the two rounds cannot
    // collide.
    const std::string name = Fil(item->Name());
    p.backend.fileDialogs.push_back([name](plat::FileDialog& d) {
      d.fileName = name + ".kdi";
      return true;
    });
    item->UserClick();
    EXPECT_EQ(f.Projekt.ProjektFilNamn, name);
    EXPECT_TRUE(Exists(name + ".kdi"));
  }
}

TEST_F(Oppna, AnOutdoorTemperatureOfNoBuildingPartKeepsTheProjectAndShowsNoDialog) {
  Write(Fil("hus.kdi"), {Allmant(), Rum("1 Hall")});
  Valj(Fil("hus.kdi"));
  const Bytes before = Read(Fil("hus.kdi"));
  f.PageControl1.UserSelectPage(1);
  // -30 matches the outdoor temperature of none of the three building parts, whose outdoor values
  // are -18, -18 and 10.
  f.UteTempEdit.UserSetText("-30");
  const std::size_t dialogs = p.backend.fileDialogsShown.size();
  p.backend.messages.clear();
  f.Open1.UserClick();

  // The check runs before the dialog: none is shown, the project stays open and nothing is saved
  // into its file.
  EXPECT_EQ(p.backend.fileDialogsShown.size(), dialogs);
  EXPECT_EQ(p.backend.LastMessage(), "Kontrollera utetemperatur mot i Byggdelars data");
  EXPECT_EQ(f.Projekt.ProjektFilNamn, Fil("hus"));
  EXPECT_EQ(Read(Fil("hus.kdi")), before);
}

TEST_F(Oppna, CancellingTheDialogChangesNothing) {
  Valj(Fil("a.kdi"));
  // No reply is queued, so this dialog is cancelled, and the directory still holds only the a.kdi
  // that the first dialog created.
  f.OpenButton.UserClick();
  EXPECT_EQ(f.Projekt.ProjektFilNamn, Fil("a"));
  EXPECT_TRUE(f.Projekt.FilOppen);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(projekt.Path()), {}), 1);
}

TEST_F(Oppna, AnExistingProjectOpensOnItsLastRoom) {
  Write(Fil("hus.kdi"),
        {Allmant(), Rum("1 Hall"), Rum("2 Kök"), Rum("3 Bad"), Rum("4 Sov"), Rum("5 Vard")});
  const Bytes before = Read(Fil("hus.kdi"));
  Valj(Fil("hus.kdi"));

  // The form shows the fifth and last room, not the first.
  EXPECT_EQ(f.Nummer.Text(), "5");
  // The file holds the name in Windows-1252, while the form holds it in the source's own encoding,
  // so reading converts it.
  EXPECT_EQ(f.Anl1.Text(), "Kv. Björken");
  // Building part k is shown in row k + 1, so the third part, Golv, is in row 4.
  EXPECT_EQ(f.StringGrid3.Cell(0, 4), "Golv");
  EXPECT_TRUE(f.Projekt.FilOppen);
  EXPECT_FALSE(f.Projekt.NyFil);
  EXPECT_FALSE(f.Projekt.FilTom);
  EXPECT_FALSE(f.Projekt.RumNytt);
  EXPECT_FALSE(f.Projekt.DataChanges);
  EXPECT_EQ(f.Projekt.FilVersion, 1);
  EXPECT_EQ(f.VisaFilNamn.Caption(), Fil("hus"));
  EXPECT_TRUE(f.Panel2.Enabled());
  EXPECT_TRUE(p.backend.messages.empty()) << p.backend.LastMessage();
  // Opening alone writes nothing into the file and creates no error file.
  EXPECT_EQ(Read(Fil("hus.kdi")), before);
  EXPECT_FALSE(Exists(Fil("hus.kf")));
}

TEST_F(Oppna, AFileOfRecord0AloneOpensOnRoom1WhichItsFirstSaveAppends) {
  Write(Fil("hus.kdi"), {Allmant()});
  Valj(Fil("hus.kdi"));
  EXPECT_EQ(f.Nummer.Text(), "1");
  ASSERT_TRUE(f.Projekt.FilOppen);

  f.Rumsnamn.SetText("1 Hall");
  // Saving is dispatched through the program's application so it runs as the program's own events
  // do, and it writes room 1 after record 0.
  p.program->App().Dispatch([&] { f.SparaTransData(); });
  const Bytes file = Read(Fil("hus.kdi"));
  ASSERT_EQ(file.size(), 2 * kPost);
  // The save leaves record 0 unchanged byte for byte.
  EXPECT_EQ(Bytes(file.begin(), file.begin() + kPost), Allmant());
  EXPECT_EQ(Get(file, 1, kRumsnamn), "1 Hall");
}

TEST_F(Oppna, ANewProjectAsksWhetherToKeepTheBuildingPartsShown) {
  struct Case {
    Answer answer;
    const char* firstPart;
  };
  // Yes keeps the shown parts, so the first one reaches the new file in the Windows-1252 bytes the
  // file stores; No leaves that slot empty.
  for (const Case& c : {Case{Answer::Yes, "Ytterv\xE4gg"}, Case{Answer::No, ""}}) {
    // Every round reopens hus first, so the building-part table is full before the new name is
    // chosen.
    Write(Fil("hus.kdi"), {Allmant(), Rum("1 Hall")});
    Valj(Fil("hus.kdi"));
    const int beeps = p.backend.beeps;
    p.backend.messages.clear();
    p.backend.answers.push_back(c.answer);
    Valj(Fil("ny.kdi"));

    ASSERT_EQ(p.backend.messages.size(), 1u);
    EXPECT_EQ(p.backend.messages[0].text,
              "Skall byggdelars data i \rAllmänna indata behållas \rför denna nya fil " +
                  Fil("ny") + "?");
    EXPECT_EQ(p.backend.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(p.backend.messages[0].buttons, MsgButtons::YesNo);
    // The question comes with a single beep.
    EXPECT_EQ(p.backend.beeps, beeps + 1);
    const Bytes file = Read(Fil("ny.kdi"));
    ASSERT_EQ(file.size(), 2 * kPost);
    EXPECT_EQ(Get(file, 0, Huvudyta(1)), c.firstPart);
    // The other general data of the project shown before are taken over.
    EXPECT_EQ(Get(file, 0, kAnl1), "Kv. Bj\xF6rken");
    EXPECT_EQ(Get(file, 0, kDatum), "2026-12-14");
    // The revision date is not taken over, in the file or on the form.
    EXPECT_EQ(Get(file, 0, kRevDatum), "");
    EXPECT_EQ(f.RevDatum.Text(), "");
    // The new file is removed so that the next round creates it again and is asked again.
    std::filesystem::remove(Fil("ny.kdi"));
  }
}

// A new project's table has 28 empty rows to type parts in, but never fewer rows than the
// parts it keeps from the table shown.
TEST_F(Oppna, ANewProjectKeepsEveryBuildingPartOfAFullTableOrStartsWith28EmptyRows) {
  struct Case {
    Answer answer;
    int parts;  // named slots from 1 on
    int rows;
  };
  // Kept tables of 30 and of 29 parts both give 32 rows, three kept parts give 30 rows, and No
  // gives 30 whatever the table held.
  for (const Case& c : {Case{Answer::Yes, 30, 32}, Case{Answer::Yes, 29, 32},
                        Case{Answer::Yes, 3, 30}, Case{Answer::No, 30, 30}}) {
    SCOPED_TRACE(c.parts);
    Bytes allmant = Allmant();
    // Parts 4 up to c.parts are added after the three that Allmant already holds.
    for (int k = 4; k <= c.parts; ++k) Put(allmant, Huvudyta(k), "Del " + std::to_string(k));
    Write(Fil("hus.kdi"), {allmant, Rum("1 Hall")});
    Valj(Fil("hus.kdi"));
    p.backend.answers.push_back(c.answer);
    Valj(Fil("ny.kdi"));

    const Bytes file = Read(Fil("ny.kdi"));
    ASSERT_EQ(file.size(), 2 * kPost);
    const bool kept = c.answer == Answer::Yes;
    for (int k = 4; k <= c.parts; ++k)
      EXPECT_EQ(Get(file, 0, Huvudyta(k)), kept ? "Del " + std::to_string(k) : "");
    EXPECT_EQ(f.StringGrid3.Cell(0, 2), kept ? "Yttervägg" : "");
    // Row parts + 1 holds the last kept part, and it is empty when the parts are dropped.
    EXPECT_EQ(f.StringGrid3.Cell(0, c.parts + 1).empty(), !kept);
    EXPECT_EQ(f.StringGrid3.RowCount(), c.rows);
    std::filesystem::remove(Fil("ny.kdi"));
  }
}

TEST_F(Oppna, ANewProjectWithAnEmptyBuildingPartTableAsksNothing) {
  // The fixture starts without a project, so there are no parts to keep and nothing to ask or beep
  // about.
  Valj(Fil("ny.kdi"));
  EXPECT_TRUE(p.backend.messages.empty()) << p.backend.LastMessage();
  EXPECT_EQ(p.backend.beeps, 0);
}

TEST_F(Oppna, AnotherVersionIsRefusedWithItsNumberAndLeavesNoProjectOpen) {
  // Each case is a version text other than "1", and each round reopens hus so the refusal is seen
  // to close an open project.
  for (const char* version : {"2", "65537", "0"}) {
    SCOPED_TRACE(version);
    Write(Fil("hus.kdi"), {Allmant(), Rum("1 Hall")});
    Valj(Fil("hus.kdi"));
    ASSERT_TRUE(f.Projekt.FilOppen);

    Bytes post = Allmant();
    Put(post, kVersion, version);
    Put(post, kAnl1, "Annat hus");
    Write(Fil("gammal.kdi"), {post, Rum("1 Hall")});
    const Bytes before = Read(Fil("gammal.kdi"));
    p.backend.messages.clear();
    const int beeps = p.backend.beeps;
    Valj(Fil("gammal.kdi"));

    // The number quoted in the message is the version text exactly as the file held it.
    ASSERT_EQ(p.backend.messages.size(), 1u) << p.backend.LastMessage();
    EXPECT_EQ(p.backend.messages[0].text,
              std::string("Filen är skapad av programversion ") + version +
                  ".x. Konvertering till denna programversion 1,20 behövs. "
                  "Använd medföljande konverteringsprogram. Se manual");
    EXPECT_EQ(p.backend.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(p.backend.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(p.backend.beeps, beeps + 1);
    ExpectNoProject();
    // None of the general data of the refused file reaches the form.
    EXPECT_NE(f.Anl1.Text(), "Annat hus");
    EXPECT_EQ(Read(Fil("gammal.kdi")), before);
    EXPECT_FALSE(Exists(Fil("gammal.kf")));
  }
}

TEST_F(Oppna, TheErrorFileIsListedOnlyWhenItHoldsRecords) {
  struct Case {
    const char* name;
    long kfBytes;  // -1: no error file
    bool errorPage;
    long kfAfter;
  };
  // A file of 3 * 79 bytes leads to the error page and stays as it is. An empty file stays empty
  // and unlisted, 40 bytes are cut to 0 and not listed, and where there is no file none is
  // created.
  for (const Case& c : {Case{"tre", 3 * 79, true, 3 * 79}, Case{"tom", 0, false, 0},
                        Case{"del", 40, false, 0}, Case{"ingen", -1, false, -1}}) {
    SCOPED_TRACE(c.name);
    const std::string base = Fil(c.name);
    Write(base + ".kdi", {Allmant(), Rum("1 Hall")});
    if (c.kfBytes >= 0) WriteRaw(base + ".kf", Bytes(static_cast<std::size_t>(c.kfBytes), 7));
    // Starting on TabSheet1 makes a switch to TabSheet5 visible.
    f.PageControl1.SetActivePage(&f.TabSheet1);
    Valj(base + ".kdi");
    EXPECT_TRUE(f.Projekt.FilOppen);
    EXPECT_EQ(f.PageControl1.ActivePage() == &f.TabSheet5, c.errorPage);
    if (c.kfAfter < 0) EXPECT_FALSE(Exists(base + ".kf"));
    else EXPECT_EQ(static_cast<long>(Read(base + ".kf").size()), c.kfAfter);
  }
}

TEST_F(Oppna, OpeningClearsTheViewsOfTheProjectShownBefore) {
  // The views are filled with stale content before the project is opened.
  f.StringGrid6.SetRowCount(4);
  f.StringGrid6.SetCell(1, 3, "Hall");
  f.StringGrid2.SetRowCount(9);
  f.StringGrid2.SetCell(0, 2, "1 Hall");
  f.StringGrid9.SetRowCount(7);
  f.StringGrid9.SetCell(1, 3, "Vägg");
  f.StringGrid9.SetCell(1, 1, "Namn byggdel");
  f.NyTempLuft.SetText("17");
  f.NyUteTemp.SetText("-20");
  f.kWhYear.SetLine(0, "1000 kWh");
  f.kWhYear.SetLine(1, "10 kWh/m²");
  f.Rumsnamn.SetText("9 Gammalt");
  f.StringGrid4.SetCell(0, 0, "Vägg");
  Write(Fil("hus.kdi"), {Allmant(), Rum("1 Hall")});
  Valj(Fil("hus.kdi"));

  // Opening sets the grids back to 2, 5 and 4 rows and empties their data cells.
  EXPECT_EQ(f.StringGrid6.RowCount(), 2);
  EXPECT_EQ(f.StringGrid6.Cell(1, 1), "");
  EXPECT_EQ(f.StringGrid2.RowCount(), 5);
  EXPECT_EQ(f.StringGrid2.Cell(0, 2), "");
  EXPECT_EQ(f.StringGrid9.RowCount(), 4);
  EXPECT_EQ(f.StringGrid9.Cell(1, 3), "");
  // The cell at (1, 1) of StringGrid9 is kept, unlike the data cell at (1, 3).
  EXPECT_EQ(f.StringGrid9.Cell(1, 1), "Namn byggdel");
  EXPECT_EQ(f.NyTempLuft.Text(), "");
  EXPECT_EQ(f.NyUteTemp.Text(), "");
  EXPECT_EQ(f.kWhYear.Line(0), "");
  EXPECT_EQ(f.kWhYear.Line(1), "");
  EXPECT_EQ(f.Rumsnamn.Text(), "");
  EXPECT_EQ(f.StringGrid4.Cell(0, 0), "");
  EXPECT_FALSE(f.CheckBox1.Checked());
}

// Files that hold a part of a record 0, or no project at all: the program says so, opens
// nothing, and neither writes into the file nor creates its side files.
TEST_F(Oppna, BrokenFilesAreRefusedAndNeverWritten) {
  // Two records' worth of bytes in a fixed pattern, which is reported as no project rather than as
  // a read error.
  Bytes random(2 * kPost);
  for (std::size_t i = 0; i < random.size(); ++i)
    random[i] = static_cast<std::uint8_t>(i * 131 + 17);
  Bytes text(300, 'x');
  Bytes cut = Allmant();
  // One byte short of a whole record 0.
  cut.resize(kPost - 1);
  // Both fields that must hold whole numbers get texts that are not whole numbers.
  Bytes badNumber = Allmant();
  Put(badNumber, kRadavst, "tio");
  Bytes badMethod = Allmant();
  Put(badMethod, kInfiltrationTyp, "1,5");
  struct Case {
    const char* name;
    Bytes bytes;
    std::string message;  // the start of the error shown
  };
  const std::string read = "In/ut-fel: kan inte läsa";
  const Case cases[] = {{"kort", Bytes(100, 0), read},
                        {"avklippt", cut, read},
                        {"text", text, read},
                        {"slump", random, "Filen " + Fil("slump.kdi") + " är inte ett projekt"},
                        {"radavst", badNumber, "'tio' är inte ett giltigt heltal"},
                        {"metod", badMethod, "'1,5' är inte ett giltigt heltal"}};
  for (const auto& [name, bytes, message] : cases) {
    SCOPED_TRACE(name);
    Write(Fil("hus.kdi"), {Allmant(), Rum("1 Hall")});
    Valj(Fil("hus.kdi"));
    ASSERT_TRUE(f.Projekt.FilOppen);
    // The page is changed before the refused open, to show that the refused file did not overwrite
    // it.
    f.Anl1.SetText("Ändrat");

    const std::string path = Fil(std::string(name) + ".kdi");
    WriteRaw(path, bytes);
    p.backend.messages.clear();
    Valj(path);

    ASSERT_EQ(p.backend.messages.size(), 1u);
    EXPECT_EQ(p.backend.messages[0].icon, MsgIcon::Error);
    // rfind at position 0 is a prefix test, so only the start of each message is fixed.
    EXPECT_EQ(p.backend.messages[0].text.rfind(message, 0), 0u) << p.backend.messages[0].text;
    ExpectNoProject();
    // The general page was not half filled from the refused file.
    EXPECT_EQ(f.Anl1.Text(), "Ändrat");

    // Nothing of the page is later saved into the refused file.
    f.Anl1.UserSetText("Nytt");
    // Leaving and re-entering the page, then the save on exit, are the paths that could write the
    // page back, so the refused file must keep its bytes through them.
    f.PageControl1.UserSelectPage(1);
    f.PageControl1.UserSelectPage(0);
    p.program->App().Dispatch([&] { f.SparaVidAvslut(); });
    EXPECT_EQ(Read(path), bytes);
    EXPECT_FALSE(Exists(Fil(std::string(name) + ".kf")));
  }
}

// An empty file, as a creation killed in an older program left it, is no project: the question
// before a name that does not exist is asked, No shows the dialog again and changes nothing,
// and Yes makes the project there, which then opens as any other, unless another program holds
// the file, making its project there. Named on the command line, it is made as a missing one
// is, without a question.
TEST_F(Oppna, AnEmptyFileIsNoProjectAndIsMadeOneAfterTheQuestion) {
  Write(Fil("hus.kdi"), {Allmant(), Rum("1 Hall")});
  Valj(Fil("hus.kdi"));
  ASSERT_TRUE(f.Projekt.FilOppen);
  const std::string tom = Fil("x.kdi");
  WriteRaw(tom, {});
  const std::string fraga = tom + " finns inte.\rVill du skapa filen?";

  p.backend.messages.clear();
  p.backend.answers.push_back(Answer::No);
  const std::size_t dialoger = p.backend.fileDialogsShown.size();
  // The name is chosen without an extension; the question names x.kdi, so ".kdi" is added before
  // the check.
  Valj(Fil("x"));
  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(p.backend.messages[0].text, fraga);
  EXPECT_EQ(p.backend.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(p.backend.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(p.backend.fileDialogsShown.size(), dialoger + 2);  // shown again, then cancelled
  EXPECT_EQ(f.Projekt.ProjektFilNamn, Fil("hus"));
  EXPECT_TRUE(f.Projekt.FilOppen);
  EXPECT_EQ(Read(tom), Bytes{});
  {
    std::unique_ptr<plat::FileLock> deras;
    ProgramHeldUntilKilled annat([&] { return (deras = plat::FileLock::Take(tom)) != nullptr; });
    ASSERT_TRUE(annat.Started());
    p.backend.messages.clear();
    p.backend.answers.push_back(Answer::Yes);
    Valj(tom);
    // With x.kdi locked for the other program, the first message is the creation question and the
    // second is the refusal.
    ASSERT_EQ(p.backend.messages.size(), 2u);
    EXPECT_EQ(p.backend.messages[1].text,
              "Projektet " + Fil("x") +
                  " är öppet i ett annat program.\rIngenting har öppnats, sparats eller raderats.");
    EXPECT_EQ(f.Projekt.ProjektFilNamn, Fil("hus"));
    EXPECT_TRUE(f.Projekt.FilOppen);
    EXPECT_EQ(Read(tom), Bytes{});
  }

  // Yes, and Yes to keeping the building parts shown.
  p.backend.messages.clear();
  // The first Yes answers the creation question, and the second keeps the building parts.
  p.backend.answers = {Answer::Yes, Answer::Yes};
  Valj(tom);
  ASSERT_EQ(p.backend.messages.size(), 2u);
  EXPECT_EQ(p.backend.messages[0].text, fraga);
  EXPECT_EQ(f.Projekt.ProjektFilNamn, Fil("x"));
  EXPECT_TRUE(f.Projekt.FilOppen);
  EXPECT_TRUE(f.Projekt.NyFil);
  const Bytes skapad = Read(tom);
  ASSERT_EQ(skapad.size(), 2 * kPost);
  EXPECT_EQ(Get(skapad, 0, kVersion), "1");
  EXPECT_EQ(Get(skapad, 0, Huvudyta(1)), "Ytterv\xE4gg");

  // Reopening hus and then x shows that the created file now opens as an ordinary project, with no
  // question and no write.
  Valj(Fil("hus.kdi"));
  p.backend.messages.clear();
  Valj(tom);
  EXPECT_TRUE(p.backend.messages.empty()) << p.backend.LastMessage();
  EXPECT_EQ(f.Projekt.ProjektFilNamn, Fil("x"));
  EXPECT_TRUE(f.Projekt.FilOppen);
  EXPECT_FALSE(f.Projekt.NyFil);
  EXPECT_EQ(Read(tom), skapad);

  const std::string tomIgen = Fil("y.kdi");
  WriteRaw(tomIgen, {});
  // A second program, started with another empty file on the command line, creates that project
  // without the question.
  StartedProgram kommandorad({tomIgen});
  EXPECT_TRUE(kommandorad.backend.messages.empty()) << kommandorad.backend.LastMessage();
  EXPECT_TRUE(kommandorad.Form1().Projekt.NyFil);
  EXPECT_EQ(Read(tomIgen).size(), 2 * kPost);
}

// A project that cannot be written would let the user type changes that no page change, step
// or close can ever save: it is refused at once, as a file that cannot be opened.
TEST(OppnaSkrivskyddad, AProjectFileThatCannotBeWrittenIsNotOpened) {
  const auto check = [] {
    TempDir projekt;
    const std::string path = projekt.File("hus.kdi");
    Write(path, {Allmant(), Rum("1 Hall")});
    using std::filesystem::perms;
    // Only read permission, for owner, group and others.
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
    StartedProgram p({path});
    TForm1& f = p.Form1();

    ASSERT_EQ(p.backend.messages.size(), 1u);
    EXPECT_EQ(p.backend.messages[0].text, "In/ut-fel: kan inte öppna filen (" + path + ")");
    EXPECT_EQ(p.backend.messages[0].icon, MsgIcon::Error);
    EXPECT_FALSE(f.Projekt.FilOppen);
    EXPECT_EQ(f.Projekt.ProjektFilNamn, "");
    EXPECT_EQ(f.Anl1.Text(), "");
    EXPECT_FALSE(Exists(projekt.File("hus.kf")));
  };
  // For a user other than root, the permission bits alone make the file unwritable.
  if (::geteuid() != 0) return check();
  // Root may write any file: the check runs as an ordinary user, where one can be taken.
  EXPECT_EXIT(
      {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(0);
        check();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Oppna, AFailedCreationOpensNothingAndLeavesNoEmptyFile) {
  // Record 0 cannot be written: a floor area that is no whole number.
  f.TotalYta.SetText("12,5");
  Valj(Fil("ny.kdi"));
  ASSERT_FALSE(p.backend.messages.empty());
  EXPECT_EQ(p.backend.messages.back().text, "'12,5' är inte ett giltigt heltal");
  ExpectNoProject();
  // No empty ny.kdi remains after the failed write.
  EXPECT_FALSE(Exists(Fil("ny.kdi")));

  // A directory that does not exist: the file cannot be created, and the project open
  // before is no longer open either.
  f.TotalYta.SetText("120");
  Write(Fil("hus.kdi"), {Allmant(), Rum("1 Hall")});
  Valj(Fil("hus.kdi"));
  ASSERT_TRUE(f.Projekt.FilOppen);
  p.backend.messages.clear();
  p.backend.answers.push_back(Answer::Yes);
  Valj(Fil("saknas/ny.kdi"));
  ASSERT_FALSE(p.backend.messages.empty());
  EXPECT_EQ(p.backend.messages.back().icon, MsgIcon::Error);
  EXPECT_NE(p.backend.messages.back().text.find("In/ut-fel"), std::string::npos);
  ExpectNoProject();

  // A directory of the project file's name is left alone.
  std::filesystem::create_directory(Fil("mapp.kdi"));
  // Choosing a directory named like a project file is refused with an error, and the directory is
  // not removed.
  Valj(Fil("mapp.kdi"));
  EXPECT_EQ(p.backend.messages.back().icon, MsgIcon::Error);
  ExpectNoProject();
  EXPECT_TRUE(std::filesystem::is_directory(Fil("mapp.kdi")));
}

}  // namespace
