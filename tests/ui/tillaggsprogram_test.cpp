// The add-on programs started from the program directory, the manual, the output converter
// placed at the main window and the room-copy window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/started_program.h"

namespace {

using Texter = std::vector<std::string>;

// Each test owns its own started program in `p`, so the scripted backend's records (started
// programs, messages, beeps, opened documents) start empty for every test; `f()` is shorthand for
// that program's main form.
class Tillaggsprogram : public ::testing::Test {
 protected:
  TForm1& f() { return p.Form1(); }
  // Puts a small file with a PDF header at Manualer/Kalorvik.pdf in the program directory, the one
  // place the manual tests show is searched.
  void SkapaManual() {
    std::filesystem::create_directory(p.dir.File("Manualer"));
    std::ofstream(p.dir.File("Manualer/Kalorvik.pdf")) << "%PDF-1.4\n";
  }
  // Sends F1 to the main form as a key press with an empty second argument.
  void TryckF1() {
    int key = plat::keys::kF1;
    f().UserKeyDown(key, {});
  }

  StartedProgram p;
};

// Each pair of button and menu item launches the same program. The launched path is the bare name
// in the program directory, while the error message names the `.exe` file.
TEST_F(Tillaggsprogram, EachButtonAndMenuItemStartsItsProgramFromTheProgramDirectory) {
  struct Fall {
    plat::Control* kontroll;
    std::string program;
    std::string fel;
  };
  const Fall fall[] = {
      {&f().MaterialButton, "Lagerix", "LAGERIX.exe"},
      {&f().Materialdata1, "Lagerix", "LAGERIX.exe"},
      {&f().KonverteringButton, "Omvandix", "Omvandix.exe"},
      {&f().Konvertering1, "Omvandix", "Omvandix.exe"},
      {&f().RedigeraUserButton, "Brukarix", "Brukarix.exe"},
  };
  for (const Fall& c : fall) {
    // Cleared per case so each expectation sees only the clicks of that control.
    p.backend.startedPrograms.clear();
    p.backend.messages.clear();
    p.backend.shellSucceeds = true;
    c.kontroll->UserClick();
    EXPECT_EQ(p.backend.startedPrograms, Texter{p.dir.File(c.program)}) << c.kontroll->Name();
    EXPECT_TRUE(p.backend.messages.empty()) << c.kontroll->Name();

    // A missing program or one that cannot run.
    const int beeps = p.backend.beeps;
    p.backend.shellSucceeds = false;
    c.kontroll->UserClick();
    ASSERT_EQ(p.backend.messages.size(), 1u) << c.kontroll->Name();
    EXPECT_EQ(p.backend.messages[0].text,
              "Misslyckades med att starta " + c.fel +
                  ".\rFinns programmet i samma bibliotek som KALORVIK?");
    EXPECT_EQ(p.backend.messages[0].icon, plat::MsgIcon::Error);
    EXPECT_EQ(p.backend.messages[0].buttons, plat::MsgButtons::Ok);
    EXPECT_EQ(p.backend.beeps, beeps + 1);
    // The failed start leaves the main form active.
    EXPECT_EQ(p.program->App().ActiveForm(), &f());
  }
}

TEST_F(Tillaggsprogram, TheManualIsSoughtInManualerOfTheProgramDirectoryOnly) {
  // One in the current directory is not the manual.
  const auto forra = std::filesystem::current_path();
  // Switches to the program directory so a Kalorvik.pdf lies in the current directory, and
  // switches back right after the click so later tests run where they began.
  std::filesystem::current_path(p.dir.Path());
  std::ofstream("Kalorvik.pdf") << "%PDF-1.4\n";
  const int beeps = p.backend.beeps;
  f().Manual1.UserClick();
  std::filesystem::current_path(forra);
  EXPECT_EQ(p.backend.LastMessage(), "Hittar ej manual");
  EXPECT_EQ(p.backend.beeps, beeps + 1);
  EXPECT_TRUE(p.backend.openedDocuments.empty());

  // With the manual in place, the same menu item opens it and remembers its path in `ManualFil`.
  SkapaManual();
  p.backend.messages.clear();
  f().Manual1.UserClick();
  EXPECT_EQ(p.backend.openedDocuments, Texter{p.dir.File("Manualer/Kalorvik.pdf")});
  EXPECT_EQ(f().ManualFil, p.dir.File("Manualer/Kalorvik.pdf"));
  EXPECT_TRUE(p.backend.messages.empty());

  // No program for PDF files.
  p.backend.shellSucceeds = false;
  // A failing shell now means no program could open the PDF, which gives a different message from
  // a missing file.
  f().Manual1.UserClick();
  EXPECT_EQ(p.backend.LastMessage(), "Finns Acrobat Reader i datorn?");
}

// One F1 before any project is open, then one on each page after opening, so all of them together
// must open the manual `1 + PageCount` times.
TEST_F(Tillaggsprogram, F1OpensTheManualOnEveryPageWithOrWithoutAProject) {
  SkapaManual();
  TryckF1();
  // The queued callback answers the next file dialog with Hus.kdi and confirms it by returning
  // true.
  p.backend.fileDialogs.push_back([&](plat::FileDialog& d) {
    d.fileName = p.dir.File("Hus.kdi");
    return true;
  });
  f().OpenButton.UserClick();
  ASSERT_TRUE(f().Projekt.FilOppen);
  for (int sida = 0; sida < f().PageControl1.PageCount(); ++sida) {
    f().PageControl1.UserSelectPage(sida);
    TryckF1();
  }
  EXPECT_EQ(p.backend.openedDocuments.size(), 1u + f().PageControl1.PageCount());
}

TEST_F(Tillaggsprogram, TheConverterOpensAtTheMainWindowsTopLeftCornerWhereverItIs) {
  TNfaktor& omvandlare = *p.program->Windows().Nfaktor;
  // Two positions show that the converter follows the main window each time it is opened, not only
  // the first time.
  for (const auto& [left, top] : {std::pair{120, 80}, std::pair{300, 45}}) {
    // The window system reports where the user moved the main window.
    f().UserPlaced(left, top, 790, 650);
    f().RadiatorButton.UserClick();
    EXPECT_TRUE(omvandlare.IsShown());
    EXPECT_EQ(omvandlare.Left(), left);
    EXPECT_EQ(omvandlare.Top(), top);
    EXPECT_EQ(p.program->App().ActiveForm(), &omvandlare);
  }
}

// Needs an open project and page 2 before the copy button is clicked; the copy window is shown
// without being modal.
TEST_F(Tillaggsprogram, KopieraRumFranFilShowsTheRoomCopyWindowBesideTheMainWindow) {
  p.backend.fileDialogs.push_back([&](plat::FileDialog& d) {
    d.fileName = p.dir.File("Hus.kdi");
    return true;
  });
  f().OpenButton.UserClick();
  f().PageControl1.UserSelectPage(2);
  f().KopieraFilBitBtn1.UserClick();
  EXPECT_TRUE(p.program->Windows().KopRum->IsShown());
  EXPECT_FALSE(p.program->Windows().KopRum->IsModal());
}

}  // namespace
