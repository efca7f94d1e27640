// "Hämta" on the general page on screen: the file of another project typed into the open
// dialog, whose building parts then fill the building-part grid. With KALORVIK_SCREENSHOTS set
// to a directory, the page after the fetch is written there.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "platform/qt/binding.h"
#include "platform/qt/ui.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "ui/projekt_fil.h"

namespace {

class HamtaByggdelar : public testing::Test, protected WidgetClicks {};

TEST_F(HamtaByggdelar, TheFileTypedInTheOpenDialogFillsTheBuildingPartGrid) {
  QtProgram q;
  TForm1& f = q.program.Form1();
  const std::string annat = q.dir.File("Annat.kdi");
  projekt_fil::Write(annat, {projekt_fil::Allmant()});
  ClickTab(f.PageControl1, 1);

  std::string titel;
  WithModalSteps({[&](QWidget* w) {
                   auto* dialog = qobject_cast<QFileDialog*>(w);
                   ASSERT_NE(dialog, nullptr);
                   titel = dialog->windowTitle().toStdString();
                   auto* namn = dialog->findChild<QLineEdit*>("fileNameEdit");
                   namn->setText(QString::fromStdString(annat));
                   QTest::keyClick(namn, Qt::Key_Return);
                 }},
                 [&] { ClickOn(f.HamtaByggDelar); });
  EXPECT_EQ(titel, "Hämta byggdelar data");

  QTableView* grid = View(f.StringGrid3);
  ASSERT_NE(grid, nullptr);
  const auto cell = [&](int col, int row) {
    return grid->model()
        ->index(row - f.StringGrid3.FixedRows(), col)
        .data()
        .toString()
        .toStdString();
  };
  EXPECT_EQ(cell(0, 2), "Yttervägg");
  EXPECT_EQ(cell(1, 3), "1,3");
  EXPECT_EQ(cell(0, 4), "Golv");
  EXPECT_EQ(f.StringGrid3.RowCount(), 6);
  EXPECT_TRUE(f.Projekt.DataChanges);
  if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS"))
    plat::qt::GrabFormToPng(f, std::string(shots) + "/hamta_byggdelar.png");
}

}  // namespace
