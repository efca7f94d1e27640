// The result view's lines on power per square metre, for every combination of missing room
// sizes, summed floor area and the total floor area given on the general page.
#include "ui/main_window/sammanstallning/summa_memo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// At 24500 W, 100 m² summed gives 245 W/m² and a total of 200 m² gives 122.5, shown as 122. A
// given total larger than the summed area is used. Otherwise the summed area is used, with OBS!
// added when rooms lack sizes. Rooms lacking sizes with no total give no figure.
TEST(SummaMemo, PowerPerSquareMetreOnTheSummedOrTheGivenArea) {
  struct Fall {
    bool saknas;
    std::int32_t totalYta;
    std::int64_t summaYtor;
    std::string rad1;
    std::string rad2;
  };
  // 24500 W throughout.
  const Fall fall[] = {
      {false, 0, 100, "245W/m² på summa ytor=100m²", "Ingen totalyta angiven"},
      {false, 0, 0, "0W/m² på summa ytor=0m²", "Ingen totalyta angiven"},
      {false, 200, 100, "122 W/m² på totalyta=200m²", "Summa ytor=100m²"},
      {false, 100, 100, "245 W/m² på summa ytor=100m²", "Angiven totalyta=100m²"},
      {false, 40, 100, "245 W/m² på summa ytor=100m²", "Angiven totalyta=40m²"},
      {false, -5, 0, "0 W/m² på summa ytor=0m²", "Angiven totalyta=-5m²"},
      {true, 0, 100, "Finns rum utan angivan golvytor", "W/m² beräknas ej"},
      {true, 200, 100, "122 W/m² på angiven totalyta=200m²", "Summa ytor=100m²"},
      {true, 40, 100, "245W/m² på summa ytor=100m²", "Angiven totalyta=40m²  OBS!"},
      {true, -5, 0, "0W/m² på summa ytor=0m²", "Angiven totalyta=-5m²  OBS!"},
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.rad1);
    // The last argument is the total area's text, which rad2 repeats, as in "-5".
    const summa_memo::PerYta r = summa_memo::EffektPerYta(24500, c.summaYtor, c.saknas, c.totalYta,
                                                          std::to_string(c.totalYta));
    EXPECT_EQ(r.rad1, c.rad1);
    EXPECT_EQ(r.rad2, c.rad2);
  }
}

// 250 W on 100 m² is 2.5, shown as 2, and 350 W is 3.5, shown as 4.
TEST(SummaMemo, AHalfWattPerSquareMetreGoesToTheEvenNeighbour) {
  EXPECT_EQ(summa_memo::EffektPerYta(250, 100, false, 0, "0").rad1, "2W/m² på summa ytor=100m²");
  EXPECT_EQ(summa_memo::EffektPerYta(350, 100, false, 0, "0").rad1, "4W/m² på summa ytor=100m²");
}

}  // namespace
