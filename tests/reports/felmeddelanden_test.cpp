// The error report on a recording printer: the heading row under the general-data block, a
// blank line before each room's errors, the page break and the files it cannot do without.
#include "reports/skriv_ut_felmeddelanden.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/errors.h"
#include "ui/fel_fil.h"
#include "utskrift_test_stod.h"

using namespace utskrift_test;

namespace {

using Texter = std::vector<std::pair<int, std::string>>;

// Columns 0, 1, 3, 4 and 11 of the report at 4800 pixels on 203 mm; 10 points give lines of
// 95 pixels, and the path line of a block without a second installation line stands at 570.
constexpr int k0 = 402, k1 = 946, k3 = 1844, k4 = 2104, k11 = 4303;
constexpr int kRad = 95;
constexpr int kRubrikRad = 570 + 2 * kRad;

class Felrapport : public ::testing::Test {
 protected:
  Felrapport() {
    Matt(printer);
    projekt.Skriv({Allmant()});
  }
  std::string FelFil() const { return projekt.projektFilNamn + ".kf"; }
  void SkrivUt(int radavst = 10) {
    reports::SkrivUtFelmeddelanden(printer, projekt.Val(10, radavst));
  }
  Texter Pa(int sida, int y) const {
    Texter t;
    for (const plat::PrintedText& p : Rad(printer, sida, y)) t.emplace_back(p.x, p.text);
    return t;
  }
  // The y of every line on `sida` that starts with a room number at column 0, below the headings.
  std::vector<int> Rader(int sida) const {
    std::vector<int> y;
    for (const plat::PrintedText& p : printer.printed)
      if (p.page == sida && p.x == k0 && p.text != "Nummer" && p.text != "KALORVIK" &&
          p.text.find(':') == std::string::npos)
        y.push_back(p.y);
    return y;
  }

  Projekt projekt{"Hus 2.1"};
  plat::ScriptedPrinter printer;
};

TEST_F(Felrapport, OneErrorStandsBelowTheHeadingRowAfterABlankLine) {
  fel_fil::Skriv(FelFil(), {{3, "K\xF6k", "Radiatoreffekt f\xF6r l\xE5g"}});
  for (int radavst : {10, 20}) {
    SkrivUt(radavst);
    EXPECT_EQ(printer.jobs, radavst == 10 ? 1 : 2);
    EXPECT_FALSE(printer.printing);
    EXPECT_EQ(printer.page, 1);
    EXPECT_EQ(Pa(1, kRad), (Texter{{k0, "KALORVIK"}, {k4, "FELMEDDELANDE"}, {k11, "sida 1"}}));
    EXPECT_EQ(Pa(1, 570), (Texter{{k0, "Sökväg: "}, {k1, FelFil()}}))
        << "the path line names the error file, the extension appended to the point's name";
    EXPECT_EQ(Pa(1, kRubrikRad), (Texter{{k0, "Nummer"}, {k1, "RumsNamn"}, {k3, "Felmeddelande"}}));
    EXPECT_EQ(Pa(1, kRubrikRad + kRad), Texter{});
    EXPECT_EQ(Pa(1, kRubrikRad + 2 * kRad),
              (Texter{{k0, "3"}, {k1, "Kök"}, {k3, "Radiatoreffekt för låg"}}));
  }
}

// A blank line before each row whose room differs from the row before, in file order.
TEST_F(Felrapport, EachRoomsErrorsStandTogetherAfterABlankLine) {
  const int forsta = kRubrikRad + kRad;
  const std::vector<std::pair<std::vector<std::int16_t>, std::vector<int>>> fall{
      {{2, 2, 5}, {forsta + kRad, forsta + 2 * kRad, forsta + 4 * kRad}},
      {{0, 0, 1}, {forsta, forsta + kRad, forsta + 3 * kRad}},
      {{4, 7, 4}, {forsta + kRad, forsta + 3 * kRad, forsta + 5 * kRad}},
      {{-3}, {forsta + kRad}},
  };
  for (const auto& [nummer, y] : fall) {
    std::vector<fel_fil::Fel> fel;
    for (std::int16_t nr : nummer) fel.push_back({nr, "Rum", "Fel"});
    fel_fil::Skriv(FelFil(), fel);
    SkrivUt();
    EXPECT_EQ(Rader(1), y) << nummer.front();
  }
  EXPECT_EQ(Pa(1, kRubrikRad + 2 * kRad).front().second, "-3");
}

// The page is full once a row leaves Ypos at 6800 - 5 lines = 6325 or below: the 57th row of
// one room stands at 6270, and a page follows only when more rows do.
TEST_F(Felrapport, ANewPageCarriesOnlyItsNumberAndTheHeadingRow) {
  std::vector<fel_fil::Fel> fel(57, {1, "Hall", "Fel"});
  fel_fil::Skriv(FelFil(), fel);
  SkrivUt();
  EXPECT_EQ(printer.page, 1);
  EXPECT_EQ(Rader(1).back(), 6270);

  for (std::int16_t nasta : {1, 2}) {
    fel.push_back({nasta, "Hall", "Fel"});
    fel_fil::Skriv(FelFil(), fel);
    SkrivUt();
    EXPECT_EQ(printer.page, 2);
    EXPECT_EQ(Pa(2, kRad), (Texter{{k11, "sida 2"}}));
    EXPECT_EQ(Pa(2, 2 * kRad), (Texter{{k0, "Nummer"}, {k1, "RumsNamn"}, {k3, "Felmeddelande"}}));
    EXPECT_EQ(Rader(2), std::vector<int>{nasta == 1 ? 3 * kRad : 4 * kRad});
    fel.pop_back();
  }
}

TEST_F(Felrapport, AnEmptyErrorFilePrintsTheHeadingRowWithoutError) {
  fel_fil::Skriv(FelFil(), {});
  SkrivUt();
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_EQ(Pa(1, kRad).size(), 3u);
  EXPECT_EQ(Pa(1, kRubrikRad).size(), 3u);
  EXPECT_EQ(Rader(1), std::vector<int>{});
}

TEST_F(Felrapport, AMissingFileFailsBeforeTheJobBegins) {
  EXPECT_THROW(SkrivUt(), plat::IoError);
  EXPECT_EQ(printer.jobs, 0);
  EXPECT_TRUE(printer.printed.empty());

  fel_fil::Skriv(FelFil(), {{1, "Hall", "Fel"}});
  std::filesystem::remove(projekt.projektFilNamn + ".kdi");
  EXPECT_THROW(SkrivUt(), plat::IoError);
  EXPECT_EQ(printer.jobs, 0);
}

// An error file another program damaged: a length byte beyond its field and a record cut
// short at the end. The whole records print within their fields; the cut one is no record.
TEST_F(Felrapport, ADamagedErrorFilePrintsItsWholeRecordsWithinTheirFields) {
  projekt_fil::Bytes post = fel_fil::Post({6, "Hall", "Fel"});
  post[2] = 255;
  std::fill(post.begin() + 3, post.begin() + 18, static_cast<std::uint8_t>('h'));
  projekt_fil::Bytes fil = post;
  fil.insert(fil.end(), post.begin(), post.begin() + 40);
  projekt_fil::WriteRaw(FelFil(), fil);
  SkrivUt();
  EXPECT_EQ(Rader(1), std::vector<int>{kRubrikRad + 2 * kRad});
  EXPECT_EQ(Pa(1, kRubrikRad + 2 * kRad),
            (Texter{{k0, "6"}, {k1, std::string(15, 'h')}, {k3, "Fel"}}));
}

}  // namespace
