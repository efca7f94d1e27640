// The calls of file_calls.h taken over from the system library for the whole test program:
// each is counted and then made as the system call itself, so a test that arms nothing sees
// the calls behave as always.
#include "file_calls.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

// The change count at which the process kills itself; zero leaves the calls unarmed, and only the
// child of KilledBeforeChange sets it, so the test process itself is never killed.
int killBefore = 0;  // armed in a child only
// Counts the changes made in the armed child; it only advances while killBefore is above zero,
// because Change tests that first.
int changes = 0;
// Decides from a file's size whether its flush fails; empty means every flush goes through.
// FailingFlush sets and clears it.
std::function<bool(std::int64_t)> failingFlush;

// Runs before each counted call makes its system call, so a kill at count n leaves the effects of
// changes 1 to n-1 only. With n = 3, two changes are made and the third call ends the process
// before its own. SIGKILL cannot be caught, so no handler, destructor or buffer flush runs after
// it.
void Change() {
  if (killBefore > 0 && ++changes == killBefore) ::kill(::getpid(), SIGKILL);
}

int Result(long result) { return static_cast<int>(result); }

// Makes the open through the raw system call, so it never reaches the open defined below again.
// The mode argument is read only when the flags say the caller passed one.
int OpenAt(int dir, const char* path, int flags, std::va_list rest) {
  // O_TMPFILE holds O_DIRECTORY, not O_CREAT: an unnamed file changes nothing until linked.
  const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
  const mode_t mode = creates ? static_cast<mode_t>(va_arg(rest, unsigned)) : 0;
  // Only creating or emptying counts as a change; a plain open or an unnamed O_TMPFILE file does
  // not.
  if ((flags & (O_CREAT | O_TRUNC)) != 0) Change();
  return Result(::syscall(SYS_openat, dir, path, flags, mode));
}

}  // namespace

extern "C" {

// Defined with C linkage in the test program, so the program's calls reach this in place of the
// system library's.
int open(const char* path, int flags, ...) {
  std::va_list rest;
  va_start(rest, flags);
  const int fd = OpenAt(AT_FDCWD, path, flags, rest);
  va_end(rest);
  return fd;
}

int openat(int dir, const char* path, int flags, ...) {
  std::va_list rest;
  va_start(rest, flags);
  const int fd = OpenAt(dir, path, flags, rest);
  va_end(rest);
  return fd;
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
  Change();
  return ::syscall(SYS_pwrite64, fd, bytes, size, offset);
}

// The count comes before the failure test, so a kill can also land just before a flush that would
// fail. Only regular files are judged by size; a flush of a directory always goes through. A
// refused flush flushes nothing and leaves errno at EIO.
int fsync(int fd) {
  Change();
  struct stat info;
  if (failingFlush && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      failingFlush(info.st_size)) {
    errno = EIO;
    return -1;
  }
  return Result(::syscall(SYS_fsync, fd));
}

int ftruncate(int fd, off_t length) __THROW {
  Change();
  return Result(::syscall(SYS_ftruncate, fd, length));
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) __THROW {
  Change();
  return Result(::syscall(SYS_linkat, fromDir, from, toDir, to, flags));
}

int renameat(int fromDir, const char* from, int toDir, const char* to) __THROW {
  Change();
  // renameat2 with no flags renames as renameat does.
  return Result(::syscall(SYS_renameat2, fromDir, from, toDir, to, 0));
}

int rename(const char* from, const char* to) __THROW {
  Change();
  return Result(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int unlinkat(int dir, const char* path, int flags) __THROW {
  Change();
  return Result(::syscall(SYS_unlinkat, dir, path, flags));
}

int unlink(const char* path) __THROW {
  Change();
  return Result(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

}  // extern "C"

namespace file_calls {

// The child runs `work` unarmed by any earlier count, and ends with _exit so no exit handler or
// static destructor saves anything. An exception gives exit status 2, which the parent turns into
// an error.
bool KilledBeforeChange(int n, const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    changes = 0;
    killBefore = n;
    try {
      work();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int status = 0;
  // Waits again when a signal interrupts the wait.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Only SIGKILL counts as the planned kill; any other signal or a nonzero exit is reported as the
  // child's own failure.
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
  throw std::runtime_error("the child failed on its own");
}

// The predicate is kept in one shared variable: a second instance replaces it, and either
// destructor clears it.
FailingFlush::FailingFlush(std::function<bool(std::int64_t size)> fails) {
  failingFlush = std::move(fails);
}

FailingFlush::~FailingFlush() { failingFlush = nullptr; }

}  // namespace file_calls
