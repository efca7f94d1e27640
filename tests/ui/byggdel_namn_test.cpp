// Names typed into the grids whose cells go into the record's 15-character name fields: the
// cells take no more than the field holds, so the name shown is the name stored and the
// surfaces and the general changes find their building part by it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid_hjalp.h"
#include "oppet_projekt.h"
#include "platform/utf8.h"
#include "rums_fil.h"
#include "sidor.h"
#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/grids/yt_grid.h"

namespace {

const std::string kLangt = "Tak/vindsbjälklag";  // 17 characters
const std::string kLagrat = "Tak/vindsbjälkl";   // what the field holds of it
const std::string kLagratCp1252 = "Tak/vindsbj\xE4lkl";

// Types `text` into the cell one character at a time, as the cell editor passes on each key:
// the first key replaces what the cell held.
void Skriv(plat::StringGrid& grid, int col, int row, const std::string& text) {
  ASSERT_TRUE(grid.UserSelectCell(col, row));
  for (int n = 1; n <= plat::Utf8Length(text); ++n) {
    const std::string tecken = plat::Utf8Left(text, n).substr(plat::Utf8Left(text, n - 1).size());
    grid.UserEditText(n == 1 ? tecken : grid.Cell(col, row) + tecken);
  }
}

class ByggdelNamn : public ::testing::Test {
 protected:
  // Two building parts, and one room with an outer wall of 4 × 2.5 × 0.3 × 34 = 102 W.
  ByggdelNamn()
      : o(std::make_unique<OppetProjekt>(
            std::vector<projekt_fil::Bytes>{rums_fil::Allmant(), rums_fil::RumMedMatt("Hall")})) {}
  TForm1& f() { return o->f(); }
  void Sida(int sida) {
    if (f().PageControl1.ActivePageIndex() == sida) return;
    ASSERT_TRUE(f().PageControl1.UserSelectPage(sida));
  }
  // Drags list row `del` of "Byggdelsval" onto the surface cell.
  void Dra(int del, int col, int row) {
    const auto [lx, ly] = grid_hjalp::Punkt(f().StringGrid4, 0, del);
    f().StringGrid4.UserMouseDown(plat::MouseButton::Left, lx, ly);
    ASSERT_EQ(o->p->program->App().PendingDrag(), &f().StringGrid4);
    const auto [x, y] = grid_hjalp::Punkt(f().StringGrid1, col, row);
    ASSERT_TRUE(f().StringGrid1.UserDragOver(f().StringGrid4, x, y));
    f().StringGrid1.UserDragDrop(f().StringGrid4, x, y);
  }

  std::unique_ptr<OppetProjekt> o;
};

TEST_F(ByggdelNamn, ALongPartNameIsShownAsStoredAndAGeneralChangeFindsIt) {
  Sida(sidor::kAllmanna);
  plat::StringGrid& delar = f().StringGrid3;
  const int rad = byggdel_grid::Rad(3);
  ASSERT_EQ(delar.Cell(byggdel_grid::kNamn, rad), "");
  const std::string varden[] = {kLangt, "0,15", "5", "4", "20", "-14", "0"};
  for (int col = 0; col < byggdel_grid::kKolumner; ++col) Skriv(delar, col, rad, varden[col]);
  EXPECT_EQ(delar.Cell(byggdel_grid::kNamn, rad), kLagrat);

  Sida(sidor::kIndata);
  ASSERT_EQ(f().Rumsnamn.Text(), "Hall");
  EXPECT_EQ(f().StringGrid4.Cell(0, 2), kLagrat);
  // A row for the roof below the wall.
  ASSERT_TRUE(f().StringGrid1.UserSelectCell(yt_grid::kHuvudyta, yt_grid::Rad(1)));
  f().UserFocus(&f().StringGrid1);
  f().InfogaYtorSpeedButton.UserClick();
  Dra(2, yt_grid::kHuvudyta, yt_grid::Rad(2));
  EXPECT_EQ(f().StringGrid1.Cell(yt_grid::kHuvudyta, yt_grid::Rad(2)), kLagrat);

  Sida(sidor::kGenerella);
  plat::StringGrid& andring = f().StringGrid9;
  const int andrad = andring_grid::Rad(rad);
  EXPECT_EQ(andring.Cell(andring_grid::kBefNamn, andrad), kLagrat);
  Skriv(andring, andring_grid::kNyUVarde, andrad, "0,12");
  o->backend().answers.push_back(plat::Answer::Yes);
  o->Kor([this] { f().CalkSpeedButton.UserClick(); });

  const projekt_fil::Bytes fil = o->Fil();
  EXPECT_EQ(projekt_fil::Get(fil, 0, projekt_fil::Huvudyta(3)), kLagratCp1252);
  EXPECT_EQ(projekt_fil::Get(fil, 0, projekt_fil::UVarde(3)), "0,12");
  EXPECT_EQ(projekt_fil::Get(fil, 1, projekt_fil::Huvudyta(2)), kLagratCp1252);
  EXPECT_EQ(projekt_fil::Get(fil, 1, projekt_fil::UVarde(2)), "0,12");
  // 102 W of wall and 5 × 4 × 0.12 × 34 = 81.6 W of roof.
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::kTransmission), "184");
  EXPECT_EQ(andring.Cell(andring_grid::kBefUVarde, andrad), "0,12");
}

// Each name cell stops at the field's 15 characters, "ä" counting as one, whether the name is
// typed a key at a time or pasted whole; a name that fits is taken as it is.
TEST_F(ByggdelNamn, EveryNameCellTakesWhatItsFieldHolds) {
  const struct {
    int sida;
    plat::StringGrid& grid;
    int col;
    int row;
  } celler[] = {
      {sidor::kAllmanna, f().StringGrid3, byggdel_grid::kNamn, byggdel_grid::Rad(3)},
      {sidor::kIndata, f().StringGrid1, yt_grid::kHuvudyta, yt_grid::Rad(1)},
      {sidor::kIndata, f().StringGrid1, yt_grid::kDelyta, yt_grid::Rad(1)},
      {sidor::kGenerella, f().StringGrid9, andring_grid::kNyNamn,
       andring_grid::Rad(byggdel_grid::Rad(1))},
  };
  for (const auto& c : celler) {
    SCOPED_TRACE(c.grid.Name() + " column " + std::to_string(c.col));
    Sida(c.sida);
    Skriv(c.grid, c.col, c.row, kLangt);
    EXPECT_EQ(c.grid.Cell(c.col, c.row), kLagrat);
    c.grid.UserEditText("");
    c.grid.UserEditText(kLangt + " x");
    EXPECT_EQ(c.grid.Cell(c.col, c.row), kLagrat) << "pasted";
    c.grid.UserEditText("");
    c.grid.UserEditText("Yttervägg mot ö");
    EXPECT_EQ(c.grid.Cell(c.col, c.row), "Yttervägg mot ö");
    c.grid.UserEditText("");
  }
}

}  // namespace
