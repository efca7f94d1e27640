// The surface grid's rows: sub-surfaces and their main surface, and staged writes. A change
// that converts U-values computes every new text first and writes them only when all
// conversions succeeded, so a failing conversion leaves the room as it was.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/numbers.h"
#include "platform/string_grid.h"
#include "ui/main_window/grids/yt_grid.h"

namespace ytor {

class Utkast {
 public:
  explicit Utkast(plat::StringGrid& grid) : grid_(grid) {}

  // The staged text where one was set, else the grid's.
  std::string Cell(int col, int row) const;
  void Set(int col, int row, const std::string& text);
  bool Namngiven(int row) const {
    return !Cell(yt_grid::kHuvudyta, row).empty() || !Cell(yt_grid::kDelyta, row).empty();
  }
  void Skriv();

 private:
  plat::StringGrid& grid_;
  std::map<std::pair<int, int>, std::string> staged_;
};

// The nearest row above `row` holding a main-surface name, or -1.
int HuvudytaOvan(const Utkast& grid, int row);

// The rows directly below `row` that hold a sub-surface name.
std::vector<int> DelytorUnder(const Utkast& grid, int row);

// A sub-surface stores its U-value less its main surface's: moving it from a main surface of
// U-value `fran` to one of `till` keeps its own U-value.
std::string OmbaseradU(const std::string& delU, plat::Extended fran, plat::Extended till,
                       char separator);

}  // namespace ytor
