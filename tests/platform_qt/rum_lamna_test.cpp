// Leaving a room in the real window with the arrows "Fram" and "Bak": radiators stored after an
// empty slot are all shown and all saved, and a width typed as a word is drawn red and keeps
// the user in the room until it is mended.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/qt/binding.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "ui/rums_fil.h"

namespace {

using namespace rums_fil;

// Room 2's radiators stand in slots 1, 2 and 4, as a file written elsewhere may hold them.
void SkrivRumMedLucka(const TempDir& dir) {
  Bytes kok = RumMedMatt("2 K\xF6k");
  for (int k : {1, 2, 4}) {
    const std::string max = std::to_string(100 * k);
    PutRadiator(kok, k,
                {"R" + std::to_string(k), "600", "800", "", max, "2", "", "", "Purmo", "1,3"},
                100.0f * k);
  }
  projekt_fil::Write(dir.File("Hus.kdi"), {Allmant(), RumMedMatt("1 Hall"), kok});
}

class RumLamnaTest : public testing::Test, protected WidgetClicks {
 protected:
  void Type(const QString& text) {
    for (QChar c : text)
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()),
                          QString(c), Qt::NoModifier);
  }
  void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
  // The upper arrow of the room navigation is "Fram", the lower "Bak".
  void Fram() { ClickArrow(0); }
  void Bak() { ClickArrow(1); }
  void ClickArrow(int index) {
    const auto arrows = plat::qt::WidgetOf(f.SpinButton1)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QTest::mouseClick(arrows[index], Qt::LeftButton);
    // The offscreen platform does not give the window its activation back when a message box
    // over it closes, as a window system does.
    QWidget* window = plat::qt::WidgetOf(f);
    if (!window->isActiveWindow()) window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }
  std::string Nummer() { return Widget<QLineEdit>(f.Nummer)->text().toStdString(); }
  QString Cell(const plat::StringGrid& grid, int col, int row) const {
    const QAbstractItemModel* model = View(grid)->model();
    return model->data(model->index(row - grid.FixedRows(), col)).toString();
  }
  // What the screen shows at the cell, after pending repaints ran.
  bool Red(const plat::StringGrid& grid, int col, int row) const {
    QWidget* window = plat::qt::WidgetOf(f);
    QTest::qWait(50);
    const QImage image = window->screen()->grabWindow(window->winId()).toImage();
    const QPoint at = View(grid)->viewport()->mapTo(window, CellCentre(grid, col, row));
    return image.pixelColor(at * image.devicePixelRatio()) == QColor(255, 0, 0);
  }
  Bytes Fil() const { return projekt_fil::Read(p.dir.File("Hus.kdi")); }

  MessageWatch messages;
  QtProgram p{SkrivRumMedLucka};
  TForm1& f = p.program.Form1();
};

TEST_F(RumLamnaTest, RadiatorsAfterAnEmptySlotAreShownAndSavedWhenTheRoomIsLeft) {
  ClickTab(f.PageControl1, 2);
  ASSERT_EQ(Nummer(), "2");
  ASSERT_EQ(View(f.StringGrid5)->model()->rowCount(), 4);
  EXPECT_EQ(Cell(f.StringGrid5, 0, 1), "R1");
  EXPECT_EQ(Cell(f.StringGrid5, 0, 2), "R2");
  EXPECT_EQ(Cell(f.StringGrid5, 0, 3), "R4");
  EXPECT_EQ(Cell(f.StringGrid5, 4, 3), "400");
  EXPECT_EQ(Cell(f.StringGrid5, 0, 4), "");
  EXPECT_EQ(Widget<QLineEdit>(f.SummaRadiatorEffekt)->text(), "700");

  ClickOn(f.Info);
  Type("Nya radiatorer");
  Bak();
  ASSERT_EQ(Nummer(), "1");
  const Bytes fil = Fil();
  EXPECT_EQ(projekt_fil::Get(fil, 2, kInfo), "Nya radiatorer");
  EXPECT_EQ(projekt_fil::Get(fil, 2, RadiatorBeteckning(1)), "R1");
  EXPECT_EQ(projekt_fil::Get(fil, 2, RadiatorBeteckning(2)), "R2");
  EXPECT_EQ(projekt_fil::Get(fil, 2, RadiatorBeteckning(3)), "R4");
  EXPECT_EQ(projekt_fil::Get(fil, 2, RadiatorMaxEffekt(3)), "400");
  EXPECT_EQ(projekt_fil::Get(fil, 2, RadiatorBeteckning(4)), "");

  Fram();
  ASSERT_EQ(Nummer(), "2");
  EXPECT_EQ(Cell(f.StringGrid5, 0, 3), "R4");
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

TEST_F(RumLamnaTest, AWidthTypedAsAWordIsRedAndTheRoomIsNotLeftUntilItIsMended) {
  ClickTab(f.PageControl1, 2);
  ASSERT_EQ(Nummer(), "2");
  const Bytes fore = Fil();
  ClickCell(f.StringGrid1, 3, 2);
  Type("tre");
  Tab();
  ASSERT_EQ(f.StringGrid1.Cell(3, 2), "tre");
  EXPECT_TRUE(Red(f.StringGrid1, 3, 2));
  EXPECT_FALSE(Red(f.StringGrid1, 4, 2));

  const std::string rod = "Röda fält i \"ytor\"\nmåste åtgärdas före byte av rum";
  Bak();
  EXPECT_EQ(messages.texts, std::vector<std::string>{rod});
  EXPECT_EQ(Nummer(), "2");
  Fram();
  EXPECT_EQ(messages.texts, (std::vector<std::string>{rod, rod}));
  EXPECT_EQ(Nummer(), "2");
  EXPECT_EQ(Fil(), fore);

  ClickCell(f.StringGrid1, 3, 2);
  Type("4");
  Tab();
  ASSERT_EQ(f.StringGrid1.Cell(3, 2), "4");
  EXPECT_FALSE(Red(f.StringGrid1, 3, 2));
  Bak();
  EXPECT_EQ(Nummer(), "1");
  EXPECT_EQ(projekt_fil::Get(Fil(), 2, projekt_fil::Bredd(1)), "4");
  EXPECT_EQ(messages.texts.size(), 2u);
}

}  // namespace
