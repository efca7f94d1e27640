/*
 * Tests the program's start and end through a scripted backend: the windows made and shown, the
 * main window's captions, and the user file Custom.kui of 277-byte records beside the executable.
 * Start-up goes on after the file cannot be made or read, reporting one error, and ending the
 * program asks first.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/started_program.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;

namespace {
// Reads a whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST(StartUp, WindowsAreCreatedInOrderAndTheMainWindowShows) {
  StartedProgram p;
  const ProgramWindows& w = p.program->Windows();
  // Every window is created at start, whether or not it is ever shown.
  for (const void* window :
       {static_cast<const void*>(w.Form1), static_cast<const void*>(w.AboutBox),
        static_cast<const void*>(w.ChooseDirForm), static_cast<const void*>(w.StrakDlg),
        static_cast<const void*>(w.Form2), static_cast<const void*>(w.Form3),
        static_cast<const void*>(w.Nfaktor), static_cast<const void*>(w.SplashForm),
        static_cast<const void*>(w.KopRum)})
    EXPECT_NE(window, nullptr);
  // Only the splash window and then the main window are shown, in that order.
  EXPECT_EQ(p.backend.shownForms, (std::vector<std::string>{"SplashForm", "Form1"}));
  EXPECT_EQ(p.program->App().MainForm(), &p.Form1());
  EXPECT_EQ(p.program->App().ActiveForm(), &p.Form1());
  EXPECT_FALSE(w.SplashForm->IsShown());
}

TEST(StartUp, TitlePixelsAndCaptionLimits) {
  StartedProgram p;
  TForm1& f = p.Form1();
  EXPECT_EQ(f.Caption(), "KALORVIK - Transmissionsberäkningsprogram version 1,20");
  EXPECT_EQ(f.Pixels.Caption(), "Din skärmupplöning är 96 pixels / tum");
  EXPECT_EQ(f.GroupBox1.Caption(), "Anläggning - Max antal tecken 60 per rad");
  EXPECT_EQ(f.GroupBox2.Caption(), "Signatur - Max antal tecken 25");
  EXPECT_EQ(f.InfoRum.Caption(), "Info - Max 60 tkn");
  // The program directory is the one of the executable the test program set up.
  EXPECT_EQ(f.Projekt.ProgramKatalog, p.dir.Path().string());
  EXPECT_FALSE(f.Projekt.FilOppen);
  // Nothing is open after start, and the first page is shown.
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet1);
}

TEST(StartUp, FirstStartCreatesTheUserFileAndASecondStartListsItsEmptyName) {
  TempDir dir;
  {
    plat::ScriptedBackend backend;
    backend.executablePath = dir.File("kalorvik");
    Program program(backend);
    program.Start({});
    // The first start finds no user file, so no name is listed and no message is shown.
    EXPECT_EQ(program.Form1().UserComboBox.ItemCount(), 0);
    EXPECT_TRUE(backend.messages.empty());
  }
  // The first program has gone out of scope here, so the file it wrote is read in full: one record
  // of 277 zero bytes.
  const auto bytes = Bytes(dir.File("Custom.kui"));
  ASSERT_EQ(bytes.size(), 277u);
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; }));

  plat::ScriptedBackend backend;
  backend.executablePath = dir.File("kalorvik");
  Program program(backend);
  program.Start({});
  ASSERT_EQ(program.Form1().UserComboBox.ItemCount(), 1);
  // The all-zero record is listed as one user with an empty name.
  EXPECT_EQ(program.Form1().UserComboBox.Item(0), "");
}

TEST(StartUp, UserNamesAreListedSortedAndAPartialRecordIsIgnored) {
  TempDir dir;
  {
    std::ofstream out(dir.File("Custom.kui"), std::ios::binary);
    for (const char* name : {"Örjan", "anna", "Bertil"}) {
      std::string rec(277, '\0');
      const std::string n = name;
      // "Örjan" in Windows-1252 is one byte shorter than in UTF-8.
      std::string cp = n == "Örjan" ? std::string("\xD6rjan") : n;
      // A record's first byte holds the name's length, the name follows from the second byte, and
      // the rest stays zero.
      rec[0] = static_cast<char>(cp.size());
      rec.replace(1, cp.size(), cp);
      out << rec;
    }
    // A trailing piece shorter than one record, which the listing must skip.
    out << std::string(100, 'x');
  }
  plat::ScriptedBackend backend;
  backend.executablePath = dir.File("kalorvik");
  Program program(backend);
  program.Start({});
  const auto& items = program.Form1().UserComboBox.Items();
  // Listed with case not counting ("anna" before "Bertil"), and the name stored in Windows-1252 is
  // shown as UTF-8 again.
  EXPECT_EQ(items, (std::vector<std::string>{"anna", "Bertil", "Örjan"}));
}

TEST(StartUp, AReadOnlyProgramDirectoryIsReportedAndStartUpGoesOn) {
  // No one, root included, may create a file among a process's entries in /proc.
  plat::ScriptedBackend backend;
  // The executable's directory is /proc/self, so the user file cannot be created beside it.
  backend.executablePath = "/proc/self/kalorvik";
  Program program(backend);
  program.Start({});
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].icon, MsgIcon::Error);
  EXPECT_NE(backend.messages[0].text.find("In/ut-fel"), std::string::npos);
  // The main window is still set up after the error.
  EXPECT_EQ(program.Form1().InfoRum.Caption(), "Info - Max 60 tkn");
}

TEST(StartUp, UnwritableUserFileIsReportedAndStartUpGoesOn) {
  TempDir dir;
  // A directory stands where the user file should be.
  std::filesystem::create_directory(
      dir.File("Custom.kui"));  // a directory cannot be read as records
  plat::ScriptedBackend backend;
  backend.executablePath = dir.File("kalorvik");
  Program program(backend);
  program.Start({});
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].icon, MsgIcon::Error);
  EXPECT_EQ(program.Form1().InfoRum.Caption(), "Info - Max 60 tkn");
}

TEST(Shutdown, NoKeepsTheProgramRunningAndYesEndsIt) {
  StartedProgram p;
  p.backend.answers = {Answer::No};
  // Closing asks first; No keeps the window open, Close returns false and the question comes with
  // one beep.
  EXPECT_FALSE(p.Form1().Close());
  EXPECT_FALSE(p.backend.quit);
  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(p.backend.messages[0].text, "Avsluta programmet?");
  EXPECT_EQ(p.backend.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(p.backend.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(p.backend.beeps, 1);

  p.backend.answers = {Answer::Yes};
  // The exit button asks the same question, and Yes ends the program.
  p.Form1().ExitSpeedButton.UserClick();
  EXPECT_TRUE(p.backend.quit);
}

TEST(Shutdown, TheExitMenuItemAsksToo) {
  StartedProgram p;
  p.Form1().Exit1.UserClick();  // closing the box answers No
  EXPECT_FALSE(p.backend.quit);
  EXPECT_EQ(p.backend.LastMessage(), "Avsluta programmet?");
}
