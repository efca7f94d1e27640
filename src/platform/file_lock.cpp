#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/link_target.h"

namespace plat {

namespace {

// Every lock this process holds, so that a replace can find the ones on the file it replaces.
std::vector<FileLock*>& Locks() {
  static std::vector<FileLock*> locks;
  return locks;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool FdIsFile(int fd, const std::string& path) {
  struct stat of_fd;
  struct stat of_path;
  return ::fstat(fd, &of_fd) == 0 && ::stat(path.c_str(), &of_path) == 0 &&
         SameFile(of_fd, of_path);
}

int OpenForLock(const std::string& path, int flags = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

OpenFileLock LockOpenFile(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return OpenFileLock::kTaken;
  return errno == EWOULDBLOCK ? OpenFileLock::kHeld : OpenFileLock::kFailed;
}

std::unique_ptr<FileLock> FileLock::Take(const std::string& path) { return TakeWith(path, false); }

std::unique_ptr<FileLock> FileLock::TakeOrCreate(const std::string& path) {
  return TakeWith(path, true);
}

std::unique_ptr<FileLock> FileLock::TakeWith(const std::string& path, bool create) {
  const char* failure = create ? "kan inte skapa filen" : "kan inte öppna filen";
  // Made by name where a link points, so that this call knows whether it made the file.
  const std::string where = create ? LinkTarget(path) : path;
  // The name may be given to a new file between the open and the lock (a replace by the
  // program that held the lock): then the lock is on a file the name no longer reaches.
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = OpenForLock(where, create ? O_CREAT | O_EXCL : 0);
    const bool made = create && fd >= 0;
    if (fd < 0 && create && errno == EEXIST) {
      fd = OpenForLock(where);
      if (fd < 0 && errno == ENOENT) continue;  // gone again since
    }
    if (fd < 0) throw IoError(failure, path);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      throw IoError(failure, path);
    }
    const OpenFileLock lock = LockOpenFile(fd);
    if (lock != OpenFileLock::kTaken) {
      // A file made here that no one can lock is no use to anyone; one that another program
      // locked first is that program's now.
      if (made && lock == OpenFileLock::kFailed && FdIsFile(fd, where)) ::unlink(where.c_str());
      ::close(fd);
      if (lock == OpenFileLock::kFailed) throw IoError("kan inte låsa filen", path);
      return nullptr;
    }
    if (FdIsFile(fd, path)) {
      std::unique_ptr<FileLock> taken(new FileLock(fd, made ? where : std::string()));
      Locks().push_back(taken.get());
      return taken;
    }
    ::close(fd);
  }
  return nullptr;
}

bool FileLock::IsHeld(const std::string& path) {
  const int fd = OpenForLock(path);
  if (fd < 0) return false;
  const bool held = LockOpenFile(fd) == OpenFileLock::kHeld;
  ::close(fd);
  return held;
}

FileLock::FileLock(int fd, std::string created) : fd_(fd), created_(std::move(created)) {}

FileLock::~FileLock() {
  std::vector<FileLock*>& locks = Locks();
  locks.erase(std::remove(locks.begin(), locks.end(), this), locks.end());
  ::close(fd_);
}

bool FileLock::Holds(const std::string& path) const { return FdIsFile(fd_, path); }

void FileLock::UndoCreate() noexcept {
  if (created_.empty()) return;
  struct stat info;
  if (::fstat(fd_, &info) == 0 && info.st_size == 0 && FdIsFile(fd_, created_))
    ::unlink(created_.c_str());
  created_.clear();
}

LockCarry::LockCarry(const std::string& target, int replacement_fd) {
  for (FileLock* lock : Locks()) {
    if (!FdIsFile(lock->fd_, target)) continue;
    // A descriptor of the lock's own, so the lock outlives the writer's.
    const int fd = ::fcntl(replacement_fd, F_DUPFD_CLOEXEC, 0);
    if (fd >= 0) carried_.push_back({lock, fd});
    if (fd < 0 || LockOpenFile(fd) != OpenFileLock::kTaken) {
      Release();
      throw IoError("kan inte låsa filen", target);
    }
  }
}

LockCarry::~LockCarry() {
  if (!committed_) Release();
}

void LockCarry::Release() {
  for (const Carried& c : carried_) ::close(c.new_fd);
  carried_.clear();
}

void LockCarry::Commit() {
  for (const Carried& c : carried_) {
    ::close(c.lock->fd_);
    c.lock->fd_ = c.new_fd;
  }
  committed_ = true;
}

}  // namespace plat
