// The material list on the summary page on screen: ticked "&Mängd" shows the counted
// radiators, the amounts right-aligned 20 pixels before the column's right edge; "&Print" then
// writes the material report, and "&Utskrift" the error report, into the PDF chosen in the
// printer set-up dialog. With
// KALORVIK_SCREENSHOTS set to a directory, the list and the window are also written there as
// PNGs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "pdf_utskrift.h"
#include "platform/qt/binding.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "radiator_katalog.h"
#include "ui/fel_fil.h"
#include "ui/projekt_fil.h"
#include "ui/rums_fil.h"

namespace {

void SkrivProjekt(const TempDir& dir) {
  radiator_katalog::Skriv(dir.File("Purmo.krm"),
                          {{"C22 600x800", "600", "800", "900", "3", "1,3"},
                           {"C22 600x1200", "600", "1200", "1300", "4", "1,3"}});
  projekt_fil::Bytes rum = projekt_fil::Rum("Kontor");
  projekt_fil::PutInt(rum, projekt_fil::kAntalLikaRum, 12);
  projekt_fil::Put(rum, rums_fil::RadiatorMaterial(1), "Purmo");
  projekt_fil::Put(rum, rums_fil::RadiatorBeteckning(1), "C22 600x800");
  projekt_fil::Put(rum, rums_fil::RadiatorMaterial(2), "Purmo");
  projekt_fil::Put(rum, rums_fil::RadiatorBeteckning(2), "C22 600x1200");
  projekt_fil::Bytes hall = projekt_fil::Rum("Hall");
  projekt_fil::Put(hall, rums_fil::RadiatorMaterial(1), "Purmo");
  projekt_fil::Put(hall, rums_fil::RadiatorBeteckning(1), "C22 600x1200");
  projekt_fil::Write(dir.File("Hus.kdi"), {projekt_fil::Allmant(), rum, hall});
  fel_fil::Skriv(dir.File("Hus.kf"), {{2, "Hall", "Radiatoreffekt f\xF6r l\xE5g"}});
}

class MtrlListaTest : public testing::Test, protected WidgetClicks {
 protected:
  // Clicks `knapp` and, in the printer set-up dialog, chooses the PDF file `pdf`.
  void SkrivTillPdf(const plat::Control& knapp, const std::string& pdf) {
    WithModalSteps({[&](QWidget* w) {
                     auto* d = qobject_cast<QPrintDialog*>(w);
                     ASSERT_NE(d, nullptr);
                     auto* skrivare = d->findChild<QComboBox*>(QStringLiteral("printers"));
                     skrivare->setCurrentIndex(skrivare->count() - 1);
                     d->findChild<QLineEdit*>(QStringLiteral("filename"))
                         ->setText(QString::fromStdString(pdf));
                     d->accept();
                   }},
                   [&] { ClickOn(knapp); });
  }
};

// The rightmost and leftmost columns of `rect` in `image` that hold a pixel darker than mid
// grey.
int RightmostInk(const QImage& image, const QRect& rect) {
  for (int x = rect.right(); x >= rect.left(); --x)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 128) return x;
  return -1;
}

int LeftmostInk(const QImage& image, const QRect& rect) {
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 128) return x;
  return -1;
}

}  // namespace

TEST_F(MtrlListaTest, TheAmountsEndTwentyPixelsBeforeTheirColumnsEdge) {
  QtProgram p{SkrivProjekt};
  TForm1& f = p.program.Form1();
  ClickTab(f.PageControl1, 3);
  ClickOn(f.CheckBox1);
  ASSERT_TRUE(f.CheckBox1.Checked());
  ASSERT_EQ(f.StringGrid8.Cell(0, 3), "  C22 600x1200");
  ASSERT_EQ(f.StringGrid8.Cell(1, 3), "13");
  QTableView* view = View(f.StringGrid8);
  ASSERT_TRUE(view->isVisible());
  QTest::qWait(50);
  const QImage shot = view->viewport()->grab().toImage();
  if (const char* dir = std::getenv("KALORVIK_SCREENSHOTS")) {
    shot.save(QString::fromUtf8(dir) + "/materiallista.png");
    plat::qt::WidgetOf(f)->grab().save(QString::fromUtf8(dir) + "/sammanstallning-mangd.png");
  }
  // The view's rows are the grid's rows below its heading row.
  for (int row : {1, 2}) {
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    const int ink = RightmostInk(shot, cell);
    EXPECT_LE(ink, cell.right() - 20) << "row " << row;
    EXPECT_GE(ink, cell.right() - 24) << "row " << row;
  }
  const QRect name = view->visualRect(view->model()->index(2, 0));
  EXPECT_LT(LeftmostInk(shot, name), name.left() + 16) << "names stay on the left";
}

TEST_F(MtrlListaTest, PrintAndUtskriftWriteTheirReportsIntoTheChosenPdf) {
  MessageWatch meddelanden;
  QtProgram p{SkrivProjekt};
  TForm1& f = p.program.Form1();
  ClickTab(f.PageControl1, 3);
  ClickOn(f.CheckBox1);
  const std::string material = p.dir.File("material.pdf");
  SkrivTillPdf(f.SkrivUtSpeedButton, material);
  std::string text = pdf_utskrift::Text(material);
  for (const char* s : {"MATERIALMÄNGD", "Hus.kmd", "Purmo", "C22 600x800", "12", "13"})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;

  ClickTab(f.PageControl1, 4);
  ASSERT_TRUE(f.FelUtskriftSpeedButton.Enabled());
  const std::string fel = p.dir.File("fel.pdf");
  SkrivTillPdf(f.FelUtskriftSpeedButton, fel);
  text = pdf_utskrift::Text(fel);
  for (const char* s : {"FELMEDDELANDE", "Hus.kf", "Hall", "Radiatoreffekt för låg"})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
  EXPECT_EQ(meddelanden.texts, std::vector<std::string>{});
}
