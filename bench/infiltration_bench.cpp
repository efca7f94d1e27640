// The infiltration pass over every room of a project of the largest size, against the floor
// of reading the whole file once in large blocks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <vector>

#include "oppet_stort_projekt.h"
#include "pass_matt.h"
#include "platform/application.h"
#include "platform/record_file.h"
#include "platform/scripted_backend.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "stort_projekt.h"
#include "ui/main_window/main_window.h"
#include "ui/program_windows.h"

namespace {

void LasaHelaFilen(benchmark::State& state) {
  const std::string fil = bench::StortProjekt() + ".kdi";
  constexpr std::int64_t kBlock = project::ProjektFil::kBlockPoster;
  constexpr std::size_t kSize = project::IndataPost::kSize;
  std::vector<std::uint8_t> block(kBlock * kSize);
  for (auto _ : state) {
    plat::RecordFile projekt(fil, kSize);
    projekt.OpenReadOnly();
    const std::int64_t poster = projekt.Size();
    for (std::int64_t forsta = 0; forsta < poster; forsta += kBlock) {
      const auto antal = static_cast<std::size_t>(std::min(kBlock, poster - forsta));
      projekt.ReadRecords(std::span(block).first(antal * kSize));
      benchmark::DoNotOptimize(block.data());
    }
  }
  bench::HelaFilen(state);
}

// The window's pass, as the answer Yes to the method question runs it.
void InfiltrationTypChange(benchmark::State& state) {
  bench::OppetStortProjekt oppet;
  TForm1& form = oppet.form;
  plat::ScriptedBackend& backend = oppet.backend;
  form.InfiltrationRadioGroup.SetItemIndex(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    form.InfiltrationTypChange();
  }
  bench::PassUtanMeddelande(state, backend);
}

}  // namespace

BENCHMARK(LasaHelaFilen)->Unit(benchmark::kMillisecond);
BENCHMARK(InfiltrationTypChange)->ArgName("metod")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
