// "&Print" in the real main window: the user picks the results view, clicks the button,
// chooses a PDF file in the printer set-up dialog (or takes the one offered), and the file
// holds the results report of the project's stored rooms.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "pdf_utskrift.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "project/projekt_fil.h"

namespace {

void SkrivProjekt(const TempDir& dir) {
  project::IndataPost allmant;
  allmant.SetVersion("1");
  allmant.SetAnl1("Kv. Eken 3");
  allmant.SetInfiltrationTyp("0");
  allmant.SetInfiltration("0,5");
  allmant.SetInfiltrationFoD("0,10");
  allmant.SetUteTemp("-14");
  allmant.SetTilluftsTempAllm("18");
  allmant.SetTilloppTemp("55");
  allmant.SetReturTemp("45");
  allmant.SetRumsTemp("20");
  allmant.SetYearMedelTemp(6);
  allmant.SetHeatTo(11);
  allmant.SetTextStorlek("10");
  allmant.SetRadavst("10");
  project::IndataPost rum;
  rum.SetRumsnamn("Vardagsrum");
  rum.SetTransmission("1450");
  rum.SetTilluftsEffekt("75");
  rum.SetAntalLikaRum(1);
  rum.SetRadiatorBeteckning(1, "Purmo C22 600x1400");
  rum.SetRadiatorMaxEffekt(1, "1620");
  project::ProjektFil(dir.File("Hus")).Skapa(std::vector<project::IndataPost>{allmant, rum});
}

class MainWindowUtskrift : public testing::Test, protected WidgetClicks {
 protected:
  // The print dialog's step: its last printer, which prints to a file, the file-name field
  // handed to `fil`, then OK.
  static std::function<void(QWidget*)> TillFil(std::function<void(QLineEdit*)> fil) {
    return [fil = std::move(fil)](QWidget* w) {
      auto* d = qobject_cast<QPrintDialog*>(w);
      ASSERT_NE(d, nullptr);
      auto* skrivare = d->findChild<QComboBox*>(QStringLiteral("printers"));
      skrivare->setCurrentIndex(skrivare->count() - 1);
      fil(d->findChild<QLineEdit*>(QStringLiteral("filename")));
      d->accept();
    };
  }
};

TEST_F(MainWindowUtskrift, PrintWritesTheResultsIntoThePdfChosenInTheDialog) {
  MessageWatch meddelanden;
  QtProgram p{SkrivProjekt};
  TForm1& f = p.program.Form1();
  ASSERT_TRUE(f.Projekt.FilOppen) << (meddelanden.texts.empty() ? "" : meddelanden.texts[0]);
  f.VisaResultatRadioGroup.SetItemIndex(1);
  const std::string pdf = p.dir.File("resultat.pdf");
  WithModalSteps({TillFil([&](QLineEdit* fil) { fil->setText(QString::fromStdString(pdf)); })},
                 [&] { ClickOn(f.SkrivUtSpeedButton); });
  EXPECT_EQ(meddelanden.texts, std::vector<std::string>{});
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = pdf_utskrift::Text(pdf);
  for (const char* del : {"RESULTAT", "Kv. Eken 3", "Vardagsrum", "1525", "6.2",
                          "Purmo C22 600x1400, (1620 W)", "Radiatoreffekt installerad max:"})
    EXPECT_NE(text.find(del), std::string::npos) << del;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
  p.backend.SharedPrinter().setOutputFileName(QString());
}

// Printing to a file, the dialog offers the report beside the project under the project's
// and the report's names; accepted as offered, the report lands there.
TEST_F(MainWindowUtskrift, PrintOffersAFileBesideTheProjectNamedAfterItAndTheReport) {
  MessageWatch meddelanden;
  QtProgram p{SkrivProjekt};
  TForm1& f = p.program.Form1();
  ASSERT_TRUE(f.Projekt.FilOppen);
  f.VisaResultatRadioGroup.SetItemIndex(1);
  QString erbjuden;
  WithModalSteps({TillFil([&](QLineEdit* fil) { erbjuden = fil->text(); })},
                 [&] { ClickOn(f.SkrivUtSpeedButton); });
  const std::string pdf = p.dir.File("Hus - Resultat.pdf");
  EXPECT_EQ(erbjuden.toStdString(), pdf);
  EXPECT_EQ(meddelanden.texts, std::vector<std::string>{});
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(pdf_utskrift::Text(pdf).find("RESULTAT"), std::string::npos);
  p.backend.SharedPrinter().setOutputFileName(QString());
}

}  // namespace
