#include "ui/main_window/sammanstallning/summa_rader.h"

#include <utility>

#include "ui/main_window/grids/summa_grid.h"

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
      rader_(1, std::vector<std::string>(static_cast<std::size_t>(kolumner))) {}

void SummaRader::NastaRad() {
  ++rad_;
  rader_.emplace_back(static_cast<std::size_t>(kolumner_));
}

void SummaRader::Skriv(int kolumn, int rad, std::string text) {
  rader_.at(static_cast<std::size_t>(rad - summa_grid::kForstaRad))
      .at(static_cast<std::size_t>(kolumn)) = std::move(text);
}

void SummaRader::Visa(plat::StringGrid& grid) {
  grid.SetRowsFrom(summa_grid::kForstaRad, std::move(rader_));
  rader_.clear();
}
