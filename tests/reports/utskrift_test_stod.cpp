/*
 * Collects the texts a recording printer put at one height on one page, ordered left to right, for
 * tests that compare texts printed side by side.
 */
#include "utskrift_test_stod.h"

#include <algorithm>

namespace utskrift_test {

std::vector<plat::PrintedText> Rad(const plat::ScriptedPrinter& p, int sida, int y) {
  std::vector<plat::PrintedText> rad;
  for (const plat::PrintedText& t : p.printed)
    if (t.page == sida && t.y == y) rad.push_back(t);
  // Stable, so texts that share an x keep the order they were printed in.
  std::stable_sort(
      rad.begin(), rad.end(),
      [](const plat::PrintedText& a, const plat::PrintedText& b) { return a.x < b.x; });
  return rad;
}

}  // namespace utskrift_test
