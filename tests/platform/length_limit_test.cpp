// The maximum length against the user's change: what the change inserts is cut to what fits,
// wherever the caret stood, and the text around it stays.
#include "platform/length_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace plat {
namespace {

struct FitCase {
  const char* what;
  std::string before;
  std::string after;
  int maxLength;
  std::string expected;
};

TEST(FitToMaxLength, InsertsWhatFitsAndKeepsTheRest) {
  const FitCase cases[] = {
      {"within the limit", "Kök", "Köket", 5, "Köket"},
      {"no limit", "", std::string(300, 'x'), 0, std::string(300, 'x')},
      {"paste into an empty field", "", "Köksträdgård", 4, "Köks"},
      {"paste at the end", "Hus ", "Hus Åkervägen 12", 8, "Hus Åker"},
      {"paste at the start", "12", "Åkervägen 12", 6, "Åker12"},
      {"paste in the middle", "Hus 12", "Hus Åkervägen 12", 9, "Hus Åke12"},
      {"paste over a selection", "Hus gamla 12", "Hus Åkervägen 12", 9, "Hus Åk 12"},
      {"a full field takes nothing", "Hall", "Halll", 4, "Hall"},
      {"cut between characters, not bytes", "ä", "äöåéü", 3, "äöå"},
      {"same letters around the caret", "aa", "aaaaaa", 4, "aaaa"},
      {"a longer text from code may shrink", "Vardagsrum", "Vardagsru", 4, "Vardagsru"},
      {"a longer text from code takes no more", "Vardagsrum", "Vardagsrumx", 4, "Vardagsrum"},
      {"a selection replaced in a longer text", "Vardagsrum", "Vxxrdagsrum", 4, "Vrdagsrum"},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FitToMaxLength(c.before, c.after, c.maxLength), c.expected);
  }
}

}  // namespace
}  // namespace plat
