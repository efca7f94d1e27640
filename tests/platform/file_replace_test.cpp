/*
 * Tests FileReplace, which collects new content through `Append` and puts it in the target's place
 * on `Commit`. The tests check the target's permissions, owner and group, any FileLock on it,
 * links that lead to it, very long names, dropped or failing replaces, and kills in the middle.
 * Every test runs with both staging kinds, except the one that is only about named staging files.
 * The small helpers read a file whole, view a string as bytes and list a folder, so each check can
 * see both the target's content and anything left beside it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/file_replace.h"
#include "support/another_program.h"
#include "support/killed_child.h"
#include "support/temp_dir.h"
#include "support/writer_half_way.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
using Staging = FileReplace::Staging;

// Reads the file byte for byte; a missing file gives an empty string.
std::string Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The span views the string's own bytes, so it is valid only while `text` lives and is unchanged.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// One whole replace: stage, append the bytes, then commit; any error thrown by these propagates to
// the test.
void Replace(const std::string& target, const std::string& content, Staging staging) {
  FileReplace replace(target, staging);
  replace.Append(Bytes(content));
  replace.Commit();
}

// Sorted so comparisons do not depend on directory order; every entry is listed, so a staging file
// left beside the target shows up.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FileReplaceTest : public ::testing::TestWithParam<Staging> {
 protected:
  TempDir dir;
};

INSTANTIATE_TEST_SUITE_P(EveryStaging, FileReplaceTest,
                         ::testing::Values(Staging::kUnnamed, Staging::kNamed));

TEST_P(FileReplaceTest, TheNewContentTakesThePlaceWithItsPermissionsAndNothingBeside) {
  const std::string target = dir.File("hus.kdi");
  std::ofstream(target) << "gammalt innehåll";
  // 0640 is not a default mode, so the check below shows that the new file copied the old file's
  // mode.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

  Replace(target, "nytt", GetParam());

  EXPECT_EQ(Content(target), "nytt");
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"hus.kdi"});
}

TEST_P(FileReplaceTest, TheNewFileKeepsTheOwnerAndGroupThisUserMayGive) {
  const std::string target = dir.File("hus.kdi");
  std::ofstream(target) << "gammalt";
  // Root may give the file to anyone; another user only to a group of its own.
  uid_t owner = ::geteuid();
  gid_t group = ::getegid();
  // Root may chown to arbitrary ids, so these need not belong to any existing user or group.
  if (::geteuid() == 0) {
    owner = 4321;
    group = 4322;
  } else {
    // The first getgroups call only counts the groups, and a failing call (-1) is clamped to 0;
    // the second call fills the vector and the resize keeps what was actually returned.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(
        std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    const auto other =
        std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
    // A user whose only group is the effective one cannot show that the group is kept, so the test
    // is skipped.
    if (other == groups.end()) GTEST_SKIP() << "this user has no second group to give";
    group = *other;
  }
  ASSERT_EQ(::chown(target.c_str(), owner, group), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0660), 0);

  Replace(target, "nytt", GetParam());

  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, owner);
  EXPECT_EQ(info.st_gid, group);
  EXPECT_EQ(info.st_mode & 07777, 0660u);
  EXPECT_EQ(Content(target), "nytt");
}

TEST_P(FileReplaceTest, AHeldLockMovesToTheNewFile) {
  const std::string target = dir.File("hus.kdi");
  std::ofstream(target) << "gammalt";
  const std::unique_ptr<FileLock> lock = FileLock::Take(target);
  ASSERT_TRUE(lock);

  Replace(target, "nytt", GetParam());

  // The lock taken on the old file must now be on the new file under the same name, and still keep
  // other programs out.
  EXPECT_TRUE(lock->Holds(target));
  EXPECT_FALSE(AnotherProgramCanLock(target));
}

TEST_P(FileReplaceTest, ATargetReachedThroughALinkIsWrittenWhereTheLinkPoints) {
  fs::create_directory(dir.Path() / "projekt");
  const std::string real = dir.File("projekt/hus.kdi");
  const std::string link = dir.File("genvag.kdi");
  std::ofstream(real) << "gammalt";
  fs::create_symlink(real, link);

  Replace(link, "nytt", GetParam());

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Content(real), "nytt");
  EXPECT_EQ(Names(dir.Path() / "projekt"), std::vector<std::string>{"hus.kdi"});
}

TEST_P(FileReplaceTest, ANameThatFillsTheWholeFileNameWorks) {
  // 240 characters plus ".kdi" gives a 244-character name, close to the usual 255-byte limit; the
  // replace must still work and leave exactly one entry.
  const std::string target = dir.File(std::string(240, 'p') + ".kdi");
  Replace(target, "ny", GetParam());
  EXPECT_EQ(Content(target), "ny");
  EXPECT_EQ(Names(dir.Path()).size(), 1u);
}

TEST_P(FileReplaceTest, AReplaceDroppedOrFailingLeavesTheTargetAsItWasAndNoFile) {
  const std::string target = dir.File("hus.kdi");
  std::ofstream(target) << "gammalt";
  {
    // Destroyed without Commit: the target must keep its old content.
    FileReplace dropped(target, GetParam());
    dropped.Append(Bytes("halvt"));
  }
  EXPECT_EQ(Content(target), "gammalt");

  // Neither a directory of the target's name nor a target that cannot be written is replaced.
  const std::string taken = dir.File("katalog.kdi");
  fs::create_directory(taken);
  // A folder with the target's name throws IoError and is left as a folder.
  EXPECT_THROW(Replace(taken, "nytt", GetParam()), IoError);
  EXPECT_TRUE(fs::is_directory(taken));
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  // Root bypasses file permissions, so the read-only check runs only where writing is really
  // refused.
  if (::access(target.c_str(), W_OK) != 0) {  // not when run as root
    EXPECT_THROW(Replace(target, "nytt", GetParam()), IoError);
    EXPECT_EQ(Content(target), "gammalt");
  }

  // A target in a missing folder throws already in the constructor; the listing below shows that
  // none of the failures left a file behind.
  EXPECT_THROW(FileReplace(dir.File("saknas/hus.kdi"), GetParam()), IoError);
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"hus.kdi", "katalog.kdi"}));
}

// Where the file system has no unnamed files the new content has a name while it is written:
// only its writer may read it then, or what a kill leaves of it, whatever the target's readers;
// it takes the target's permissions, or a new file's, only as it takes the target's place.
TEST(FileReplaceNamed, TheStagingFileIsItsWritersAloneUntilItTakesThePlace) {
  TempDir dir;
  // With umask 027 a newly made file gets 0666 & ~027 = 0640, which is the mode expected when no
  // target exists.
  const mode_t before = ::umask(027);
  struct Case {
    const char* name;
    bool there;
    mode_t after;
  };
  // An existing 0644 target passes its mode on at commit; without a target the new file gets the
  // umask's 0640.
  for (const Case& c : {Case{"a target of 0644", true, 0644}, Case{"no target", false, 0640}}) {
    SCOPED_TRACE(c.name);
    const std::string target = dir.File("hus.kdi");
    fs::remove(target);
    if (c.there) {
      std::ofstream(target) << "gammalt";
      ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    }
    FileReplace replace(target, Staging::kNamed);
    replace.Append(Bytes("nytt"));
    replace.Flush();
    // After Flush, the only name beside the target is the staging file, and it is 0600 whatever
    // the target's mode is.
    std::vector<std::string> names = Names(dir.Path());
    std::erase(names, "hus.kdi");
    ASSERT_EQ(names.size(), 1u);
    struct stat staging;
    ASSERT_EQ(::stat((dir.Path() / names[0]).c_str(), &staging), 0);
    EXPECT_EQ(staging.st_mode & 07777, 0600u);

    replace.Commit();
    struct stat info;
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.after);
    EXPECT_EQ(Content(target), "nytt");
  }

  // A writer killed halfway through its replace of another name leaves its staging file behind;
  // that file must still be 0600.
  WriterHalfWay killed(dir.File("annat.kdi"));
  ASSERT_TRUE(killed.Started());
  killed.Kill();
  ::umask(before);
  std::vector<std::string> left = Names(dir.Path());
  std::erase(left, "hus.kdi");
  ASSERT_EQ(left.size(), 1u);
  struct stat leftover;
  ASSERT_EQ(::stat((dir.Path() / left[0]).c_str(), &leftover), 0);
  EXPECT_EQ(leftover.st_mode & 07777, 0600u);
}

// Killed at random moments while it replaces a file again and again, the program leaves the
// file as one replace or the next, never a mix; what the kill leaves beside it goes with the
// next open.
TEST_P(FileReplaceTest, AKilledReplaceLeavesOneWholeFileAndNothingAfterTheNextOpen) {
  const std::string target = dir.File("hus.kdi");
  const std::string a(1 << 20, 'a');
  const std::string b(1 << 20, 'b');
  std::ofstream(target) << a;
  // A fixed seed makes the kill delays the same on every run.
  std::mt19937 random(22);
  // Each kill comes after 0 to 20000 microseconds of repeated replacing.
  std::uniform_int_distribution<int> delay(0, 20000);
  for (int kill = 0; kill < 5; ++kill) {
    // Round 0 writes b, round 1 writes a, and so on; the call reports whether the repeating
    // program was started and killed.
    ASSERT_TRUE(
        KillWhileRepeating([&](int round) { Replace(target, round % 2 ? a : b, GetParam()); },
                           std::chrono::microseconds(delay(random))));
    const std::string left = Content(target);
    // Whatever moment the kill hit, the target holds one whole megabyte of a or of b, never a mix.
    EXPECT_TRUE(left == a || left == b) << "kill " << kill;
    // RemoveLeftover clears what the kill left beside the target, so only the target remains.
    FileReplace::RemoveLeftover(target);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"hus.kdi"});
  }
}

}  // namespace
}  // namespace plat
