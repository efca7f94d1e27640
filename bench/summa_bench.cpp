// The summary page's two views over a project of the largest size, beside the floor of
// reading the whole file once in blocks (LasaHelaFilen): the builds the user repeats, turning
// between the views and pages, and the first build after the project was opened, timed alone
// in a fresh process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "egen_process.h"
#include "oppet_stort_projekt.h"
#include "pass_matt.h"
#include "platform/application.h"
#include "platform/scripted_backend.h"
#include "stort_projekt.h"
#include "ui/main_window/main_window.h"
#include "ui/program_windows.h"

namespace {

// The large project opened with the settings of both benchmarks, no view chosen yet.
struct SummaSida {
  explicit SummaSida(bool resultat, const std::string& projekt = bench::StortProjekt())
      : oppet(projekt), resultat(resultat) {
    oppet.form.InfiltrationRadioGroup.SetItemIndex(1);
    oppet.form.TotalYta.SetText("0");
  }
  // The user's click on the view: columns, headings and the build.
  void Valj() { oppet.form.VisaResultatRadioGroup.SetItemIndex(resultat ? 1 : 0); }
  // The build again, as turning between the pages repeats it.
  void Bygg() {
    if (resultat) oppet.form.VisaResultat();
    else oppet.form.VisaIndata();
  }
  bench::OppetStortProjekt oppet;
  bool resultat;
};

// Each view as the radio group builds it: every room read, converted and put into the grid.
void Sammanstallning(benchmark::State& state) {
  SummaSida sida(state.range(0) == 1);
  const int felRader = sida.oppet.form.StringGrid6.RowCount();
  // The first build takes the grid's memory from the system; ForstaSammanstallning times it.
  sida.Valj();
  for (auto _ : state) sida.Bygg();
  if (sida.oppet.form.StringGrid6.RowCount() != felRader)
    state.SkipWithError("rooms listed as faulty");
  bench::PassUtanMeddelande(state, sida.oppet.backend);
}

template <bool kResultat>
double ForstaBygget(const std::string& projekt) {
  SummaSida sida(kResultat, projekt);
  const auto start = std::chrono::steady_clock::now();
  sida.Valj();
  const auto slut = std::chrono::steady_clock::now();
  if (!sida.oppet.backend.messages.empty()) std::_Exit(1);
  return std::chrono::duration<double>(slut - start).count();
}

const bool kRegistrerade = bench::RegistreraUppgift("ForstaIndataBygget", ForstaBygget<false>) &&
                           bench::RegistreraUppgift("ForstaResultatBygget", ForstaBygget<true>);

// The user's first look at the page after opening the project: one build in a process whose
// heap never held a view.
void ForstaSammanstallning(benchmark::State& state) {
  const char* uppgift = state.range(0) == 1 ? "ForstaResultatBygget" : "ForstaIndataBygget";
  for (auto _ : state) {
    const bench::ProcessTid tid = bench::KorIEgenProcess(uppgift, bench::StortProjekt());
    if (!tid.ok) {
      state.SkipWithError("the build failed");
      break;
    }
    state.SetIterationTime(tid.uppgift);
  }
  bench::HelaFilen(state);
}

}  // namespace

BENCHMARK(Sammanstallning)->ArgName("vy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ForstaSammanstallning)
    ->ArgName("vy")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
