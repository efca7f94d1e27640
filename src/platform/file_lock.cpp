#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/errors.h"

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

int OpenForLock(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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

std::unique_ptr<FileLock> FileLock::Take(const std::string& path) {
  // The name may be given to a new file between the open and the lock (a replace by the
  // program that held the lock): then the lock is on a file the name no longer reaches.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = OpenForLock(path);
    if (fd < 0) throw IoError("kan inte öppna filen", path);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      throw IoError("kan inte öppna filen", path);
    }
    const OpenFileLock lock = LockOpenFile(fd);
    if (lock != OpenFileLock::kTaken) {
      ::close(fd);
      if (lock == OpenFileLock::kFailed) throw IoError("kan inte låsa filen", path);
      return nullptr;
    }
    if (FdIsFile(fd, path)) {
      std::unique_ptr<FileLock> taken(new FileLock(fd));
      Locks().push_back(taken.get());
      return taken;
    }
    ::close(fd);
  }
  return nullptr;
}

std::unique_ptr<FileLock> FileLock::OfOpenFile(int fd, const std::string& path) {
  const OpenFileLock lock = LockOpenFile(fd);
  if (lock == OpenFileLock::kHeld) return nullptr;
  // A descriptor of the lock's own, so the lock outlives the caller's.
  const int own = lock == OpenFileLock::kTaken ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
  if (own < 0) throw IoError("kan inte låsa filen", path);
  std::unique_ptr<FileLock> taken(new FileLock(own));
  Locks().push_back(taken.get());
  return taken;
}

bool FileLock::IsHeld(const std::string& path) {
  const int fd = OpenForLock(path);
  if (fd < 0) return false;
  const bool held = LockOpenFile(fd) == OpenFileLock::kHeld;
  ::close(fd);
  return held;
}

FileLock::FileLock(int fd) : fd_(fd) {}

FileLock::~FileLock() {
  std::vector<FileLock*>& locks = Locks();
  locks.erase(std::remove(locks.begin(), locks.end(), this), locks.end());
  ::close(fd_);
}

bool FileLock::Holds(const std::string& path) const { return FdIsFile(fd_, path); }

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
