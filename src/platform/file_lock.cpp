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

int OpenForLock(const std::string& path, int flags = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

enum class Flock { kTaken, kHeld, kFailed };

// Only a lock held elsewhere counts as held: a file that cannot be locked at all must not pass
// for a file another program holds.
Flock TryFlock(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return Flock::kTaken;
  return errno == EWOULDBLOCK ? Flock::kHeld : Flock::kFailed;
}

}  // namespace

std::unique_ptr<FileLock> FileLock::Take(const std::string& path) {
  return TakeWith(path, 0, "kan inte öppna filen");
}

std::unique_ptr<FileLock> FileLock::TakeOrCreate(const std::string& path) {
  return TakeWith(path, O_CREAT, "kan inte skapa filen");
}

std::unique_ptr<FileLock> FileLock::TakeWith(const std::string& path, int flags,
                                             const char* failure) {
  // The name may be given to a new file between the open and the lock (a replace by the
  // program that held the lock): then the lock is on a file the name no longer reaches.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = OpenForLock(path, flags);
    if (fd < 0) throw IoError(failure, path);
    const Flock flock = TryFlock(fd);
    if (flock != Flock::kTaken) {
      ::close(fd);
      if (flock == Flock::kFailed) throw IoError("kan inte låsa filen", path);
      return nullptr;
    }
    if (FdIsFile(fd, path)) {
      std::unique_ptr<FileLock> lock(new FileLock(fd));
      Locks().push_back(lock.get());
      return lock;
    }
    ::close(fd);
  }
  return nullptr;
}

bool FileLock::IsHeld(const std::string& path) {
  const int fd = OpenForLock(path);
  if (fd < 0) return false;
  const bool held = TryFlock(fd) == Flock::kHeld;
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
    if (fd < 0 || TryFlock(fd) != Flock::kTaken) {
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
