#include "ui/main_window/sammanstallning/summa_rader.h"

#include <span>
#include <stdexcept>
#include <utility>

#include "ui/main_window/grids/summa_grid.h"

namespace {
// A room takes at most 31 rows (its row, 30 surfaces, the empty row after them); rows this
// far behind the counter are no longer written by the views.
constexpr int kOppnaRader = 64;
}  // namespace

void SummaRader::Bygg(plat::StringGrid& grid, int kolumner,
                      const std::function<void(SummaRader&)>& bygg) {
  SummaRader rader(kolumner);
  try {
    bygg(rader);
  } catch (...) {
    rader.Visa(grid);
    throw;
  }
  rader.Visa(grid);
}

SummaRader::SummaRader(int kolumner)
    : kolumner_(kolumner),
      rad_(summa_grid::kForstaRad - 1),
      packade_(kolumner),
      oppna_(static_cast<std::size_t>(kolumner)) {}

void SummaRader::NastaRad() {
  ++rad_;
  if (static_cast<int>(oppna_.size()) >= 2 * kOppnaRader * kolumner_) Packa(kOppnaRader);
  oppna_.resize(oppna_.size() + static_cast<std::size_t>(kolumner_));
}

void SummaRader::Skriv(int kolumn, int rad, std::string text) {
  if (kolumn < 0 || kolumn >= kolumner_) throw std::out_of_range("summary column");
  const int index = rad - summa_grid::kForstaRad - packade_.RowCount();
  if (index >= 0) {
    oppna_.at(static_cast<std::size_t>(index * kolumner_ + kolumn)) = std::move(text);
  } else if (index + packade_.RowCount() >= 0) {
    packade_.SetCell(kolumn, rad - summa_grid::kForstaRad, text);
  } else {
    throw std::out_of_range("summary row");
  }
}

void SummaRader::Packa(int kvar) {
  const auto text = static_cast<std::size_t>(kolumner_);
  const std::size_t klara = oppna_.size() / text - static_cast<std::size_t>(kvar);
  for (std::size_t r = 0; r < klara; ++r)
    packade_.AddRow(std::span<const std::string>(oppna_).subspan(r * text, text));
  oppna_.erase(oppna_.begin(), oppna_.begin() + static_cast<std::ptrdiff_t>(klara * text));
}

void SummaRader::Visa(plat::StringGrid& grid) {
  Packa(0);
  grid.SetRowsFrom(summa_grid::kForstaRad, std::move(packade_));
  packade_ = plat::GridRows(kolumner_);
}
