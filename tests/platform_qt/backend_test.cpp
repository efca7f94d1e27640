// The real backend's services: locale, printer to PDF, file dialogs with the prompts Qt
// lacks, the cursor and the screen and program facts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/qt/file_dialog_runner.h"
#include "platform/qt/qt_locale.h"
#include "platform_qt/qt_test_support.h"

namespace {

using plat::qt::QtBackend;

// Every test reaches the backend through TheUi(); a test that changes shared state, such as the
// shared printer's output file or the override cursor, puts it back before it ends.
QtBackend& Backend() { return TheUi().Backend(); }

TEST(QtLocaleTest, DatePatternsComeFromTheQtFormat) {
  struct Case {
    const char* qt;
    const char* pattern;
  };
  // The first three formats pass through unchanged; "MMM" becomes "MM", so "d MMM yyyy" gives "d
  // MM yyyy"; and the quotes around a literal such as 'г.' are dropped.
  for (const Case& c : {Case{"yyyy-MM-dd", "yyyy-MM-dd"}, Case{"M/d/yy", "M/d/yy"},
                        Case{"dd.MM.yyyy", "dd.MM.yyyy"}, Case{"d MMM yyyy", "d MM yyyy"},
                        Case{"dd.MM.yy 'г.'", "dd.MM.yy г."}})
    EXPECT_EQ(plat::qt::ShortDatePattern(QString::fromUtf8(c.qt)), c.pattern) << c.qt;
}

TEST(QtLocaleTest, SeparatorDatesCaseAndOrderFollowTheLocale) {
  const plat::qt::QtLocale swedish(QLocale(QLocale::Swedish, QLocale::Sweden));
  EXPECT_EQ(swedish.DecimalSeparator(), ',');
  EXPECT_EQ(swedish.FormatShortDate({2026, 3, 7}), "2026-03-07");
  EXPECT_EQ(swedish.ToLower("ÅÄÖ Kök"), "åäö kök");
  // Byte order would put "Rör" first, since 'R' sorts before 'r'; the locale compares without
  // case, so "radiator" comes first because 'a' precedes 'ö'.
  EXPECT_LT(swedish.CompareText("radiator", "Rör"), 0);
  EXPECT_EQ(swedish.CompareText("KÖK", "kök"), 0);
  const plat::qt::QtLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(american.DecimalSeparator(), '.');
  // The machine's own locale is not fixed, so either separator is accepted.
  const char system = Backend().GetLocale().DecimalSeparator();
  EXPECT_TRUE(system == '.' || system == ',');
}

TEST(QtPrinterTest, PrintsToAPdfFileWithDeviceMetrics) {
  // The shared printer is sent to a file in the temporary directory; its file name is cleared at
  // the end so that it does not point into a directory removed when `dir` goes out of scope.
  QPrinter& printer = Backend().SharedPrinter();
  // A directory of its own, so that copies of the suite run side by side do not share the file.
  const QTemporaryDir dir;
  const QString path = dir.filePath("kalorvik_print.pdf");
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  plat::Printer& p = Backend().GetPrinter();
  p.SetTitle("Rumsförteckning");
  p.SetFontName("Arial");
  p.SetFontSize(12);
  EXPECT_EQ(p.FontSize(), 12);
  EXPECT_GT(p.TextWidth("WWWW"), p.TextWidth("iiii"));
  EXPECT_GT(p.TextHeight("Å"), 0);
  // A width between 150 and 220 mm admits both A4 (210 mm) and Letter (about 216 mm).
  EXPECT_GT(p.PageWidthMm(), 150);
  EXPECT_LT(p.PageWidthMm(), 220);
  // A page taller than it is wide means portrait orientation.
  EXPECT_GT(p.PageHeightPx(), p.PageWidthPx());
  p.BeginDoc();
  // Printing() holds only between BeginDoc and EndDoc.
  EXPECT_TRUE(p.Printing());
  p.SetFontBold(true);
  p.TextOut(0, 0, "Kalorvik");
  p.SetFontBold(false);
  p.TextOut(0, p.TextHeight("X") * 2, "Värmeförlust 1 234 W");
  p.NewPage();
  p.TextOut(p.PageWidthPx() / 2, p.PageHeightPx() / 2, "Sida 2");
  p.EndDoc();
  EXPECT_FALSE(p.Printing());
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A PDF file starts with the bytes "%PDF", so reading four bytes shows that EndDoc wrote a real
  // document.
  EXPECT_TRUE(pdf.read(4) == "%PDF");
  printer.setOutputFileName(QString());
}

TEST(FileDialogTest, FiltersBecomeQtNameFilters) {
  // Pairs are "label|pattern": a label that already shows its pattern in parentheses is kept as it
  // is, and "Alla filer" gets " (*.*)" added.
  EXPECT_EQ(plat::qt::NameFilters("Projektfiler (*.vrm)|*.vrm|Alla filer|*.*"),
            (QStringList{"Projektfiler (*.vrm)", "Alla filer (*.*)"}));
  // Patterns separated by semicolons are joined with spaces, and a trailing label with no pattern
  // yields no filter.
  EXPECT_EQ(plat::qt::NameFilters("Text|*.txt; *.log|Utan mönster"),
            (QStringList{"Text (*.txt *.log)"}));
  EXPECT_TRUE(plat::qt::NameFilters("").isEmpty());
}

class FileDialogRunTest : public QtFormTest {
 protected:
  // Types `name` into the open file dialog and accepts it.
  static std::function<void(QWidget*)> Choose(const QString& name) {
    // Looks up the non-native dialog's "fileNameEdit" child and presses Return in it, the way a
    // user would accept a typed name; a failed ASSERT leaves only the lambda.
    return [name](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
      QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    };
  }
  static std::function<void(QWidget*)> Answer(QMessageBox::StandardButton button, QString* text) {
    // Records the box's text before the click, so the question can be checked once the modal loop
    // returns.
    return [button, text](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      *text = box->text();
      box->button(button)->click();
    };
  }
};

TEST_F(FileDialogRunTest, ANewNameIsConfirmedBeforeItIsAcceptedAndNoAsksAgain) {
  const QTemporaryDir tmp;
  const QDir dir(tmp.path());
  plat::FileDialog settings;
  settings.title = "Öppna projekt";
  settings.filter = "Projekt|*.vrm";
  settings.initialDir = dir.absolutePath().toStdString();
  settings.defaultExt = "vrm";
  settings.createPrompt = true;
  QString first;
  QString second;
  bool confirmed = false;
  // The steps act on each modal window in turn: the dialog, No to the create question (the dialog
  // comes back), the dialog again, then Yes.
  WithModalSteps({Choose("ny"), Answer(QMessageBox::No, &first), Choose("ny"),
                  Answer(QMessageBox::Yes, &second)},
                 [&] { confirmed = app.ExecuteFileDialog(settings); });
  EXPECT_TRUE(confirmed);
  // defaultExt turns the typed "ny" into "ny.vrm".
  EXPECT_EQ(settings.fileName, dir.filePath("ny.vrm").toStdString());
  EXPECT_EQ(first, QDir::toNativeSeparators(dir.filePath("ny.vrm")) +
                       QString::fromUtf8(" finns inte.\nVill du skapa filen?"));
  EXPECT_EQ(second, first);
}

TEST_F(FileDialogRunTest, AnExistingNameUnderTheOverwritePromptIsConfirmed) {
  const QTemporaryDir tmp;
  const QDir dir(tmp.path());
  QFile existing(dir.filePath("gammal.txt"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  plat::FileDialog settings;
  settings.kind = plat::FileDialog::Kind::Save;
  settings.initialDir = dir.absolutePath().toStdString();
  settings.overwritePrompt = true;
  QString asked;
  bool confirmed = true;
  // After No to the overwrite question the dialog is shown again, and Escape cancels it, so
  // ExecuteFileDialog returns false.
  WithModalSteps({Choose("gammal.txt"), Answer(QMessageBox::No, &asked),
                  [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
                 [&] { confirmed = app.ExecuteFileDialog(settings); });
  EXPECT_FALSE(confirmed);
  EXPECT_TRUE(asked.contains(QString::fromUtf8("finns redan")));
}

TEST_F(FileDialogRunTest, OpeningAnExistingFileAsksNothingEvenUnderTheOverwriteOption) {
  const QTemporaryDir tmp;
  const QDir dir(tmp.path());
  QFile existing(dir.filePath("befintlig.kdi"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  plat::FileDialog settings;
  settings.initialDir = dir.absolutePath().toStdString();
  settings.createPrompt = true;
  settings.overwritePrompt = true;
  // A question, were one asked, is answered Yes so that the dialog still returns.
  QString asked;
  // Every 20 ms the timer looks for a message box as the active modal widget; if one is there, its
  // text is recorded and Yes is clicked. `asked` stays empty when no question comes.
  QTimer guard;
  guard.setInterval(20);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      asked = box->text();
      box->button(QMessageBox::Yes)->click();
    }
  });
  guard.start();
  bool confirmed = false;
  WithModalSteps({Choose("befintlig.kdi")}, [&] { confirmed = app.ExecuteFileDialog(settings); });
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(asked.toStdString(), "");
  EXPECT_EQ(settings.fileName,
            QDir::toNativeSeparators(dir.filePath("befintlig.kdi")).toStdString());
}

// GLib's loop costs a system call for every event posted; the program runs Qt's own.
TEST(QtBackendTest, TheEventLoopIsQtsOwn) {
  // Called for the application it sets up, which installs the event dispatcher before instance()
  // is read.
  TheUi();
  const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
  ASSERT_NE(loop, nullptr);
  EXPECT_FALSE(QByteArray(loop->metaObject()->className()).contains("Glib"))
      << loop->metaObject()->className();
}

TEST(QtBackendTest, TheHourglassIsOneGlobalValue) {
  // Two hourglass requests and one Default must leave no override cursor; QApplication stacks
  // override cursors, so the backend must set the hourglass only once.
  Backend().SetCursor(plat::CursorShape::Hourglass);
  Backend().SetCursor(plat::CursorShape::Hourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Backend().SetCursor(plat::CursorShape::Default);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtBackendTest, ProgramScreenAndDateFacts) {
  EXPECT_NE(Backend().ExecutablePath().find("platform_qt_tests"), std::string::npos);
  EXPECT_GT(Backend().ScreenPixelsPerInch(), 0);
  EXPECT_GT(Backend().TextWidth("Namn byggdel"), Backend().TextWidth("st"));
  const QDate today = QDate::currentDate();
  const plat::Date d = Backend().Today();
  EXPECT_EQ(QDate(d.year, d.month, d.day), today);
  // A bare name that is no file is refused.
  EXPECT_FALSE(Backend().StartProgram("no-such-program-here"));
}

// The user's documents directory where the user has one, else the home directory.
TEST(QtBackendTest, DocumentsAreTheUsersDocumentsDirectoryOrHome) {
  // HOME points at a fresh, empty directory, so the first call has no Documents directory to find;
  // after mkdir, the second call has one.
  const QByteArray home = qgetenv("HOME");
  QTemporaryDir anna;
  qputenv("HOME", anna.path().toUtf8());
  const std::string utan = Backend().DocumentsPath();
  QDir(anna.path()).mkdir(QStringLiteral("Documents"));
  const std::string med = Backend().DocumentsPath();
  // HOME is restored right after the last call, so later tests see the real home again.
  qputenv("HOME", home);
  // QDir equality compares cleaned absolute paths, so differences in separators or trailing
  // slashes do not count.
  EXPECT_EQ(QDir(QString::fromStdString(utan)), QDir(anna.path()));
  EXPECT_EQ(QDir(QString::fromStdString(med)), QDir(anna.path() + "/Documents"));
}

}  // namespace

namespace {

// A program is started only when its file is there and may be run; the start does not wait.
TEST(QtBackendTest, StartsAProgramOnlyWhenItsFileCanRun) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString program = dir.filePath("Omvandix");
  // Stage one is the missing file; the braces below close the QFile so the script is written out
  // before it is started.
  EXPECT_FALSE(Backend().StartProgram(program.toStdString()));
  {
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
  }
  // The file exists but has no execute permission.
  EXPECT_FALSE(Backend().StartProgram(program.toStdString())) << "not executable";
  QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
  // With owner execute added, the start succeeds; the script exits at once, and StartProgram does
  // not wait for it.
  EXPECT_TRUE(Backend().StartProgram(program.toStdString()));
}

}  // namespace
