// Each grid's description, which every handler reads, against the grid the main window builds:
// a column or heading row out of step would shift every cell the handlers touch.
#include <cstddef>
#include <iterator>

#include <gtest/gtest.h>

#include "support/started_program.h"
#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/grids/byggdelsval_grid.h"
#include "ui/main_window/grids/fel_grid.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/main_window/grids/yt_grid.h"

namespace {

TEST(GridBeskrivning, ColumnsAndFirstDataRowMatchTheWindowsGrids) {
  StartedProgram p;
  TForm1& f = p.Form1();
  const struct {
    const plat::StringGrid* grid;
    int kolumner;
    int forstaRad;
  } cases[] = {
      {&f.StringGrid1, yt_grid::kKolumner, yt_grid::kForstaRad},
      {&f.StringGrid3, byggdel_grid::kKolumner, byggdel_grid::kForstaRad},
      {&f.StringGrid4, byggdelsval_grid::kKolumner, byggdelsval_grid::kForstaRad},
      {&f.StringGrid5, radiator_grid::kKolumner, radiator_grid::kForstaRad},
      {&f.StringGrid6, fel_grid::kKolumner, fel_grid::kForstaRad},
      {&f.StringGrid9, andring_grid::kKolumner, andring_grid::kForstaRad},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grid->Name());
    EXPECT_EQ(c.grid->ColCount(), c.kolumner);
    EXPECT_EQ(c.grid->FixedRows(), c.forstaRad);
  }
  EXPECT_EQ(f.StringGrid2.FixedRows(), summa_grid::kForstaRad);
}

TEST(GridBeskrivning, EveryRecordColumnOnceInColumnOrder) {
  const auto iOrdning = [](const auto& tabell) {
    for (std::size_t i = 0; i < std::size(tabell); ++i)
      if (i > 0 && tabell[i].kolumn <= tabell[i - 1].kolumn) return false;
    return true;
  };
  EXPECT_TRUE(iOrdning(yt_grid::kPost));
  EXPECT_EQ(std::ssize(yt_grid::kPost), yt_grid::kKolumner);
  EXPECT_TRUE(iOrdning(byggdel_grid::kPost));
  EXPECT_EQ(std::ssize(byggdel_grid::kPost), byggdel_grid::kKolumner);
  // The exact maximum output is a float in the record and has no text column there.
  EXPECT_TRUE(iOrdning(radiator_grid::kPost));
  EXPECT_EQ(std::ssize(radiator_grid::kPost), radiator_grid::kKolumner - 1);
  for (const grids::PostKolumn& c : radiator_grid::kPost)
    EXPECT_NE(c.kolumn, radiator_grid::kMaxEffektExakt);
}

}  // namespace
