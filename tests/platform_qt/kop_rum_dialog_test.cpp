// The room-copy dialog on screen beside the main window, driven as a user drives it: the
// last source of the project listed when it is shown, a room clicked, "Exportera" clicked and
// the question answered. With KALORVIK_SCREENSHOTS set to a directory, the dialog is written
// there.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/qt/binding.h"
#include "platform/qt/ui.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "support/temp_dir.h"
#include "ui/rums_fil.h"
#include "ui/sok_och_kopiera/kop_rum.h"

namespace {

using projekt_fil::Bytes;

// The fixture adds only the WidgetClicks helpers. Each test builds its own program and windows.
class KopRumDialog : public testing::Test, protected WidgetClicks {};

TEST_F(KopRumDialog, ARoomClickedIsCopiedIntoTheRoomPageAfterTheQuestion) {
  TempDir dir;
  // The source file holds the general record and three rooms. The room at index 2 gets an info
  // text and a second surface.
  std::vector<Bytes> kalla{rums_fil::Allmant()};
  for (const char* namn : {"Kontor", "Lab 1", "Kemilab"})
    kalla.push_back(rums_fil::EnkeltRum(namn));
  Bytes& lab = kalla[2];
  rums_fil::Put(lab, rums_fil::kInfo, "Dragsk\xE5p");
  rums_fil::PutYta(lab, 2, {"Golv", "", "1", "4", "3", "0,2", "20", "10", "0"});
  projekt_fil::Write(dir.File("Kalla.kdi"), kalla);
  projekt_fil::Write(dir.File("Hus.kdi"), rums_fil::TreRum());
  // Hus.kxl holds the source file's path, so the dialog lists that file's rooms when it is shown.
  Bytes senast(260, 0);
  projekt_fil::Put(senast, {4, 255}, dir.File("Kalla.kdi"));
  projekt_fil::WriteRaw(dir.File("Hus.kxl"), senast);

  TestBackend backend(dir.File("kalorvik"));
  Program program(backend);
  program.Start({dir.File("Hus.kdi")});
  TForm1& f = program.Form1();
  QWidget* window = plat::qt::WidgetOf(f);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Page 2 with room 3 as the current room is the target of the copy.
  ClickTab(f.PageControl1, 2);
  ASSERT_EQ(f.Nummer.Text(), "3");

  TKopRum& k = *program.Windows().KopRum;
  // The dialog is shown through the application's Dispatch, which must report success.
  ASSERT_TRUE(program.App().Dispatch([&] { k.Show(); }));
  QWidget* dialog = plat::qt::WidgetOf(k);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Fendalix Kopiera rum från annan fil");
  EXPECT_FALSE(dialog->isModal());
  QTableView* lista = View(k.StringGrid1);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->model()->rowCount(), 3);
  EXPECT_EQ(lista->model()->index(1, TKopRum::kNamnKolumn).data().toString().toStdString(),
            "Lab 1");
  // The hidden column keeps only its grid line.
  EXPECT_LE(lista->columnWidth(0), 1);
  if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS"))
    plat::qt::GrabFormToPng(k, std::string(shots) + "/koprum.png");

  // Clicking the name column in row 2 makes that row the chosen one.
  ClickCell(k.StringGrid1, TKopRum::kNamnKolumn, 2);
  EXPECT_EQ(k.ValdRad, 2);
  std::string fraga;
  // "Exportera" asks a question in a modal box, and the step answers Yes. The target room then
  // takes the source's info and surface but keeps its own name, and the surface shows in both the
  // model and the view.
  WithModalSteps({[&](QWidget* w) {
                   auto* box = qobject_cast<QMessageBox*>(w);
                   ASSERT_NE(box, nullptr);
                   fraga = box->text().toStdString();
                   box->button(QMessageBox::Yes)->click();
                 }},
                 [&] { ClickOn(k.ExporteraSpeedButton1); });
  EXPECT_EQ(fraga, "Ska befintliga data ersättas?");
  EXPECT_EQ(f.Info.Text(), "Dragskåp");
  EXPECT_EQ(f.Rumsnamn.Text(), "3 Kök åäö");
  EXPECT_EQ(f.StringGrid1.Cell(0, 3), "Golv");
  EXPECT_EQ(f.StringGrid1.Cell(1, 3), "");
  EXPECT_EQ(View(f.StringGrid1)->model()->index(1, 0).data().toString().toStdString(), "Golv");
  // After the copy, the project must be marked as having data changes.
  EXPECT_TRUE(f.Projekt.DataChanges);
}

}  // namespace
