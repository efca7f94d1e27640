// The room's radiator grid as a user first sees it after opening a project, before clicking
// it: the radiator's name readable on the grey of its cell, and the hidden columns not shown.
// With KALORVIK_SCREENSHOTS set to a directory, the room page is written there.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/qt/ui.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "ui/main_window/main_window.h"
#include "ui/rums_fil.h"

namespace {

void SkrivProjekt(const TempDir& dir) {
  projekt_fil::Bytes rum = rums_fil::EnkeltRum("1 Hall");
  rums_fil::PutRadiator(
      rum, 1, {"PK 22 600x1000", "600", "1000", "", "869", "5,4", "", "", "Exempel", "1,32"},
      869.0f);
  projekt_fil::Write(dir.File("Hus.kdi"), {rums_fil::Allmant(), rum});
}

class RadiatorGridLook : public testing::Test, protected WidgetClicks {
 protected:
  MessageWatch messages;
  QtProgram p{SkrivProjekt};
  TForm1& f = p.program.Form1();
};

TEST_F(RadiatorGridLook, TheFirstRadiatorsNameIsReadableAndTheHiddenColumnsShowNothing) {
  ClickTab(f.PageControl1, 2);
  ASSERT_EQ(f.StringGrid5.Cell(0, 1), "PK 22 600x1000");
  ASSERT_FALSE(f.StringGrid5.GridFocused());
  QTableView* view = View(f.StringGrid5);
  QTest::qWait(20);
  if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS"))
    plat::qt::GrabFormToPng(f, std::string(shots) + "/radiator_grid.png");

  // The name's cell: the grey the draw handler fills it with, the name in the grid's black.
  const QImage rows = view->viewport()->grab().toImage();
  const QRect cell = view->visualRect(view->model()->index(0, 0)).adjusted(1, 1, -2, -2);
  EXPECT_EQ(rows.pixel(cell.right(), cell.center().y()),
            view->palette().color(QPalette::Button).rgb());
  int darkest = 255;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      darkest = std::min(darkest, qGray(rows.pixel(x, y)));
  EXPECT_LT(darkest, 80) << "the name is drawn dark on the grey";

  // Right of "Max W" the heading and the rows show what lies beyond the columns.
  QHeaderView* heading = view->horizontalHeader();
  const QImage top = heading->viewport()->grab().toImage();
  const QRgb line = heading->palette().color(QPalette::Dark).rgb();
  const int hidden = heading->sectionViewportPosition(5);
  ASSERT_EQ(f.StringGrid5.ColWidth(5), 0);
  for (int x = hidden; x < hidden + 5; ++x) {
    EXPECT_NE(top.pixel(x, heading->height() / 2), line) << x;
    EXPECT_EQ(rows.pixel(x, cell.center().y()), view->palette().color(QPalette::Base).rgb()) << x;
  }
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

}  // namespace
