// The general changes over a project of the largest size, as "Ändra och Beräkna" makes them: a
// rename, a new U-value and a new outdoor temperature written into record 0 and every room,
// then the radiators re-rated and checked; beside the floor of reading the whole file once
// (infiltration_bench.cpp).
#include <benchmark/benchmark.h>

#include <string>

#include "oppet_stort_projekt.h"
#include "pass_matt.h"
#include "platform/application.h"
#include "platform/scripted_backend.h"
#include "stort_projekt.h"
#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/main_window.h"
#include "ui/program_windows.h"

namespace {

// The page's rows for the large project's building parts: name, U-value and outside
// temperature as they stand, and the changes typed. `tillbaka` undoes the other set.
void Fyll(TForm1& form, bool tillbaka) {
  using namespace andring_grid;
  plat::StringGrid& grid = form.StringGrid9;
  const char* const delar[][3] = {{"Yttervägg", "0,25", "-14"}, {"Fönster", "0,5", "-14"},
                                  {"Dörr", "0,5", "-14"},       {"Innervägg", "0,25", "20"},
                                  {"Golv", "0,25", "20"},       {"Tak", "0,25", "20"},
                                  {"Bjälklag", "0,25", "20"}};
  grid.SetRowCount(kForstaRad + static_cast<int>(std::size(delar)));
  for (int i = 0; i < static_cast<int>(std::size(delar)); ++i) {
    const int row = kForstaRad + i;
    grid.SetCell(kBefNamn, row, delar[i][0]);
    grid.SetCell(kBefUVarde, row, delar[i][1]);
    grid.SetCell(kBefTempInne, row, "20");
    grid.SetCell(kBefTempUte, row, delar[i][2]);
    grid.SetCell(kBefPaslag, row, "0");
  }
  const int vagg = kForstaRad;
  const int innervagg = kForstaRad + 3;
  grid.SetCell(kBefNamn, innervagg, tillbaka ? "Mellanvägg" : "Innervägg");
  grid.SetCell(kNyNamn, innervagg, tillbaka ? "Innervägg" : "Mellanvägg");
  grid.SetCell(kBefUVarde, vagg, tillbaka ? "0,3" : "0,25");
  grid.SetCell(kNyUVarde, vagg, tillbaka ? "0,25" : "0,3");
  grid.SetCell(kBefTempUte, vagg, tillbaka ? "-16" : "-14");
  grid.SetCell(kNyTempUte, vagg, tillbaka ? "-14" : "-16");
  form.NyUteTemp.SetText(tillbaka ? "-14" : "-16");
}

void GenerellaAndringar(benchmark::State& state) {
  bench::OppetStortProjekt oppet;
  TForm1& form = oppet.form;
  plat::ScriptedBackend& backend = oppet.backend;
  form.Nummer.SetText("1");
  form.HamtaAllmIndata();
  const auto andra = [&](bool tillbaka) {
    Fyll(form, tillbaka);
    backend.answers.push_back(plat::Answer::Yes);
  };
  bool tillbaka = false;
  for (auto _ : state) {
    state.PauseTiming();
    andra(tillbaka);
    state.ResumeTiming();
    form.CalkSpeedButton.UserClick();
    tillbaka = !tillbaka;
  }
  // Left with the names, U-values and temperatures it was built with, for the passes after.
  if (tillbaka) {
    andra(true);
    form.CalkSpeedButton.UserClick();
  }
  // Every change is confirmed by the question; an error message means it was not made.
  if (backend.answers.size() != 0) state.SkipWithError("the question was not asked");
  for (const plat::ShownMessage& m : backend.messages)
    if (m.icon == plat::MsgIcon::Error) state.SkipWithError(m.text.c_str());
  bench::HelaFilen(state);
}

}  // namespace

BENCHMARK(GenerellaAndringar)->Unit(benchmark::kMillisecond);
