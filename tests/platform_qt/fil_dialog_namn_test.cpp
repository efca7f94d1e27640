// The program's file dialogs on screen, driven as a user drives them: a project's name typed
// without ".kdi" opens it without asking to create it, a name with a wildcard shows the files
// it matches instead of naming one, "Radera Fil" takes the name "Spara som" left in it, and
// the room copy's dialog starts in the project's directory and reads its filter as the others
// do.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// The files that the dialog's view lists, sorted; folders left out.
std::vector<std::string> Listed(QFileDialog& dialog) {
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
  QAbstractItemView* view = tree && tree->isVisible() ? tree : list;
  auto* model = qobject_cast<QFileSystemModel*>(view->model());
  std::vector<std::string> names;
  for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
    const QModelIndex index = model->index(row, 0, view->rootIndex());
    if (!model->isDir(index)) names.push_back(model->fileName(index).toStdString());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Whether the detail view shows every cell after the name whole.
bool ColumnsFit(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  const QAbstractItemModel* model = view->model();
  for (int c = 1; c < view->header()->count(); ++c)
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
      if (view->columnWidth(c) <
          view->sizeHintForIndex(model->index(r, c, view->rootIndex())).width())
        return false;
  return true;
}

// A pattern typed in the dialog and Enter: the dialog stays open on the files it matches.
struct TypedPattern {
  const char* typed;
  std::vector<std::string> shown;
};
void TypeEach(QFileDialog& dialog, QLineEdit& line, const std::vector<TypedPattern>& fall) {
  for (const TypedPattern& c : fall) {
    line.setText(QString::fromLatin1(c.typed));
    QTest::keyClick(&line, Qt::Key_Return);
    ASSERT_TRUE(dialog.isVisible()) << c.typed;
    static_cast<void>(QTest::qWaitFor([&] { return Listed(dialog) == c.shown; }));
    EXPECT_EQ(Listed(dialog), c.shown) << c.typed;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ColumnsFit(dialog); })) << c.typed;
  }
}

// The files of `dir` that a file dialog shows: hidden ones and folders left out.
std::vector<std::string> Files(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `run` and plays `play` in the first file dialog that it shows, once the dialog is
// active; one shown again after it was played, as when it chose a file that then needed a
// question, is cancelled.
void InFileDialog(const std::function<void(QFileDialog&)>& play, const std::function<void()>& run) {
  bool played = false;
  bool playing = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || playing) return;
    if (played) {
      dialog->reject();
      return;
    }
    played = playing = true;
    static_cast<void>(QTest::qWaitForWindowActive(dialog));
    play(*dialog);
    playing = false;
  });
  timer.start(20);
  run();
  timer.stop();
  EXPECT_TRUE(played);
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

// Each wildcard typed and Enter leaves the dialog open on the files it matches, in the folder
// it names, a name without an extension matching them as it would name them; then a name
// typed still chooses.
TEST_F(FilDialogNamn, AWildcardShowsTheFilesItMatchesAndNamesNone) {
  struct Dialog {
    const char* what;
    const plat::Control& (*button)(TForm1&);
    const char* namn;  // typed at last
  };
  const Dialog dialogs[] = {
      {"Ny / Öppna", [](TForm1& f) -> const plat::Control& { return f.OpenButton; }, "Annat"},
      {"Spara som", [](TForm1& f) -> const plat::Control& { return f.SaveAsButton; }, "Kopia"},
  };
  for (const Dialog& d : dialogs) {
    SCOPED_TRACE(d.what);
    QtProgram q;
    projekt_fil::Write(q.dir.File("Annat.kdi"),
                       {projekt_fil::Allmant(), projekt_fil::Rum("1 Hall")});
    fs::create_directory(q.dir.Path() / "arkiv");
    for (const char* namn : {"Hos.kdi", "his", "hus.txt", "arkiv/Villa.kdi", "arkiv/Villa.txt"})
      projekt_fil::Write(q.dir.File(namn), {});
    const std::vector<TypedPattern> fall = {
        {"*", Files(q.dir.Path())},
        {"*.kdi", {"Annat.kdi", "Hos.kdi", "Hus.kdi"}},
        {"h?s", {"Hos.kdi", "Hus.kdi", "his"}},
        {"arkiv/*.kdi", {"Villa.kdi"}},
    };
    MessageWatch boxes;
    InFileDialog(
        [&](QFileDialog& dialog) {
          auto* line = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(line, nullptr);
          TypeEach(dialog, *line, fall);
          EXPECT_EQ(line->text(), "*.kdi");
          line->setText(QString::fromStdString(q.dir.File(d.namn)));
          QTest::keyClick(line, Qt::Key_Return);
        },
        [&] { ClickOn(d.button(q.program.Form1())); });
    EXPECT_EQ(boxes.texts, std::vector<std::string>{});
    EXPECT_EQ(q.program.Form1().Projekt.ProjektFilNamn, q.dir.File(d.namn));
    for (const std::string& namn : Files(q.dir.Path()))
      EXPECT_EQ(namn.find_first_of("*?"), std::string::npos) << namn;
  }
}

// Where only an existing file may be chosen, Qt refuses a pattern as a file not found; here it
// shows what it matches too, and a file that really has such a name is still chosen by it.
TEST_F(FilDialogNamn, AWildcardInADialogOfExistingFilesShowsTheFilesItMatches) {
  QtProgram q;
  TForm1& f = q.program.Form1();
  projekt_fil::Write(q.dir.File("Annat.kdi"), {projekt_fil::Allmant()});
  projekt_fil::Bytes stjarnan = projekt_fil::Allmant();
  projekt_fil::Put(stjarnan, projekt_fil::Huvudyta(1), "Stjarnans del");
  projekt_fil::Write(q.dir.File("del*.kdi"), {stjarnan});
  ClickTab(f.PageControl1, 1);
  MessageWatch boxes;
  InFileDialog(
      [&](QFileDialog& dialog) {
        auto* line = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(line, nullptr);
        TypeEach(dialog, *line,
                 {{"*.kdi", {"Annat.kdi", "Hus.kdi", "del*.kdi"}}, {"A?nat", {"Annat.kdi"}}});
        line->setText(QStringLiteral("del*"));
        QTest::keyClick(line, Qt::Key_Return);
      },
      [&] { ClickOn(f.HamtaByggDelar); });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  EXPECT_EQ(f.StringGrid3.Cell(0, 2), "Stjarnans del");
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
