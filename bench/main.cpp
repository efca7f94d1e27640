// The benchmark program; started with "--ensam <task> [argument]" it runs one task alone
// instead (egen_process.h).
#include <benchmark/benchmark.h>

#include <string_view>

#include "app/heap_tuning.h"
#include "egen_process.h"

int main(int argc, char** argv) {
  app::KeepFreedMemory();  // as the program does at start-up
  if (argc >= 3 && std::string_view(argv[1]) == bench::kEnsam)
    return bench::KorEnsam(argv[2], argc >= 4 ? argv[3] : "");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
