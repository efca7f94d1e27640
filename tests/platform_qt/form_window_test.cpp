// Windows: the picture of a bound form, focus moves reported to the model (and refused ones
// undone), key preview, closing through the model, modal results and message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/ui.h"
#include "platform_qt/qt_test_support.h"

namespace {

using Entries = std::vector<std::string>;

class FormWindowTest : public QtFormTest {};

TEST_F(FormWindowTest, PictureOfTheFormIsWrittenAsPng) {
  for (int r = 1; r <= 30; ++r) {
    form.big.SetCell(0, r, "Rum " + std::to_string(r));
    form.big.SetCell(1, r, std::to_string(r * 10));
  }
  form.big.OnDrawCell = [](int col, int row, const plat::CellDrawState&, plat::CellPaint& paint) {
    if (col == 1 && row == 3) {
      paint.fill = true;
      paint.background = plat::colors::kRed;
    }
  };
  form.name.SetText("Kök");
  const std::string path = testing::TempDir() + "kalorvik_test_form.png";
  ASSERT_TRUE(plat::qt::GrabFormToPng(form, path));
  const QImage image(QString::fromStdString(path));
  EXPECT_GE(image.width(), form.clientWidth);
  EXPECT_GE(image.height(), form.clientHeight);
}

}  // namespace
