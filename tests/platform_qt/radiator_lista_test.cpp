// The radiator list as a real window beside the main window: ticked open from the room page,
// a catalogue picked, a radiator dragged with the mouse onto the room's radiator grid, the
// window closed and shown again, and the room's record read back once the page is left.
// With KALORVIK_SCREENSHOTS set to a directory, both windows are written there side by side.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "platform/qt/binding.h"
#include "platform/qt/drag_drop.h"
#include "platform/qt/ui.h"
#include "platform/record_file.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "project/indata_post.h"
#include "project/record_io.h"
#include "radiator_katalog.h"
#include "ui/radiator_lista/radiator_lista.h"

namespace {

void SkrivKatalog(const TempDir& dir) {
  radiator_katalog::Skriv(dir.File("Exempel.krm"),
                          {{"PK 11 300x800", "300", "800", "530", "1,6", "1,3"},
                           {"PK 22 600x1000", "600", "1000", "1720", "5,4", "1,32"},
                           {"PK 33 900x1400", "900", "1400", "4460", "11", "1,35"}});
}

// The program with the room page shown; message boxes are left to each test.
class RadiatorListaWindow : public testing::Test, protected WidgetClicks {
 protected:
  void ClickTab(int index) { WidgetClicks::ClickTab(f.PageControl1, index); }
  // Ticks "Radiator lista" on the room page and waits for the list to be active.
  QWidget* VisaListan() {
    ClickTab(2);
    ClickOn(f.VisaRadiatorForm);
    QWidget* window = plat::qt::WidgetOf(lista);
    EXPECT_TRUE(window && QTest::qWaitForWindowActive(window));
    return window;
  }
  // Picks the only catalogue with the keyboard.
  void ValjKatalog() {
    auto* combo = dynamic_cast<QComboBox*>(plat::qt::WidgetOf(lista.ComboBox1));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 1);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
  }
  // Presses on a listed radiator, moves the mouse the drag's 4 pixels and drops it on a row
  // of the room's radiator grid, as the window system hands the drop to the main window.
  void Dra(int listRad, int rad) {
    QWidget* listView = View(lista.StringGrid1)->viewport();
    const QPoint start = CellCentre(lista.StringGrid1, 0, listRad);
    QTest::mousePress(listView, Qt::LeftButton, {}, start);
    ASSERT_EQ(p.program.App().PendingDrag(), &lista.StringGrid1);
    QTest::mouseMove(listView, start + QPoint(3, 2));
    QTest::mouseRelease(listView, Qt::LeftButton, {}, start + QPoint(3, 2));

    QWidget* main = plat::qt::WidgetOf(f);
    const QPoint at =
        View(f.StringGrid5)->viewport()->mapTo(main, CellCentre(f.StringGrid5, 0, rad));
    std::unique_ptr<QMimeData> data(plat::qt::DragData(lista.StringGrid1));
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main, &move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main, &drop);
    ASSERT_TRUE(drop.isAccepted());
  }
  // A click on the main window activates it first, as the window system does.
  void AktiveraHuvudfonstret() {
    QWidget* main = plat::qt::WidgetOf(f);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }

  QtProgram p{SkrivKatalog};
  TForm1& f = p.program.Form1();
  TForm2& lista = *p.program.Windows().Form2;
};

class RadiatorListaWindowTest : public RadiatorListaWindow {
 protected:
  MessageWatch messages;
};

TEST_F(RadiatorListaWindowTest, ARadiatorIsDraggedFromTheListOntoTheRoomWithTheMouse) {
  QWidget* window = VisaListan();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window->windowFlags() & Qt::Tool, Qt::Tool);
  EXPECT_EQ(window->windowTitle(), "Fendalix     RadiatorLista");
  EXPECT_GE(window->frameGeometry().width(), 468);

  ValjKatalog();
  ASSERT_EQ(lista.Antal.Caption(), "3 st");
  // 1720 W at 75/65/20 is 1720 × (49,833 / 29,720) ^ -1,32 at the new project's 55/45/20.
  EXPECT_EQ(lista.StringGrid1.Cell(3, 2), "869");
  Dra(2, 1);

  EXPECT_EQ(f.StringGrid5.Cell(0, 1), "PK 22 600x1000");
  EXPECT_EQ(f.StringGrid5.Cell(4, 1), "869");
  EXPECT_EQ(f.StringGrid5.RowCount(), 3);
  QTest::qWait(50);
  EXPECT_EQ(f.SummaRadiatorEffekt.Text(), "869") << "the sum follows the grid's drawing";

  if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS")) {
    QTest::qWait(50);
    const QImage left = plat::qt::GrabForm(f);
    const QImage right = plat::qt::GrabForm(lista);
    QImage both(left.width() + right.width() + 10, std::max(left.height(), right.height()),
                QImage::Format_RGB32);
    both.fill(Qt::darkGray);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + 10, 0, right);
    painter.end();
    both.save(QString::fromStdString(std::string(shots) + "/radiator_lista.png"), "PNG");
  }

  // With a vent behind the radiator the chosen output may exceed the max output; the cell
  // takes five digits, as the room record does.
  AktiveraHuvudfonstret();
  ClickOn(f.Uteluftdon);
  ASSERT_TRUE(f.Uteluftdon.Checked());
  QTest::mouseClick(View(f.StringGrid5)->viewport(), Qt::LeftButton, {},
                    CellCentre(f.StringGrid5, 3, 1));
  for (char c : std::string("1234567")) QTest::keyClick(QApplication::focusWidget(), c);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(f.StringGrid5.Cell(3, 1), "12345");

  // Closing the window hides it and unticks its box; the box shows it again.
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(f.VisaRadiatorForm.Checked());
  ClickOn(f.VisaRadiatorForm);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(lista.Antal.Caption(), "3 st") << "the catalogue shown before is read again";

  ClickTab(3);
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
  plat::RecordFile file(p.dir.File("Hus.kdi"), project::IndataPost::kSize);
  file.OpenReadOnly();
  const auto rum = project::ReadPost<project::IndataPost>(file, 1);
  EXPECT_EQ(rum.RadiatorBeteckning(1), "PK 22 600x1000");
  EXPECT_EQ(rum.RadiatorMaxEffekt(1), "869");
  EXPECT_EQ(rum.RadiatorEffekt(1), "12345");
  EXPECT_TRUE(rum.Uteluftdon());
  EXPECT_EQ(rum.RadiatorMaterial(1), "Exempel");
  EXPECT_EQ(rum.RadiatorNFaktor(1), "1,32");
  EXPECT_EQ(rum.RadiatorVattenvolym(1), "5,4");
}

// The list stays on top of the main window; a notice of the main window must still stand
// above it and take the keys, or the program waits for an answer nobody can see.
TEST_F(RadiatorListaWindow, ANoticeStandsAboveTheListWithTheKeysAndOkClosesIt) {
  ASSERT_NE(VisaListan(), nullptr);
  ValjKatalog();
  Dra(1, 1);
  ASSERT_EQ(f.StringGrid5.Cell(4, 1), "271");
  AktiveraHuvudfonstret();
  QTest::mouseClick(View(f.StringGrid5)->viewport(), Qt::LeftButton, {},
                    CellCentre(f.StringGrid5, 3, 1));
  ASSERT_EQ(f.StringGrid5.Row(), 1);

  QString text;
  WithModalSteps({[&](QWidget* box) {
                   text = static_cast<QMessageBox*>(box)->text();
                   EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
                   EXPECT_TRUE(QTest::qWaitFor([box] {
                     return QApplication::activeWindow() == box &&
                            box->isAncestorOf(QApplication::focusWidget());
                   })) << "the box is active and has the keys";
                   QTest::mouseClick(static_cast<QMessageBox*>(box)->button(QMessageBox::Ok),
                                     Qt::LeftButton);
                 }},
                 [&] {
                   for (char c : std::string("999"))
                     QTest::keyClick(QApplication::focusWidget(), c);
                 });
  EXPECT_EQ(text, "Egen vald effekt får ej vara större än max effekt");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(f.StringGrid5.Cell(3, 1), "");
  EXPECT_TRUE(plat::qt::WidgetOf(lista)->isVisible());
}

// Over the room's radiator grid the list would hide the rows a radiator is dropped on.
TEST_F(RadiatorListaWindowTest, TheListFirstOpensClearOfTheRadiatorGridThenWhereItWasPut) {
  ClickTab(2);
  // The main window pushed up and left, its radiator grid near the screen's top left corner,
  // where a window system puts a new window.
  QWidget* main = plat::qt::WidgetOf(f);
  const QWidget* grid = View(f.StringGrid5);
  main->move(main->pos() - grid->mapToGlobal(QPoint(0, 0)) + QPoint(20, 20));
  QWidget* window = VisaListan();
  ASSERT_NE(window, nullptr);
  const QRect rader(grid->mapToGlobal(QPoint(0, 0)), grid->size());
  ASSERT_LE((rader.topLeft() - QPoint(20, 20)).manhattanLength(), 8);
  EXPECT_FALSE(window->frameGeometry().intersects(rader));
  EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));

  // Where the user drags it by its title bar.
  window->move(window->pos() + QPoint(40, 30));
  const QPoint satt = window->pos();
  AktiveraHuvudfonstret();
  ClickOn(f.VisaRadiatorForm);
  ASSERT_FALSE(window->isVisible());
  ClickOn(f.VisaRadiatorForm);
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(window->pos(), satt);
  EXPECT_EQ(lista.Left(), window->frameGeometry().left());
  EXPECT_EQ(lista.Top(), window->frameGeometry().top());
}

}  // namespace
