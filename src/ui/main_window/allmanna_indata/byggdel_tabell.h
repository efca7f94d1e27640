// The building-part table of a record 0 as the grid `StringGrid3` shows it, shared by loading
// the open project's general data and fetching another project's parts. The table is
// converted whole before the grid changes, so a record that fails to convert leaves the grid
// as it was.
#pragma once

#include <array>
#include <string>

#include "project/indata_post.h"
#include "ui/main_window/grids/byggdel_grid.h"

class TForm1;

namespace byggdel_tabell {

using Rad = std::array<std::string, byggdel_grid::kKolumner>;

struct Tabell {
  // Slot k's row at index k - 1; an unnamed slot's row stays empty.
  std::array<Rad, project::IndataPost::kYtor> rader;
  int radAntal = byggdel_grid::kTomRader;
};

Tabell Tolka(const project::IndataPost& post, const TForm1& form);
// Replaces every data row of the grid by the table's.
void Visa(TForm1& form, const Tabell& tabell);

}  // namespace byggdel_tabell
