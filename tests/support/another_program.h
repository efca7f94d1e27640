// Another program on the same files, played by a child process: flock locks are per open file,
// so a child's lock conflicts with the test's own as a second program's would.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/file_lock.h"

// Whether another program can take the lock on `path` now.
inline bool AnotherProgramCanLock(const std::string& path) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) ::_exit(plat::FileLock::Take(path) ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A program that does `start`, says whether it succeeded, and then stays as it is until it is
// killed: `Kill()`, or the destructor, ends it with SIGKILL as a power cut would.
class ProgramHeldUntilKilled {
 public:
  explicit ProgramHeldUntilKilled(const std::function<bool()>& start) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
    child_ = ::fork();
    if (child_ < 0) throw std::runtime_error("fork failed");
    if (child_ == 0) {
      ::close(ready[0]);
      const char ok = start() ? 1 : 0;
      if (::write(ready[1], &ok, 1) != 1) ::_exit(2);
      // A test that died first ends the wait too.
      ::sleep(60);
      ::_exit(0);
    }
    ::close(ready[1]);
    char ok = 0;
    started_ = ::read(ready[0], &ok, 1) == 1 && ok == 1;
    ::close(ready[0]);
  }
  ~ProgramHeldUntilKilled() { Kill(); }
  ProgramHeldUntilKilled(const ProgramHeldUntilKilled&) = delete;
  ProgramHeldUntilKilled& operator=(const ProgramHeldUntilKilled&) = delete;

  bool Started() const { return started_; }
  void Kill() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    child_ = 0;
  }

 private:
  pid_t child_ = 0;
  bool started_ = false;
};
