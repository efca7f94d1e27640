/*
 * Keeps a table of named tasks and runs one of them, timed, in a new process of this same program.
 * Each task file fills the table from a static initializer through RegistreraUppgift. The parent's
 * KorIEgenProcess starts the child with "--ensam <name> <argument>" and reads the child's standard
 * output through a pipe. The child's KorEnsam prints the task's seconds on that output. The parent
 * then parses those seconds into ProcessTid beside the wall time of the whole process.
 */
#include "egen_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

extern char** environ;

namespace bench {

namespace {

// The function-local static is built on first use, so a registering initializer in another file
// never meets an unconstructed map.
std::map<std::string, Uppgift>& Uppgifter() {
  static std::map<std::string, Uppgift> uppgifter;
  return uppgifter;
}

// Runs `argv`, its output read through a pipe and its diagnostics dropped (the offscreen
// platform reports every window it cannot raise).
ProcessTid Kor(const std::vector<std::string>& argv) {
  ProcessTid tid;
  int ror[2];
  // Without a pipe nothing is started; the default ProcessTid has ok false.
  if (::pipe(ror) != 0) return tid;
  posix_spawn_file_actions_t atgarder;
  posix_spawn_file_actions_init(&atgarder);
  // In the child the write end becomes standard output, and both original descriptors are closed.
  posix_spawn_file_actions_adddup2(&atgarder, ror[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&atgarder, ror[0]);
  posix_spawn_file_actions_addclose(&atgarder, ror[1]);
  posix_spawn_file_actions_addopen(&atgarder, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // Timing starts before the spawn, so `process` includes starting and ending the child.
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int fel = ::posix_spawn(&pid, args[0], &atgarder, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&atgarder);
  ::close(ror[1]);
  // The parent's write end was closed just above, so the read loop ends when the child exits.
  if (fel != 0) {
    ::close(ror[0]);
    return tid;
  }
  std::string utdata;
  char buf[256];
  // All output is read before waiting, so a child that fills the pipe is not left blocked.
  for (ssize_t n; (n = ::read(ror[0], buf, sizeof buf)) > 0;)
    utdata.append(buf, static_cast<std::size_t>(n));
  ::close(ror[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  tid.process = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  tid.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // For example "0.123456789\n" gives 0.123456789; with no output, uppgift stays 0.
  if (!utdata.empty()) tid.uppgift = std::strtod(utdata.c_str(), nullptr);
  return tid;
}

}  // namespace

bool RegistreraUppgift(const char* namn, Uppgift uppgift) {
  Uppgifter()[namn] = uppgift;
  return true;
}

int KorEnsam(const std::string& namn, const std::string& argument) {
  const auto uppgift = Uppgifter().find(namn);
  // An unknown name prints nothing and exits with 2, so the parent sees ok false.
  if (uppgift == Uppgifter().end()) return 2;
  const double sekunder = uppgift->second(argument);
  std::printf("%.9f\n", sekunder);
  std::fflush(stdout);
  // Tearing down what the task built is not part of its figure: the system takes it back.
  std::_Exit(0);
}

ProcessTid KorIEgenProcess(const std::string& namn, const std::string& argument) {
  return Kor({"/proc/self/exe", kEnsam, namn, argument});
}

ProcessTid KorProgram(const std::string& program) { return Kor({program}); }

}  // namespace bench
