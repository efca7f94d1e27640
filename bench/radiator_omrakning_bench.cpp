// The re-rating of every radiator after a change of the system temperatures, over a project of
// the largest size; beside the floor of reading the whole file once (infiltration_bench.cpp).
#include <benchmark/benchmark.h>

#include "oppet_stort_projekt.h"
#include "pass_matt.h"
#include "platform/application.h"
#include "platform/scripted_backend.h"
#include "project/indata_post.h"
#include "stort_projekt.h"
#include "ui/main_window/main_window.h"
#include "ui/program_windows.h"

namespace {

// As leaving the general page after a change runs it. Each run moves between 55/45 and 70/55,
// so every run re-rates every radiator.
void SystemTempOmrakning(benchmark::State& state) {
  bench::OppetStortProjekt oppet;
  TForm1& form = oppet.form;
  plat::ScriptedBackend& backend = oppet.backend;
  form.Nummer.SetText("1");
  bool varm = false;
  for (auto _ : state) {
    varm = !varm;
    form.TilloppTempSpinEdit.SetValue(varm ? 70 : 55);
    form.ReturTempSpinEdit.SetValue(varm ? 55 : 45);
    form.EffektKorrigering();
  }
  // Left rated for 55/45 as it was built, for the passes that follow.
  if (varm) {
    form.TilloppTempSpinEdit.SetValue(55);
    form.ReturTempSpinEdit.SetValue(45);
    form.EffektKorrigering();
  }
  bench::PassUtanMeddelande(state, backend);
}

}  // namespace

BENCHMARK(SystemTempOmrakning)->Unit(benchmark::kMillisecond);
