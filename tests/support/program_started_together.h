// A program in a process of its own for races between programs: it gets ready, waits until the
// test closes both ends of a shared `start` pipe, so that every such program goes at once, and
// tells the test what came of it, one character at a time. It stays, with whatever it holds,
// until the test lets it go by destroying it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <stdexcept>

class ProgramStartedTogether {
 public:
  // What the child's `run` uses to meet the test.
  class Gate {
   public:
    void Tell(char said) const {
      if (::write(told_, &said, 1) != 1) ::_exit(2);
    }
    // Returns once the test has closed both ends of `start`.
    void AwaitStart() const {
      char ignored;
      if (::read(start_, &ignored, 1) != 0) ::_exit(2);
    }
    // Returns once the test lets the program go, or dies.
    void AwaitEnd() const {
      char ignored;
      static_cast<void>(::read(end_, &ignored, 1));
    }

   private:
    friend class ProgramStartedTogether;
    Gate(int start, int told, int end) : start_(start), told_(told), end_(end) {}
    int start_;
    int told_;
    int end_;
  };

  // `run` is the program; it calls AwaitEnd() while it holds what the test looks at. A program
  // that fails tells nothing more.
  ProgramStartedTogether(const int (&start)[2], const std::function<void(const Gate&)>& run) {
    int told[2];
    int end[2];
    if (::pipe(told) != 0 || ::pipe(end) != 0) throw std::runtime_error("pipe failed");
    child_ = ::fork();
    if (child_ < 0) throw std::runtime_error("fork failed");
    if (child_ == 0) {
      ::close(told[0]);
      ::close(end[1]);
      ::close(start[1]);
      try {
        run(Gate(start[0], told[1], end[0]));
      } catch (const std::exception&) {
        ::_exit(3);
      }
      ::_exit(0);
    }
    ::close(told[1]);
    ::close(end[0]);
    told_ = told[0];
    end_ = end[1];
  }
  ~ProgramStartedTogether() {
    ::close(told_);
    ::close(end_);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
  }
  ProgramStartedTogether(const ProgramStartedTogether&) = delete;
  ProgramStartedTogether& operator=(const ProgramStartedTogether&) = delete;

  // The next character the program told; 0 when it told nothing more.
  char Told() const {
    char said = 0;
    return ::read(told_, &said, 1) == 1 ? said : 0;
  }

 private:
  pid_t child_ = 0;
  int told_ = -1;
  int end_ = -1;
};
