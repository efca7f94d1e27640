/*
 * Tests FileLock, which gives at most one holder a lock on an existing regular file. `Take`
 * returns a lock, or nullptr while the file is held. `IsHeld` and `Holds` report the state from
 * inside this program, and `AnotherProgramCanLock` checks it from a separate one. A lock ends with
 * its owner, whether the owner is destroyed or killed. `LockCarry` moves a held lock onto a file
 * renamed over the locked path, but only once `Commit` is called after the rename.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/errors.h"
#include "platform/file_lock.h"
#include "support/another_program.h"
#include "support/temp_dir.h"

namespace plat {
namespace {

TEST(FileLock, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
  TempDir dir;
  const std::string path = dir.File("hus.kdi");
  std::ofstream(path) << "x";

  EXPECT_FALSE(FileLock::IsHeld(path));
  {
    std::unique_ptr<FileLock> lock = FileLock::Take(path);
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->Holds(path));
    EXPECT_TRUE(FileLock::IsHeld(path));
    // A second Take from this same program returns nullptr while the first lock lives, so even one
    // program cannot hold the lock twice.
    EXPECT_EQ(FileLock::Take(path), nullptr);
    EXPECT_FALSE(AnotherProgramCanLock(path));
  }
  // Closing the scope destroyed the lock, and destroying it released the file for this program and
  // for others.
  EXPECT_FALSE(FileLock::IsHeld(path));
  EXPECT_TRUE(AnotherProgramCanLock(path));
}

TEST(FileLock, AMissingFileCannotBeLockedAndIsHeldByNoOne) {
  TempDir dir;
  // A missing file throws rather than returning nullptr, and checking it afterwards reports that
  // no one holds it.
  EXPECT_THROW(FileLock::Take(dir.File("saknas.kdi")), IoError);
  EXPECT_FALSE(FileLock::IsHeld(dir.File("saknas.kdi")));
}

TEST(FileLock, AFolderOfTheNameIsNoFileToHold) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "mapp.kdi");
  EXPECT_THROW(FileLock::Take(dir.File("mapp.kdi")), IoError);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "mapp.kdi"));
}

TEST(FileLock, AKilledHolderLeavesNothingThatBlocks) {
  TempDir dir;
  const std::string path = dir.File("hus.kdi");
  std::ofstream(path) << "x";
  std::unique_ptr<FileLock> held;
  // The holder takes the lock in another program and reports success by returning true; `held`
  // there is that program's own copy.
  ProgramHeldUntilKilled holder([&] { return (held = FileLock::Take(path)) != nullptr; });
  ASSERT_TRUE(holder.Started());
  EXPECT_TRUE(FileLock::IsHeld(path));
  holder.Kill();
  // Killing the holder is enough to free the lock; no stale marker is left to block a later Take.
  EXPECT_FALSE(FileLock::IsHeld(path));
  EXPECT_TRUE(FileLock::Take(path));
}

// A file replaced by a new one renamed over it, as a whole-file write does.
void Replace(const std::string& path, bool commit) {
  // The replacement is staged beside the target as the target's name plus ".ny".
  const std::string fresh = path + ".ny";
  const int fd = ::open(fresh.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  {
    // The carry is given the locked path and the new file's descriptor; only a Commit after the
    // rename moves the lock, and with commit false the lock stays where it was.
    LockCarry carry(path, fd);
    if (commit) {
      ASSERT_EQ(std::rename(fresh.c_str(), path.c_str()), 0);
      carry.Commit();
    }
  }
  ::close(fd);
  // After a committed rename the ".ny" name no longer exists, so this removal only matters when
  // commit is false.
  std::remove(fresh.c_str());
}

TEST(FileLock, AReplaceCarriesTheLockToTheNewFile) {
  TempDir dir;
  const std::string path = dir.File("hus.kdi");
  std::ofstream(path) << "x";
  std::unique_ptr<FileLock> lock = FileLock::Take(path);
  ASSERT_TRUE(lock);

  Replace(path, true);
  EXPECT_TRUE(lock->Holds(path));
  EXPECT_TRUE(FileLock::IsHeld(path));
  EXPECT_FALSE(AnotherProgramCanLock(path));

  Replace(path, false);
  EXPECT_TRUE(lock->Holds(path));
  EXPECT_FALSE(AnotherProgramCanLock(path));

  lock.reset();
  EXPECT_TRUE(AnotherProgramCanLock(path));
}

TEST(FileLock, AReplaceOfAFileNoLockHoldsCarriesNothing) {
  TempDir dir;
  const std::string path = dir.File("hus.kdi");
  std::ofstream(path) << "x";
  Replace(path, true);
  EXPECT_FALSE(FileLock::IsHeld(path));
}

}  // namespace
}  // namespace plat
