/*
 * These tests run two or more programs on one machine and check the lock each program holds on its
 * open project. A program asked to open, save over or delete a project that another program holds
 * refuses with a warning, and no file changes. TvaProgram sets up the shared starting point: it
 * writes the projects "hus" and "eget", opens one in each program and keeps their bytes for later
 * comparison. Each user act goes through the scripted backend. The file dialog reply and any
 * answers to the questions that follow are queued before the button is clicked. Further cases
 * cover how the lock is released when a program leaves its project, and what a killed process
 * leaves behind.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/file_lock.h"
#include "projekt_fil.h"
#include "rums_fil.h"
#include "support/another_program.h"
#include "support/started_program.h"
#include "support/temp_dir.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;
using namespace projekt_fil;

namespace {

namespace fs = std::filesystem;

// The project is named without its extension, as the callers pass t.hus and not the .kdi path.
std::string Upptaget(const std::string& projekt) {
  return "Projektet " + projekt +
         " är öppet i ett annat program.\rIngenting har öppnats, sparats eller raderats.";
}

// The user of `p` clicks `knapp`, chooses `fil` in the dialog it shows and answers the
// questions that follow with `svar`.
void Valj(StartedProgram& p, plat::SpeedButton& knapp, const std::string& fil,
          const std::vector<Answer>& svar = {}) {
  // The dialog reply must be queued before the click, because the click shows the dialog.
  // Returning true stands for the user confirming the choice of `fil`.
  p.backend.fileDialogs.push_back([fil](plat::FileDialog& d) {
    d.fileName = fil;
    return true;
  });
  // assign replaces the queued answers rather than adding to them, so answers left over from an
  // earlier call are dropped.
  p.backend.answers.assign(svar.begin(), svar.end());
  knapp.UserClick();
}

void Oppna(StartedProgram& p, const std::string& fil) { Valj(p, p.Form1().OpenButton, fil); }

// Only the last message is checked. Callers clear the messages before the act whenever an earlier
// message could still be the last one.
void ExpectUpptaget(const StartedProgram& p, const std::string& projekt) {
  ASSERT_FALSE(p.backend.messages.empty());
  const plat::ShownMessage& m = p.backend.messages.back();
  EXPECT_EQ(m.text, Upptaget(projekt));
  EXPECT_EQ(m.icon, MsgIcon::Warning);
  EXPECT_EQ(m.buttons, MsgButtons::Ok);
}

// Two programs on one machine: A has the project "hus" open, B a project of its own, "eget",
// whose installation name tells its window from one showing "hus".
struct TvaProgram {
  // A opens hus before B tries anything, so A holds the lock. The byte snapshots are taken after
  // both opens, so later comparisons detect only what the act under test wrote.
  TvaProgram() {
    Write(hus + ".kdi", {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")});
    // The empty .kf file gives the "Radera Fil" case on hus.kf a file to refuse to delete, and
    // lets the check at the end confirm that it survived.
    std::ofstream(hus + ".kf");
    Bytes allmant = rums_fil::Allmant();
    Put(allmant, kAnl1, "Eget");
    Write(eget + ".kdi", {allmant, rums_fil::EnkeltRum("1 K\xF6k")});
    Oppna(a, hus + ".kdi");
    Oppna(b, eget + ".kdi");
    husFore = Read(hus + ".kdi");
    egetFore = Read(eget + ".kdi");
  }

  // This confirms that B still has eget open and unchanged, and that hus and its .kf are
  // untouched. It also confirms that A still names hus and the lock on hus.kdi is still held.
  void ExpectEgetOppetOchHusOrort() {
    TForm1& f = b.Form1();
    EXPECT_TRUE(f.Projekt.FilOppen);
    EXPECT_EQ(f.Projekt.ProjektFilNamn, eget);
    EXPECT_EQ(f.VisaFilNamn.Caption(), eget);
    EXPECT_EQ(f.Anl1.Text(), "Eget");
    EXPECT_TRUE(f.SaveAsButton.Enabled());
    EXPECT_EQ(Read(eget + ".kdi"), egetFore);
    EXPECT_EQ(Read(hus + ".kdi"), husFore);
    EXPECT_TRUE(fs::exists(hus + ".kf"));
    EXPECT_EQ(a.Form1().Projekt.ProjektFilNamn, hus);
    EXPECT_TRUE(plat::FileLock::IsHeld(hus + ".kdi"));
  }

  // Members are initialised in declaration order, so dir exists before hus and eget are built from
  // it. The programs are destroyed before dir.
  TempDir dir;
  std::string hus = dir.File("hus");
  std::string eget = dir.File("eget");
  StartedProgram a;
  StartedProgram b;
  Bytes husFore;
  Bytes egetFore;
};

// Each case builds a fresh TvaProgram, so a refusal in one case cannot affect the next.
TEST(EttProgramPerProjekt, AProjectOpenInAnotherProgramIsNeitherOpenedReplacedNorDeleted) {
  using Knapp = plat::SpeedButton TForm1::*;
  struct Fall {
    Knapp knapp;
    const char* fil;
    // "Spara som" asks before it replaces a file, "Radera Fil" before it deletes.
    std::vector<Answer> svar;
  };
  // "hus" without an extension is refused the same way as "hus.kdi". Deleting either the .kdi or
  // the .kf file is refused.
  for (const Fall& c :
       {Fall{&TForm1::OpenButton, "hus.kdi", {}}, Fall{&TForm1::OpenButton, "hus", {}},
        Fall{&TForm1::SaveAsButton, "hus.kdi", {Answer::Yes}},
        Fall{&TForm1::RaderaFilButton, "hus.kdi", {Answer::Yes}},
        Fall{&TForm1::RaderaFilButton, "hus.kf", {Answer::Yes}}}) {
    TvaProgram t;
    SCOPED_TRACE((t.b.Form1().*c.knapp).Name() + " " + c.fil);
    // This clears B's messages from opening eget, so ExpectUpptaget sees only the one this act
    // produced.
    t.b.backend.messages.clear();
    Valj(t.b, t.b.Form1().*c.knapp, t.dir.File(c.fil), c.svar);
    ExpectUpptaget(t.b, t.hus);
    t.ExpectEgetOppetOchHusOrort();
    // A gets no message, so the refusal stays inside B.
    EXPECT_TRUE(t.a.backend.messages.empty()) << t.a.backend.LastMessage();
  }
}

TEST(EttProgramPerProjekt, AProjectNamedOnTheCommandLineThatIsOpenElsewhereOpensNothing) {
  TvaProgram t;
  // The argument ends in .txt, yet the warning names hus. The project is found by its name without
  // the extension.
  StartedProgram c({t.hus + ".txt"});
  ExpectUpptaget(c, t.hus);
  TForm1& f = c.Form1();
  EXPECT_FALSE(f.Projekt.FilOppen);
  EXPECT_EQ(f.Projekt.ProjektFilNamn, "");
  EXPECT_EQ(f.Anl1.Text(), "");
  EXPECT_FALSE(f.SaveAsButton.Enabled());
  EXPECT_FALSE(f.Panel2.Enabled());
  t.ExpectEgetOppetOchHusOrort();
}

// Each case makes A leave hus in a different way. Afterwards no lock may remain on hus.kdi, and B
// must open hus with no message.
TEST(EttProgramPerProjekt, TheLockGoesWhenTheProgramLeavesTheProject) {
  struct Fall {
    const char* namn;
    std::function<void(TvaProgram&)> lamna;
  };
  const Fall fall[] = {
      {"another project opened", [](TvaProgram& t) { Oppna(t.a, t.dir.File("annat.kdi")); }},
      {"saved under another name",
       [](TvaProgram& t) {
         // Saving under another name moves both A's project and its lock to the copy.
         Valj(t.a, t.a.Form1().SaveAsButton, t.dir.File("kopia.kdi"));
         ASSERT_TRUE(t.a.backend.messages.empty()) << t.a.backend.LastMessage();
         EXPECT_EQ(t.a.Form1().Projekt.ProjektFilNamn, t.dir.File("kopia"));
         // The copy is A's open project now, and held as the original was.
         EXPECT_TRUE(plat::FileLock::IsHeld(t.dir.File("kopia.kdi")));
       }},
      {"saved over another project",
       [](TvaProgram& t) {
         // annat.kdi already exists, so "Spara som" asks before replacing it, and the queued Yes
         // lets it go ahead. The replaced file then holds exactly the bytes of hus.
         Write(t.dir.File("annat.kdi"), {rums_fil::Allmant()});
         Valj(t.a, t.a.Form1().SaveAsButton, t.dir.File("annat.kdi"), {Answer::Yes});
         EXPECT_EQ(t.a.Form1().Projekt.ProjektFilNamn, t.dir.File("annat"));
         EXPECT_EQ(Read(t.dir.File("annat.kdi")), t.husFore);
         // The file that replaced the one held is held in turn.
         EXPECT_TRUE(plat::FileLock::IsHeld(t.dir.File("annat.kdi")));
       }},
      {"a version refused",
       [](TvaProgram& t) {
         // Version "2" is refused, and A ends with no project open. Even this failed open gives up
         // the lock on hus.
         Bytes gammal = rums_fil::Allmant();
         Put(gammal, kVersion, "2");
         Write(t.dir.File("gammal.kdi"), {gammal});
         Oppna(t.a, t.dir.File("gammal.kdi"));
         EXPECT_FALSE(t.a.Form1().Projekt.FilOppen);
       }},
      {"the program ended", [](TvaProgram& t) { t.a.program.reset(); }},
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.namn);
    TvaProgram t;
    c.lamna(t);
    EXPECT_FALSE(plat::FileLock::IsHeld(t.hus + ".kdi"));
    t.b.backend.messages.clear();
    Oppna(t.b, t.hus + ".kdi");
    EXPECT_TRUE(t.b.backend.messages.empty()) << t.b.backend.LastMessage();
    EXPECT_EQ(t.b.Form1().Projekt.ProjektFilNamn, t.hus);
    EXPECT_EQ(t.b.Form1().Anl1.Text(), "Kv. Gäddan");
    // B holds it now: A gets it back no more than B got it before.
    if (t.a.program) {
      Oppna(t.a, t.hus + ".kdi");
      ExpectUpptaget(t.a, t.hus);
    }
  }
}

// A reopens its own project without a warning, and B is still refused it.
TEST(EttProgramPerProjekt, AProgramReopensItsOwnProjectAndHoldsAProjectFromItsCreation) {
  TvaProgram t;
  t.a.backend.messages.clear();
  Oppna(t.a, t.hus + ".kdi");
  EXPECT_TRUE(t.a.backend.messages.empty()) << t.a.backend.LastMessage();
  EXPECT_TRUE(t.a.Form1().Projekt.FilOppen);
  EXPECT_EQ(t.a.Form1().Anl1.Text(), "Kv. Gäddan");
  Oppna(t.b, t.hus + ".kdi");
  ExpectUpptaget(t.b, t.hus);

  // nytt.kdi does not exist, so A creates it, and NyFil confirms it is new. The file is already
  // locked against B and already two records long.
  Oppna(t.a, t.dir.File("nytt.kdi"));
  ASSERT_TRUE(t.a.Form1().Projekt.NyFil);
  Oppna(t.b, t.dir.File("nytt.kdi"));
  ExpectUpptaget(t.b, t.dir.File("nytt"));
  EXPECT_EQ(t.b.Form1().Projekt.ProjektFilNamn, t.eget);
  EXPECT_EQ(fs::file_size(t.dir.File("nytt.kdi")), 2 * kPost);
}

// The other program runs in its own process and is killed while it holds hus. This shows the lock
// does not outlive the process.
TEST(EttProgramPerProjekt, AKilledProgramLeavesNothingThatBlocks) {
  TempDir dir;
  const std::string hus = dir.File("hus.kdi");
  Write(hus, {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")});
  std::unique_ptr<plat::ScriptedBackend> backend;
  std::unique_ptr<Program> program;
  ProgramHeldUntilKilled other([&] {
    // Its program directory lies in the test's, which goes when the test ends.
    backend = std::make_unique<plat::ScriptedBackend>();
    backend->executablePath = dir.File("kalorvik");
    program = std::make_unique<Program>(*backend);
    program->Start({hus});
    // The lambda reports whether hus was opened there.
    return program->Form1().Projekt.FilOppen;
  });
  ASSERT_TRUE(other.Started());
  StartedProgram b;
  // B's open happens while the other process still runs, so it is refused. The warning is checked
  // only after the kill.
  Oppna(b, hus);
  other.Kill();
  ExpectUpptaget(b, dir.File("hus"));
  EXPECT_FALSE(b.Form1().Projekt.FilOppen);

  // After the kill, the same open succeeds with no message.
  b.backend.messages.clear();
  Oppna(b, hus);
  EXPECT_TRUE(b.backend.messages.empty()) << b.backend.LastMessage();
  EXPECT_TRUE(b.Form1().Projekt.FilOppen);
  EXPECT_EQ(b.Form1().Projekt.ProjektFilNamn, dir.File("hus"));
}

}  // namespace
