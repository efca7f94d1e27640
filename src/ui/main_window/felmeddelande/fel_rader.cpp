/*
 * Turns a list of errors into the error file's records and into rows of the error grid. Callers
 * run Tom before LaggTill, so the rows start right below the heading.
 */
#include "ui/main_window/felmeddelande/fel_rader.h"

#include <limits>

#include "platform/numbers.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/fel_grid.h"

namespace fel_rader {

std::vector<project::FelPost> Poster(const std::vector<Fel>& fel) {
  std::vector<project::FelPost> poster;
  poster.reserve(fel.size());
  for (const Fel& f : fel) {
    // A number outside 16 bits is skipped here, but LaggTill still lists it.
    if (f.nr < std::numeric_limits<std::int16_t>::min() ||
        f.nr > std::numeric_limits<std::int16_t>::max())
      continue;
    project::FelPost& post = poster.emplace_back();
    post.SetNr(static_cast<std::int16_t>(f.nr));
    post.SetRumsnamn(f.rumsnamn);
    post.SetFelmeddelande(f.meddelande);
  }
  return poster;
}

void LaggTill(plat::StringGrid& grid, const std::vector<Fel>& fel) {
  using namespace fel_grid;
  // The last row is the empty one that the first error fills. With 2 rows and 3 errors, the count
  // becomes 6, rows 1 to 3 are filled, and rows 4 and 5 stay empty.
  const int forsta = grid.RowCount() - 1;
  // Grown once: a project of thousands of failing rooms would otherwise grow it row by row.
  grid.SetRowCount(forsta + static_cast<int>(fel.size()) + 1);
  int row = forsta;
  for (const Fel& f : fel) {
    grid.SetCell(kNr, row, plat::IntToStr(f.nr));
    grid.SetCell(kRumsnamn, row, f.rumsnamn);
    grid.SetCell(kFelmeddelande, row, f.meddelande);
    ++row;
  }
}

void Tom(plat::StringGrid& grid) {
  // Emptied first, so the row that is kept holds no text from the last list.
  falt::TomFran(grid, fel_grid::kForstaRad);
  grid.SetRowCount(fel_grid::kTomRader);
}

}  // namespace fel_rader
