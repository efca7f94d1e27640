// The infiltration pass over every room of a project of the largest size, against the floor
// of reading the whole file once.
#include <benchmark/benchmark.h>

#include "platform/application.h"
#include "platform/record_file.h"
#include "platform/scripted_backend.h"
#include "project/indata_post.h"
#include "project/record_io.h"
#include "stort_projekt.h"
#include "ui/main_window/main_window.h"
#include "ui/program_windows.h"

namespace {

void LasaHelaFilen(benchmark::State& state) {
  const std::string fil = bench::StortProjekt() + ".kdi";
  for (auto _ : state) {
    plat::RecordFile projekt(fil, project::IndataPost::kSize);
    projekt.OpenReadOnly();
    const std::int64_t poster = projekt.Size();
    for (std::int64_t n = 0; n < poster; ++n) {
      benchmark::DoNotOptimize(project::ReadPost<project::IndataPost>(projekt, n));
    }
  }
  state.SetBytesProcessed(state.iterations() * (bench::kAntalRum + 1) *
                          static_cast<std::int64_t>(project::IndataPost::kSize));
}

// The window's pass, as the answer Yes to the method question runs it.
void InfiltrationTypChange(benchmark::State& state) {
  plat::ScriptedBackend backend;
  plat::Application app(backend);
  ProgramWindows windows;
  TForm1 form(app, windows);
  form.Projekt.ProjektFilNamn = bench::StortProjekt();
  form.Projekt.FilOppen = true;
  form.InfiltrationRadioGroup.SetItemIndex(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    form.InfiltrationTypChange();
  }
  if (!backend.messages.empty()) state.SkipWithError(backend.messages.front().text.c_str());
  state.SetBytesProcessed(state.iterations() * (bench::kAntalRum + 1) *
                          static_cast<std::int64_t>(project::IndataPost::kSize));
}

}  // namespace

BENCHMARK(LasaHelaFilen)->Unit(benchmark::kMillisecond);
BENCHMARK(InfiltrationTypChange)->ArgName("metod")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
