// Record texts as the summary shows them: the same as converting each field to UTF-8 and
// putting it into the decimal separator, also when the texts follow one another.
#include "ui/main_window/sammanstallning/summa_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "project/decimal_format.h"

namespace {

TEST(SummaText, ShowsEveryStoredTextAsItsConvertedForm) {
  // Stored bytes: plain, beyond ASCII, with one or two separators of either kind, empty;
  // texts beyond ASCII repeated and changed, as a surface's name from room to room.
  const std::vector<std::string> lagrade = {
      "12",        "2,5",       "2.5",       "1.234,5", "1,234.5",  "",     "Ytterv\xE4gg",
      "K\xF6k",    "K\xF6k",    "K\xF6",     "K\xF6k",  "\x80 1,5", ",",    ".",
      "\xE5.\xE4", "\xE5.\xE4", "\xE5,\xE4", "0.10",    "-14",      "1,5.", "\xE5",
      // Around the length a swapped number is kept in place.
      std::string(31, '1') + ".5", std::string(30, '1') + ".5", "1." + std::string(31, '5'),
      std::string(30, '\xE5') + ",5", "1,5" + std::string(40, '0'), std::string(31, '1') + ".5",
  };
  SummaText t;
  for (const char separator : {',', '.'}) {
    for (const std::string& lagrad : lagrade) {
      SCOPED_TRACE(lagrad + " " + separator);
      const std::string text = plat::Cp1252ToUtf8(lagrad);
      EXPECT_EQ(t.Text(lagrad), text);
      EXPECT_EQ(t.Decimal(lagrad, separator), project::DecimalFormat(text, separator));
    }
  }
}

}  // namespace
