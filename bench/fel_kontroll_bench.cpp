// The radiator check and the error search over a project of the largest size, beside the floor
// of reading the whole file once (LasaHelaFilen). Every room of the project meets its need and
// has transmission data, so each run rebuilds an empty error file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "oppet_stort_projekt.h"
#include "pass_matt.h"
#include "platform/application.h"
#include "platform/scripted_backend.h"
#include "stort_projekt.h"
#include "ui/main_window/felmeddelande/fel_rader.h"
#include "ui/main_window/main_window.h"
#include "ui/program_windows.h"

namespace {

// The error search's button is enabled once a project is open.
struct OppetStortProjekt : bench::OppetStortProjekt {
  OppetStortProjekt() { form.SoekFelSpeedButton.SetEnabled(true); }
};

// One read of every room; the general changes run it after their pass.
void RadiatorEffektKontroll(benchmark::State& state) {
  OppetStortProjekt p;
  for (auto _ : state) {
    std::vector<fel_rader::Fel> fel;
    benchmark::DoNotOptimize(p.form.RadiatorEffektKontroll(fel));
  }
  bench::PassUtanMeddelande(state, p.backend);
}

// "Sök &Fel": both checks, each reading every room once, and the notice that none failed.
void SoekFel(benchmark::State& state) {
  OppetStortProjekt p;
  for (auto _ : state) {
    p.form.SoekFelSpeedButton.UserClick();
  }
  for (const plat::ShownMessage& m : p.backend.messages) {
    if (m.text != "Inga fel funna") {
      state.SkipWithError(m.text.c_str());
      break;
    }
  }
  bench::HelaFilen(state);
}

}  // namespace

BENCHMARK(RadiatorEffektKontroll)->Unit(benchmark::kMillisecond);
BENCHMARK(SoekFel)->Unit(benchmark::kMillisecond);
