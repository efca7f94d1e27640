/*
 * QtLocale reads the separator and the short date pattern from a QLocale once, at construction,
 * and keeps them. Its methods then answer from these cached values, with a case-insensitive
 * collator for comparisons. The date pattern is converted from Qt's format by ShortDatePattern and
 * later handed to FormatDatePattern.
 */
#include "platform/qt/qt_locale.h"

#include "platform/qt/qt_convert.h"

namespace plat::qt {

std::string ShortDatePattern(const QString& format) {
  std::string out;
  bool quoted = false;
  // A run of one letter is read whole and collapsed to d, dd, M, MM, yy or yyyy, e.g. "dddd" gives
  // "dd" and "yy" stays "yy". Other letters vanish, while non-letters are copied with their run
  // length. A quote only toggles literal copying and is not itself copied.
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    if (quoted) {
      out += FromQ(QString(c));
      continue;
    }
    qsizetype n = 1;
    while (i + n < format.size() && format[i + n] == c) ++n;
    if (c == QLatin1Char('d')) out += n >= 2 ? "dd" : "d";
    else if (c == QLatin1Char('M')) out += n >= 2 ? "MM" : "M";
    else if (c == QLatin1Char('y')) out += n >= 3 ? "yyyy" : "yy";
    else if (!c.isLetter()) out += FromQ(QString(n, c));
    i += n - 1;
  }
  return out;
}

QtLocale::QtLocale(const QLocale& locale)
    : locale_(locale),
      collator_(locale),
      separator_(locale.decimalPoint() == QStringLiteral(",") ? ',' : '.'),
      pattern_(ShortDatePattern(locale.dateFormat(QLocale::ShortFormat))) {
  collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int QtLocale::CompareText(const std::string& a, const std::string& b) const {
  return collator_.compare(ToQ(a), ToQ(b));
}

std::string QtLocale::FormatShortDate(const Date& date) const {
  return FormatDatePattern(date, pattern_);
}

std::string QtLocale::ToLower(const std::string& text) const {
  return FromQ(locale_.toLower(ToQ(text)));
}

}  // namespace plat::qt
