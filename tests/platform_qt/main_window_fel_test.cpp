// The error search and the annual energy in the real window: "Sök &Fel" in the top strip lists
// the errors on their page, a double click there opens the room, and "&Energi" fills the memo.
// With KALORVIK_SCREENSHOTS set to a directory, both pages are written there as PNGs.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <string>

#include "platform/qt/ui.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "ui/rums_fil.h"

namespace {

using namespace rums_fil;

// Two rooms at 20 °C: the hall's radiator is far too small, the kitchen has no transmission.
void SkrivProjekt(const TempDir& dir) {
  Bytes allmant = Allmant();
  PutInt(allmant, projekt_fil::kYearMedelTemp, 6);
  PutInt(allmant, projekt_fil::kHeatTo, 17);
  Bytes hall = EnkeltRum("1 Hall");
  Put(hall, kTransmission, "1000");
  Put(hall, kTilluftsEffekt, "0");
  Put(hall, kInfiltrationEffekt, "0");
  PutRadiator(hall, 1, {"Purmo C22", "600", "400", "", "300", "1,6", "", "", "Purmo", "1,3"},
              300.0f);
  Bytes kok = EnkeltRum("2 K\xF6k");
  Put(kok, kTransmission, "0");
  Put(kok, kTilluftsEffekt, "0");
  Put(kok, kInfiltrationEffekt, "0");
  projekt_fil::Write(dir.File("Hus.kdi"), {allmant, hall, kok});
}

class MainWindowFelTest : public testing::Test, protected WidgetClicks {
 protected:
  void Bild(const char* namn) {
    if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS")) {
      QTest::qWait(20);
      plat::qt::GrabFormToPng(f, std::string(shots) + "/" + namn + ".png");
    }
  }
  QString Cell(const plat::StringGrid& grid, int col, int row) const {
    const QAbstractItemModel* model = View(grid)->model();
    return model->data(model->index(row - grid.FixedRows(), col)).toString();
  }

  MessageWatch messages;
  QtProgram p{SkrivProjekt};
  TForm1& f = p.program.Form1();
};

TEST_F(MainWindowFelTest, TheErrorsAreListedAndADoubleClickOpensTheRoom) {
  ASSERT_TRUE(f.Projekt.FilOppen);
  ClickOn(f.SoekFelSpeedButton);
  ASSERT_EQ(f.PageControl1.ActivePage(), &f.TabSheet5);
  EXPECT_TRUE(View(f.StringGrid6)->isVisible());
  ASSERT_EQ(View(f.StringGrid6)->model()->rowCount(), 3);
  EXPECT_EQ(Cell(f.StringGrid6, 0, 1), "1");
  EXPECT_EQ(Cell(f.StringGrid6, 2, 1), "Summa radiatoreffekt är mindre än transmissionsbehovet");
  EXPECT_EQ(Cell(f.StringGrid6, 1, 2), "2 Kök");
  EXPECT_EQ(Cell(f.StringGrid6, 2, 2), "Inga Transmissionsdata");
  Bild("felmeddelande");

  ClickCell(f.StringGrid6, 1, 2);
  QTest::mouseDClick(View(f.StringGrid6)->viewport(), Qt::LeftButton, {},
                     CellCentre(f.StringGrid6, 1, 2));
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
  EXPECT_EQ(Widget<QLineEdit>(f.Rumsnamn)->text(), "2 Kök");
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(MainWindowFelTest, TheAnnualEnergyIsShownInItsMemo) {
  ClickTab(f.PageControl1, 3);
  ASSERT_EQ(f.PageControl1.ActivePage(), &f.TabSheet4);
  ClickOn(f.EnergiSpeedButton);
  const QString text = Widget<QPlainTextEdit>(f.kWhYear)->toPlainText();
  EXPECT_TRUE(text.startsWith(QString::fromStdString(f.kWhYear.Line(0)) + "\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains(" kWh/m²")) << text.toStdString();
  EXPECT_TRUE(f.kWhYear.Line(0).ends_with(" kWh"));
  Bild("sammanstallning");
}

}  // namespace
