/*
 * Tests drive the directory chooser that the main window's "Radera Bibl" button and menu item
 * show, acting as the user while it is shown modally through a script the scripted backend runs at
 * that showing. The fixture builds a tree in a temporary directory and points the list box at
 * "projekt". Valj picks an entry by name the way a click does. RaderaBibl queues the script before
 * clicking, so every check on the chooser's state during a showing must sit inside that script.
 * Each yes/no answer is pushed before the click that asks for it, and messages are read afterwards
 * in the order shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/started_program.h"
#include "ui/katalogval/choose_dir_form.h"
#include "ui/main_window/main_window.h"

using plat::Answer;
using plat::ModalResult;
using plat::MsgButtons;
using plat::MsgIcon;

namespace {

namespace fs = std::filesystem;

// The program started, and beside it a directory "projekt" holding an empty directory "tom"
// (with a long name's twin "tomma_rummet") and a directory "full" holding a project file.
struct Katalogval : ::testing::Test {
  Katalogval() {
    for (const char* d : {"projekt/tom", "projekt/tomma_rummet_2026", "projekt/full", "annan"})
      fs::create_directories(dir.Path() / d);
    std::ofstream(dir.File("projekt/full/hus.kdi")) << "hus";
    // "lank" links to "annan", which lies outside "projekt"; the tests check that both the link
    // and its target survive.
    fs::create_directory_symlink(dir.Path() / "annan", dir.Path() / "projekt/lank");
    d.DirectoryListBox1.SetDirectory(dir.File("projekt"));
  }

  // Chooses the directory `namn` inside the one shown, as a click on it does.
  void Valj(const std::string& namn) {
    // Entries flagged open are skipped, so only a listed subdirectory is matched; the index passed
    // on is the entry's position in the whole list.
    const auto& e = d.DirectoryListBox1.Entries();
    for (std::size_t i = 0; i < e.size(); ++i)
      if (!e[i].open && e[i].name == namn)
        return d.DirectoryListBox1.UserChoose(static_cast<int>(i));
    // FAIL returns from this helper only and records the missing name; the test itself goes on.
    FAIL() << namn;
  }

  // The user clicks "Radera Bibl"; `spela` plays the user in the chooser.
  void RaderaBibl(const std::function<void()>& spela) {
    p.backend.modalScripts.push_back([spela](plat::Form&) {
      spela();
      // Cancel ends this showing, so the chooser's state is checked only inside spela.
      return ModalResult::Cancel;
    });
    f.RaderaBiblButton.UserClick();
  }

  // Members are built in declaration order: f and d refer to p, so they must follow it, and the
  // constructor body can use dir and d.
  TempDir dir;
  StartedProgram p;
  TForm1& f = p.Form1();
  TChooseDirForm& d = *p.program->Windows().ChooseDirForm;
};

TEST_F(Katalogval, RemovesTheEmptyDirectoryChosenAndStaysOpenOnItsParent) {
  EXPECT_EQ(d.Caption(), "Välj katalog");
  EXPECT_FALSE(d.RaderaButton.Visible());
  RaderaBibl([&] {
    EXPECT_EQ(d.Caption(), "Radera bibliotek");
    EXPECT_TRUE(d.RaderaButton.Visible());
    EXPECT_TRUE(d.Edit1.ReadOnly());
    Valj("tomma_rummet_2026");
    EXPECT_EQ(d.Edit1.Text(), "tomma_rummet_2026");
    EXPECT_EQ(d.Label1.Caption(), dir.File("projekt/tomma_rummet_2026"));
    // The answer is queued before the click because the click asks "Radera … ?".
    p.backend.answers.push_back(Answer::Yes);
    d.RaderaButton.UserClick();
    // A second one in the same showing.
    Valj("tom");
    p.backend.answers.push_back(Answer::Yes);
    d.RaderaButton.UserClick();
  });
  // Two questions and no error message mean both removals went through.
  ASSERT_EQ(p.backend.messages.size(), 2u);
  EXPECT_EQ(p.backend.messages[0].text, "Radera tomma_rummet_2026 ?");
  EXPECT_EQ(p.backend.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(p.backend.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(p.backend.messages[1].text, "Radera tom ?");
  EXPECT_FALSE(fs::exists(dir.File("projekt/tom")));
  EXPECT_FALSE(fs::exists(dir.File("projekt/tomma_rummet_2026")));
  // After a removal the list stays on the parent, which lets the second Valj find "tom".
  EXPECT_EQ(d.DirectoryListBox1.Directory(), dir.File("projekt"));
  for (const auto& e : d.DirectoryListBox1.Entries()) EXPECT_NE(e.name, "tom");
}

TEST_F(Katalogval, NeverRemovesADirectoryHoldingFilesNorALinkNorOnNo) {
  RaderaBibl([&] {
    for (const char* namn : {"full", "lank", "tom"}) {
      // Each round starts again from "projekt", whatever the round before left shown.
      d.DirectoryListBox1.SetDirectory(dir.File("projekt"));
      Valj(namn);
      // Only "tom", the one directory that could be removed, is answered No.
      p.backend.answers.push_back(std::string(namn) == "tom" ? Answer::No : Answer::Yes);
      d.RaderaButton.UserClick();
    }
  });
  // The messages are: a question and an error for "full", a question and an error for "lank", then
  // the question for "tom".
  ASSERT_EQ(p.backend.messages.size(), 5u);
  EXPECT_EQ(p.backend.messages[1].text,
            "In/ut-fel: katalogen är inte tom (" + dir.File("projekt/full") + ")");
  EXPECT_EQ(p.backend.messages[1].icon, MsgIcon::Error);
  EXPECT_EQ(p.backend.messages[3].icon, MsgIcon::Error);
  EXPECT_EQ(p.backend.messages[4].text, "Radera tom ?");
  EXPECT_TRUE(fs::exists(dir.File("projekt/full/hus.kdi")));
  EXPECT_TRUE(fs::is_symlink(dir.File("projekt/lank")));
  EXPECT_TRUE(fs::is_directory(dir.File("annan")));
  EXPECT_TRUE(fs::is_directory(dir.File("projekt/tom")));
}

TEST_F(Katalogval, TheRootIsAskedForWithAnEmptyNameAndNotRemoved) {
  RaderaBibl([&] {
    // Entry 0 is the root. Its name is empty, so the question reads with two spaces.
    d.DirectoryListBox1.UserChoose(0);
    EXPECT_EQ(d.Edit1.Text(), "");
    p.backend.answers.push_back(Answer::Yes);
    d.RaderaButton.UserClick();
  });
  ASSERT_EQ(p.backend.messages.size(), 2u);
  EXPECT_EQ(p.backend.messages[0].text, "Radera  ?");
  EXPECT_EQ(p.backend.messages[1].icon, MsgIcon::Error);
  EXPECT_EQ(d.DirectoryListBox1.Directory(), "/");
}

TEST_F(Katalogval, EachShowingReadsTheDiskAgain) {
  fs::create_directory(dir.File("projekt/ny"));
  RaderaBibl([&] {
    Valj("ny");
    EXPECT_EQ(d.DirectoryListBox1.Directory(), dir.File("projekt/ny"));
  });
  // The menu item runs the same command; a directory removed meanwhile is gone from the list.
  fs::remove(dir.File("projekt/ny"));
  // This showing starts on "projekt" again, although the previous one ended inside "ny", which no
  // longer exists.
  p.backend.modalScripts.push_back([&](plat::Form&) {
    EXPECT_EQ(d.DirectoryListBox1.Directory(), dir.File("projekt"));
    return ModalResult::Cancel;
  });
  f.RaderaBibl1.UserClick();
  EXPECT_EQ(p.backend.shownForms.back(), "ChooseDirForm");
}

}  // namespace
