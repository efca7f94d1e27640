// The dialog filter "text|pattern|text|pattern", read tolerantly.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/file_dialog.h"

namespace plat {
namespace {

using Filter = std::vector<std::pair<std::string, std::vector<std::string>>>;

TEST(ParseFilter, ReadsPairsOfTextAndPatterns) {
  const struct {
    const char* filter;
    Filter parsed;
  } cases[] = {
      {"Indata filer (*.kdi)|*.kdi|Alla filer (*.*)|*.*",
       {{"Indata filer (*.kdi)", {"*.kdi"}}, {"Alla filer (*.*)", {"*.*"}}}},
      // Unbalanced parentheses in the texts are only texts.
      {"Transmissionsfiler(*.kdi|*.kdi|Alla filer (*.*|*.*",
       {{"Transmissionsfiler(*.kdi", {"*.kdi"}}, {"Alla filer (*.*", {"*.*"}}}},
      {"Bilder|*.png;*.jpg; *.bmp ;", {{"Bilder", {"*.png", "*.jpg", "*.bmp"}}}},
      {"Indata filer|*.kdi|", {{"Indata filer", {"*.kdi"}}}},
      {"Indata filer|*.kdi|Alla filer", {{"Indata filer", {"*.kdi"}}}},  // a text without pattern
      {"Tom| |Alla filer|*.*", {{"Alla filer", {"*.*"}}}},               // a blank pattern
      {"*.kdi", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFilter(c.filter), c.parsed) << c.filter;
}

}  // namespace
}  // namespace plat
