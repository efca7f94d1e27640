/*
 * Stages writes to the surface grid and finds a main surface's rows. Set records texts in a map
 * keyed by column and row, Cell reads a staged text before the grid's, and Skriv writes them all
 * and empties the map. A caller can therefore work out every value before any of them reaches the
 * grid.
 */
#include "ui/main_window/indata/yt_rader.h"

namespace ytor {

using namespace yt_grid;

std::string Utkast::Cell(int col, int row) const {
  const auto it = staged_.find({col, row});
  return it != staged_.end() ? it->second : grid_.Cell(col, row);
}

void Utkast::Set(int col, int row, const std::string& text) { staged_[{col, row}] = text; }

void Utkast::Skriv() {
  for (const auto& [cell, text] : staged_) grid_.SetCell(cell.first, cell.second, text);
  staged_.clear();
}

int HuvudytaOvan(const Utkast& grid, int row) {
  for (int r = row - 1; r >= kForstaRad; --r)
    if (!grid.Cell(kHuvudyta, r).empty()) return r;
  return -1;
}

std::vector<int> DelytorUnder(const Utkast& grid, int row) {
  std::vector<int> rows;
  for (int r = row + 1; !grid.Cell(kDelyta, r).empty(); ++r) rows.push_back(r);
  return rows;
}

std::string OmbaseradU(const std::string& delU, plat::Extended fran, plat::Extended till,
                       char separator) {
  // Example: a stored 0,2 under a main surface of 1,0 (its own value is 1,2), moved under 0,8: 0,2
  // + 1,0 − 0,8 = 0,4, so its own value stays 1,2.
  return plat::FloatToStr(plat::Checked(plat::StrToFloat(delU, separator) + fran - till),
                          separator);
}

}  // namespace ytor
