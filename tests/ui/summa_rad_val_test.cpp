// Picking rows of the summary: a room's size and remark in the input view, the double click
// that opens a room on the "Indata" page, and the search that puts a room at the top.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "summa_projekt.h"
#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

using namespace summa_projekt;
using namespace summa_grid;

namespace {

constexpr int kResultat = 1;

// Room 3, on row 6 in both views, has a remark and a size; its surfaces fill rows 6 to 8 of
// the input view.
struct Rader : Summa {
  Rader()
      : Summa({Allmant(), rums_fil::EnkeltRum("1 Hall"), rums_fil::EnkeltRum("2 Sovrum"),
               rums_fil::Rum3()}) {}
};

TEST(SummaRadVal, SelectingARoomsFirstRowShowsItsSize) {
  Rader o;
  o.Visa(0);
  plat::StringGrid& g = o.f().StringGrid2;
  ASSERT_TRUE(g.UserSelectCell(kRumsnamn, 7));
  ASSERT_TRUE(g.UserSelectCell(kRumsnamn, 6));
  EXPECT_EQ(o.f().Memo1.Line(1), "Rummets mått 4x3x2,5 m");
  ASSERT_TRUE(g.UserSelectCell(kRumsnamn, 7));
  EXPECT_EQ(o.f().Memo1.Line(1), "");
  EXPECT_EQ(o.f().Memo1.Line(0), "Infiltration på 0,5 omsättningar");

  // The result view's lines are its own.
  o.f().VisaResultatRadioGroup.UserSelect(kResultat);
  const std::string rad1 = o.f().Memo1.Line(1);
  ASSERT_TRUE(g.UserSelectCell(kRumsnamn, 2));
  EXPECT_EQ(o.f().Memo1.Line(1), rad1);
}

TEST(SummaRadVal, ClickingInfoShowsTheRoomsRemark) {
  Rader o;
  o.Visa(0);
  plat::StringGrid& g = o.f().StringGrid2;
  ASSERT_TRUE(g.UserSelectCell(kInfo, 6));
  g.UserClick();
  EXPECT_EQ(o.f().Edit1.Text(), "Utsikt mot sjön, Östra gården");
  ASSERT_TRUE(g.UserSelectCell(kRumsnamn, 6));
  g.UserClick();
  EXPECT_EQ(o.f().Edit1.Text(), "");

  ASSERT_TRUE(g.UserSelectCell(kInfo, 6));
  g.UserClick();
  o.f().VisaResultatRadioGroup.UserSelect(kResultat);
  ASSERT_TRUE(g.UserSelectCell(kRumsnamn, 2));
  g.UserClick();
  EXPECT_EQ(o.f().Edit1.Text(), "Utsikt mot sjön, Östra gården");
}

TEST(SummaRadVal, DoubleClickOpensTheRoomOnTheIndataPage) {
  for (const int vy : {0, kResultat}) {
    SCOPED_TRACE(vy);
    Rader o;
    o.Visa(vy);
    TForm1& f = o.f();
    ASSERT_EQ(o.Cell(kNr, 6), "3");
    ASSERT_TRUE(f.StringGrid2.UserSelectCell(kRumsnamn, 6));
    f.StringGrid2.UserDblClick();
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
    EXPECT_EQ(f.Nummer.Text(), "3");
    EXPECT_EQ(f.Rumsnamn.Text(), "3 Kök åäö");
    EXPECT_EQ(f.Transmission.Text(), "341");
    EXPECT_TRUE(o.backend().messages.empty());
  }
}

TEST(SummaRadVal, DoubleClickOnARowWithoutRoomNumberDoesNothing) {
  Rader o;
  o.Visa(0);
  TForm1& f = o.f();
  ASSERT_TRUE(f.StringGrid2.UserSelectCell(kHuvudyta, 7));
  ASSERT_EQ(o.Cell(kDelyta, 7), "Fönster");
  f.StringGrid2.UserDblClick();
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet4);
}

// The names to drag onto the surfaces must be the building parts of the general page as they
// are now: a list left from before a part was renamed would copy one part's data under another
// part's name.
TEST(SummaRadVal, AfterADoubleClickTheBuildingPartListIsTheGeneralPagesOwn) {
  Rader o;
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kIndata));
  ASSERT_EQ(f.StringGrid4.Cell(0, 0), "Yttervägg");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kAllmanna));
  ASSERT_TRUE(f.StringGrid3.UserSelectCell(byggdel_grid::kNamn, byggdel_grid::kForstaRad));
  f.StringGrid3.UserEditText("Innervägg");
  ASSERT_TRUE(f.StringGrid3.UserSelectCell(byggdel_grid::kNamn, byggdel_grid::kForstaRad + 1));
  o.Visa(0);
  ASSERT_TRUE(f.StringGrid2.UserSelectCell(kRumsnamn, 2));
  f.StringGrid2.UserDblClick();
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
  EXPECT_EQ(f.StringGrid4.Cell(0, 0), "Innervägg");
  EXPECT_EQ(f.StringGrid4.Cell(0, 1), "Fönster");
  EXPECT_EQ(f.StringGrid4.RowCount(), 2);
}

// The search dialog as the user fills it.
struct Sok : Summa {
  Sok()
      : Summa({Allmant(), Rum("Hall", "100"), Rum("Lab", "100"), Rum("K\xF6k", "100"),
               Rum("Lab", "100"), Rum("Bad", "100")}) {
    Visa(kResultat);
  }
  void Visning(std::function<void(TStrakDlg&)> fyll,
               plat::ModalResult svar = plat::ModalResult::Ok) {
    backend().modalScripts.push_back([fyll, svar](plat::Form& form) {
      fyll(static_cast<TStrakDlg&>(form));
      return svar;
    });
  }
};

TEST(SummaSok, TheRoomFoundBecomesTheTopRow) {
  Sok o;
  plat::StringGrid& g = o.f().StringGrid2;
  o.Visning([](TStrakDlg& d) { d.StrackNr.UserSetText("3"); });
  o.f().SoekResultatSpeedButton.UserClick();
  EXPECT_EQ(o.p->program->Windows().StrakDlg->Caption(), "Sök rum");
  EXPECT_EQ(g.TopRow(), 6);
  EXPECT_EQ(o.Cell(kRumsnamn, 6), "Kök");

  o.Visning([](TStrakDlg&) {}, plat::ModalResult::Cancel);
  o.f().SoekResultatSpeedButton.UserClick();
  EXPECT_EQ(g.TopRow(), 6);
}

// Of two rooms of one name, the one the user picked comes to the top, not the first of that
// name.
TEST(SummaSok, OfTwoRoomsOfOneNameThePickedOneComesToTheTop) {
  Sok o;
  o.Visning([](TStrakDlg& d) { d.RumsNamn.UserSetText("Lab"); });
  o.Visning([](TStrakDlg& d) {
    ASSERT_EQ(d.StrackNr.Items(), (std::vector<std::string>{"2", "4"}));
    d.StrackNr.UserSetText("4");
  });
  o.f().SoekResultatSpeedButton.UserClick();
  EXPECT_TRUE(o.backend().messages.empty());
  EXPECT_EQ(o.f().StringGrid2.TopRow(), 8);
  EXPECT_EQ(o.Cell(kNr, 8), "4");
}

}  // namespace
