// The material-amount report on a recording printer: the two heading lines, a catalogue's name
// over its counted radiators, amounts ending under the end of "Mängd", and the page break.
#include "reports/skriv_ut_materialmangd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "ui/mtrl_fil.h"
#include "utskrift_test_stod.h"

using namespace utskrift_test;

namespace {

using mtrl_fil::Item;
using Texter = std::vector<std::pair<int, std::string>>;

// Columns 0, 1, 3, 4 and 11 of the report at 4800 pixels on 203 mm; 10 points give lines of
// 95 pixels and characters of 20 on this printer; the path line stands at 570.
constexpr int k0 = 402, k1 = 946, k3 = 1655, k4 = 2128, k11 = 4303;
constexpr int kRad = 95;
constexpr int kRubrik1 = 570 + 3 * kRad;
constexpr int kForstaNamn = kRubrik1 + 3 * kRad;

class Materialrapport : public ::testing::Test {
 protected:
  Materialrapport() {
    Matt(printer);
    projekt.Skriv({Allmant()});
  }
  std::string MtrlFil() const { return projekt.projektFilNamn + ".kmd"; }
  void SkrivUt(int radavst = 10) {
    reports::SkrivUtMaterialmangd(printer, projekt.Val(10, radavst));
  }
  Texter Pa(int sida, int y) const {
    Texter t;
    for (const plat::PrintedText& p : Rad(printer, sida, y)) t.emplace_back(p.x, p.text);
    return t;
  }

  Projekt projekt{"Hus 2.1"};
  plat::ScriptedPrinter printer;
};

// A catalogue as the count writes it: its header item, then one item per radiator.
std::vector<Item> Katalog(const std::string& namn,
                          const std::vector<std::pair<std::string, std::int16_t>>& radiatorer) {
  std::vector<Item> items{{namn, "", 0, "st"}};
  for (const auto& [beteckning, mangd] : radiatorer)
    items.push_back({namn, beteckning, mangd, "st"});
  return items;
}

std::vector<Item> Och(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Materialrapport, EachCatalogueStandsOverItsCountedRadiators) {
  mtrl_fil::Skriv(MtrlFil(),
                  Och(Katalog("Purmo", {{"C22 600x800", 7}, {"C11", 0}, {"C22 300x1200", 125}}),
                      Katalog("V\xE4rmeverk", {{"\xC5-300", 2}, {"B-400", 1}})));
  for (int radavst : {10, 20}) {
    SkrivUt(radavst);
    EXPECT_FALSE(printer.printing);
    EXPECT_EQ(Pa(1, kRad), (Texter{{k0, "KALORVIK"}, {k4, "MATERIALMÄNGD"}, {k11, "sida 1"}}));
    EXPECT_EQ(Pa(1, 570), (Texter{{k0, "Sökväg: "}, {k1, MtrlFil()}}));
    EXPECT_EQ(Pa(1, kRubrik1), (Texter{{k0, "Fabrikat (filnamn)"}, {k3, "Mängd"}}));
    EXPECT_EQ(Pa(1, kRubrik1 + kRad), (Texter{{k0, "  Storlek"}, {k3, "st"}}));
    EXPECT_EQ(Pa(1, kRubrik1 + 2 * kRad), Texter{});
    // "Mängd" is 100 pixels wide: 7 ends there from 1735, 125 from 1695.
    const int y = kForstaNamn;
    EXPECT_EQ(Pa(1, y), (Texter{{k0, "Purmo"}}));
    EXPECT_EQ(Pa(1, y + kRad), (Texter{{k0, "  C22 600x800"}, {k3 + 100 - 20, "7"}}));
    EXPECT_EQ(Pa(1, y + 2 * kRad), (Texter{{k0, "  C22 300x1200"}, {k3 + 100 - 60, "125"}}));
    EXPECT_EQ(Pa(1, y + 3 * kRad), Texter{});
    EXPECT_EQ(Pa(1, y + 4 * kRad), (Texter{{k0, "Värmeverk"}}));
    EXPECT_EQ(Pa(1, y + 5 * kRad), (Texter{{k0, "  Å-300"}, {k3 + 100 - 20, "2"}}));
    EXPECT_EQ(Pa(1, y + 6 * kRad), (Texter{{k0, "  B-400"}, {k3 + 100 - 20, "1"}}));
    EXPECT_EQ(printer.printed.back().text, "1");
  }
}

// Grouping follows the file: a catalogue without counted radiators does not appear, one that
// comes back after another gets its name again, and a negative amount is printed as it is.
TEST_F(Materialrapport, CatalogueLinesFollowTheFileOrder) {
  mtrl_fil::Skriv(
      MtrlFil(),
      {{"K", "A", 1, "st"}, {"Tom", "X", 0, "st"}, {"L", "B", -2, "st"}, {"K", "C", 3, "st"}});
  SkrivUt();
  std::vector<std::string> vanster;
  for (const plat::PrintedText& t : printer.printed)
    if (t.x == k0 && t.y >= kForstaNamn) vanster.push_back(t.text);
  EXPECT_EQ(vanster, (std::vector<std::string>{"K", "  A", "L", "  B", "K", "  C"}));
  EXPECT_EQ(Pa(1, kForstaNamn + 4 * kRad).back(),
            (std::pair<int, std::string>{k3 + 100 - 40, "-2"}));
}

// One catalogue's items from 1235 on: after the 57th, at 6555, Ypos has passed 6800 - 3 lines.
TEST_F(Materialrapport, ANewPageRepeatsTheBannerAndTheHeadingsButNotTheCatalogue) {
  std::vector<std::pair<std::string, std::int16_t>> radiatorer(57, {"R", 1});
  mtrl_fil::Skriv(MtrlFil(), Katalog("K", radiatorer));
  SkrivUt();
  EXPECT_EQ(printer.page, 1) << "no page for nothing after the last item";
  EXPECT_EQ(printer.printed.back().y, 6555);

  const std::vector<std::pair<std::vector<Item>, Texter>> fall{
      {{{"K", "S", 4, "st"}}, {}},
      {{{"L", "S", 4, "st"}}, {{k0, "L"}}},
      {{{"K", "S", 0, "st"}}, {}},
  };
  for (const auto& [mer, namn] : fall) {
    mtrl_fil::Skriv(MtrlFil(), Och(Katalog("K", radiatorer), mer));
    SkrivUt();
    EXPECT_EQ(printer.page, 2);
    EXPECT_EQ(Pa(2, kRad), (Texter{{k0, "KALORVIK"}, {k4, "MATERIALMÄNGD"}, {k11, "sida 2"}}));
    EXPECT_EQ(Pa(2, 3 * kRad), (Texter{{k0, "Fabrikat (filnamn)"}, {k3, "Mängd"}}));
    EXPECT_EQ(Pa(2, 4 * kRad), (Texter{{k0, "  Storlek"}, {k3, "st"}}));
    if (mer.front().mangd == 0) {
      EXPECT_EQ(printer.printed.back().y, 4 * kRad) << "the last page holds the headings only";
    } else if (namn.empty()) {
      EXPECT_EQ(Pa(2, 6 * kRad), (Texter{{k0, "  S"}, {k3 + 100 - 20, "4"}}));
    } else {
      EXPECT_EQ(Pa(2, 7 * kRad), namn);
      EXPECT_EQ(Pa(2, 8 * kRad).front(), (std::pair<int, std::string>{k0, "  S"}));
    }
  }
}

TEST_F(Materialrapport, AnEmptyMaterialFilePrintsTheHeadingsWithoutError) {
  mtrl_fil::Skriv(MtrlFil(), {});
  SkrivUt();
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_EQ(printer.printed.back().y, kRubrik1 + kRad);
  EXPECT_EQ(Pa(1, kRubrik1 + kRad), (Texter{{k0, "  Storlek"}, {k3, "st"}}));
}

TEST_F(Materialrapport, AMissingFileFailsBeforeTheJobBegins) {
  EXPECT_THROW(SkrivUt(), plat::IoError);
  EXPECT_EQ(printer.jobs, 0);
  EXPECT_TRUE(printer.printed.empty());
  EXPECT_FALSE(std::filesystem::exists(projekt.projektFilNamn + ".kmd"));
  EXPECT_FALSE(std::filesystem::exists(projekt.dir.File("Hus 2.kmd")));
}

// A material file cut short inside its last record: the whole records print, the cut one is
// no record.
TEST_F(Materialrapport, ACutMaterialFilePrintsItsWholeRecords) {
  projekt_fil::Bytes fil = mtrl_fil::Post({"K", "A", 3, "st"});
  const projekt_fil::Bytes sista = mtrl_fil::Post({"K", "B", 4, "st"});
  fil.insert(fil.end(), sista.begin(), sista.begin() + 63);
  projekt_fil::WriteRaw(MtrlFil(), fil);
  SkrivUt();
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_EQ(Pa(1, kForstaNamn + kRad), (Texter{{k0, "  A"}, {k3 + 100 - 20, "3"}}));
  EXPECT_EQ(printer.printed.back().text, "3");
}

}  // namespace
