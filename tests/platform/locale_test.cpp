// The locale as the program uses it: short dates by pattern, lower-casing of names with the
// Swedish letters, case-insensitive order, and counting and cutting UTF-8 by characters.
#include "platform/locale.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace plat {
namespace {

// Doubled letters pad to two digits and single letters don't; "yy" keeps the last two year digits
// (2009 gives "09"), "yyyy" pads to four (999 gives "0999"), and an empty pattern gives an empty
// text.
TEST(FormatDatePattern, FormatsDayMonthAndYearLetters) {
  const struct {
    const char* pattern;
    Date date;
    const char* text;
  } cases[] = {
      {"yyyy-MM-dd", {2026, 3, 7}, "2026-03-07"}, {"yyyy-MM-dd", {2026, 12, 14}, "2026-12-14"},
      {"d/M/yyyy", {2026, 3, 7}, "7/3/2026"},     {"dd.MM.yy", {2009, 11, 5}, "05.11.09"},
      {"yy-M-d", {2000, 1, 1}, "00-1-1"},         {"M/d/yyyy", {999, 2, 28}, "2/28/0999"},
      {"ddMMyyyy", {2026, 3, 7}, "07032026"},     {"", {2026, 3, 7}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDatePattern(c.date, c.pattern), c.text) << c.pattern;
}

// Each FixedLocale keeps the separator and date pattern it was built with, so the same date
// 2026-06-01 comes out in two forms.
TEST(FixedLocale, GivesItsSeparatorAndDates) {
  const FixedLocale swedish(',', "yyyy-MM-dd");
  EXPECT_EQ(swedish.DecimalSeparator(), ',');
  EXPECT_EQ(swedish.FormatShortDate({2026, 6, 1}), "2026-06-01");
  const FixedLocale english('.', "dd/MM/yyyy");
  EXPECT_EQ(english.DecimalSeparator(), '.');
  EXPECT_EQ(english.FormatShortDate({2026, 6, 1}), "01/06/2026");
}

// The "3×4 ß" and "€ 5" cases show that characters without a lower-case form pass through
// unchanged.
TEST(LowerLatin, LowersAsciiAndTheLatinLetters) {
  const struct {
    const char* text;
    const char* lower;
  } cases[] = {
      {"ÅSA ÄNG ÖSTRA", "åsa äng östra"},
      {"Åke Ärlig Örn", "åke ärlig örn"},
      {"åäö", "åäö"},
      {"ÉMILE ÜBER ÆØ", "émile über æø"},
      {"Rum 12B", "rum 12b"},
      {"3×4 ß", "3×4 ß"},  // no lower case of its own
      {"€ 5", "€ 5"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LowerLatin(c.text), c.lower) << c.text;
}

// Ignoring case, "anders" sorts before "Anna" because "and" comes before "ann".
TEST(FixedLocale, ComparesTextsIgnoringCase) {
  const FixedLocale locale(',', "yyyy-MM-dd");
  EXPECT_EQ(locale.CompareText("Åke", "åKE"), 0);
  EXPECT_LT(locale.CompareText("anders", "Anna"), 0);
  EXPECT_GT(locale.CompareText("Zeta", "alfa"), 0);
  EXPECT_EQ(locale.ToLower("KÖK"), "kök");
}

// Counts are characters, not bytes: "Kä" is two characters but three bytes, and a count past the
// end gives the whole text.
TEST(Utf8, CountsAndCutsByCharacters) {
  EXPECT_EQ(Utf8Length("Källare"), 7);
  EXPECT_EQ(Utf8Length(""), 0);
  EXPECT_EQ(Utf8Left("Källare", 2), "Kä");
  EXPECT_EQ(Utf8Left("Källare", 7), "Källare");
  EXPECT_EQ(Utf8Left("Källare", 20), "Källare");
  EXPECT_EQ(Utf8Left("€uro", 1), "€");
  EXPECT_EQ(Utf8Left("abc", 0), "");
}

}  // namespace
}  // namespace plat
