#include "ui/main_window/sammanstallning/summa_rader.h"

#include <span>
#include <stdexcept>
#include <utility>

#include "ui/main_window/grids/summa_grid.h"

namespace {
// A room takes at most 31 rows (its row, 30 surfaces, the empty row after them); rows this
// far behind the counter are no longer written by the views.
constexpr int kOppnaRader = 64;
// Rows are packed in batches this large, so the texts of the rows left open are moved seldom.
constexpr int kPackadeIGang = 1024;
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
      forstaOppna_(summa_grid::kForstaRad),
      packade_(kolumner),
      oppna_(static_cast<std::size_t>(kolumner)),
      radensTexter_(static_cast<std::size_t>(kolumner)) {}

void SummaRader::NastaRad() {
  ++rad_;
  if (static_cast<int>(oppna_.size()) >= (kPackadeIGang + kOppnaRader) * kolumner_)
    Packa(kOppnaRader);
  oppna_.resize(oppna_.size() + static_cast<std::size_t>(kolumner_));
}

void SummaRader::SkrivUtanforOppna(int kolumn, int rad, std::string_view text) {
  if (kolumn < 0 || kolumn >= kolumner_) throw std::out_of_range("summary column");
  if (rad < summa_grid::kForstaRad || rad >= forstaOppna_) throw std::out_of_range("summary row");
  packade_.SetCell(kolumn, rad - summa_grid::kForstaRad, text);
}

void SummaRader::Packa(int kvar) {
  const auto kolumner = static_cast<std::size_t>(kolumner_);
  const std::size_t klara = oppna_.size() / kolumner - static_cast<std::size_t>(kvar);
  const std::string_view text(text_);
  for (std::size_t r = 0; r < klara; ++r) {
    for (std::size_t c = 0; c < kolumner; ++c) {
      const Cell& cell = oppna_[r * kolumner + c];
      radensTexter_[c] = text.substr(cell.at, cell.size);
    }
    packade_.AddRow(std::span<const std::string_view>(radensTexter_));
  }
  oppna_.erase(oppna_.begin(), oppna_.begin() + static_cast<std::ptrdiff_t>(klara * kolumner));
  forstaOppna_ += static_cast<int>(klara);
  kvarText_.clear();
  for (Cell& cell : oppna_) {
    const std::size_t at = kvarText_.size();
    kvarText_.append(text.substr(cell.at, cell.size));
    cell.at = at;
  }
  std::swap(text_, kvarText_);
}

void SummaRader::Visa(plat::StringGrid& grid) {
  Packa(0);
  grid.SetRowsFrom(summa_grid::kForstaRad, std::move(packade_));
  packade_ = plat::GridRows(kolumner_);
}
