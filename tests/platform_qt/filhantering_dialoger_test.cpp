// The "Filhantering" page's dialogs on screen, driven as a user drives them: the directory
// chooser removing an empty directory and refusing a full one, save as and deleting a project
// through the real file dialogs, and the user list through its combo box. With
// KALORVIK_SCREENSHOTS set to a directory, each dialog is written there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/ui.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "ui/katalogval/choose_dir_form.h"
#include "ui/main_window/main_window.h"

namespace {

namespace fs = std::filesystem;

std::string Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Shot(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("KALORVIK_SCREENSHOTS"))
    w->window()->grab().save(QString::fromStdString(std::string(dir) + "/" + name), "PNG");
}

// Answers the message boxes that open, in order, with the buttons queued, and notes their
// texts; a box with nothing queued is closed as Esc closes it.
class Answers {
 public:
  explicit Answers(std::deque<QMessageBox::StandardButton> buttons) : buttons_(buttons) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      texts.push_back(box->text().toStdString());
      if (buttons_.empty()) {
        box->reject();
        return;
      }
      box->button(buttons_.front())->click();
      buttons_.pop_front();
    });
    timer_.start(20);
  }
  std::vector<std::string> texts;

 private:
  std::deque<QMessageBox::StandardButton> buttons_;
  QTimer timer_;
};

// Runs `run`, and once `find` names a window shown, plays `step` in it.
void InModal(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& step,
             const std::function<void()>& run) {
  bool played = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = find();
    if (played || !modal || !modal->isVisible()) return;
    played = true;
    step(modal);
  });
  timer.start(20);
  run();
  timer.stop();
  EXPECT_TRUE(played);
}

QWidget* FileDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

// Counts the file dialogs that open and closes each as Cancel does. A dialog opens inside the
// handler that shows it, so it has been counted by the time the user's action returns.
class FileDialogCount {
 public:
  FileDialogCount() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(FileDialog());
      if (!dialog || !dialog->isVisible()) return;
      ++count;
      dialog->reject();
    });
    timer_.start(20);
  }
  int count = 0;

 private:
  QTimer timer_;
};

// Types `name` into the file dialog and accepts it.
void Choose(QWidget* w, const QString& name) {
  auto* line = w->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(line, nullptr);
  line->setText(name);
  QTest::keyClick(line, Qt::Key_Return);
}

// A click as a user's, into the active window: the offscreen platform does not give a dialog
// its activation back when a message box over it closes, as a window system does.
void Click(const plat::Control& c) {
  QWidget* w = plat::qt::WidgetOf(c);
  ASSERT_NE(w, nullptr) << c.Name();
  if (!w->window()->isActiveWindow()) w->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w->window()));
  QTest::mouseClick(w, Qt::LeftButton);
}

struct FilhanteringDialoger : ::testing::Test {
  FilhanteringDialoger() {
    for (const char* d : {"projekt/tom", "projekt/full"}) fs::create_directories(dir() / d);
    std::ofstream(dir() / "projekt/full/hus.kdi") << "hus";
  }
  fs::path dir() const { return qt.dir.Path(); }
  TForm1& f() { return qt.program.Form1(); }

  QtProgram qt;
};

TEST_F(FilhanteringDialoger, TheDirectoryChooserRemovesTheEmptyDirectoryClickedOnly) {
  TChooseDirForm& d = *qt.program.Windows().ChooseDirForm;
  d.DirectoryListBox1.SetDirectory((dir() / "projekt").string());
  Answers answers({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Ok});
  InModal(
      [&]() -> QWidget* {
        QWidget* window = plat::qt::WidgetOf(d);
        return window && window->isVisible() ? window : nullptr;
      },
      [&](QWidget* window) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        auto* tree = dynamic_cast<QTreeWidget*>(plat::qt::WidgetOf(d.DirectoryListBox1));
        ASSERT_NE(tree, nullptr);
        const auto clickOn = [&](const QString& name) {
          const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
          ASSERT_EQ(found.size(), 1) << name.toStdString();
          tree->scrollToItem(found[0]);
          QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                            tree->visualItemRect(found[0]).center());
          QTest::qWait(50);
        };
        EXPECT_EQ(window->windowTitle(), "Radera bibliotek");
        clickOn("tom");
        EXPECT_EQ(d.DirectoryListBox1.Directory(), (dir() / "projekt/tom").string());
        auto* edit = dynamic_cast<QLineEdit*>(plat::qt::WidgetOf(d.Edit1));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "tom");
        EXPECT_TRUE(edit->isReadOnly());
        Shot(window, "katalogval.png");
        Click(d.RaderaButton);
        EXPECT_TRUE(tree->findItems("tom", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
        // The arrow keys move to the one directory left inside, Enter chooses it.
        if (!window->isActiveWindow()) window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down);
        EXPECT_EQ(d.DirectoryListBox1.Directory(), (dir() / "projekt").string());
        QTest::keyClick(tree, Qt::Key_Return);
        QTest::qWait(50);
        EXPECT_EQ(d.DirectoryListBox1.Directory(), (dir() / "projekt/full").string());
        Click(d.RaderaButton);
        Click(d.BitBtn2);
      },
      [&] { Click(f().RaderaBiblButton); });
  EXPECT_FALSE(fs::exists(dir() / "projekt/tom"));
  EXPECT_EQ(Content((dir() / "projekt/full/hus.kdi").string()), "hus");
  ASSERT_EQ(answers.texts.size(), 3u);
  EXPECT_EQ(answers.texts[0], "Radera tom ?");
  EXPECT_EQ(answers.texts[1], "Radera full ?");
  EXPECT_EQ(answers.texts[2],
            "In/ut-fel: katalogen är inte tom (" + (dir() / "projekt/full").string() + ")");
  EXPECT_FALSE(plat::qt::WidgetOf(d)->isVisible());
}

TEST_F(FilhanteringDialoger, SaveAsAndDeletingGoThroughTheFileDialogs) {
  const std::string hus = Content((dir() / "Hus.kdi").string());
  ASSERT_EQ(hus.size(), 2u * 5154);
  Answers answers({QMessageBox::Yes});
  InModal(
      &FileDialog,
      [&](QWidget* w) {
        Shot(w, "spara_som.png");
        Choose(w, QString::fromStdString((dir() / "projekt/Kopia").string()));
      },
      [&] { Click(f().SaveAsButton); });
  EXPECT_EQ(Content((dir() / "projekt/Kopia.kdi").string()), hus);
  EXPECT_EQ(f().VisaFilNamn.Caption(), (dir() / "projekt/Kopia").string());

  InModal(
      &FileDialog,
      [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Radera");
        Shot(w, "radera_fil.png");
        Choose(w, QString::fromStdString((dir() / "Hus.kdi").string()));
      },
      [&] { Click(f().RaderaFilButton); });
  EXPECT_FALSE(fs::exists(dir() / "Hus.kdi"));
  EXPECT_TRUE(fs::exists(dir() / "projekt/Kopia.kdi"));
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], "Radera " + (dir() / "Hus.kdi").string() + "?");
  EXPECT_TRUE(f().Projekt.FilOppen);
}

TEST_F(FilhanteringDialoger, AUserRegisteredPickedAndDoubleClickedInTheComboBox) {
  auto* combo = dynamic_cast<QComboBox*>(plat::qt::WidgetOf(f().UserComboBox));
  ASSERT_NE(combo, nullptr);
  QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
  QTest::keyClicks(combo->lineEdit(), "Anna");
  Click(f().NyAnvButton);
  // The user file was made at start with its empty record, which the list shows from the
  // next start on.
  ASSERT_EQ(combo->count(), 1);
  Shot(combo, "anvandare.png");

  InModal(
      &FileDialog,
      [&](QWidget* w) {
        EXPECT_EQ(static_cast<QFileDialog*>(w)->directory().absolutePath().toStdString(),
                  dir().string());
        static_cast<QFileDialog*>(w)->reject();
      },
      [&] {
        combo->showPopup();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QAbstractItemView* list = combo->view();
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {},
            list->visualRect(list->model()->index(combo->findText("Anna"), 0)).center());
      });
  EXPECT_EQ(f().UserComboBox.Text(), "Anna");

  Answers answers({QMessageBox::Ok});
  QTest::mouseDClick(combo->lineEdit(), Qt::LeftButton);
  QTest::qWait(100);
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], "Senast använda bibliotek är\n" + dir().string());
}

// Each way of leaving the box starts afresh: once a name was picked, Qt would no longer take
// the same name typed again for a pick, so a later case would prove nothing.
TEST(AnvandarBox, ANameTypedIntoTheUserBoxOpensNothingWhenTheBoxIsLeft) {
  struct Case {
    const char* way;
    std::function<void(TForm1&, QLineEdit*)> leave;
    int dialogs;
  };
  const std::vector<Case> cases{
      {"Enter", [](TForm1&, QLineEdit* line) { QTest::keyClick(line, Qt::Key_Return); }, 0},
      {"Tab", [](TForm1&, QLineEdit* line) { QTest::keyClick(line, Qt::Key_Tab); }, 0},
      {"a click on a field", [](TForm1& f, QLineEdit*) { Click(f.TextStorlek); }, 0},
      // The save dialog takes the focus off the box too; it is the one dialog.
      {"Spara som", [](TForm1& f, QLineEdit*) { Click(f.SaveAsButton); }, 1},
  };
  for (const Case& c : cases) {
    QtProgram qt;
    TForm1& f = qt.program.Form1();
    auto* combo = dynamic_cast<QComboBox*>(plat::qt::WidgetOf(f.UserComboBox));
    ASSERT_NE(combo, nullptr);
    QLineEdit* line = combo->lineEdit();
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClicks(line, "Anna");
    Click(f.NyAnvButton);
    ASSERT_EQ(combo->findText("Anna"), 0);
    line->selectAll();
    QTest::keyClicks(line, "Anna");

    FileDialogCount dialogs;
    c.leave(f, line);
    EXPECT_EQ(dialogs.count, c.dialogs) << c.way;
    EXPECT_EQ(f.UserComboBox.Text(), "Anna") << c.way;
  }
}

TEST_F(FilhanteringDialoger, ANameChosenFromTheUserListWithTheKeyboardIsAPick) {
  auto* combo = dynamic_cast<QComboBox*>(plat::qt::WidgetOf(f().UserComboBox));
  ASSERT_NE(combo, nullptr);
  QLineEdit* line = combo->lineEdit();
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClicks(line, "Anna");
  Click(f().NyAnvButton);
  line->selectAll();
  QTest::keyClicks(line, "Anna");

  FileDialogCount dialogs;
  QTest::keyClick(line, Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(dialogs.count, 1);
}

}  // namespace
