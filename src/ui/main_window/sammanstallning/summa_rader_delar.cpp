// A summary view over many rooms built in parts on threads side by side: converting a large
// project's rooms into texts is nearly all of a view's time, and each room's rows depend on
// that room alone.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/grid_rows.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/main_window/sammanstallning/summa_rader.h"

namespace {

// Small enough that a thread slowed by other work holds up the view by little, large enough
// that a part pays many times over for handing it out.
constexpr std::int64_t kDelRum = 512;
constexpr int kFlestTradar = 8;

// At least two threads, also on one processor, so that every machine builds a large view the
// same way.
int Tradar(int delar) {
  const int tradar =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, kFlestTradar);
  return std::min(tradar, delar);
}

}  // namespace

void SummaRader::Bygg(
    plat::StringGrid& grid, int kolumner, std::int64_t forsta, std::int64_t slut,
    const std::function<void(SummaRader&, std::int64_t forsta, std::int64_t slut)>& del) {
  const std::int64_t rum = std::max<std::int64_t>(slut - forsta, 0);
  const auto delar = static_cast<int>(std::max<std::int64_t>((rum + kDelRum - 1) / kDelRum, 1));
  std::vector<plat::GridRows> rader(static_cast<std::size_t>(delar));
  std::vector<std::exception_ptr> fel(static_cast<std::size_t>(delar));
  std::vector<SummaRader> byggare;
  for (int t = 0; t < Tradar(delar); ++t) byggare.push_back(SummaRader(kolumner));
  std::atomic<int> nasta{0};
  // The first part that failed: the parts after it are not wanted.
  std::atomic<int> forstaFel{delar};
  const auto misslyckad = [&](int d) {
    for (int f = forstaFel; d < f && !forstaFel.compare_exchange_weak(f, d);) {
    }
  };
  const auto bygg = [&](SummaRader& r) {
    for (int d = nasta++; d < delar && d < forstaFel; d = nasta++) {
      const auto i = static_cast<std::size_t>(d);
      const std::int64_t fran = forsta + kDelRum * d;
      try {
        del(r, fran, std::min(fran + kDelRum, slut));
      } catch (...) {
        fel[i] = std::current_exception();
        misslyckad(d);
      }
      try {
        rader[i] = r.Rader(d + 1 == delar || fel[i]);
      } catch (...) {
        // Rows that could not be handed over: the view ends before them.
        fel[i] = std::current_exception();
        misslyckad(d);
        return;
      }
    }
  };
  {
    std::vector<std::jthread> tradar;
    tradar.reserve(byggare.size());
    for (std::size_t t = 1; t < byggare.size(); ++t) {
      try {
        tradar.emplace_back(bygg, std::ref(byggare[t]));
      } catch (const std::system_error&) {
        // No more threads to be had: the ones there are share the parts.
        break;
      }
    }
    bygg(byggare[0]);
  }
  plat::GridRows vy(kolumner);
  int alla = summa_grid::kForstaRad;  // the headings are put before the rows in the grid
  for (const plat::GridRows& delensRader : rader) alla += delensRader.RowCount();
  vy.Reserve(alla);
  for (std::size_t i = 0; i < rader.size(); ++i) {
    vy.Append(std::move(rader[i]));
    if (fel[i]) {
      grid.SetRowsFrom(summa_grid::kForstaRad, std::move(vy));
      std::rethrow_exception(fel[i]);
    }
  }
  grid.SetRowsFrom(summa_grid::kForstaRad, std::move(vy));
}
