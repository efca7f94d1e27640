// "&Energi" on the summary page: the stored rooms' design powers per room temperature, the
// degree hours of a year and the annual energy in the memo, and the general page's basis for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/arsenergi.h"
#include "oppet_projekt.h"
#include "platform/numbers.h"
#include "rums_fil.h"
#include "sidor.h"

using projekt_fil::Bytes;
using projekt_fil::Put;
using projekt_fil::PutInt;
using namespace rums_fil;
using namespace sidor;

namespace {

// Record 0 with an annual mean of 7 °C, heating up to 17 °C, -14 °C outside and `metod`.
Bytes Allmant(const std::string& metod = "1") {
  // Starts from the shared general record and overwrites only the energy basis. The outdoor
  // temperature is stored as text, while the other fields are stored as ints.
  Bytes p = rums_fil::Allmant();
  PutInt(p, projekt_fil::kYearMedelTemp, 7);
  PutInt(p, projekt_fil::kHeatTo, 17);
  Put(p, projekt_fil::kUteTemp, "-14");
  Put(p, projekt_fil::kInfiltrationTyp, metod);
  return p;
}

// A room of `antal` identical rooms at `temp` with its stored powers; its size, 0 × 0 m, gives
// it no floor area.
Bytes Rum(const std::string& temp, const std::string& transmission, const std::string& tilluft,
          const std::string& infiltration, int antal = 1) {
  Bytes p = EnkeltRum("Rum");
  // The room temperature `temp` sits only in this surface row. That is where the per-temperature
  // grouping and the integer checks of the failure cases get it from.
  PutYta(p, 1, {"Ytterv\xE4gg", "", "1", "4", "2,5", "0,3", temp, "-14", "0"});
  Put(p, kTransmission, transmission);
  Put(p, kTilluftsEffekt, tilluft);
  Put(p, kInfiltrationEffekt, infiltration);
  // A length and width of 0 give no floor area, so the per-area line shows "##" instead of a
  // number.
  Put(p, kRumsLangd, "0");
  Put(p, kRumsBredd, "0");
  PutInt(p, projekt_fil::kAntalLikaRum, antal);
  return p;
}

class Arsenergi : public ::testing::Test {
 protected:
  // Each call replaces the open project. It asserts that the file opened and that the summary
  // page, where "&Energi" sits, is active.
  void Oppna(const std::vector<Bytes>& poster) {
    o = std::make_unique<OppetProjekt>(poster);
    ASSERT_TRUE(f().Projekt.FilOppen);
    ASSERT_TRUE(f().PageControl1.UserSelectPage(kSammanstallning));
  }
  TForm1& f() { return o->f(); }
  // Reads columns 0 to 2 of every row of StringGrid7: the room temperature, its summed power and
  // the degree hours.
  std::vector<std::vector<std::string>> Temperaturer() {
    std::vector<std::vector<std::string>> rader;
    const plat::StringGrid& g = f().StringGrid7;
    for (int row = 0; row < g.RowCount(); ++row)
      rader.push_back({g.Cell(0, row), g.Cell(1, row), g.Cell(2, row)});
    return rader;
  }
  // Room `n` of the open project as another program rewrites it.
  void SkrivRum(int n, const Bytes& rum) {
    // Overwrites record `n` in place at byte n × kPost and writes the file behind the form's back.
    // The next press must therefore read the file, not the form. `rum` must be at most kPost bytes
    // long.
    Bytes fil = o->Fil();
    std::copy(rum.begin(), rum.end(), fil.begin() + n * static_cast<long>(kPost));
    projekt_fil::WriteRaw(o->path, fil);
  }

  std::unique_ptr<OppetProjekt> o;
};

TEST_F(Arsenergi, OneKilowattAtTwentyDegreesNeedsAbout3381KilowattHours) {
  Oppna({Allmant(), Rum("20", "1000", "0", "0")});
  f().EnergiSpeedButton.UserClick();
  EXPECT_TRUE(o->backend().messages.empty());
  // One row for 20 °C, with the single room's 1000 W and the year's degree hours shown as 114970.
  EXPECT_EQ(Temperaturer(), (std::vector<std::vector<std::string>>{{"20", "1000", "114970"}}));
  EXPECT_EQ(f().kWhYear.Line(0), "3381 kWh");
  // No room has a floor area to divide by.
  EXPECT_EQ(f().kWhYear.Line(1), "## kWh/m²");
  EXPECT_EQ(f().VisaResultatRadioGroup.ItemIndex(), 1) << "the result view works out the areas";
  ASSERT_FALSE(o->backend().cursors.empty());
  // The press sets the cursor back to the default when it finishes, so the last recorded shape
  // must be Default.
  EXPECT_EQ(o->backend().cursors.back(), plat::CursorShape::Default);
}

TEST_F(Arsenergi, AProjectWithoutRoomsNeedsNothing) {
  Oppna({Allmant()});
  f().EnergiSpeedButton.UserClick();
  EXPECT_TRUE(o->backend().messages.empty());
  EXPECT_EQ(f().kWhYear.Line(0), "0 kWh");
}

TEST_F(Arsenergi, PowersAreSummedPerRoomTemperatureInTheOrderTheyOccur) {
  struct Fall {
    const char* metod;
    std::string tjugo, arton;
  };
  // Infiltration counts under methods 1 and 2 only; 2 identical rooms count twice, 0 not at all.
  for (const Fall& fall :
       {Fall{"0", "1400", "300"}, Fall{"1", "1700", "400"}, Fall{"2", "1700", "400"}}) {
    SCOPED_TRACE(fall.metod);
    // Worked for method 1 at 20 °C: 500+100+200, plus 2 × (400+0+50), plus 0 × 100, gives 1700.
    // Method 0 drops infiltration: 600 + 800 gives 1400. At 18 °C the totals are 400 and 300. 20
    // °C comes first because its room comes first.
    Oppna({Allmant(fall.metod), Rum("20", "500", "100", "200"), Rum("18", "300", "0", "100"),
           Rum("20", "400", "0", "50", 2), Rum("20", "100", "0", "0", 0)});
    f().EnergiSpeedButton.UserClick();
    const auto rader = Temperaturer();
    ASSERT_EQ(rader.size(), 2u);
    EXPECT_EQ(rader[0][0], "20");
    EXPECT_EQ(rader[0][1], fall.tjugo);
    EXPECT_EQ(rader[1][0], "18");
    EXPECT_EQ(rader[1][1], fall.arton);
    // The expected energy is built from the same calc functions, one term per temperature row, so
    // the check is that the sum is made per temperature and not how each term is worked out.
    EXPECT_EQ(f().kWhYear.Line(0),
              plat::IntToStr(
                  calc::ArsEnergi(calc::GradTimmar(20, 7, 17), std::stoll(fall.tjugo), 20, -14) +
                  calc::ArsEnergi(calc::GradTimmar(18, 7, 17), std::stoll(fall.arton), 18, -14)) +
                  " kWh");
  }
}

TEST_F(Arsenergi, AFailureKeepsTheLinesShownBefore) {
  struct Fall {
    const char* namn;
    Bytes rum;
    std::string meddelande;
  };
  // Each case rewrites room 1 so that the second press fails with the given message.
  const Fall fall[] = {
      {"decimal room temperature", Rum("20,5", "1000", "0", "0"),
       "'20,5' är inte ett giltigt heltal"},
      {"no room temperature", Rum("", "1000", "0", "0"), "'' är inte ett giltigt heltal"},
      {"empty power", Rum("20", "", "0", "0"), "'' är inte ett giltigt heltal"},
      {"room at the design outdoor temperature", Rum("-14", "1000", "0", "0"),
       "Ogiltig flyttalsberäkning"},
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.namn);
    // A fresh project for each case. The first press sets the lines that the failing second press
    // must leave as they are.
    Oppna({Allmant(), Rum("20", "1000", "0", "0")});
    f().EnergiSpeedButton.UserClick();
    ASSERT_EQ(f().kWhYear.Line(0), "3381 kWh");
    SkrivRum(1, c.rum);
    f().EnergiSpeedButton.UserClick();
    EXPECT_EQ(o->backend().LastMessage(), c.meddelande);
    EXPECT_EQ(f().kWhYear.Line(0), "3381 kWh");
    EXPECT_EQ(f().kWhYear.Line(1), "## kWh/m²");
  }
}

TEST_F(Arsenergi, TheGeneralPageBasisIsSavedAndUsedAtTheNextPress) {
  Oppna({Allmant(), Rum("20", "1000", "0", "0")});
  f().EnergiSpeedButton.UserClick();
  ASSERT_TRUE(f().PageControl1.UserSelectPage(kAllmanna));
  f().HeatTo.UserSetValue(20);
  f().YearMedelTemp.UserSetValue(6);
  EXPECT_TRUE(f().Projekt.DataChanges);
  // Changing the basis only marks the data changed. The memo keeps the old result until the page
  // is left.
  EXPECT_EQ(f().kWhYear.Line(0), "3381 kWh") << "not worked out again by a change";
  ASSERT_TRUE(f().PageControl1.UserSelectPage(kSammanstallning));
  EXPECT_EQ(f().kWhYear.Line(0), "") << "the energy shown no longer matches the input";
  const Bytes fil = o->Fil();
  // Leaving the general page wrote both values to record 0. The next press reads them there.
  EXPECT_EQ(projekt_fil::GetInt(fil, 0, projekt_fil::kHeatTo), 20);
  EXPECT_EQ(projekt_fil::GetInt(fil, 0, projekt_fil::kYearMedelTemp), 6);

  f().EnergiSpeedButton.UserClick();
  EXPECT_EQ(f().kWhYear.Line(0),
            plat::IntToStr(calc::ArsEnergi(calc::GradTimmar(20, 6, 20), 1000, 20, -14)) + " kWh");
  EXPECT_NE(f().kWhYear.Line(0), "3381 kWh");
}

}  // namespace
