// The summary page's two views over a project of the largest size, beside the floor of
// reading the whole file once in blocks (LasaHelaFilen).
#include <benchmark/benchmark.h>

#include "oppet_stort_projekt.h"
#include "pass_matt.h"
#include "platform/application.h"
#include "platform/scripted_backend.h"
#include "stort_projekt.h"
#include "ui/main_window/main_window.h"
#include "ui/program_windows.h"

namespace {

// Each view as the radio group builds it: every room read, converted and put into the grid.
void Sammanstallning(benchmark::State& state) {
  bench::OppetStortProjekt oppet;
  TForm1& form = oppet.form;
  plat::ScriptedBackend& backend = oppet.backend;
  form.InfiltrationRadioGroup.SetItemIndex(1);
  form.TotalYta.SetText("0");
  const bool resultat = state.range(0) == 1;
  const int felRader = form.StringGrid6.RowCount();
  const auto bygg = [&] {
    if (resultat) form.VisaResultat();
    else form.VisaIndata();
  };
  // The first build takes the grid's memory from the system (some 190 MB for the input view);
  // the builds timed are those the user repeats, turning between the views and pages.
  bygg();
  for (auto _ : state) bygg();
  if (form.StringGrid6.RowCount() != felRader) state.SkipWithError("rooms listed as faulty");
  bench::PassUtanMeddelande(state, backend);
}

}  // namespace

BENCHMARK(Sammanstallning)->ArgName("vy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
