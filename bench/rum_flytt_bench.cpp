// Adding a room after room 1 and deleting room 1 in a project of the largest size: each moves
// every later room one place, which should cost about one read and one write of them, to be
// set beside the floor of reading the whole file once (LasaHelaFilen). Each undoes the other
// outside the timing, so the project stays as it was built.
#include <benchmark/benchmark.h>

#include "pass_matt.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "stort_projekt.h"

namespace {

void NyttRumEfterRum1(benchmark::State& state) {
  const project::ProjektFil fil(bench::StortProjekt());
  for (auto _ : state) {
    fil.OppnaPlatsEfter(1, project::IndataPost());
    state.PauseTiming();
    fil.TaBortRum(2);
    state.ResumeTiming();
  }
  bench::HelaFilen(state);
}

void RaderaRum1(benchmark::State& state) {
  const project::ProjektFil fil(bench::StortProjekt());
  const project::IndataPost rum1 = fil.LasRum(1);
  for (auto _ : state) {
    fil.TaBortRum(1);
    state.PauseTiming();
    fil.OppnaPlatsEfter(0, rum1);
    state.ResumeTiming();
  }
  bench::HelaFilen(state);
}

}  // namespace

BENCHMARK(NyttRumEfterRum1)->Unit(benchmark::kMillisecond);
BENCHMARK(RaderaRum1)->Unit(benchmark::kMillisecond);
