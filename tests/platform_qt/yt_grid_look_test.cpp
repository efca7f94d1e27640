// The room's surface grid on screen: a value typed as a word is red as a missing one is, and
// the word stays readable on the red. With KALORVIK_SCREENSHOTS set to a directory, the room
// page is written there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/ui.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "ui/main_window/main_window.h"
#include "ui/rums_fil.h"

namespace {

// A wall whose height is missing.
void SkrivVaggUtanHojd(const TempDir& dir) {
  projekt_fil::Bytes rum = rums_fil::EnkeltRum("1 Hall");
  rums_fil::PutYta(rum, 1, {"Ytterv\xE4gg", "", "1", "4", "", "0,3", "20", "-14", "0"});
  projekt_fil::Write(dir.File("Hus.kdi"), {rums_fil::Allmant(), rum});
}

// The pixels of a cell inside its border: all of them, those of the mark's red, and those
// drawn dark.
struct Pixels {
  int all = 0;
  int red = 0;
  int dark = 0;
};

class YtGridLook : public testing::Test, protected WidgetClicks {
 protected:
  void Type(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
  }

  Pixels Cell(const QImage& rows, int col, int row) const {
    QTableView* view = View(f.StringGrid1);
    const QRect cell = view->visualRect(view->model()->index(row - f.StringGrid1.FixedRows(), col))
                           .adjusted(1, 1, -2, -2);
    Pixels pixels;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor c = rows.pixelColor(x, y);
        ++pixels.all;
        if (c == QColor(255, 0, 0)) ++pixels.red;
        if (std::max({c.red(), c.green(), c.blue()}) < 100) ++pixels.dark;
      }
    return pixels;
  }

  MessageWatch messages;
  QtProgram p{SkrivVaggUtanHojd};
  TForm1& f = p.program.Form1();
};

TEST_F(YtGridLook, AWordInARedCellIsReadableOnTheRed) {
  ClickTab(f.PageControl1, 2);
  ClickCell(f.StringGrid1, 3, 2);
  Type("tre");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ClickOn(f.Rumsnamn);  // the grid without the focus frames no cell
  ASSERT_EQ(f.StringGrid1.Cell(3, 2), "tre");
  ASSERT_EQ(f.StringGrid1.Cell(4, 2), "");
  QTest::qWait(20);
  if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS"))
    plat::qt::GrabFormToPng(f, std::string(shots) + "/yt_grid_ord.png");

  const QImage rows = View(f.StringGrid1)->viewport()->grab().toImage();
  const Pixels tom = Cell(rows, 4, 2);
  EXPECT_EQ(tom.red, tom.all) << "the missing height is red all over";
  const Pixels ord = Cell(rows, 3, 2);
  EXPECT_GT(ord.red, ord.all / 2) << "the width typed as a word is red";
  EXPECT_GT(ord.dark, 10) << "and the word is drawn dark on the red";
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

}  // namespace
