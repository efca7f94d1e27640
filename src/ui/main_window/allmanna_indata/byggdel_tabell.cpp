/*
 * Turns a room record's building-part slots into a Tabell of display texts, and writes such a
 * table into StringGrid3. Tolka only reads the record and Visa only writes the grid, so a caller
 * converts first and changes the grid only once conversion has finished, as HamtaByggdelarsData
 * does.
 */
#include "ui/main_window/allmanna_indata/byggdel_tabell.h"

#include <algorithm>

#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/main_window.h"

using project::IndataPost;

namespace byggdel_tabell {

Tabell Tolka(const IndataPost& post, const TForm1& form) {
  Tabell t;
  int namngivna = 0;
  int hogsta = 0;
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    // A slot with no main surface is skipped, so its row keeps its empty strings and Visa leaves
    // it out.
    if (post.Huvudyta(k).empty()) continue;
    Rad& rad = t.rader[k - 1];
    for (const grids::PostKolumn& c : byggdel_grid::kPost) {
      const std::string text = (post.*c.get)(k);
      // Each kPost entry reads the slot's text through its member pointer; columns marked decimal
      // are put into the locale's separator.
      rad[c.kolumn] = c.decimal ? form.DecimalFormat(text) : text;
    }
    ++namngivna;
    hogsta = k;
  }
  // One row per named slot and an empty one after them; slots after a gap must still find
  // their row.
  t.radAntal = std::min(byggdel_grid::kRader, std::max(byggdel_grid::kTomRader + namngivna,
                                                       byggdel_grid::Rad(hogsta) + 1));
  return t;
}

void Visa(TForm1& form, const Tabell& tabell) {
  plat::StringGrid& grid = form.StringGrid3;
  // Every data row is cleared while all rows still exist; the count then drops to kTomRader and
  // rises to radAntal.
  falt::TomFran(grid, byggdel_grid::kForstaRad);
  grid.SetRowCount(byggdel_grid::kTomRader);
  grid.SetRowCount(tabell.radAntal);
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    const Rad& rad = tabell.rader[k - 1];
    // Rows of unnamed slots stay as cleared; slot k goes to grid row Rad(k).
    if (rad[byggdel_grid::kNamn].empty()) continue;
    for (int col = 0; col < byggdel_grid::kKolumner; ++col)
      grid.SetCell(col, byggdel_grid::Rad(k), rad[col]);
  }
}

}  // namespace byggdel_tabell
