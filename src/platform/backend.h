// Everything the program needs from the world outside its models: the real implementation
// renders with Qt, the scripted one answers what a test queued.
#pragma once

#include <string>

#include "platform/buttons.h"
#include "platform/file_dialog.h"
#include "platform/locale.h"
#include "platform/message_box.h"
#include "platform/printer.h"

namespace plat {

class Form;

enum class CursorShape { Default, Hourglass };

class Backend {
 public:
  virtual ~Backend() = default;

  virtual Answer ShowMessage(const std::string& text, MsgIcon icon, MsgButtons buttons) = 0;
  virtual void Beep() = 0;
  virtual void SetCursor(CursorShape shape) = 0;
  virtual bool ExecuteFileDialog(FileDialog& dialog) = 0;
  // The next print job goes to the printer chosen here. A job printed to a file goes to
  // `documentPath` (a path without extension) unless the user names another file.
  virtual bool ExecutePrinterSetup(const std::string& documentPath) = 0;
  virtual Printer& GetPrinter() = 0;

  // Starts a program detached, without arguments.
  virtual bool StartProgram(const std::string& path) = 0;
  // Opens a document with the desktop's default application.
  virtual bool OpenDocument(const std::string& path) = 0;

  virtual const Locale& GetLocale() const = 0;
  virtual Date Today() const = 0;
  virtual int ScreenPixelsPerInch() const = 0;
  // Width of a text in the grids' font.
  virtual int TextWidth(const std::string& text) const = 0;
  // Width of the system's vertical scroll bar.
  virtual int ScrollBarWidth() const = 0;
  // The running program's file.
  virtual std::string ExecutablePath() const = 0;
  // The user's own directory for documents, or the home directory where there is none.
  virtual std::string DocumentsPath() const = 0;

  // Windows. ShowForm and HideForm follow the model's visibility, and ShowForm on a visible
  // form raises and activates it; RunModal returns once the form's modal result is set.
  virtual void ShowForm(Form& form) = 0;
  virtual void HideForm(Form& form) = 0;
  virtual ModalResult RunModal(Form& form) = 0;
  virtual void Quit() = 0;
};

}  // namespace plat
