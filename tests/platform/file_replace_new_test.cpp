// A file made under a name that nothing has gets the name only once it is complete, and held
// from before: whoever finds the name finds the whole file, held. Of two writers onto one new
// name exactly one gets it, also where the file system gives a file no second name or has no
// rename that keeps what has the name; a name that something has stays as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "names_refused.h"
#include "platform/file_lock.h"
#include "platform/file_replace.h"
#include "replaced_files.h"
#include "support/another_program.h"
#include "support/program_started_together.h"
#include "support/temp_dir.h"

// Named, not anonymous: grouped builds put this file in one unit with others.
namespace plat::file_replace_new {

namespace fs = std::filesystem;
using names_refused::Refused;
using Staging = FileReplace::Staging;

std::unique_ptr<FileLock> MakeNew(const std::string& target, const std::string& content,
                                  Staging staging) {
  FileReplace replace(target, staging);
  replace.Append({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
  return replace.CommitNew();
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class FileReplaceNew : public ::testing::TestWithParam<Staging> {
 protected:
  TempDir dir;
};

INSTANTIATE_TEST_SUITE_P(EveryStaging, FileReplaceNew,
                         ::testing::Values(Staging::kUnnamed, Staging::kNamed));

TEST_P(FileReplaceNew, TheNameComesWithTheWholeContentHeldAndANewFilesPermissions) {
  const std::string target = dir.File("ny.kdi");
  const mode_t before = ::umask(027);
  FileReplace replace(target, GetParam());
  replace.Append(std::vector<std::uint8_t>{'n', 'y', 't', 't'});
  replace.Flush();
  EXPECT_FALSE(fs::exists(target));
  std::unique_ptr<FileLock> lock = replace.CommitNew();
  ::umask(before);

  ASSERT_TRUE(lock);
  EXPECT_EQ(replaced_files::Content(target), "nytt");
  EXPECT_TRUE(lock->Holds(target));
  EXPECT_FALSE(AnotherProgramCanLock(target));
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(replaced_files::Names(dir.Path()), std::vector<std::string>{"ny.kdi"});
  lock.reset();
  EXPECT_TRUE(AnotherProgramCanLock(target));
}

TEST_P(FileReplaceNew, ANameSomethingHasStaysAsItWas) {
  struct Case {
    const char* name;
    const char* content;
    bool held;  // by another program
  };
  for (const Case& c : {Case{"a project", "hus", false}, Case{"an empty file", "", false},
                        Case{"a file another program holds", "hus", true}}) {
    SCOPED_TRACE(c.name);
    TempDir here;
    const std::string target = here.File("ny.kdi");
    std::ofstream(target) << c.content;
    std::unique_ptr<FileLock> theirs;
    ProgramHeldUntilKilled other(
        [&] { return !c.held || (theirs = FileLock::Take(target)) != nullptr; });
    ASSERT_TRUE(other.Started());

    EXPECT_EQ(MakeNew(target, "nytt", GetParam()), nullptr);

    EXPECT_EQ(replaced_files::Content(target), c.content);
    EXPECT_EQ(replaced_files::Names(here.Path()), std::vector<std::string>{"ny.kdi"});
    EXPECT_EQ(FileLock::IsHeld(target), c.held);
  }
}

TEST_P(FileReplaceNew, ALinkToNoFileGetsTheFileWhereItPointsAndStaysALink) {
  fs::create_directory(dir.Path() / "projekt");
  const std::string link = dir.File("genvag.kdi");
  fs::create_symlink("projekt/ny.kdi", link);

  std::unique_ptr<FileLock> lock = MakeNew(link, "ny", GetParam());

  ASSERT_TRUE(lock);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(replaced_files::Content(dir.File("projekt/ny.kdi")), "ny");
  EXPECT_TRUE(lock->Holds(link));
  EXPECT_FALSE(AnotherProgramCanLock(dir.File("projekt/ny.kdi")));
  EXPECT_EQ(replaced_files::Names(dir.Path() / "projekt"), std::vector<std::string>{"ny.kdi"});
}

// How the writers stage the content, and what the file system refuses them.
struct Writing {
  const char* name;
  Staging staging;
  Refused refused;
};

// A program that, once every writer may start, writes `content` onto the new name `target`
// through a file system that refuses what `how` says, tells whether it got the name ('1' or
// '0'), and keeps what it got until the test lets it go.
std::unique_ptr<ProgramStartedTogether> NewNameWriter(const std::string& target,
                                                      const std::string& content,
                                                      const Writing& how, const int (&start)[2]) {
  return std::make_unique<ProgramStartedTogether>(
      start, [&](const ProgramStartedTogether::Gate& gate) {
        if (!names_refused::Refuse(how.refused)) ::_exit(2);
        gate.AwaitStart();
        const std::unique_ptr<FileLock> lock = MakeNew(target, content, how.staging);
        gate.Tell(lock ? '1' : '0');
        gate.AwaitEnd();
      });
}

class FileReplaceNewTogether : public ::testing::TestWithParam<Writing> {};

INSTANTIATE_TEST_SUITE_P(
    EveryFileSystem, FileReplaceNewTogether,
    ::testing::Values(Writing{"Unnamed", Staging::kUnnamed, Refused::kNothing},
                      Writing{"Named", Staging::kNamed, Refused::kNothing},
                      Writing{"NoLinks", Staging::kNamed, Refused::kSecondNames},
                      Writing{"NoLinksNorKeepingRenames", Staging::kNamed,
                              Refused::kSecondNamesAndKeepingRenames}),
    [](const ::testing::TestParamInfo<Writing>& info) { return std::string(info.param.name); });

TEST_P(FileReplaceNewTogether, OfTwoWritersOntoOneNewNameExactlyOneGetsItWholeAndHeld) {
  const std::string contents[] = {std::string(1 << 16, 'a'), std::string(1 << 16, 'b')};
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    TempDir dir;
    const std::string target = dir.File("ny.kdi");
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    {
      const auto a = NewNameWriter(target, contents[0], GetParam(), start);
      const auto b = NewNameWriter(target, contents[1], GetParam(), start);
      ::close(start[0]);
      ::close(start[1]);
      const char told[] = {a->Told(), b->Told()};
      std::string both(told, 2);
      std::sort(both.begin(), both.end());
      ASSERT_EQ(both, "01");
      EXPECT_TRUE(FileLock::IsHeld(target));
      EXPECT_EQ(replaced_files::Content(target), contents[told[0] == '1' ? 0 : 1]);
    }
    EXPECT_FALSE(FileLock::IsHeld(target));
    EXPECT_EQ(replaced_files::Names(dir.Path()), std::vector<std::string>{"ny.kdi"});
  }
}

}  // namespace plat::file_replace_new
