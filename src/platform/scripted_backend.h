// A backend for tests: it records every message, dialog, beep and cursor change, and answers
// from queues the test fills. An unqueued message box answers as Esc would.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/scripted_printer.h"

namespace plat {

struct ShownMessage {
  std::string text;
  MsgIcon icon;
  MsgButtons buttons;
  Answer answer;
};

class ScriptedBackend : public Backend {
 public:
  ScriptedBackend();

  Answer ShowMessage(const std::string& text, MsgIcon icon, MsgButtons buttons) override;
  void Beep() override { ++beeps; }
  void SetCursor(CursorShape shape) override { cursors.push_back(shape); }
  bool ExecuteFileDialog(FileDialog& dialog) override;
  bool ExecutePrinterSetup(const std::string& documentPath) override;
  Printer& GetPrinter() override { return printer; }
  bool StartProgram(const std::string& path) override;
  bool OpenDocument(const std::string& path) override;
  const Locale& GetLocale() const override { return locale; }
  Date Today() const override { return today; }
  int ScreenPixelsPerInch() const override { return pixelsPerInch; }
  int TextWidth(const std::string& text) const override;
  int ScrollBarWidth() const override { return scrollBarWidth; }
  std::string ExecutablePath() const override { return executablePath; }
  std::string DocumentsPath() const override { return documentsPath; }
  void ShowForm(Form& form) override;
  void HideForm(Form& form) override;
  ModalResult RunModal(Form& form) override;
  void Quit() override { quit = true; }

  // Answers for the next message boxes, in order.
  std::deque<Answer> answers;
  std::vector<ShownMessage> messages;
  // Each queued function plays the user in the next file dialog; it returns whether the
  // user confirmed. Without one the dialog is cancelled.
  std::deque<std::function<bool(FileDialog&)>> fileDialogs;
  std::vector<FileDialog> fileDialogsShown;
  std::deque<bool> printerSetupAnswers;
  std::vector<std::string> printerSetupDocuments;
  // Plays the user in the next modal form; without one the form is cancelled.
  std::deque<std::function<ModalResult(Form&)>> modalScripts;
  std::vector<std::string> startedPrograms;
  std::vector<std::string> openedDocuments;
  bool shellSucceeds = true;
  std::vector<CursorShape> cursors;
  std::vector<std::string> shownForms;
  int beeps = 0;
  bool quit = false;

  FixedLocale locale{',', "yyyy-MM-dd"};
  Date today{2026, 12, 14};
  int pixelsPerInch = 96;
  int charWidth = 7;  // fixed text metrics
  int scrollBarWidth = 17;
  std::string executablePath = "/opt/kalorvik/kalorvik";
  std::string documentsPath = "/home/anna/Dokument";
  ScriptedPrinter printer;

  // The last message's text, or "" when none was shown.
  std::string LastMessage() const {
    return messages.empty() ? std::string() : messages.back().text;
  }
};

}  // namespace plat
