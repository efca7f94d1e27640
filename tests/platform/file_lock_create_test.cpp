// A lock that made its file knows it, and can take the file back while nothing is in it; a
// link to a file not there yet gets the file where it points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "platform/file_lock.h"
#include "support/another_program.h"
#include "support/temp_dir.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

TEST(FileLockCreate, OnlyAnEmptyFileTheLockMadeIsTakenBack) {
  struct Case {
    const char* name;
    bool there;    // the file was there before
    bool written;  // something was put into it while held
    bool stays;
  };
  for (const Case& c :
       {Case{"made, empty", false, false, false}, Case{"made, written", false, true, true},
        Case{"there, empty", true, false, true}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("ny.kdi");
    if (c.there) std::ofstream{path};
    std::unique_ptr<FileLock> lock = FileLock::TakeOrCreate(path);
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->Created(), !c.there);
    if (c.written) std::ofstream(path) << "rum";

    lock->UndoCreate();
    EXPECT_EQ(fs::exists(path), c.stays);
  }
}

TEST(FileLockCreate, ALinkToNoFileGetsTheFileWhereItPointsAndStaysALink) {
  TempDir dir;
  fs::create_directory(dir.Path() / "projekt");
  const std::string link = dir.File("genvag.kdi");
  fs::create_symlink("projekt/ny.kdi", link);

  std::unique_ptr<FileLock> lock = FileLock::TakeOrCreate(link);
  ASSERT_TRUE(lock);
  EXPECT_TRUE(lock->Created());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_regular_file(dir.File("projekt/ny.kdi")));
  EXPECT_TRUE(lock->Holds(link));
  EXPECT_FALSE(AnotherProgramCanLock(dir.File("projekt/ny.kdi")));

  lock->UndoCreate();
  EXPECT_FALSE(fs::exists(dir.File("projekt/ny.kdi")));
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST(FileLockCreate, AFolderOfTheNameIsNoFileToHold) {
  TempDir dir;
  fs::create_directory(dir.Path() / "mapp.kdi");
  EXPECT_THROW(FileLock::TakeOrCreate(dir.File("mapp.kdi")), IoError);
  EXPECT_THROW(FileLock::Take(dir.File("mapp.kdi")), IoError);
  EXPECT_TRUE(fs::is_empty(dir.Path() / "mapp.kdi"));
}

}  // namespace
}  // namespace plat
