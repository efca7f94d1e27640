/*
 * Logs each TextOut with the page and font current at the call. BeginDoc resets the page and the
 * log, or throws when refusesJob is set. EndDoc counts finished jobs.
 */
#include "platform/scripted_printer.h"

#include "platform/errors.h"
#include "platform/utf8.h"

namespace plat {

void ScriptedPrinter::BeginDoc() {
  if (refusesJob) throw PlatformError("Utskriften kunde inte påbörjas på skrivaren.");
  printing = true;
  page = 1;
  printed.clear();
}

void ScriptedPrinter::EndDoc() {
  printing = false;
  ++jobs;
}

void ScriptedPrinter::TextOut(int x, int y, const std::string& text) {
  printed.push_back({page, x, y, text, font, size, bold});
}

int ScriptedPrinter::TextWidth(const std::string& text) const {
  return Utf8Length(text) * size * 2;
}

}  // namespace plat
