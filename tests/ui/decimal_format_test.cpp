// The decimal separator found at start-up and the routine that puts number texts into it.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "support/started_program.h"

namespace {

// Each case pairs a locale with an input and the text expected back. Only the first separator of
// the other locale is swapped: under ',' the input "1.2.3" gives "1,2.3" and "1.234,5" gives
// "1,234,5". Text already in the locale's form, text without a separator and the empty text all
// pass through unchanged.
TEST(DecimalFormat, ReplacesOnlyTheFirstForeignSeparator) {
  const struct {
    char locale;
    const char* text;
    const char* expected;
  } cases[] = {
      {',', "0.10", "0,10"},   {',', "0,10", "0,10"},   {',', "-14", "-14"},
      {',', "1.2.3", "1,2.3"}, {',', "", ""},           {',', "1.234,5", "1,234,5"},
      {'.', "0,10", "0.10"},   {'.', "1,2,3", "1.2,3"}, {'.', "0.10", "0.10"},
      {'.', "", ""},
  };
  // One program is started per locale, and only the cases for that locale are checked against it.
  for (char locale : {',', '.'}) {
    StartedProgram p({}, locale);
    const TForm1& f = p.Form1();
    EXPECT_EQ(f.Projekt.DecimalPunkt, locale == '.');
    EXPECT_EQ(f.Separator(), locale);
    for (const auto& c : cases) {
      if (c.locale == locale) {
        EXPECT_EQ(f.DecimalFormat(c.text), c.expected) << c.text;
      }
    }
  }
}

TEST(DecimalFormat, ThousandsSeparatorsAndDecimalIntegersDoNotConvert) {
  StartedProgram p({}, ',');
  const TForm1& f = p.Form1();
  // The converted "1,234,5" has two commas, so StrToFloat throws. A thousands separator is never
  // carried through as a number.
  EXPECT_THROW(plat::StrToFloat(f.DecimalFormat("1.234,5"), f.Separator()), plat::ConvertError);
  // StrToInt takes no decimal separator at all, not even before a zero decimal.
  EXPECT_THROW(plat::StrToInt("20,0"), plat::ConvertError);
  EXPECT_EQ(plat::StrToFloat(f.DecimalFormat("0.10"), f.Separator()), 0.1L);
}

TEST(DecimalFormat, TheMajorVersionIsOneInEitherLocale) {
  for (char locale : {',', '.'}) {
    StartedProgram p({}, locale);
    EXPECT_EQ(p.Form1().ProgramVersion(), 1) << locale;
    EXPECT_TRUE(p.backend.messages.empty());
  }
}

}  // namespace
