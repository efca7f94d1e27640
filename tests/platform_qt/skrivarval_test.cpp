// The printer set-up dialog of the real backend: a PDF file chosen there receives the next
// print job; a cancelled dialog says so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform_qt/qt_test_support.h"

namespace {

plat::qt::QtBackend& Backend() { return TheUi().Backend(); }

// Plays the user in the printer dialog once it is open.
bool Skrivarval(const std::function<void(QPrintDialog&)>& steg) {
  QTimer vakt;
  vakt.setInterval(20);
  QObject::connect(&vakt, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      vakt.stop();
      steg(*d);
    }
  });
  vakt.start();
  return Backend().ExecutePrinterSetup(QDir::temp().filePath("Villa Ek - Resultat").toStdString());
}

TEST(SkrivarvalTest, APdfFileChosenInTheDialogReceivesTheNextJob) {
  QTemporaryDir dir;
  const QString fil = QDir(dir.path()).filePath("rapport.pdf");
  const bool valt = Skrivarval([&](QPrintDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Skrivarinställning"));
    auto* skrivare = d.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(skrivare, nullptr);
    // The PDF file is the last choice, after every printer the print system knows.
    skrivare->setCurrentIndex(skrivare->count() - 1);
    auto* namn = d.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(namn, nullptr);
    namn->setText(fil);
    d.accept();
  });
  ASSERT_TRUE(valt);
  EXPECT_EQ(Backend().SharedPrinter().outputFormat(), QPrinter::PdfFormat);

  plat::Printer& printer = Backend().GetPrinter();
  printer.BeginDoc();
  printer.TextOut(100, 100, "Kalorvik");
  printer.EndDoc();
  EXPECT_GT(QFileInfo(fil).size(), 0);
  Backend().SharedPrinter().setOutputFileName(QString());
}

TEST(SkrivarvalTest, ACancelledDialogIsNoChoice) {
  EXPECT_FALSE(Skrivarval([](QPrintDialog& d) { d.reject(); }));
}

}  // namespace
