#include "ui/main_window/sammanstallning/summa_rader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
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
    grid.SetRowsFrom(summa_grid::kForstaRad, rader.Rader(true));
    throw;
  }
  grid.SetRowsFrom(summa_grid::kForstaRad, rader.Rader(true));
}

SummaRader::SummaRader(int kolumner)
    : kolumner_(kolumner),
      rad_(summa_grid::kForstaRad - 1),
      forstaOppna_(summa_grid::kForstaRad),
      packade_(kolumner),
      fyllda_(1),
      oppna_(static_cast<std::size_t>(std::max(kolumner, 0))),
      radensTexter_(static_cast<std::size_t>(std::max(kolumner, 0))) {
  if (kolumner < 1 || kolumner > 64) throw std::invalid_argument("summary columns");
}

void SummaRader::NastaRad() {
  ++rad_;
  if (fyllda_.size() >= static_cast<std::size_t>(kPackadeIGang + kOppnaRader)) Packa(kOppnaRader);
  fyllda_.push_back(0);
  // A cell counts once its row marks it written, so the cells need no clearing.
  const std::size_t celler = fyllda_.size() * static_cast<std::size_t>(kolumner_);
  if (oppna_.size() < celler) oppna_.resize(celler);
}

void SummaRader::SkrivRad(std::span<const std::string_view> celler) {
  if (celler.size() != static_cast<std::size_t>(kolumner_))
    throw std::invalid_argument("summary row");
  // Nothing open written yet: the row is packed at once, after the empty rows before it, with
  // no stop in the open rows. A later write to it is still taken, in place.
  if (rad_ >= forstaOppna_ &&
      std::all_of(fyllda_.begin(), fyllda_.end(), [](std::uint64_t f) { return f == 0; })) {
    if (rad_ > forstaOppna_) packade_.Resize(rad_ - summa_grid::kForstaRad);
    packade_.AddRow(celler);
    forstaOppna_ = rad_ + 1;
    fyllda_.assign(1, 0);
    return;
  }
  for (std::size_t c = 0; c < celler.size(); ++c) Skriv(static_cast<int>(c), rad_, celler[c]);
}

void SummaRader::SkrivUtanforOppna(int kolumn, int rad, std::string_view text) {
  if (kolumn < 0 || kolumn >= kolumner_) throw std::out_of_range("summary column");
  if (rad < summa_grid::kForstaRad || rad >= forstaOppna_) throw std::out_of_range("summary row");
  packade_.SetCell(kolumn, rad - summa_grid::kForstaRad, text);
}

void SummaRader::Packa(int kvar) {
  const auto kolumner = static_cast<std::size_t>(kolumner_);
  const std::size_t klara = fyllda_.size() - static_cast<std::size_t>(kvar);
  const char* const text = text_.data.get();
  for (std::size_t r = 0; r < klara; ++r) {
    std::size_t n = 0;
    for (std::uint64_t bits = fyllda_[r]; bits != 0; bits &= bits - 1) {
      const Cell& cell = oppna_[r * kolumner + static_cast<std::size_t>(std::countr_zero(bits))];
      radensTexter_[n++] = {text + cell.at, cell.size};
    }
    packade_.AddRow(fyllda_[r], std::span<const std::string_view>(radensTexter_.data(), n));
  }
  // The rows left open move to the front, their texts into a buffer of their own.
  kvarText_.storlek = 0;
  if (kvarText_.kapacitet < text_.kapacitet) kvarText_.Vaxa(text_.kapacitet);
  for (std::size_t r = klara; r < fyllda_.size(); ++r) {
    for (std::uint64_t bits = fyllda_[r]; bits != 0; bits &= bits - 1) {
      const auto c = static_cast<std::size_t>(std::countr_zero(bits));
      const Cell cell = oppna_[r * kolumner + c];
      oppna_[(r - klara) * kolumner + c] = {kvarText_.storlek, cell.size};
      kvarText_.LaggTill({text + cell.at, cell.size});
    }
  }
  fyllda_.erase(fyllda_.begin(), fyllda_.begin() + static_cast<std::ptrdiff_t>(klara));
  forstaOppna_ += static_cast<int>(klara);
  std::swap(text_, kvarText_);
}

void SummaRader::Texter::Vaxa(std::size_t mer) {
  const std::size_t ny = std::max({kapacitet * 2, storlek + mer, std::size_t{4096}});
  auto storre = std::make_unique_for_overwrite<char[]>(ny);
  if (storlek > 0) std::memcpy(storre.get(), data.get(), storlek);
  data = std::move(storre);
  kapacitet = ny;
}

plat::GridRows SummaRader::Rader(bool medRadenUnder) {
  Packa(0);
  if (!medRadenUnder) packade_.Resize(rad_ + 1 - summa_grid::kForstaRad);
  rad_ = summa_grid::kForstaRad - 1;
  forstaOppna_ = summa_grid::kForstaRad;
  fyllda_.assign(1, 0);
  text_.storlek = 0;
  return std::exchange(packade_, plat::GridRows(kolumner_));
}
