// Saving under another name holds the new name from before anything is copied: of two programs
// saving onto one name only one gets it, the other says so and keeps its own project, and a
// copy that fails leaves no empty file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_lock.h"
#include "projekt_fil.h"
#include "rums_fil.h"
#include "support/program_started_together.h"
#include "support/started_program.h"
#include "support/temp_dir.h"

using plat::Answer;
using plat::MsgIcon;
using namespace projekt_fil;

namespace {

namespace fs = std::filesystem;

// The user of `p` clicks `knapp` and chooses `fil` in the dialog it shows.
void ValjIDialog(StartedProgram& p, plat::SpeedButton& knapp, const std::string& fil) {
  p.backend.fileDialogs.push_back([fil](plat::FileDialog& d) {
    d.fileName = fil;
    return true;
  });
  knapp.UserClick();
}

std::string ProjektUpptaget(const std::string& projekt) {
  return "Projektet " + projekt +
         " är öppet i ett annat program.\rIngenting har öppnats, sparats eller raderats.";
}

// Two projects in one folder, "hus" and "eget", each with rooms of its own.
struct TvaProjekt {
  TvaProjekt() {
    Write(hus + ".kdi", {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")});
    Bytes allmant = rums_fil::Allmant();
    Put(allmant, kAnl1, "Eget");
    Write(eget + ".kdi", {allmant, rums_fil::EnkeltRum("1 K\xF6k"), rums_fil::EnkeltRum("2 Bad")});
    husFore = Read(hus + ".kdi");
    egetFore = Read(eget + ".kdi");
  }

  TempDir dir;
  std::string hus = dir.File("hus");
  std::string eget = dir.File("eget");
  std::string ny = dir.File("ny");
  Bytes husFore;
  Bytes egetFore;
};

TEST(SparaSomMal, ANameAnotherProgramSavedOntoIsRefusedUntilItLeavesIt) {
  TvaProjekt t;
  StartedProgram a;
  StartedProgram b;
  ValjIDialog(a, a.Form1().OpenButton, t.hus + ".kdi");
  ValjIDialog(b, b.Form1().OpenButton, t.eget + ".kdi");
  ValjIDialog(a, a.Form1().SaveAsButton, t.ny + ".kdi");
  ASSERT_EQ(a.Form1().Projekt.ProjektFilNamn, t.ny);

  b.backend.messages.clear();
  ValjIDialog(b, b.Form1().SaveAsButton, t.ny + ".kdi");
  // Refused at once: no question whether to replace a file that is not to be had.
  ASSERT_EQ(b.backend.messages.size(), 1u);
  EXPECT_EQ(b.backend.messages[0].text, ProjektUpptaget(t.ny));
  EXPECT_EQ(b.backend.messages[0].icon, MsgIcon::Warning);
  EXPECT_EQ(b.Form1().Projekt.ProjektFilNamn, t.eget);
  EXPECT_EQ(b.Form1().VisaFilNamn.Caption(), t.eget);
  EXPECT_TRUE(b.Form1().Projekt.FilOppen);
  EXPECT_EQ(Read(t.ny + ".kdi"), t.husFore);
  EXPECT_EQ(Read(t.eget + ".kdi"), t.egetFore);

  // Once A has moved on, the name is B's to take, after the question.
  ValjIDialog(a, a.Form1().OpenButton, t.hus + ".kdi");
  b.backend.messages.clear();
  b.backend.answers.push_back(Answer::Yes);
  ValjIDialog(b, b.Form1().SaveAsButton, t.ny + ".kdi");
  ASSERT_EQ(b.backend.messages.size(), 1u);
  EXPECT_EQ(b.backend.messages[0].text, t.ny + ".kdi finns redan.\rVill du ersätta den?");
  EXPECT_EQ(b.Form1().Projekt.ProjektFilNamn, t.ny);
  EXPECT_EQ(Read(t.ny + ".kdi"), t.egetFore);
}

TEST(SparaSomMal, ACopyThatFailsOntoANewNameLeavesNoFile) {
  TvaProjekt t;
  StartedProgram a;
  ValjIDialog(a, a.Form1().OpenButton, t.hus + ".kdi");
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = kPost + 100;  // the disk fills up half-way
  setrlimit(RLIMIT_FSIZE, &small);
  ValjIDialog(a, a.Form1().SaveAsButton, t.ny + ".kdi");
  setrlimit(RLIMIT_FSIZE, &before);

  ASSERT_FALSE(a.backend.messages.empty());
  EXPECT_EQ(a.backend.messages.back().icon, MsgIcon::Error);
  EXPECT_FALSE(fs::exists(t.ny + ".kdi"));
  EXPECT_EQ(a.Form1().Projekt.ProjektFilNamn, t.hus);
  EXPECT_TRUE(plat::FileLock::IsHeld(t.hus + ".kdi"));
  std::vector<std::string> kvar;
  for (const auto& e : fs::directory_iterator(t.dir.Path())) kvar.push_back(e.path().filename());
  std::sort(kvar.begin(), kvar.end());
  EXPECT_EQ(kvar, (std::vector<std::string>{"eget.kdi", "hus.kdi"}));
}

// A program that opens `projekt`, tells 'r' once it is ready, saves it as `ny` once every
// program may start, and tells what came of it: 1 it has `ny` open, 2 it was told that another
// program holds `ny` and still has its own open, 0 anything else. It stays until the test has
// looked at the files.
std::unique_ptr<ProgramStartedTogether> SparandeProgram(const std::string& projekt,
                                                        const std::string& ny,
                                                        const int (&start)[2]) {
  return std::make_unique<ProgramStartedTogether>(
      start, [&](const ProgramStartedTogether::Gate& gate) {
        StartedProgram p;
        ValjIDialog(p, p.Form1().OpenButton, projekt + ".kdi");
        gate.Tell(p.Form1().Projekt.FilOppen ? 'r' : '0');
        gate.AwaitStart();
        p.backend.messages.clear();
        ValjIDialog(p, p.Form1().SaveAsButton, ny + ".kdi");
        const TForm1& f = p.Form1();
        char utfall = '0';
        if (f.Projekt.ProjektFilNamn == ny && p.backend.messages.empty()) utfall = '1';
        if (f.Projekt.ProjektFilNamn == projekt && f.Projekt.FilOppen &&
            p.backend.messages.size() == 1 && p.backend.messages[0].text == ProjektUpptaget(ny))
          utfall = '2';
        gate.Tell(utfall);
        gate.AwaitEnd();
      });
}

TEST(SparaSomMal, TwoProgramsSavingOntoOneNewNameTogetherOneGetsItTheOtherKeepsItsOwn) {
  for (int gang = 0; gang < 20; ++gang) {
    SCOPED_TRACE(gang);
    TvaProjekt t;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    char utfall[2];
    {
      const auto a = SparandeProgram(t.hus, t.ny, start);
      const auto b = SparandeProgram(t.eget, t.ny, start);
      ::close(start[0]);
      ASSERT_EQ(a->Told(), 'r');
      ASSERT_EQ(b->Told(), 'r');
      ::close(start[1]);
      utfall[0] = a->Told();
      utfall[1] = b->Told();
      // Both programs still live: one of them holds the new name.
      EXPECT_TRUE(plat::FileLock::IsHeld(t.ny + ".kdi"));
    }
    std::string sorterat(utfall, 2);
    std::sort(sorterat.begin(), sorterat.end());
    ASSERT_EQ(sorterat, "12");
    EXPECT_EQ(Read(t.ny + ".kdi"), utfall[0] == '1' ? t.husFore : t.egetFore);
    EXPECT_EQ(Read(t.hus + ".kdi"), t.husFore);
    EXPECT_EQ(Read(t.eget + ".kdi"), t.egetFore);
    for (const auto& e : fs::directory_iterator(t.dir.Path()))
      EXPECT_FALSE(e.path().filename().string().starts_with(".kalorvik-")) << e.path();
  }
}

}  // namespace
