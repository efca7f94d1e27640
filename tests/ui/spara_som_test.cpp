/*
 * Tests of the "Spara som" command on an open two-room project, "hus.kdi". The fixture builds the
 * project and a "kopior" directory beside it. Each save queues a dialog callback that picks the
 * file name, then clicks the button. The cases cover the copy becoming the open project, a pending
 * room edit, the open file reached under other names, the replace question, an empty file under
 * the target name, and failing copies. Results are checked by reading the files back and comparing
 * them with `original`, the bytes of the project as opened.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "platform/file_lock.h"
#include "rums_fil.h"
#include "sidor.h"
#include "support/another_program.h"
#include "ui/katalogval/choose_dir_form.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;
using namespace projekt_fil;

namespace {

namespace fs = std::filesystem;

// A project of two rooms open, "hus.kdi", and a directory beside it for copies.
struct SparaSom : ::testing::Test {
  // The directory must exist before any dialog names a file in it; `o` is already built here,
  // because members are initialised before the constructor body runs.
  SparaSom() { fs::create_directory(kopior()); }

  fs::path kopior() const { return o.dir.Path() / "kopior"; }
  std::string Kopia(const std::string& namn) const { return (kopior() / namn).string(); }

  // The user clicks "&Spara som" and chooses `namn` in the save dialog.
  void SparaSomNamn(const std::string& namn) {
    // The queued callback answers the next file dialog shown; returning true stands for the user
    // confirming the choice.
    o.backend().fileDialogs.push_back([namn](plat::FileDialog& d) {
      d.fileName = namn;
      return true;
    });
    o.f().SaveAsButton.UserClick();
  }

  // The stored name, the shown caption and the open flag must all agree, so a half-switched
  // project fails the check.
  void ExpectOppet(const std::string& bas) {
    EXPECT_EQ(o.f().Projekt.ProjektFilNamn, bas);
    EXPECT_EQ(o.f().VisaFilNamn.Caption(), bas);
    EXPECT_TRUE(o.f().Projekt.FilOppen);
  }

  // `poster` is declared before `o` so that it is initialised first; `o` is built from it, and
  // `original` is read from `o` after that.
  std::vector<Bytes> poster{rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall"),
                            rums_fil::EnkeltRum("2 K\xF6k")};
  OppetProjekt o{poster};
  Bytes original = o.Fil();
};

TEST_F(SparaSom, CopiesTheStoredRecordsAndTheCopyBecomesTheOpenProject) {
  TForm1& f = o.f();
  ASSERT_TRUE(f.SaveAsButton.Enabled());
  ASSERT_TRUE(f.SaveAs1.Enabled());
  struct Fall {
    const char* valt;
    const char* fil;
  };
  // How the chosen name maps to the file: "ny" gets ".kdi" added, the typed ".txt" in "ny2.txt" is
  // replaced, and only the final ".kdi" of "v1.2.kdi" is removed, so "v1.2" keeps its dot.
  for (const Fall& c : {Fall{"ny", "ny"}, Fall{"ny2.txt", "ny2"}, Fall{"v1.2.kdi", "v1.2"}}) {
    SCOPED_TRACE(c.valt);
    SparaSomNamn(Kopia(c.valt));
    EXPECT_EQ(Read(Kopia(std::string(c.fil) + ".kdi")), original);
    ExpectOppet(Kopia(c.fil));
    EXPECT_EQ(f.OpenDialog1.fileName, Kopia(c.fil));
    EXPECT_EQ(o.p->program->Windows().ChooseDirForm->DirectoryListBox1.Directory(),
              kopior().string());
  }
  // This is the dialog from the last loop case, so it shows what kind of dialog and filter the
  // command uses.
  const plat::FileDialog& dialog = o.backend().fileDialogsShown.back();
  EXPECT_EQ(dialog.kind, plat::FileDialog::Kind::Save);
  EXPECT_EQ(dialog.filter, "Indata filer(*.kdi)|*.kdi|Alla filer(*.*)|*.*");
  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
  // Neither a typed extension nor the side files come along.
  EXPECT_FALSE(fs::exists(Kopia("ny2.txt")));
  EXPECT_FALSE(fs::exists(Kopia("ny.kf")));
  EXPECT_EQ(o.Fil(), original);
  // The menu item runs the same command.
  o.backend().fileDialogs.push_back([this](plat::FileDialog& d) {
    d.fileName = Kopia("meny.kdi");
    return true;
  });
  f.SaveAs1.UserClick();
  EXPECT_EQ(Read(Kopia("meny.kdi")), original);
}

// The name typed on the Indata page is not yet stored when the copy is made, so the copy first
// equals `original`. Leaving the page writes the change into the copy, now the open project, and
// the old "hus" file is left as it was.
TEST_F(SparaSom, ARoomChangedBeforeIsWrittenIntoTheCopyWhenItIsSaved) {
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kIndata));
  f.Rumsnamn.UserSetText("2 Matsal");
  SparaSomNamn(Kopia("ny.kdi"));
  EXPECT_EQ(Read(Kopia("ny.kdi")), original);
  ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kFilhantering));
  EXPECT_EQ(Get(Read(Kopia("ny.kdi")), 2, kRumsnamn), "2 Matsal");
  EXPECT_EQ(o.Fil(), original);
}

TEST_F(SparaSom, TheOpenFileUnderAnotherSpellingIsRecognisedAndLeftUntouched) {
  // A symbolic link and a hard link both reach the open file, so comparing path strings alone
  // could not tell them apart.
  fs::create_symlink(o.path, kopior() / "lank.kdi");
  fs::create_hard_link(o.path, kopior() / "hard.kdi");
  for (const std::string& namn : {o.path, o.dir.File("kopior/../hus.txt"), Kopia("lank.kdi"),
                                  Kopia("hard"), o.dir.File("./hus")}) {
    SCOPED_TRACE(namn);
    o.backend().messages.clear();
    SparaSomNamn(namn);
    ASSERT_EQ(o.backend().messages.size(), 1u);
    EXPECT_EQ(o.backend().messages[0].text, "Data är redan sparade under detta filnamn");
    EXPECT_EQ(o.backend().messages[0].icon, MsgIcon::None);
    ExpectOppet(o.dir.File("hus"));
    EXPECT_EQ(o.Fil(), original);
    // Saving must not replace the link with a file of its own.
    EXPECT_TRUE(fs::is_symlink(kopior() / "lank.kdi"));
  }
}

TEST_F(SparaSom, AnExistingFileIsReplacedOnlyAfterTheQuestion) {
  const Bytes annan{rums_fil::Allmant()};
  Write(Kopia("annan.kdi"), {annan});
  // No: the dialog comes back, and a cancel there ends the command with nothing changed.
  o.backend().answers.push_back(Answer::No);
  // The typed ".txt" is replaced, so the question is about "annan.kdi", and the No answer leaves
  // that file unchanged.
  SparaSomNamn(Kopia("annan.txt"));
  ASSERT_EQ(o.backend().messages.size(), 1u);
  EXPECT_EQ(o.backend().messages[0].text,
            Kopia("annan.kdi") + " finns redan.\rVill du ersätta den?");
  EXPECT_EQ(o.backend().messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(o.backend().fileDialogsShown.size(), 3u);  // the opening's, and two
  EXPECT_EQ(Read(Kopia("annan.kdi")), annan);
  ExpectOppet(o.dir.File("hus"));

  o.backend().answers.push_back(Answer::Yes);
  SparaSomNamn(Kopia("annan.kdi"));
  EXPECT_EQ(Read(Kopia("annan.kdi")), original);
  ExpectOppet(Kopia("annan"));
}

// An empty file under the name, as a creation killed in an older program left it, is no project
// to ask about: the copy takes its place, and the program holds it. While another program holds
// it, that program is making its project there.
TEST_F(SparaSom, AnEmptyFileUnderTheNameIsSavedOntoWithoutTheQuestion) {
  Write(Kopia("tom.kdi"), {});
  {
    // The lock pointer is kept outside the lambda so the other program holds the lock until it is
    // killed when this block ends.
    std::unique_ptr<plat::FileLock> deras;
    ProgramHeldUntilKilled annat(
        [&] { return (deras = plat::FileLock::Take(Kopia("tom.kdi"))) != nullptr; });
    ASSERT_TRUE(annat.Started());
    SparaSomNamn(Kopia("tom"));
    ASSERT_EQ(o.backend().messages.size(), 1u);
    EXPECT_EQ(o.backend().messages[0].text,
              "Projektet " + Kopia("tom") +
                  " är öppet i ett annat program.\rIngenting har öppnats, sparats eller raderats.");
    ExpectOppet(o.dir.File("hus"));
    EXPECT_EQ(Read(Kopia("tom.kdi")), Bytes{});
  }
  // The other program is gone after the block, so the same save now proceeds without the question.
  o.backend().messages.clear();
  SparaSomNamn(Kopia("tom"));
  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
  EXPECT_EQ(Read(Kopia("tom.kdi")), original);
  ExpectOppet(Kopia("tom"));
  EXPECT_TRUE(plat::FileLock::IsHeld(Kopia("tom.kdi")));
}

// Three failures: a directory already named "mapp.kdi", a folder that does not exist, and a full
// disk while replacing "full.kdi" after the Yes answer.
TEST_F(SparaSom, AFailingCopyKeepsTheOldProjectOpenAndLeavesNoPartOfACopy) {
  TForm1& f = o.f();
  fs::create_directory(kopior() / "mapp.kdi");
  const Bytes full{rums_fil::Allmant()};
  Write(Kopia("full.kdi"), {full});
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
  // test process.
  signal(SIGXFSZ, SIG_IGN);
  for (const std::string& namn : {Kopia("mapp"), o.dir.File("saknas/ny.kdi"), Kopia("full")}) {
    SCOPED_TRACE(namn);
    o.backend().messages.clear();
    // "full.kdi" is replaced after the question, and the disk fills up half-way.
    const bool full = namn == Kopia("full");
    if (full) o.backend().answers.push_back(Answer::Yes);
    rlimit small = before;
    // For the other two names `small` equals `before`, so only the "full" case is limited, to
    // 12000 bytes.
    if (full) small.rlim_cur = 12000;
    setrlimit(RLIMIT_FSIZE, &small);
    SparaSomNamn(namn);
    // The limit is lifted straight away so that later writes by the test itself are not cut short.
    setrlimit(RLIMIT_FSIZE, &before);
    ASSERT_FALSE(o.backend().messages.empty());
    EXPECT_EQ(o.backend().messages.back().icon, MsgIcon::Error);
    EXPECT_EQ(o.backend().LastMessage().rfind("In/ut-fel: ", 0), 0u) << o.backend().LastMessage();
    ExpectOppet(o.dir.File("hus"));
  }
  EXPECT_TRUE(fs::is_directory(kopior() / "mapp.kdi"));
  EXPECT_TRUE(fs::is_empty(kopior() / "mapp.kdi"));
  // Even after Yes, the failed replace keeps the old contents of "full.kdi".
  EXPECT_EQ(Read(Kopia("full.kdi")), full);
  // Only the two files that were there before may remain, so a failed copy leaves no temporary or
  // partial file in the folder.
  std::vector<std::string> kvar;
  for (const auto& e : fs::directory_iterator(kopior())) kvar.push_back(e.path().filename());
  std::sort(kvar.begin(), kvar.end());
  EXPECT_EQ(kvar, (std::vector<std::string>{"full.kdi", "mapp.kdi"}));
  // The old project is still the one saved into.
  ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kIndata));
  f.Rumsnamn.UserSetText("2 Matsal");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kFilhantering));
  EXPECT_EQ(Get(o.Fil(), 2, kRumsnamn), "2 Matsal");
}

}  // namespace
