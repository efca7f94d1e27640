// The real main window sized by the user: its grids fit their widths without a horizontal
// scroll bar at the smallest size and maximised, a room field stays beside its label, and the
// converter and the filter dialog open where the window system was asked to put them. With
// KALORVIK_SCREENSHOTS set to a directory the windows are also saved there as PNG files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <string>

#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"

namespace {

class FonsterStorlek : public testing::Test, protected WidgetClicks {
 protected:
  TForm1& f() { return qt.program.Form1(); }
  QWidget* Fonster(plat::Form& form) { return plat::qt::WidgetOf(form); }
  void Spara(plat::Form& form, const std::string& namn) {
    if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS")) {
      QTest::qWait(50);
      plat::qt::GrabFormToPng(form, std::string(shots) + "/" + namn + ".png");
    }
  }
  // The grid's columns with their lines take no more than its viewport.
  void ExpectFits(const plat::StringGrid& g) {
    QTableView* view = View(g);
    int summa = 0;
    for (int col = 0; col < g.ColCount(); ++col)
      if (g.ColWidth(col) > 0) summa += g.ColWidth(col) + g.gridLineWidth;
    EXPECT_LE(summa, view->viewport()->width()) << g.Name();
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << g.Name();
    EXPECT_GT(g.ColWidth(0), 0) << g.Name();
  }

  QtProgram qt;
  MessageWatch meddelanden;
};

TEST_F(FonsterStorlek, GridsFitAtTheSmallestSizeAndMaximised) {
  QWidget* main = Fonster(f());
  const auto storlek = [&](bool stor) {
    // The whole screen, as maximising gives it (without a window manager nothing maximises).
    if (stor) main->resize(main->screen()->availableGeometry().size());
    else main->resize(main->minimumSize());
    QTest::qWait(100);
  };
  ClickTab(f().PageControl1, 2);
  for (const bool stor : {false, true}) {
    storlek(stor);
    ExpectFits(f().StringGrid1);
    ExpectFits(f().StringGrid5);
    ExpectFits(f().StringGrid4);
    // Every caption fits its share of the tab row, at the smallest size too.
    EXPECT_EQ(f().PageControl1.tabWidth, f().PageControl1.OuterWidth() / 6 - 1);
    EXPECT_EQ(f().StringGrid5.ColWidth(6), 0);
    // The layout shares the panel out in the heights asked for, to a few pixels.
    EXPECT_NEAR(f().GroupBox15.Height(), f().Panel6.Height() * 48 / 100, 8);
    Spara(f(), stor ? "indata_maximerat" : "indata_minsta");
  }
  // The building-part grid was fitted while its page was hidden.
  ClickTab(f().PageControl1, 1);
  for (const bool stor : {true, false}) {
    storlek(stor);
    ExpectFits(f().StringGrid3);
    Spara(f(), stor ? "allmanna_maximerat" : "allmanna_minsta");
  }
}

TEST_F(FonsterStorlek, EveryRoomFieldStaysBesideItsLabelAtEverySize) {
  struct Par {
    const plat::Control& etikett;
    const plat::Control& falt;
  };
  const Par par[] = {{f().RumsLangdLabel, f().RumsLangd},
                     {f().RumsBreddLabel, f().RumsBredd},
                     {f().Label7, f().RumsHojd},
                     {f().InfiltrationsFlowLabel, f().InfiltrationsFlow},
                     {f().InfiltrationEffektLabel, f().InfiltrationEffekt},
                     {f().TilluftsEffektLabel, f().TilluftsEffekt}};
  QWidget* main = Fonster(f());
  ClickTab(f().PageControl1, 2);
  for (const QSize storlek : {main->minimumSize(), QSize(1920, 1080)}) {
    main->resize(storlek);
    QTest::qWait(100);
    ASSERT_EQ(main->size(), storlek);
    for (const Par& p : par) {
      // Where the label's text ends, as drawn: the label itself may be wider.
      auto* etikett = qobject_cast<QLabel*>(plat::qt::WidgetOf(p.etikett));
      ASSERT_NE(etikett, nullptr) << p.etikett.Name();
      QWidget* falt = plat::qt::WidgetOf(p.falt);
      const int text = etikett->contentsRect().left() +
                       etikett->fontMetrics().horizontalAdvance(etikett->text());
      const int slut = etikett->mapTo(main, QPoint(text, 0)).x();
      const int avstand = falt->mapTo(main, QPoint(0, 0)).x() - slut;
      EXPECT_GE(avstand, 0) << p.falt.Name() << " at " << storlek.width();
      EXPECT_LE(avstand, 12) << p.falt.Name() << " at " << storlek.width();
    }
  }
}

TEST_F(FonsterStorlek, TheConverterOpensAtTheMainWindowsCorner) {
  QWidget* main = Fonster(f());
  main->move(40, 30);
  QTest::qWait(50);
  ClickTab(f().PageControl1, 0);
  ClickOn(f().RadiatorButton);
  TNfaktor& omvandlare = *qt.program.Windows().Nfaktor;
  ASSERT_TRUE(omvandlare.IsShown());
  QTest::qWait(50);
  EXPECT_EQ(Fonster(omvandlare)->frameGeometry().topLeft(), main->frameGeometry().topLeft());
  Spara(omvandlare, "omvandlare");

  // The filter dialog over the radiator list's filter group.
  // A click on the main window activates it first, as the window system does.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  ClickTab(f().PageControl1, 2);
  ClickOn(f().VisaRadiatorForm);
  TForm2& lista = *qt.program.Windows().Form2;
  ASSERT_TRUE(lista.IsShown());
  ClickOn(lista.HojdRubrik);
  TForm3& filter = *qt.program.Windows().Form3;
  ASSERT_TRUE(filter.IsShown());
  QTest::qWait(50);
  const QPoint listan = Fonster(lista)->frameGeometry().topLeft();
  EXPECT_EQ(Fonster(filter)->frameGeometry().topLeft(), listan + QPoint(6, 88));
  Spara(filter, "filter");
}

}  // namespace
