// Start-up on the real window system as whole processes: the program's windows created in
// order, the main window shown and drawn once, the process ended; beside a Qt program that
// shows and draws one empty window (BarQtFonster). Both run on the offscreen platform unless
// another one was chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "app/program.h"
#include "egen_process.h"
#include "platform/qt/binding.h"
#include "platform/qt/qt_backend.h"
#include "qt_ui.h"

namespace {

// The user file lives beside the program; here in a directory of the benchmark's own.
class StartUpBackend : public plat::qt::QtBackend {
 public:
  std::string ExecutablePath() const override {
    static const std::string path =
        (std::filesystem::temp_directory_path() / "kalorvik-bench" / "kalorvik").string();
    return path;
  }
};

// What the program's entry does up to the first paint of the main window.
double StartTillRitat(const std::string&) {
  bench::QtUi();
  StartUpBackend backend;
  Program program(backend);
  program.Start({});
  QWidget* window = plat::qt::WidgetOf(program.Form1());
  window->repaint();
  QApplication::processEvents();
  return 0;
}

const bool kRegistrerad = bench::RegistreraUppgift("StartTillRitat", StartTillRitat);

void Process(benchmark::State& state, const std::function<bench::ProcessTid()>& kor) {
  for (auto _ : state) {
    const bench::ProcessTid tid = kor();
    if (!tid.ok) {
      state.SkipWithError("the process failed");
      break;
    }
    state.SetIterationTime(tid.process);
  }
}

void StartTillRitatFonster(benchmark::State& state) {
  std::filesystem::create_directories(std::filesystem::temp_directory_path() / "kalorvik-bench");
  Process(state, [] { return bench::KorIEgenProcess("StartTillRitat", ""); });
}

void BarQtFonster(benchmark::State& state) {
  Process(state, [] { return bench::KorProgram(KALORVIK_BAR_FONSTER); });
}

}  // namespace

BENCHMARK(BarQtFonster)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StartTillRitatFonster)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
