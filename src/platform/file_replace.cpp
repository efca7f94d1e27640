#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/link_target.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStagingPrefix = ".kalorvik-";
constexpr std::string_view kStagingSuffix = ".tmp";
// The random part of a staging name: 64 bits in lower-case hexadecimal, every digit written.
constexpr int kRandomDigits = 16;

// Names are drawn until one is free; so many taken in a row means something else is wrong.
constexpr int kNameAttempts = 100;

std::string DirectoryOf(const std::string& path) {
  const std::string parent = fs::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

// A hidden name that no other writer draws, also on another machine sharing the directory, and
// short enough beside any target (a name may fill all 255 bytes the file system allows).
std::string StagingName() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
    static std::uint64_t drawn = 0;
    bits = (static_cast<std::uint64_t>(::getpid()) << 32) ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           ++drawn;
  }
  char name[40];
  std::snprintf(name, sizeof name, "%s%0*llx%s", kStagingPrefix.data(), kRandomDigits,
                static_cast<unsigned long long>(bits), kStagingSuffix.data());
  return name;
}

// Exactly the names StagingName draws: a user's own file that merely looks alike is no
// leftover of a replace.
bool IsStagingName(std::string_view name) {
  if (name.size() != kStagingPrefix.size() + kRandomDigits + kStagingSuffix.size() ||
      !name.starts_with(kStagingPrefix) || !name.ends_with(kStagingSuffix))
    return false;
  const std::string_view digits = name.substr(kStagingPrefix.size(), kRandomDigits);
  return std::all_of(digits.begin(), digits.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The permission bits a file made now gets: read and write for all, less the umask. The umask
// can be read only by setting it, which other threads' files would meet, so the process's
// status tells it; where it does not, the file stays its owner's alone.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("Umask:")) continue;
    char* end = nullptr;
    const unsigned long mask = std::strtoul(line.c_str() + 6, &end, 8);
    if (end != line.c_str() + 6) return 0666 & ~static_cast<mode_t>(mask);
  }
  return 0600;
}

template <class Call>
int Retrying(Call call) {
  int result;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

bool NamesFile(int dir_fd, const std::string& name, int fd) {
  struct stat of_name;
  struct stat of_fd;
  return ::fstatat(dir_fd, name.c_str(), &of_name, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(fd, &of_fd) == 0 && of_name.st_dev == of_fd.st_dev &&
         of_name.st_ino == of_fd.st_ino;
}

// A named staging file of this writer's own, created new and held before anything goes into it,
// and readable by its writer alone: the target's readers may be fewer than a new file's.
int CreateNamed(int dir_fd, std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = StagingName();
    const int fd = Retrying([&] {
      return ::openat(dir_fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    });
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    // Between the creation and the lock a sweep may have taken the file for a leftover; the
    // sweep removes it and this writer draws another name. Where nothing can be locked, no
    // sweep removes anything either.
    const OpenFileLock lock = LockOpenFile(fd);
    if (lock == OpenFileLock::kFailed ||
        (lock == OpenFileLock::kTaken && NamesFile(dir_fd, name, fd)))
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Whether an unnamed file failed only because the kernel or the file system has none.
bool NoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

// Whether the file system refuses a file a second name, or a rename that keeps what has the
// name, as such (some network shares and FUSE file systems).
bool NoSecondNames(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}
bool NoKeepingRename(int error) {
  return error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

// A staging file goes only while this process holds it, so its writer is surely gone, and only
// while its name still leads to the file held.
void RemoveIfLeft(int dir_fd, const std::string& name) {
  const int fd = Retrying([&] {
    return ::openat(dir_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  });
  if (fd < 0) return;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      LockOpenFile(fd) == OpenFileLock::kTaken && NamesFile(dir_fd, name, fd))
    ::unlinkat(dir_fd, name.c_str(), 0);
  ::close(fd);
}

}  // namespace

FileReplace::FileReplace(const std::string& target, Staging staging)
    : target_(target), destination_(LinkTarget(target)), directory_(DirectoryOf(destination_)) {
  // A target that cannot be written is refused, as writing it in place would be.
  struct stat info;
  if (::stat(destination_.c_str(), &info) == 0) {
    const int fd =
        Retrying([&] { return ::open(destination_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) Fail("kan inte öppna filen");
    ::close(fd);
  }
  dir_fd_ =
      Retrying([&] { return ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (staging == Staging::kUnnamed && dir_fd_ >= 0) {
    fd_ = Retrying([&] { return ::openat(dir_fd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666); });
    if (fd_ < 0 && !NoUnnamedFiles(errno)) {
      Discard();
      Fail("kan inte skapa filen");
    }
    // Held from the start, so the name it is given at the end is never taken for a leftover.
    if (fd_ >= 0) static_cast<void>(LockOpenFile(fd_));
  }
  if (fd_ < 0 && dir_fd_ >= 0) {
    fd_ = CreateNamed(dir_fd_, staging_name_);
    named_ = fd_ >= 0;
  }
  if (fd_ < 0) {
    Discard();
    Fail("kan inte skapa filen");
  }
}

FileReplace::~FileReplace() { Discard(); }

void FileReplace::Discard() noexcept {
  if (named_) ::unlinkat(dir_fd_, staging_name_.c_str(), 0);
  named_ = false;
  if (fd_ >= 0) ::close(fd_);
  if (dir_fd_ >= 0) ::close(dir_fd_);
  fd_ = dir_fd_ = -1;
}

void FileReplace::Append(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) Fail("filen är inte öppen");
  flushed_ = false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(size_));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail("kan inte skriva filen");
    done += static_cast<std::size_t>(n);
    size_ += n;
  }
}

void FileReplace::Flush() {
  if (fd_ < 0) Fail("filen är inte öppen");
  // A file replaced keeps its owner and group where this user may give them (a project in a
  // shared folder stays its group's). Its permissions, which a change of owner would clear in
  // part, follow as it takes the target's place.
  struct stat before;
  if (::stat(destination_.c_str(), &before) == 0 && S_ISREG(before.st_mode) &&
      (before.st_uid != ::geteuid() || before.st_gid != ::getegid()) &&
      ::fchown(fd_, before.st_uid, before.st_gid) != 0)
    static_cast<void>(::fchown(fd_, static_cast<uid_t>(-1), before.st_gid));
  if (Retrying([&] { return ::fsync(fd_); }) != 0) Fail("kan inte skriva filen");
  flushed_ = true;
}

void FileReplace::TakeMode(bool replacing) {
  struct stat target;
  const bool there =
      replacing && ::stat(destination_.c_str(), &target) == 0 && S_ISREG(target.st_mode);
  // A named staging file was made for its writer alone, an unnamed one with a new file's bits.
  if (!there && !named_) return;
  if (::fchmod(fd_, there ? target.st_mode & 07777 : NewFileMode()) != 0)
    Fail("kan inte skriva filen");
}

void FileReplace::Commit() {
  if (fd_ < 0) Fail("filen är inte öppen");
  if (!flushed_) Flush();
  TakeMode(true);
  LockCarry carry(destination_, fd_);
  if (!named_) {
    // Only a complete file gets a name.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts && !named_; ++attempt) {
      staging_name_ = StagingName();
      if (::linkat(AT_FDCWD, self.c_str(), dir_fd_, staging_name_.c_str(), AT_SYMLINK_FOLLOW) == 0)
        named_ = true;
      else if (errno != EEXIST) break;
    }
    if (!named_) Fail("kan inte skriva filen");
  }
  if (::renameat(dir_fd_, staging_name_.c_str(), dir_fd_, NameOf(destination_).c_str()) != 0)
    Fail("kan inte byta namn på filen");
  named_ = false;
  carry.Commit();
  // The rename itself reaches the disk with the directory. The file is in place already, so a
  // directory that cannot be flushed (some file systems refuse) does not undo the change.
  Retrying([&] { return ::fsync(dir_fd_); });
  Discard();
}

std::unique_ptr<FileLock> FileReplace::CommitNew() {
  if (fd_ < 0) Fail("filen är inte öppen");
  if (!flushed_) Flush();
  // Held before it has the name, so whoever finds the name finds it held.
  std::unique_ptr<FileLock> lock = FileLock::OfOpenFile(fd_, target_);
  if (!lock) Fail("kan inte låsa filen");
  TakeMode(false);
  if (!PlaceNew()) {
    Discard();
    return nullptr;
  }
  Retrying([&] { return ::fsync(dir_fd_); });
  Discard();
  return lock;
}

bool FileReplace::PlaceNew() {
  const std::string name = NameOf(destination_);
  if (!named_) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), dir_fd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno == EEXIST) return false;
    Fail("kan inte skriva filen");
  }
  // A second name, which a name taken refuses; the staging name then goes. A kill in between
  // leaves the staging name beside the complete file, for the sweep.
  if (::linkat(dir_fd_, staging_name_.c_str(), dir_fd_, name.c_str(), 0) == 0) {
    ::unlinkat(dir_fd_, staging_name_.c_str(), 0);
    named_ = false;
    return true;
  }
  if (errno == EEXIST) return false;
  if (!NoSecondNames(errno)) Fail("kan inte skriva filen");
  if (::renameat2(dir_fd_, staging_name_.c_str(), dir_fd_, name.c_str(), RENAME_NOREPLACE) == 0) {
    named_ = false;
    return true;
  }
  if (errno == EEXIST) return false;
  if (!NoKeepingRename(errno)) Fail("kan inte byta namn på filen");
  return ClaimAndPlace(name);
}

bool FileReplace::ClaimAndPlace(const std::string& name) {
  const int claim = Retrying([&] {
    return ::openat(dir_fd_, name.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  });
  if (claim < 0 && errno == EEXIST) return false;
  if (claim < 0) Fail("kan inte skapa filen");
  // An empty file held by no one is taken for what a killed program left, so another program
  // may take the claim over before it is held here; then the name is that program's.
  if (LockOpenFile(claim) != OpenFileLock::kTaken || !NamesFile(dir_fd_, name, claim)) {
    ::close(claim);
    return false;
  }
  if (::renameat(dir_fd_, staging_name_.c_str(), dir_fd_, name.c_str()) != 0) {
    ::unlinkat(dir_fd_, name.c_str(), 0);  // the claim, still held here
    ::close(claim);
    Fail("kan inte byta namn på filen");
  }
  named_ = false;
  ::close(claim);
  return true;
}

void FileReplace::RemoveLeftover(const std::string& target) {
  const std::string directory = DirectoryOf(LinkTarget(target));
  const int dir_fd =
      Retrying([&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (dir_fd < 0) return;
  std::error_code ec;
  for (fs::directory_iterator entry(directory, ec), end; !ec && entry != end; entry.increment(ec)) {
    const std::string name = entry->path().filename().string();
    if (IsStagingName(name)) RemoveIfLeft(dir_fd, name);
  }
  ::close(dir_fd);
}

void FileReplace::Fail(const char* what) const { throw IoError(what, target_); }

}  // namespace plat
