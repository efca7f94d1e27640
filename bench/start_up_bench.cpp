// Start-up on the real window system: the windows created in order, the main window shown
// and drawn once. Runs on the offscreen platform unless another one was chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>

#include "app/program.h"
#include "platform/qt/binding.h"
#include "platform/qt/qt_backend.h"
#include "qt_ui.h"

namespace {

class StartUpBackend : public plat::qt::QtBackend {
 public:
  std::string ExecutablePath() const override {
    static const std::string path =
        (std::filesystem::temp_directory_path() / "kalorvik-bench" / "kalorvik").string();
    return path;
  }
};

void StartTillRitatFonster(benchmark::State& state) {
  bench::QtUi();
  std::filesystem::create_directories(std::filesystem::temp_directory_path() / "kalorvik-bench");
  for (auto _ : state) {
    StartUpBackend backend;
    Program program(backend);
    program.Start({});
    QWidget* window = plat::qt::WidgetOf(program.Form1());
    window->repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window);
  }
}

}  // namespace

BENCHMARK(StartTillRitatFonster)->Unit(benchmark::kMillisecond);
