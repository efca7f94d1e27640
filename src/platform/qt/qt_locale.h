// The user's locale from QLocale::system(): the decimal separator ('.' or ','), the short
// date format as a d/M/y pattern, and lower-casing by the locale.
#pragma once

#include <QCollator>
#include <QLocale>

#include "platform/locale.h"

namespace plat::qt {

class QtLocale : public Locale {
 public:
  explicit QtLocale(const QLocale& locale = QLocale::system());
  char DecimalSeparator() const override { return separator_; }
  std::string FormatShortDate(const Date& date) const override;
  std::string ToLower(const std::string& text) const override;
  // Case-insensitive, by the locale's collation.
  int CompareText(const std::string& a, const std::string& b) const override;

 private:
  QLocale locale_;
  QCollator collator_;
  char separator_;
  std::string pattern_;
};

// A Qt date format ("dd/MM/yyyy", "d.M.yy", "yyyy-MM-dd", ...) as the d/M/y pattern the
// program formats by; other letters and quoted text are dropped or kept literally.
std::string ShortDatePattern(const QString& qtFormat);

}  // namespace plat::qt
