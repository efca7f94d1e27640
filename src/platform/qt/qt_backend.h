// The real backend: message boxes, file and printer dialogs, the cursor, the shell, the
// locale and screen metrics from Qt, and the forms' windows (bound on first show).
#pragma once

#include <QPrinter>
#include <memory>

#include "platform/backend.h"
#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_printer.h"

namespace plat::qt {

class QtBackend : public Backend {
 public:
  // Needs the QApplication to exist.
  QtBackend();
  ~QtBackend() override;

  Answer ShowMessage(const std::string& text, MsgIcon icon, MsgButtons buttons) override;
  void Beep() override;
  void SetCursor(CursorShape shape) override;
  bool ExecuteFileDialog(FileDialog& dialog) override;
  bool ExecutePrinterSetup(const std::string& documentPath) override;
  Printer& GetPrinter() override;
  // A relative path is taken from the program's directory.
  bool StartProgram(const std::string& path) override;
  bool OpenDocument(const std::string& path) override;
  const Locale& GetLocale() const override { return locale_; }
  Date Today() const override;
  int ScreenPixelsPerInch() const override;
  int TextWidth(const std::string& text) const override;
  int ScrollBarWidth() const override;
  std::string ExecutablePath() const override;
  std::string DocumentsPath() const override;
  void ShowForm(Form& form) override;
  void HideForm(Form& form) override;
  ModalResult RunModal(Form& form) override;
  void Quit() override;

  bool QuitAsked() const { return quit_; }
  QPrinter& SharedPrinter();

 private:
  QtLocale locale_;
  // Made on first use: a printer loads the system's print support and asks it for its
  // printers, which start-up does not need.
  std::unique_ptr<QPrinter> qprinter_;
  std::unique_ptr<QtPrinter> printer_;
  bool hourglass_ = false;
  bool quit_ = false;
};

}  // namespace plat::qt
