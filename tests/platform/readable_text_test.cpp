// Texts shown in message boxes: control characters and bytes that are not UTF-8 show as "?",
// whoever passes the text.
#include <gtest/gtest.h>

#include <string>

#include "model_fixture.h"
#include "platform/errors.h"
#include "platform/utf8.h"

namespace plat {
namespace {

// Line breaks stay, and every other control character, the null byte included, becomes one "?".
// Each invalid byte becomes its own "?", but a sequence cut short becomes a single "?", and the
// byte that cut it is read again as the start of the next character. The explicit length 7 plus
// the appended null byte put a real '\0' in the text, where a plain literal would end.
TEST(ReadableText, ControlsAndBrokenSequencesShowAsQuestionMarks) {
  const struct {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain Swedish", "Källare 2 – ½ m²", "Källare 2 – ½ m²"},
      {"empty", "", ""},
      {"line breaks stay", "rad 1\rrad 2\nrad 3\r\n", "rad 1\rrad 2\nrad 3\r\n"},
      {"C0 controls",
       std::string("a\x01"
                   "b\tc\x1b"
                   "d",
                   7) +
           std::string(1, '\0'),
       "a?b?c?d?"},
      {"DEL", "x\x7fy", "x?y"},
      {"C1 controls U+0080 and U+009F", "\xc2\x80|\xc2\x9f", "?|?"},
      {"U+00A0 is no control", "\xc2\xa0", "\xc2\xa0"},
      {"lone continuation bytes",
       "a\x80\xbf"
       "b",
       "a??b"},
      {"bytes that lead nothing", "\xc0\xc1\xf5\xff", "????"},
      {"overlong forms", "\xc0\xaf\xe0\x80\xaf", "?????"},
      {"surrogate", "\xed\xa0\x80", "???"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "????"},
      {"highest code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
      {"a cut sequence is one mark",
       "\xe2\x82"
       "x",
       "?x"},
      {"a cut sequence at the end", "ok\xf0\x9f\x98", "ok?"},
      {"the byte that breaks a sequence starts the next", "\xe2\x82\xc3\xa4", "?ä"},
      {"four-byte character", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadableText(c.text), c.shown) << c.what;
}

class MessageTextTest : public ModelTest {};

// A message given to ShowMessage, one given to MessageDlg and an error raised inside Dispatch each
// reach the backend cleaned. The error also keeps its error icon.
TEST_F(MessageTextTest, EveryMessageBoxAndErrorIsShownReadable) {
  app.ShowMessage("Fel i\x01 fil\rrad 2");
  app.MessageDlg("Spara \xff?", MsgIcon::Question, MsgButtons::YesNo);
  app.Dispatch([] {
    throw ConvertError(
        "'\x1b\xc2\x85"
        "1' är inte ett giltigt heltal");
  });
  ASSERT_EQ(backend.messages.size(), 3u);
  EXPECT_EQ(backend.messages[0].text, "Fel i? fil\rrad 2");
  EXPECT_EQ(backend.messages[1].text, "Spara ??");
  EXPECT_EQ(backend.messages[2].text, "'??1' är inte ett giltigt heltal");
  EXPECT_EQ(backend.messages[2].icon, MsgIcon::Error);
}

}  // namespace
}  // namespace plat
