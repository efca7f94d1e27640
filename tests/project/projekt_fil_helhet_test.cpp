/*
 * Runs ProjektFil's whole-file copy, its test for one file under two spellings and its listing of
 * the project's own files against real files in a temporary directory. Before each test the
 * fixture writes 70 position-marked records as hus.kdi. A copy can then be compared byte for byte,
 * and a sorted directory listing shows that nothing was left beside the files a test expects.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "project/projekt_fil.h"
#include "support/temp_dir.h"

namespace project {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

Bytes Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// `records` whole records of 5154 bytes, every byte telling its place.
Bytes Records(int records) {
  Bytes b(static_cast<std::size_t>(records) * 5154);
  // Each byte mixes in the record number, so a record moved, dropped or doubled by the copy no
  // longer matches.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>(i * 7 + i / 5154);
  return b;
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class Helhet : public ::testing::Test {
 protected:
  Helhet() { WriteBytes(dir.Path() / "hus.kdi", original); }
  TempDir dir;
  // 70 records are 360780 bytes.
  Bytes original = Records(70);  // more than one block of the copy
  ProjektFil hus{dir.File("hus")};
};

TEST_F(Helhet, TheCopyHoldsEveryRecordByteForByte) {
  hus.KopieraTill(ProjektFil(dir.File("kopia")));
  EXPECT_EQ(Content(dir.Path() / "kopia.kdi"), original);
  EXPECT_EQ(Content(dir.Path() / "hus.kdi"), original);
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"hus.kdi", "kopia.kdi"}));

  // An existing file is replaced whole, and keeps who may read it.
  WriteBytes(dir.Path() / "kopia.kdi", Records(200));
  // Narrowed to owner read and write so the check below can tell that the replaced file kept these
  // permissions.
  fs::permissions(dir.Path() / "kopia.kdi", fs::perms::owner_read | fs::perms::owner_write);
  hus.KopieraTill(ProjektFil(dir.File("kopia")));
  EXPECT_EQ(Content(dir.Path() / "kopia.kdi"), original);
  EXPECT_EQ(fs::status(dir.Path() / "kopia.kdi").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Helhet, ANameAsLongAsANewProjectMayHaveTakesTheCopy) {
  // 240 characters and the extension: the longest name a new project is given.
  const std::string namn = std::string(240, 'v');
  hus.KopieraTill(ProjektFil(dir.File(namn)));
  // With its extension the name is 244 characters, and the listing shows the copy left no other
  // file.
  EXPECT_EQ(Content(dir.Path() / (namn + ".kdi")), original);
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"hus.kdi", namn + ".kdi"}));
}

TEST_F(Helhet, ALinkAsTargetKeepsPointingAtTheFileThatHoldsTheCopy) {
  fs::create_directory(dir.Path() / "arkiv");
  WriteBytes(dir.Path() / "arkiv/gammal.kdi", Records(1));
  fs::create_symlink(dir.Path() / "arkiv/gammal.kdi", dir.Path() / "lank.kdi");
  // The copy goes through the link into arkiv/gammal.kdi, and the link itself stays a link.
  hus.KopieraTill(ProjektFil(dir.File("lank")));
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "lank.kdi"));
  EXPECT_EQ(Content(dir.Path() / "arkiv/gammal.kdi"), original);
  // Nothing but the target is left in the link's directory.
  EXPECT_EQ(Names(dir.Path() / "arkiv"), std::vector<std::string>{"gammal.kdi"});
}

TEST_F(Helhet, AFailingCopyLeavesTheTargetAsItWasAndNoPartOfACopy) {
  // The target is a directory: the finished copy cannot take its place.
  fs::create_directory(dir.Path() / "mapp.kdi");
  EXPECT_THROW(hus.KopieraTill(ProjektFil(dir.File("mapp"))), plat::IoError);
  EXPECT_TRUE(fs::is_directory(dir.Path() / "mapp.kdi"));
  // No file to copy from.
  EXPECT_THROW(ProjektFil(dir.File("saknas")).KopieraTill(ProjektFil(dir.File("mapp"))),
               plat::IoError);
  // A directory that does not exist.
  EXPECT_THROW(hus.KopieraTill(ProjektFil(dir.File("finns/inte"))), plat::IoError);

  // The disk fills up half-way through the copy of a file whose target exists.
  const Bytes target = Records(2);
  WriteBytes(dir.Path() / "full.kdi", target);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
  // process.
  signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // 30000 bytes stops the 360780-byte copy long before its end.
  small.rlim_cur = 30000;
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(hus.KopieraTill(ProjektFil(dir.File("full"))), plat::IoError);
  // The limit is restored before anything else is written.
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(Content(dir.Path() / "full.kdi"), target);

  // No file from any of the failed copies remains beside the three expected.
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"full.kdi", "hus.kdi", "mapp.kdi"}));
  EXPECT_EQ(Content(dir.Path() / "hus.kdi"), original);
}

TEST_F(Helhet, TheSameFileIsKnownUnderAnotherSpelling) {
  fs::create_directory(dir.Path() / "sub");
  fs::create_symlink(dir.Path() / "hus.kdi", dir.Path() / "sub/lank.kdi");
  fs::create_hard_link(dir.Path() / "hus.kdi", dir.Path() / "hard.kdi");
  WriteBytes(dir.Path() / "annan.kdi", original);
  // Parent-directory steps, a symbolic link in another directory and a hard link all reach hus.kdi
  // itself.
  for (const char* annan : {"hus", "sub/../hus", "sub/lank", "hard", "./hus"})
    EXPECT_TRUE(hus.SammaProjektFil(ProjektFil(dir.File(annan)))) << annan;
  // annan.kdi has the same bytes yet is another file, so content is not what is compared; Hus
  // differs only in case, and neither a missing file nor a directory matches.
  for (const char* annan : {"annan", "Hus", "saknas", "sub"})
    EXPECT_FALSE(hus.SammaProjektFil(ProjektFil(dir.File(annan)))) << annan;
}

TEST_F(Helhet, TheProjectsFilesAreExactlyItsOwnNeverAPattern) {
  // Names that only start with hus, or that hold the wildcard characters *, ? and [ ], each in a
  // file of its own.
  for (const char* namn : {"hus.kf", "hus.kxl", "hus.kalle.kdi", "hus.key", "hus.txt", "hus.k",
                           "husk.kdi", "hus*.kdi", "hus?.kf", "hus[1].kdi"})
    WriteBytes(dir.Path() / namn, {'x'});
  fs::create_directory(dir.Path() / "hus.kmd");
  // Only the three regular files with the project's extensions are listed, not the directory
  // hus.kmd.
  EXPECT_EQ(
      hus.BefintligaFiler(),
      (std::vector<std::string>{dir.File("hus.kdi"), dir.File("hus.kf"), dir.File("hus.kxl")}));
  // Wildcards in a project name are taken literally: each such project finds just its one file.
  for (const char* monster : {"hus*", "hus?", "hus[1]"})
    EXPECT_EQ(ProjektFil(dir.File(monster)).BefintligaFiler().size(), 1u) << monster;

  // ./hus shares its file with hus, while hus.kalle and hus* name other files.
  EXPECT_TRUE(ProjektFil(dir.File("./hus")).DelarFilMed(hus));
  EXPECT_FALSE(ProjektFil(dir.File("hus.kalle")).DelarFilMed(hus));
  EXPECT_FALSE(ProjektFil(dir.File("hus*")).DelarFilMed(hus));
}

}  // namespace
}  // namespace project
