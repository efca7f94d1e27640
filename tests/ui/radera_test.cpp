/*
 * Tests the erasing of a project chosen in the Radera dialog: after a Yes, its .kdi file and its
 * .kf, .kmd and .kxl side files are removed, while files that only share the start of its name
 * stay. The Radera fixture opens a project hus of one room with its side files and fills a
 * directory arkiv with such decoys, each holding its own name. RaderaFil queues the dialog reply
 * and the answer before clicking, the order in which the click consumes them. Deleting the open
 * project closes it first, and nothing of it is written back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;
using namespace projekt_fil;

namespace {

namespace fs = std::filesystem;

// A project "hus" of one room open, and in a directory "arkiv" a project "proj" with all its
// side files beside files whose names only begin the same way.
struct Radera : ::testing::Test {
  // The member o is built before this body runs, so its directory already exists here.
  Radera() {
    fs::create_directory(arkiv());
    for (const char* namn :
         {"proj.kdi", "proj.kf", "proj.kmd", "proj.kxl", "proj.kalle.kdi", "proj.kalle.kf",
          "proj.txt", "proj.key", "projekt.kdi", "proj.k", "proj*.kdi", "proj?.kf", "proj[1].kdi"})
      std::ofstream(arkiv() / namn) << namn;
    // Side files of the open project, left empty.
    for (const char* ext : {".kf", ".kmd", ".kxl"})
      std::ofstream(o.dir.File(std::string("hus") + ext));
  }

  fs::path arkiv() const { return o.dir.Path() / "arkiv"; }

  // The user clicks "Radera Fil", chooses `fil` and answers the question with `svar`.
  void RaderaFil(const std::string& fil, Answer svar = Answer::Yes) {
    o.backend().fileDialogs.push_back([fil](plat::FileDialog& d) {
      d.fileName = fil;
      return true;
    });
    o.backend().answers.push_back(svar);
    o.f().RaderaFilButton.UserClick();
  }

  // The names are sorted so they compare equal to the tests' sorted lists.
  std::vector<std::string> Kvar(const fs::path& dir) const {
    std::vector<std::string> namn;
    for (const auto& e : fs::directory_iterator(dir)) namn.push_back(e.path().filename());
    std::sort(namn.begin(), namn.end());
    return namn;
  }

  // The project opened by the fixture must survive a deletion made elsewhere.
  void ExpectOppet() {
    EXPECT_TRUE(o.f().Projekt.FilOppen);
    EXPECT_EQ(o.f().Projekt.ProjektFilNamn, o.dir.File("hus"));
    EXPECT_TRUE(o.f().SaveAsButton.Enabled());
    EXPECT_TRUE(fs::exists(o.path));
  }

  OppetProjekt o{{rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")}};
};

TEST_F(Radera, ErasesExactlyTheProjectFileAndItsSideFiles) {
  // Only proj.kdi, proj.kf, proj.kmd and proj.kxl go; longer names, other extensions and names
  // with pattern characters stay.
  const std::vector<std::string> andra{"proj*.kdi",     "proj.k",      "proj.kalle.kdi",
                                       "proj.kalle.kf", "proj.key",    "proj.txt",
                                       "proj?.kf",      "proj[1].kdi", "projekt.kdi"};
  RaderaFil((arkiv() / "proj.kdi").string());
  EXPECT_EQ(Kvar(arkiv()), andra);
  ASSERT_EQ(o.backend().messages.size(), 1u);
  EXPECT_EQ(o.backend().messages[0].text, "Radera " + (arkiv() / "proj.kdi").string() + "?");
  EXPECT_EQ(o.backend().messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(o.backend().messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(o.backend().beeps, 1);
  const plat::FileDialog& d = o.backend().fileDialogsShown.back();
  EXPECT_EQ(d.title, "Radera");
  EXPECT_EQ(d.filter, "Transmissionsfiler (*.kdi)|*.kdi|Alla filer (*.*)|*.*");
  EXPECT_TRUE(d.fileMustExist);
  EXPECT_TRUE(d.pathMustExist);
  EXPECT_FALSE(d.createPrompt);
  EXPECT_EQ(d.initialDir, o.dir.Path().string());
  // The dialog's own options are back for the next opening.
  EXPECT_TRUE(o.f().OpenDialog1.createPrompt);
  EXPECT_FALSE(o.f().OpenDialog1.fileMustExist);
  ExpectOppet();
}

TEST_F(Radera, NamesThatLookLikePatternsAreNamesAndAnyFileOfAProjectChoosesIt) {
  // Each chosen name is taken literally, so proj*.kdi, proj?.kf and proj[1].kdi each remove only
  // that file.
  RaderaFil((arkiv() / "proj*.kdi").string());
  RaderaFil((arkiv() / "proj?.kf").string());
  RaderaFil((arkiv() / "proj[1].kdi").string());
  // Choosing proj.txt chooses the project proj: its four files go, while proj.txt itself stays.
  RaderaFil((arkiv() / "proj.txt").string());
  EXPECT_EQ(Kvar(arkiv()), (std::vector<std::string>{"proj.k", "proj.kalle.kdi", "proj.kalle.kf",
                                                     "proj.key", "proj.txt", "projekt.kdi"}));
  // proj.kalle.kf chooses the project proj.kalle and removes both of its files.
  RaderaFil((arkiv() / "proj.kalle.kf").string());
  EXPECT_EQ(Kvar(arkiv()),
            (std::vector<std::string>{"proj.k", "proj.key", "proj.txt", "projekt.kdi"}));
  ExpectOppet();
}

TEST_F(Radera, NoOrCancelErasesNothing) {
  const std::vector<std::string> fore = Kvar(arkiv());
  RaderaFil((arkiv() / "proj.kdi").string(), Answer::No);
  // After No has erased nothing, this click has no reply queued, so its dialog is cancelled.
  o.f().RaderaFil1.UserClick();  // the dialog cancelled
  EXPECT_EQ(Kvar(arkiv()), fore);
  ExpectOppet();
}

TEST_F(Radera, TheOpenProjectDeletedThroughAnyOfItsFilesIsClosedFirst) {
  // The .kdi itself, a side file and a path through arkiv/.. all name the open project.
  for (const std::string& valt : {o.path, o.dir.File("hus.kf"), o.dir.File("arkiv/../hus.kmd")}) {
    SCOPED_TRACE(valt);
    // A fresh project for each round, since each round deletes its files.
    OppetProjekt p{{rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")}};
    for (const char* ext : {".kf", ".kmd"}) std::ofstream(p.dir.File(std::string("hus") + ext));
    fs::create_directory(p.dir.File("arkiv"));
    TForm1& f = p.f();
    ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kIndata));
    ASSERT_EQ(f.Rumsnamn.Text(), "1 Hall");
    // An unsaved edit that must not be written back once the project is deleted.
    f.Rumsnamn.UserSetText("1 Entré");
    std::string fil = valt;
    // The chosen path was built from o's directory and is moved to p's by replacing that prefix.
    fil.replace(0, o.dir.Path().string().size(), p.dir.Path().string());
    p.backend().fileDialogs.push_back([fil](plat::FileDialog& d) {
      d.fileName = fil;
      return true;
    });
    p.backend().answers.push_back(Answer::Yes);
    f.RaderaFil1.UserClick();

    // Only the arkiv directory is left: the project's .kdi, .kf and .kmd files are gone.
    EXPECT_EQ(Kvar(p.dir.Path()), std::vector<std::string>{"arkiv"});
    EXPECT_FALSE(f.Projekt.FilOppen);
    EXPECT_EQ(f.Projekt.ProjektFilNamn, "");
    EXPECT_EQ(f.VisaFilNamn.Caption(), "...");
    EXPECT_EQ(f.Rumsnamn.Text(), "");
    EXPECT_EQ(f.Datum.Text(), "");
    for (const plat::Control* c : std::initializer_list<const plat::Control*>{
             &f.Panel2, &f.NyttRumSpeedButton, &f.SaveAsButton, &f.SaveAs1, &f.SoekFelSpeedButton,
             &f.Sk1})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    // Leaving the page writes nothing back: the project stays deleted.
    p.backend().messages.clear();
    f.PageControl1.UserSelectPage(sidor::kFilhantering);
    EXPECT_EQ(Kvar(p.dir.Path()), std::vector<std::string>{"arkiv"});
    for (const auto& m : p.backend().messages) EXPECT_NE(m.icon, MsgIcon::Error) << m.text;
  }
}

TEST(RaderaUtanProjekt, TheDialogStartsInTheProgramDirectory) {
  StartedProgram p;
  p.Form1().RaderaFilButton.UserClick();
  ASSERT_EQ(p.backend.fileDialogsShown.size(), 1u);
  // Without a project the dialog starts in the program's directory, and choosing nothing asks no
  // question.
  EXPECT_EQ(p.backend.fileDialogsShown[0].initialDir, p.dir.Path().string());
  EXPECT_TRUE(p.backend.messages.empty());
}

}  // namespace
