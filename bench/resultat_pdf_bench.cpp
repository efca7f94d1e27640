// The results report of a project of 1000 rooms printed into a PDF file through Qt's printer,
// each time in a fresh process, beside reading the project file once, which the report does
// twice (the radiator sums before the job, then the rooms).
#include <benchmark/benchmark.h>

#include <QPageSize>
#include <QPrinter>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "egen_process.h"
#include "platform/numbers.h"
#include "platform/qt/qt_printer.h"
#include "project/projekt_fil.h"
#include "qt_ui.h"
#include "reports/skriv_ut_resultat.h"

namespace {

using project::IndataPost;

constexpr int kRum = 1000;

// A temporary directory holding the project, written once; removed when the program ends.
class ResultatProjekt {
 public:
  ResultatProjekt() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kalorvik-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    std::vector<IndataPost> poster(1);
    poster[0].SetVersion("1");
    poster[0].SetAnl1("Kv. Bänken 12");
    for (int n = 1; n <= kRum; ++n) {
      IndataPost rum;
      rum.SetRumsnamn(plat::IntToStr(n) + " Kontor");
      rum.SetTransmission("842");
      rum.SetInfiltrationEffekt("163");
      rum.SetTilluftsEffekt("24");
      rum.SetRumsBredd("3,6");
      rum.SetRumsLangd("5,4");
      rum.SetAntalLikaRum(n % 7 == 0 ? 2 : 1);
      rum.SetInfo(n % 5 == 0 ? "Hörnrum" : "");
      for (int k = 1; k <= 3; ++k) {
        rum.SetRadiatorBeteckning(k, "Purmo C22 600x800");
        rum.SetRadiatorEffekt(k, k == 1 ? "350" : "");
        rum.SetRadiatorMaxEffekt(k, "412");
      }
      poster.push_back(rum);
    }
    project::ProjektFil(Namn()).Skapa(poster);
  }
  ~ResultatProjekt() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string Namn() const { return (dir_ / "kontor").string(); }

 private:
  std::filesystem::path dir_;
};

const ResultatProjekt& Projekt() {
  static const ResultatProjekt projekt;
  return projekt;
}

void Bytes(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * (kRum + 1) *
                          static_cast<std::int64_t>(IndataPost::kSize));
}

void LasaResultatProjektet(benchmark::State& state) {
  const project::ProjektFil fil(Projekt().Namn());
  for (auto _ : state) benchmark::DoNotOptimize(fil.LasAlla<IndataPost>());
  Bytes(state);
}

// The report run as the user runs it: once, in a program that printed nothing before.
double ResultatEnGang(const std::string& projekt) {
  bench::QtUi();
  const std::filesystem::path pdf = std::filesystem::path(projekt).parent_path() / "resultat.pdf";
  QPrinter qprinter(QPrinter::HighResolution);
  qprinter.setOutputFormat(QPrinter::PdfFormat);
  qprinter.setPageSize(QPageSize(QPageSize::A4));
  qprinter.setOutputFileName(QString::fromStdString(pdf.string()));
  plat::qt::QtPrinter printer(qprinter);
  const reports::ResultatFonster fonster{
      1, ',', {"Summa 1000 rum", "Totalt 1 059 kW", ""}, {"1 250 000 kWh", "", ""}};
  const auto start = std::chrono::steady_clock::now();
  reports::SkrivUtResultat(printer, {projekt, 10, 10}, fonster);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const bool kResultatRegistrerad = bench::RegistreraUppgift("ResultatEnGang", ResultatEnGang);

// Each report in a fresh process: a report after others runs on the heap and the font caches
// they left and is faster than the user's.
void ResultatTillPdf(benchmark::State& state) {
  for (auto _ : state) {
    const bench::ProcessTid tid = bench::KorIEgenProcess("ResultatEnGang", Projekt().Namn());
    if (!tid.ok) {
      state.SkipWithError("the report failed");
      break;
    }
    state.SetIterationTime(tid.uppgift);
  }
  Bytes(state);
}

}  // namespace

BENCHMARK(LasaResultatProjektet)->Unit(benchmark::kMillisecond);
BENCHMARK(ResultatTillPdf)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
