// Column widths of the main window's grids fitted to each grid's outer width W, so that no
// grid needs a horizontal scroll bar: most columns take a share of W, one column takes what
// the others, the grid lines and a margin leave. Shares are worked in whole pixels from whole
// per cents: W × p / 100 with the remainder taken half to the even neighbour, or dropped where
// a grid truncates. A rest below zero (fonts or scroll bars wider than the design's) is 0.
#include <algorithm>
#include <cstdint>

#include "platform/application.h"
#include "ui/main_window/main_window.h"

namespace {

// a / b to the nearest whole number, a half to the even neighbour; b > 0.
int HalvTillJamn(std::int64_t a, std::int64_t b) {
  if (a < 0) return -HalvTillJamn(-a, b);
  std::int64_t q = a / b;
  const std::int64_t r2 = 2 * (a % b);
  if (r2 > b || (r2 == b && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

// One grid's terms: W, its lines and its margin.
class Passning {
 public:
  Passning(plat::StringGrid& grid, int scrollBar, int marginUtanList = 3)
      : g_(grid),
        W(grid.OuterWidth()),
        Lines(grid.ColCount() * grid.gridLineWidth),
        M(grid.verticalScrollBarShown ? scrollBar + 3 : marginUtanList) {}

  // A grid the renderer has not laid out yet keeps its widths.
  bool Utlagd() const { return W > 0; }
  int f(int procent) const { return HalvTillJamn(std::int64_t{W} * procent, 100); }
  int Trunkerad(int procent) const { return static_cast<int>(std::int64_t{W} * procent / 100); }
  // The width of a heading text in the grid's font, plus 10.
  int t(int col, int row) const { return g_.TextWidth(g_.Cell(col, row)) + 10; }
  void Satt(int col, int bredd) { g_.SetColWidth(col, std::max(bredd, 0)); }
  // One width for several columns.
  template <class... Cols>
  void SattAlla(int bredd, Cols... cols) {
    (Satt(cols, bredd), ...);
  }

 private:
  plat::StringGrid& g_;

 public:
  const int W;
  const int Lines;
  const int M;
};

}  // namespace

void TForm1::KolumnBredd() {
  const int sb = Owner().GetBackend().ScrollBarWidth();

  if (Passning p(StringGrid3, sb); p.Utlagd()) {
    p.Satt(0, p.W - p.f(10) - 4 * p.f(11) - p.f(14) - p.Lines - p.M);
    p.SattAlla(p.f(11), 1, 4, 5, 6);
    p.Satt(2, p.f(10));
    p.Satt(3, p.f(14));
  }

  if (Passning p(StringGrid1, sb); p.Utlagd()) {
    const int F = p.f(7) + p.f(8) + 4 * p.f(9) + p.f(12) + p.Lines + p.M;
    const int namn = HalvTillJamn(p.W - F, 2);
    p.Satt(0, namn);
    p.Satt(1, p.W - F - namn);
    p.Satt(2, p.f(7));
    p.Satt(3, p.f(8));
    p.Satt(4, p.f(12));
    p.SattAlla(p.f(9), 5, 6, 7, 8);
  }

  if (Passning p(StringGrid4, sb); p.Utlagd()) p.Satt(0, p.W - p.M - 2 * StringGrid4.gridLineWidth);

  {
    Passning p(StringGrid5, sb);
    // The hidden columns carry each radiator's data; a column the user widened hides again.
    p.SattAlla(0, 5, 6, 7, 8, 9);
    if (p.Utlagd()) {
      p.Satt(0, p.W - 2 * p.f(14) - 2 * p.f(17) - p.Lines - p.M);
      p.SattAlla(p.f(14), 1, 2);
      p.SattAlla(p.f(17), 3, 4);
    }
  }

  if (VisaResultatRadioGroup.ItemIndex() == 0) {
    Passning p(StringGrid2, sb);
    p.SattAlla(0, 0, 14);
    if (p.Utlagd()) {
      const int t6 = p.t(6, 0), t8 = p.t(8, 0), t11 = p.t(11, 0), t13 = p.t(13, 0);
      const int t15 = p.t(15, 0);
      const int fasta = 6 * t6 + 2 * t13 + t8 + t11 + t15;
      const int u = HalvTillJamn(p.W - fasta - p.Lines - p.M, 3);
      p.SattAlla(t6, 1, 5, 6, 7, 9, 10);
      p.Satt(2, p.W - (fasta + 2 * u + p.Lines + p.M));
      p.SattAlla(u, 3, 4);
      p.Satt(8, t8);
      p.Satt(11, t11);
      p.SattAlla(t13, 12, 13);
      p.Satt(15, t15);
    }
  } else {
    // The result view, also before any view was chosen.
    StringGrid2.SetColCount(10);
    Passning p(StringGrid2, sb);
    p.Satt(0, 0);
    if (p.Utlagd()) {
      const int tA = p.t(5, 1), tB = p.t(4, 0), tC = p.t(3, 0);
      p.SattAlla(p.f(5), 1, 7);
      p.Satt(2, p.f(14));
      p.Satt(3, tC);
      p.Satt(4, tB);
      p.SattAlla(tA, 5, 6);
      p.Satt(8, p.f(12));
      p.Satt(9, p.W - (2 * tA + tB + tC + 2 * p.f(5) + p.f(14) + p.f(12) + p.Lines + p.M));
    }
  }

  if (Passning p(StringGrid6, sb); p.Utlagd()) {
    p.Satt(0, p.f(8));
    p.Satt(1, p.f(18));
    p.Satt(2, p.W - p.f(8) - p.f(18) - p.Lines - p.M);
  }

  if (Passning p(StringGrid9, sb, 5); p.Utlagd()) {
    const int a = p.Trunkerad(6), b = p.Trunkerad(8), c = p.Trunkerad(5);
    const int F = 6 * a + 2 * b + 4 * c + p.Lines + p.M;
    const int namn = (p.W - F) / 2;
    p.Satt(0, namn);
    p.Satt(1, p.W - F - namn);
    p.SattAlla(a, 2, 3, 8, 9, 12, 13);
    p.SattAlla(c, 4, 5, 10, 11);
    p.SattAlla(b, 6, 7);
  }

  if (Passning p(StringGrid8, sb); p.Utlagd()) {
    p.Satt(0, p.W - p.f(20) - p.Lines - p.M);
    p.Satt(1, p.f(20));
  }
}
