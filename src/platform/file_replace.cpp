#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/errors.h"
#include "platform/file_lock.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

// Where the content of `target` really goes: through a link to the file it names.
std::string LinkTarget(const std::string& target) {
  std::error_code ec;
  if (!fs::is_symlink(target, ec)) return target;
  const fs::path resolved = fs::weakly_canonical(target, ec);
  return ec ? target : resolved.string();
}

std::string DirectoryOf(const std::string& path) {
  const std::string parent = fs::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

// A name short enough beside any target (a name may fill all 255 bytes the file system allows),
// and the same for the same target, so that the next open of a project can find what a killed
// write left. FNV-1a of the target's name.
std::string StagingName(const std::string& destination) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : NameOf(destination)) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char name[40];
  std::snprintf(name, sizeof name, ".kalorvik-%016llx.tmp", static_cast<unsigned long long>(hash));
  return name;
}

template <class Call>
int Retrying(Call call) {
  int result;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

// A named file of the staging name, created new; a leftover of that name goes first.
int CreateNamed(int dir_fd, const std::string& name) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = Retrying([&] {
      return ::openat(dir_fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (fd >= 0 || errno != EEXIST) return fd;
    if (::unlinkat(dir_fd, name.c_str(), 0) != 0 && errno != ENOENT) return -1;
  }
  return -1;
}

// Whether an unnamed file failed only because the kernel or the file system has none.
bool NoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

}  // namespace

FileReplace::FileReplace(const std::string& target, Staging staging)
    : target_(target),
      destination_(LinkTarget(target)),
      directory_(DirectoryOf(destination_)),
      staging_name_(StagingName(destination_)) {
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
  // A file replaced keeps who may read and write it: its owner and group where this user may
  // give them (a project in a shared folder stays its group's), then its permissions, which a
  // change of owner would clear in part.
  struct stat before;
  if (::stat(destination_.c_str(), &before) == 0 && S_ISREG(before.st_mode)) {
    if ((before.st_uid != ::geteuid() || before.st_gid != ::getegid()) &&
        ::fchown(fd_, before.st_uid, before.st_gid) != 0)
      static_cast<void>(::fchown(fd_, static_cast<uid_t>(-1), before.st_gid));
    if (::fchmod(fd_, before.st_mode & 07777) != 0) Fail("kan inte skriva filen");
  }
  if (Retrying([&] { return ::fsync(fd_); }) != 0) Fail("kan inte skriva filen");
  flushed_ = true;
}

void FileReplace::Commit() {
  if (fd_ < 0) Fail("filen är inte öppen");
  if (!flushed_) Flush();
  if (!named_) {
    // Only a complete file gets a name.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 2 && !named_; ++attempt) {
      if (::linkat(AT_FDCWD, self.c_str(), dir_fd_, staging_name_.c_str(), AT_SYMLINK_FOLLOW) == 0)
        named_ = true;
      else if (errno != EEXIST || ::unlinkat(dir_fd_, staging_name_.c_str(), 0) != 0) break;
    }
    if (!named_) Fail("kan inte skriva filen");
  }
  LockCarry carry(destination_, fd_);
  if (::renameat(dir_fd_, staging_name_.c_str(), dir_fd_, NameOf(destination_).c_str()) != 0)
    Fail("kan inte byta namn på filen");
  named_ = false;
  carry.Commit();
  // The rename itself reaches the disk with the directory. The file is in place already, so a
  // directory that cannot be flushed (some file systems refuse) does not undo the change.
  Retrying([&] { return ::fsync(dir_fd_); });
  Discard();
}

void FileReplace::RemoveLeftover(const std::string& target) {
  const std::string destination = LinkTarget(target);
  const std::string leftover =
      (fs::path(DirectoryOf(destination)) / StagingName(destination)).string();
  if (::unlink(leftover.c_str()) != 0 && errno != ENOENT)
    throw IoError("kan inte radera filen", leftover);
}

void FileReplace::Fail(const char* what) const { throw IoError(what, target_); }

}  // namespace plat
