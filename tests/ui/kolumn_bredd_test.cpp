// Sizing the main window: every grid's columns fitted to its width, the room page's grid groups
// laid out and the tabs sharing the tab row. Widths worked by hand from the grids' outer
// widths (W), one-pixel grid lines, the fixed text metrics of the scripted backend (7 pixels a
// character) and its 17-pixel scroll bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/started_program.h"

namespace {

using Bredder = std::vector<int>;

class KolumnBredd : public ::testing::Test {
 protected:
  TForm1& f() { return p.Form1(); }
  // The window system lays the grid out at outer width `w`.
  void Placera(plat::Control& c, int w, int h = 200) { c.UserPlaced(0, 0, w, h); }
  // The platform raises this whenever the window is being sized.
  void Storleksandra() {
    int minW = 790, minH = 650, maxW = 0, maxH = 0;
    f().OnConstrainedResize(minW, minH, maxW, maxH);
    EXPECT_EQ(minW, 790);
    EXPECT_EQ(minH, 650);
    EXPECT_EQ(maxW, 0);
    EXPECT_EQ(maxH, 0);
  }
  static Bredder Av(const plat::StringGrid& g) {
    Bredder b;
    for (int col = 0; col < g.ColCount(); ++col) b.push_back(g.ColWidth(col));
    return b;
  }

  StartedProgram p;
};

TEST_F(KolumnBredd, EachGridGetsItsSharesAndTheRest) {
  struct Fall {
    plat::StringGrid TForm1::*grid;
    int w;
    bool rullningslist;
    Bredder bredder;
  };
  const Fall fall[] = {
      // 0,10 × 453 = 45; 0,11 × 453 = 50 (49,83); 0,14 × 453 = 63; rest 453-45-200-63-7-3.
      {&TForm1::StringGrid3, 453, false, {135, 50, 45, 63, 50, 50, 50}},
      // The scroll bar takes its 17 pixels from the rest column.
      {&TForm1::StringGrid3, 453, true, {118, 50, 45, 63, 50, 50, 50}},
      // F = 38 + 44 + 4·49 + 66 + 9 + 3 = 356; (549 - 356) / 2 = 96,5 gives 96 and 97.
      {&TForm1::StringGrid1, 549, false, {96, 97, 38, 44, 66, 49, 49, 49, 49}},
      // With the scroll bar F = 373: 176 / 2 = 88 and 88.
      {&TForm1::StringGrid1, 549, true, {88, 88, 38, 44, 66, 49, 49, 49, 49}},
      {&TForm1::StringGrid4, 160, false, {155}},
      // 0,14 × 400 = 56; 0,17 × 400 = 68; rest 400-112-136-10-3; the five data columns hidden.
      {&TForm1::StringGrid5, 400, false, {139, 56, 56, 68, 68, 0, 0, 0, 0, 0}},
      // 0,08 × 700 = 56; 0,18 × 700 = 126; rest 700-56-126-3-3.
      {&TForm1::StringGrid6, 700, false, {56, 126, 512}},
      // Truncated: a = 44 (44,76), b = 59 (59,68), c = 37 (37,3); F = 264+118+148+14+5 = 549;
      // (746 - 549) / 2 = 98,5 gives 98, and 99 to the new names.
      {&TForm1::StringGrid9, 746, false, {98, 99, 44, 44, 37, 37, 59, 59, 44, 44, 37, 37, 44, 44}},
      // 0,20 × 300 = 60; rest 300-60-2-3.
      {&TForm1::StringGrid8, 300, false, {235, 60}},
      // A half goes to the even neighbour: 0,11 × 450 = 49,5 gives 50, 0,10 gives 45,
      // 0,14 gives 63; rest 450-45-200-63-7-3.
      {&TForm1::StringGrid3, 450, false, {132, 50, 45, 63, 50, 50, 50}},
      // Narrower than its lines and margin: the rest column is 0, not negative.
      {&TForm1::StringGrid3, 20, false, {0, 2, 2, 3, 2, 2, 2}},
  };
  for (const Fall& c : fall) {
    plat::StringGrid& g = f().*c.grid;
    Placera(g, c.w);
    g.verticalScrollBarShown = c.rullningslist;
    Storleksandra();
    EXPECT_EQ(Av(g), c.bredder) << g.Name() << " " << c.w << (c.rullningslist ? " list" : "");
  }
}

TEST_F(KolumnBredd, HiddenColumnsStayHiddenAfterTheUserWidenedThem) {
  Placera(f().StringGrid5, 400);
  Storleksandra();
  f().StringGrid5.UserSetColWidth(6, 80);
  f().StringGrid5.UserSetColWidth(9, 40);
  Storleksandra();
  EXPECT_EQ(Av(f().StringGrid5), (Bredder{139, 56, 56, 68, 68, 0, 0, 0, 0, 0}));
  f().StringGrid2.UserSetColWidth(0, 50);
  Storleksandra();
  EXPECT_EQ(f().StringGrid2.ColWidth(0), 0);
}

TEST_F(KolumnBredd, AGridNotYetLaidOutKeepsItsDesignWidths) {
  const Bredder fore = Av(f().StringGrid1);
  Storleksandra();
  EXPECT_EQ(Av(f().StringGrid1), fore);
}

// The summary's headings are those its views write; here they are written as those views do.
TEST_F(KolumnBredd, TheSummaryResultViewSizesColumnsByTheirHeadings) {
  plat::StringGrid& g = f().StringGrid2;
  g.SetCell(3, 0, "Transmissions-");  // 14 characters: 98 + 10
  g.SetCell(4, 0, "Infiltrations-");
  g.SetCell(5, 1, "effekt W");  // 8 characters: 56 + 10
  Placera(g, 760);
  Storleksandra();
  // No view chosen yet: the result view's ten columns. 0,05 × 760 = 38, 0,14 × 760 = 106,
  // 0,12 × 760 = 91; rest 760 - (132 + 108 + 108 + 76 + 106 + 91 + 10 + 3) = 126.
  EXPECT_EQ(g.ColCount(), 10);
  EXPECT_EQ(Av(g), (Bredder{0, 38, 106, 108, 108, 66, 66, 38, 91, 126}));
}

TEST_F(KolumnBredd, TheSummaryInputViewSharesWhatTheHeadingsLeave) {
  plat::StringGrid& g = f().StringGrid2;
  f().VisaResultatRadioGroup.UserSelect(0);
  g.SetColCount(16);
  g.SetCell(6, 0, "Bredd");          // 45
  g.SetCell(8, 0, "U-värde");        // 59
  g.SetCell(11, 0, "Påslag");        // 52
  g.SetCell(13, 0, "Infiltration");  // 94
  g.SetCell(15, 0, "Info");          // 38
  Placera(g, 900);
  Storleksandra();
  // Headings 6·45 + 2·94 + 59 + 52 + 38 = 607; R = 900 - 607 - 16 - 3 = 274, u = 91 (91,33);
  // rest 900 - (607 + 182 + 19) = 92.
  EXPECT_EQ(Av(g), (Bredder{0, 45, 92, 91, 91, 45, 45, 45, 59, 45, 45, 52, 94, 94, 0, 38}));
}

TEST_F(KolumnBredd, TheRoomPagesGroupsShareTheMiddlePanel) {
  Placera(f().Panel6, 600, 400);
  f().GroupBox15.UserPlaced(0, 30, 600, 150);
  Storleksandra();
  EXPECT_EQ(f().GroupBox15.Height(), 192);  // 0,48 × 400
  EXPECT_EQ(f().GroupBox22.Top(), 228);     // 30 + 192 + 6
  EXPECT_EQ(f().GroupBox22.Height(), 166);  // 400 - 228 - 6
  EXPECT_EQ(f().GroupBox23.Top(), 228);
  EXPECT_EQ(f().GroupBox23.Height(), 166);
}

// "Generella ändringar" is 19 characters, 133 pixels wide.
TEST_F(KolumnBredd, TabsShareTheRowUnlessACaptionDoesNotFitItsShare) {
  Placera(f().PageControl1, 900);
  Storleksandra();
  EXPECT_EQ(f().PageControl1.tabWidth, 149);  // 900 / 6 - 1
  Placera(f().PageControl1, 790);
  Storleksandra();
  EXPECT_EQ(f().PageControl1.tabWidth, 0);  // 131 - 1 < 133
}

}  // namespace
