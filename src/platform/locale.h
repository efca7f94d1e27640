// The user's locale as the program uses it: the decimal separator, the short date format,
// lower-casing for name searches and the order of sorted lists.
#pragma once

#include <string>

namespace plat {

struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;
};

class Locale {
 public:
  virtual ~Locale() = default;
  virtual char DecimalSeparator() const = 0;
  virtual std::string FormatShortDate(const Date& date) const = 0;
  virtual std::string ToLower(const std::string& text) const = 0;
  // Case-insensitive order: <0, 0, >0. By default the lower-cased texts' bytes; a real
  // locale orders by its own collation.
  virtual int CompareText(const std::string& a, const std::string& b) const;
};

// A locale fixed by its separator and a date pattern of d, M and y letters ("yyyy-MM-dd").
class FixedLocale : public Locale {
 public:
  FixedLocale(char separator, std::string datePattern);
  char DecimalSeparator() const override { return separator_; }
  std::string FormatShortDate(const Date& date) const override;
  std::string ToLower(const std::string& text) const override;

 private:
  char separator_;
  std::string pattern_;
};

// Formats `date` by a pattern of d/dd, M/MM, yy/yyyy letters; other characters stand as they are.
std::string FormatDatePattern(const Date& date, const std::string& pattern);
// Lower case for ASCII and the Latin-1 letters (Å, Ä, Ö, É, ...), UTF-8 in and out.
std::string LowerLatin(const std::string& text);

}  // namespace plat
