/*
 * Stands in for the platform backend in tests. Each call is appended to a public log, and answers
 * come from deques the test fills beforehand, taken front first, one per call. A call whose queue
 * is empty falls back to a fixed reply: the Esc answer for a message, a cancelled file dialog, a
 * refused printer setup, or Cancel for a modal form. Shell calls return shellSucceeds.
 */
#include "platform/scripted_backend.h"

#include "platform/form.h"
#include "platform/utf8.h"

namespace plat {

ScriptedBackend::ScriptedBackend() = default;

Answer ScriptedBackend::ShowMessage(const std::string& text, MsgIcon icon, MsgButtons buttons) {
  // The Esc answer is the default. A queued answer is used as it stands, with no check against
  // `buttons`.
  Answer answer = EscapeAnswer(buttons);
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  messages.push_back({text, icon, buttons, answer});
  return answer;
}

bool ScriptedBackend::ExecuteFileDialog(FileDialog& dialog) {
  // The dialog is copied into the log before the script runs, so the log holds it as the program
  // set it up.
  fileDialogsShown.push_back(dialog);
  if (fileDialogs.empty()) return false;
  auto play = std::move(fileDialogs.front());
  fileDialogs.pop_front();
  return play(dialog);
}

bool ScriptedBackend::ExecutePrinterSetup(const std::string& documentPath) {
  printerSetupDocuments.push_back(documentPath);
  if (printerSetupAnswers.empty()) return false;
  const bool ok = printerSetupAnswers.front();
  printerSetupAnswers.pop_front();
  return ok;
}

bool ScriptedBackend::StartProgram(const std::string& path) {
  startedPrograms.push_back(path);
  return shellSucceeds;
}

bool ScriptedBackend::OpenDocument(const std::string& path) {
  openedDocuments.push_back(path);
  return shellSucceeds;
}

int ScriptedBackend::TextWidth(const std::string& text) const {
  return Utf8Length(text) * charWidth;
}

void ScriptedBackend::ShowForm(Form& form) { shownForms.push_back(form.Name()); }

void ScriptedBackend::HideForm(Form&) {}

ModalResult ScriptedBackend::RunModal(Form& form) {
  shownForms.push_back(form.Name());
  if (modalScripts.empty()) return ModalResult::Cancel;
  auto play = std::move(modalScripts.front());
  modalScripts.pop_front();
  ModalResult r = play(form);
  // A script that returns None defers to the result the form set on itself. If that is None too,
  // the form counts as cancelled.
  if (r == ModalResult::None) r = form.GetModalResult();
  return r == ModalResult::None ? ModalResult::Cancel : r;
}

}  // namespace plat
