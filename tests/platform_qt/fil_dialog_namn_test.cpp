// The program's file dialogs on screen, driven as a user drives them: a project's name typed
// without ".kdi" opens it without asking to create it, "Radera Fil" takes the name "Spara som"
// left in it, and the room copy's dialog starts in the project's directory and reads its
// filter as the others do.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "app/program.h"
#include "platform/qt/binding.h"
#include "platform/qt/file_dialog_runner.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "support/temp_dir.h"
#include "ui/projekt_fil.h"
#include "ui/sok_och_kopiera/kop_rum.h"

namespace {

namespace fs = std::filesystem;

// Types `name` into the file dialog, or keeps the name it proposes when `name` is empty, and
// presses Enter.
std::function<void(QWidget*)> EnterIn(const std::string& name) {
  return [name](QWidget* w) {
    auto* line = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(line, nullptr);
    if (!name.empty()) line->setText(QString::fromStdString(name));
    QTest::keyClick(line, Qt::Key_Return);
  };
}

class FilDialogNamn : public testing::Test, protected WidgetClicks {};

TEST_F(FilDialogNamn, NyOppnaOpensAProjectTypedWithoutItsExtensionWithoutAQuestion) {
  for (const char* namn : {"Annat", "kv.1"}) {
    SCOPED_TRACE(namn);
    QtProgram q;
    const std::string fil = q.dir.File(std::string(namn) + ".kdi");
    projekt_fil::Write(
        fil, {projekt_fil::Allmant(), projekt_fil::Rum("1 Hall"), projekt_fil::Rum("2 Kök")});
    const projekt_fil::Bytes fore = projekt_fil::Read(fil);
    MessageWatch boxes;
    WithModalSteps({EnterIn(q.dir.File(namn))}, [&] { ClickOn(q.program.Form1().OpenButton); });
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    TForm1& f = q.program.Form1();
    EXPECT_EQ(f.Projekt.ProjektFilNamn, q.dir.File(namn));
    EXPECT_FALSE(f.Projekt.NyFil);
    EXPECT_EQ(f.Nummer.Text(), "2");
    EXPECT_EQ(projekt_fil::Read(fil), fore);
    EXPECT_FALSE(fs::exists(q.dir.File("kv.kdi")));
  }
}

TEST_F(FilDialogNamn, RaderaFilTakesTheNameSparaSomLeftInTheDialog) {
  QtProgram q;
  TForm1& f = q.program.Form1();
  WithModalSteps({EnterIn(q.dir.File("Kopia"))}, [&] { ClickOn(f.SaveAsButton); });
  ASSERT_TRUE(fs::exists(q.dir.File("Kopia.kdi")));

  std::string fraga;
  WithModalSteps({EnterIn(""),
                  [&](QWidget* w) {
                    auto* box = qobject_cast<QMessageBox*>(w);
                    ASSERT_NE(box, nullptr);
                    fraga = box->text().toStdString();
                    box->button(QMessageBox::Yes)->click();
                  }},
                 [&] { ClickOn(f.RaderaFilButton); });
  EXPECT_EQ(fraga, "Radera " + q.dir.File("Kopia.kdi") + "?");
  EXPECT_FALSE(fs::exists(q.dir.File("Kopia.kdi")));
  EXPECT_TRUE(fs::exists(q.dir.File("Hus.kdi")));
}

TEST_F(FilDialogNamn, TheRoomCopysDialogStartsInTheProjectsDirectoryWithItsFilterReadable) {
  TempDir dir;
  fs::create_directory(dir.Path() / "projekt");
  TestBackend backend(dir.File("kalorvik"));
  Program program(backend);
  program.Start({dir.File("projekt/Hus.kdi")});
  TKopRum& k = *program.Windows().KopRum;
  ASSERT_TRUE(program.App().Dispatch([&] { k.Show(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plat::qt::WidgetOf(k)));

  QStringList filter;
  QString typ;
  QString katalog;
  WithModalSteps(
      {[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        filter = dialog->nameFilters();
        typ = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
        katalog = dialog->directory().absolutePath();
        dialog->reject();
      }},
      [&] { ClickOn(k.OpenSpeedButton1); });
  EXPECT_EQ(filter, (QStringList{"Transmissionsfiler (*.kdi)", "Alla filer (*.*)"}));
  EXPECT_EQ(typ.toStdString(), "Transmissionsfiler (*.kdi)");
  EXPECT_EQ(katalog.toStdString(), (dir.Path() / "projekt").string());
}

TEST(FilDialogFilter, ATextWithAnOpenParenthesisKeepsNoneOfItBeforeThePatterns) {
  EXPECT_EQ(plat::qt::NameFilters("Transmissionsfiler(*.kdi|*.kdi|Alla filer (*.*|*.*"),
            (QStringList{"Transmissionsfiler (*.kdi)", "Alla filer (*.*)"}));
}

}  // namespace
