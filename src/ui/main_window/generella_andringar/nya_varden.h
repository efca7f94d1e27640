// The general changes as the page holds them, read once before the pass over every record:
// each building part's present values beside its new ones, every text through DecimalFormat,
// so that texts typed with either separator compare alike ("1.2" matches "1,2").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/infiltration.h"
#include "ui/main_window/grids/byggdel_grid.h"

class TForm1;

namespace generella {

// One data row of the general-changes grid, by building-part column; an empty new value
// changes nothing.
struct ByggdelsAndring {
  std::array<std::string, byggdel_grid::kKolumner> bef;
  std::array<std::string, byggdel_grid::kKolumner> ny;
};

struct NyaVarden {
  std::vector<ByggdelsAndring> byggdelar;
  std::string tempLuft;  // NyTempLuft
  std::string uteTemp;   // NyUteTemp
  std::string oms;       // NyOms
  std::string befTempLuft;
  calc::InfiltrationsMetod metod = calc::InfiltrationsMetod::Ingen;
  // The values in force once the change is made: the new ones where given.
  std::string infiltration;  // air changes, or flow per metre of frame under the frame method
  std::string uteTempIKraft;
};

NyaVarden LasNyaVarden(const TForm1& f);

}  // namespace generella

namespace generella {

// What refuses the change before anything is written: a new value that is no number where a
// number belongs, or one that does not fit its stored field (a number cut to its field would
// be another number). A new name needs no check: its cell takes no more than its field holds.
// The message names the value; nothing when every new value is sound.
std::optional<std::string> FelINyaVarden(const TForm1& f, const NyaVarden& v);

}  // namespace generella
