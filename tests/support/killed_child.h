// A child process that repeats some work until it is killed with SIGKILL, at a moment the test
// chooses: a program killed while it writes, as a user's power cut or `kill -9` leaves it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

// Runs `work` once in a child and kills it after `delay`, whether it is still at work or
// done by then. False when the child failed on its own.
inline bool KillWhileRunning(const std::function<void()>& work, std::chrono::microseconds delay) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    try {
      work();
    } catch (...) {
      ::_exit(2);
    }
    // Done: waits to be killed like a child still at work, so both end alike.
    for (;;) ::pause();
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs `work` over and over in a child; once the first run is done, waits `delay` and kills
// the child. Returns when the child is gone. A child that fails stops with a code of its own, which
// the caller sees as false.
inline bool KillWhileRepeating(const std::function<void(int round)>& work,
                               std::chrono::microseconds delay) {
  int ready[2];
  if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::close(ready[0]);
    try {
      for (int round = 0;; ++round) {
        work(round);
        if (round == 0) {
          const char byte = 1;
          if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
        }
      }
    } catch (...) {
      ::_exit(2);
    }
  }
  ::close(ready[1]);
  char byte = 0;
  // Ends when the child has done one run, or when it ended before that (end of file).
  const bool started = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  if (started) std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
