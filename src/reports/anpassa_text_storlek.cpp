#include "reports/anpassa_text_storlek.h"

namespace reports {

namespace {

// Two points down, but 7 and everything above 12 go straight to the smallest size.
std::int32_t MindreStorlek(std::int32_t storlek) {
  return storlek >= 8 && storlek <= 12 ? storlek - 2 : 6;
}

}  // namespace

std::int32_t AnpassaTextStorlek(plat::Printer& printer, std::int32_t x0, std::int32_t x1,
                                std::int32_t storlek, const std::string& text,
                                const std::string& fontNamn) {
  const std::int64_t bredd = static_cast<std::int64_t>(x1) - x0;
  for (;;) {
    printer.SetFontName(fontNamn);
    printer.SetFontSize(storlek);
    if (printer.TextWidth(text) <= bredd || storlek == 6) return storlek;
    storlek = MindreStorlek(storlek);
  }
}

}  // namespace reports
