// Work timed alone in a fresh process of this program: its figure then does not depend on what
// the benchmarks before it left in the heap, the caches of the toolkit or the page tables.
// A task is a function registered under a name; the benchmark program started with
// "--ensam <name> [argument]" runs that task only and prints the seconds it measured.
#pragma once

#include <string>

namespace bench {

inline constexpr const char* kEnsam = "--ensam";

// A task gets its argument (empty when none) and returns the seconds of the work it timed.
using Uppgift = double (*)(const std::string& argument);

// For a static initializer of the file that holds the task.
bool RegistreraUppgift(const char* namn, Uppgift uppgift);

// The child's side: runs the task and prints its seconds; the process's exit code.
int KorEnsam(const std::string& namn, const std::string& argument);

struct ProcessTid {
  double uppgift = 0;  // the seconds the task measured
  double process = 0;  // the wall seconds of the whole process, from its start to its end
  bool ok = false;     // the process ran the task and ended with 0
};

// The parent's side: starts this program on the task, waits for its end and reads the seconds
// it printed.
ProcessTid KorIEgenProcess(const std::string& namn, const std::string& argument);
// Starts another program without arguments and waits for its end.
ProcessTid KorProgram(const std::string& program);

}  // namespace bench
