#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPrintDialog>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <cmath>

#include "platform/form.h"
#include "platform/qt/binding.h"
#include "platform/qt/file_dialog_runner.h"
#include "platform/qt/form_window.h"
#include "platform/qt/message_dialog.h"
#include "platform/qt/qt_convert.h"
#include "platform/utf8.h"

namespace plat::qt {

namespace {
// A dialog stands over the active window, unless that window is already hidden: a window
// whose form is gone is hidden and deleted later, and would take the dialog with it.
QWidget* DialogParent() {
  QWidget* active = QApplication::activeWindow();
  return active && active->isVisible() ? active : nullptr;
}
}  // namespace

QtBackend::QtBackend() = default;

QPrinter& QtBackend::SharedPrinter() {
  if (!qprinter_) {
    qprinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_ = std::make_unique<QtPrinter>(*qprinter_);
  }
  return *qprinter_;
}

Printer& QtBackend::GetPrinter() {
  SharedPrinter();
  return *printer_;
}

QtBackend::~QtBackend() {
  if (hourglass_) QApplication::restoreOverrideCursor();
}

Answer QtBackend::ShowMessage(const std::string& text, MsgIcon icon, MsgButtons buttons) {
  return RunMessageBox(text, icon, buttons, DialogParent());
}

void QtBackend::Beep() { QApplication::beep(); }

void QtBackend::SetCursor(CursorShape shape) {
  const bool wait = shape == CursorShape::Hourglass;
  if (wait == hourglass_) return;
  hourglass_ = wait;
  if (wait) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

bool QtBackend::ExecuteFileDialog(FileDialog& dialog) {
  return RunFileDialog(dialog, DialogParent(), [this](const std::string& text) {
    // The question names a file from the disk, whose name may hold any byte.
    return ShowMessage(ReadableText(text), MsgIcon::Question, MsgButtons::YesNo);
  });
}

bool QtBackend::ExecutePrinterSetup(const std::string& documentPath) {
  QPrinter& printer = SharedPrinter();
  // Qt's dialog suggests the printer's own output file, or else "print.pdf" in the home
  // directory. Naming the file would make a printer of the system print to a file instead, so
  // it is named only while the output is a file already; the document's name serves both.
  const QString file = QFileInfo(ToQ(documentPath + ".pdf")).absoluteFilePath();
  printer.setDocName(QFileInfo(file).fileName());
  if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(file);
  QPrintDialog dialog(&printer, DialogParent());
  dialog.setWindowTitle(QStringLiteral("Skrivarinställning"));
  return dialog.exec() == QDialog::Accepted;
}

bool QtBackend::StartProgram(const std::string& path) {
  const QString dir = QCoreApplication::applicationDirPath();
  QString program = ToQ(path);
  if (QFileInfo(program).isRelative()) program = QDir(dir).filePath(program);
  return QProcess::startDetached(program, {}, dir);
}

bool QtBackend::OpenDocument(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQ(path)));
}

Date QtBackend::Today() const {
  const QDate d = QDate::currentDate();
  return Date{d.year(), d.month(), d.day()};
}

int QtBackend::ScreenPixelsPerInch() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

int QtBackend::TextWidth(const std::string& text) const {
  return QFontMetrics(QApplication::font()).horizontalAdvance(ToQ(text));
}

int QtBackend::ScrollBarWidth() const {
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

std::string QtBackend::ExecutablePath() const {
  return FromQ(QCoreApplication::applicationFilePath());
}

std::string QtBackend::DocumentsPath() const {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return FromQ(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

void QtBackend::ShowForm(Form& form) { FormWindow::Of(form)->ShowModeless(); }

void QtBackend::HideForm(Form& form) {
  if (Binding* b = Binding::Of(&form)) b->Widget()->hide();
}

ModalResult QtBackend::RunModal(Form& form) { return FormWindow::Of(form)->RunModal(); }

void QtBackend::Quit() {
  quit_ = true;
  QCoreApplication::exit(0);
}

}  // namespace plat::qt
