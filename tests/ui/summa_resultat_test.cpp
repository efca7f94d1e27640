// The summary's result view as the user picks it: each room's powers, radiators and margin,
// the building's total, floor area and power per square metre, and the rooms it cannot count.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "summa_projekt.h"
#include "ui/main_window/grids/fel_grid.h"
#include "ui/main_window/grids/summa_grid.h"

using namespace summa_projekt;
using namespace summa_grid;

namespace {

constexpr int kResultat = 1;

TEST(SummaResultat, TheTotalInWattsKilowattsOrMegawatts) {
  struct Fall {
    std::string transmission;
    std::int32_t antal;
    std::string rad;
  };
  const Fall fall[] = {
      {"9999", 1, "Total effekt = 9999 W"},          {"10000", 1, "Total effekt = 10.0 kW"},
      {"5000", 2, "Total effekt = 10.0 kW"},         {"1000000", 1, "Total effekt = 1000.0 kW"},
      {"1000001", 1, "Total effekt = 1.0 MW"},       {"1949999", 1, "Total effekt = 1.9 MW"},
      {"1950000", 1, "Total effekt = 2.0 MW"},       {"-20", 1, "Total effekt = -20 W"},
      {"2000000", 2000, "Total effekt = 4000.0 MW"},
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.transmission);
    Bytes rum = Rum("A", c.transmission);
    projekt_fil::PutInt(rum, projekt_fil::kAntalLikaRum, c.antal);
    Summa o({Allmant(), rum});
    o.Visa(kResultat);
    EXPECT_EQ(o.f().Memo1.Line(0), c.rad);
    EXPECT_TRUE(o.backend().messages.empty());
  }
}

TEST(SummaResultat, RadiatorsCountTheChosenOutputUpToTheMaxUnlessTheRoomHasAVent) {
  Bytes utan = Rum("Utan", "1000");
  Radiator(utan, 1, "Panel A", "800", "700");
  Radiator(utan, 2, "Panel B", "", "500");
  Bytes med = utan;
  projekt_fil::Put(med, projekt_fil::kRumsnamn, "Med");
  Uteluftdon(med);
  Summa o({Allmant(), utan, med, Rum("Tomt", "400"), Rum("Sist", "300")});
  o.Visa(kResultat);

  EXPECT_EQ(o.f().StringGrid2.ColCount(), kResultatKolumner);
  EXPECT_EQ(o.Cell(kRadiatorval, 0), "Radiatorval, #=uteluftdon");
  EXPECT_EQ(o.Cell(kRadiatorSumma, 1), "vald  (max) W");

  EXPECT_EQ(o.Cell(kRumsnamn, 2), "Utan");
  EXPECT_EQ(o.Cell(kRadiatorval, 2), "Panel A, 800 W, (700 W)");
  EXPECT_EQ(o.Cell(kRadiatorval, 3), "Panel B, (500 W)");
  EXPECT_EQ(o.Cell(kRadiatorSumma, 2), "1200 (1200)");
  EXPECT_EQ(o.Cell(kDim, 2), "20.0");
  EXPECT_EQ(o.Cell(kTotalEffekt, 2), "1000");

  // One empty row after the radiators.
  EXPECT_EQ(o.Cell(kNr, 4), "");
  EXPECT_EQ(o.Cell(kRumsnamn, 5), "Med");
  EXPECT_EQ(o.Cell(kRadiatorval, 5), "# Panel A, 800 W, (700 W)");
  EXPECT_EQ(o.Cell(kRadiatorval, 6), "# Panel B, (500 W)");
  EXPECT_EQ(o.Cell(kRadiatorSumma, 5), "1300 (1200)");
  EXPECT_EQ(o.Cell(kDim, 5), "30.0");

  // A room without radiators: no sum, no margin, and the next room two rows further down.
  EXPECT_EQ(o.Cell(kRumsnamn, 8), "Tomt");
  EXPECT_EQ(o.Cell(kRadiatorSumma, 8), "0 (0)");
  EXPECT_EQ(o.Cell(kDim, 8), "0.0");
  EXPECT_EQ(o.Cell(kRumsnamn, 10), "Sist");
  EXPECT_EQ(o.f().StringGrid2.RowCount(), 12);
  EXPECT_EQ(o.f().Memo1.Line(0), "Total effekt = 2700 W");
}

// A file written elsewhere may leave a radiator slot empty before named ones. Every named
// radiator is listed and counted, as on the room page: column 8 holds the counted sum and, in
// brackets, the sum of the max outputs.
TEST(SummaResultat, RadiatorsAfterAnEmptySlotAreListedAndCountedAsOnTheRoomPage) {
  Bytes hall = Rum("Hall", "1400");
  Radiator(hall, 1, "Panel A", "501", "601");
  Radiator(hall, 3, "Panel C", "", "403");
  Radiator(hall, 4, "Panel D", "604", "700");
  Summa o({Allmant(), hall, Rum("Efter", "300")});
  o.Visa(kResultat);

  EXPECT_EQ(o.Cell(kRadiatorSumma, 2), "1508 (1704)");
  EXPECT_EQ(o.Cell(kDim, 2), "7.7");
  EXPECT_EQ(o.Cell(kRadiatorval, 2), "Panel A, 501 W, (601 W)");
  EXPECT_EQ(o.Cell(kRadiatorval, 3), "Panel C, (403 W)");
  EXPECT_EQ(o.Cell(kRadiatorval, 4), "Panel D, 604 W, (700 W)");
  EXPECT_EQ(o.Cell(kRadiatorval, 5), "");
  EXPECT_EQ(o.Cell(kRumsnamn, 6), "Efter");

  // Opened from its row, the room page counts the same radiators.
  ASSERT_TRUE(o.f().StringGrid2.UserSelectCell(kRumsnamn, 2));
  o.f().StringGrid2.UserDblClick();
  ASSERT_EQ(o.f().PageControl1.ActivePage(), &o.f().TabSheet3);
  EXPECT_EQ(o.f().SummaRadiatorEffekt.Text(), "1508");
  EXPECT_TRUE(o.backend().messages.empty());
}

TEST(SummaResultat, FloorAreasAndPowerPerSquareMetre) {
  Bytes tva = Rum("Tv\xE5 lika", "1200");
  projekt_fil::PutInt(tva, projekt_fil::kAntalLikaRum, 2);
  Storlek(tva, "4,0", "3,0");
  Bytes utanBredd = Rum("Utan bredd", "0");
  Storlek(utanBredd, "4", "");
  Bytes noll = Rum("Noll", "0");
  Storlek(noll, "4", "0");

  {
    Summa o({Allmant(), tva, utanBredd, noll});
    o.Visa(kResultat);
    EXPECT_EQ(o.Cell(kTotalEffekt, 3), "100 W/m²");
    EXPECT_EQ(o.f().SummaYtor, 24);
    EXPECT_TRUE(o.f().SaknasYtor);
    EXPECT_EQ(o.f().Memo1.Lines(),
              (std::vector<std::string>{"Total effekt = 2400 W",
                                        "10 W/m² på angiven totalyta=250m²", "Summa ytor=24m²"}));
  }
  {
    // Width 0 is a size: it adds no area and leaves nothing missing.
    Summa o({Allmant(0), tva, noll});
    o.Visa(kResultat);
    EXPECT_EQ(o.f().SummaYtor, 24);
    EXPECT_FALSE(o.f().SaknasYtor);
    EXPECT_EQ(o.f().Memo1.Lines(),
              (std::vector<std::string>{"Total effekt = 2400 W", "100W/m² på summa ytor=24m²",
                                        "Ingen totalyta angiven"}));
  }
  {
    // A negative total floor area and no room with an area: nothing to divide by.
    Summa o({Allmant(-5), Rum("A", "900")});
    o.Visa(kResultat);
    EXPECT_TRUE(o.backend().messages.empty());
    EXPECT_EQ(o.f().Memo1.Lines(),
              (std::vector<std::string>{"Total effekt = 900 W", "0W/m² på summa ytor=0m²",
                                        "Angiven totalyta=-5m²  OBS!"}));
  }
}

// The total floor area is converted after the total line stands, so a floor area that is no
// whole number stops only the lines on power per square metre, and the results report prints
// the total. Leaving the general page saves such a floor area and fails there, so the field
// is given its text while the summary is shown.
TEST(SummaResultat, ATotalFloorAreaThatIsNoWholeNumberKeepsTheTotalLine) {
  Summa o({Allmant(), Rum("A", "1000"), Rum("B", "500")});
  o.Visa(0);
  o.f().TotalYta.SetText("12,5");
  o.f().VisaResultatRadioGroup.UserSelect(kResultat);
  EXPECT_EQ(o.backend().LastMessage(), "'12,5' är inte ett giltigt heltal");
  EXPECT_EQ(o.f().Memo1.Lines(), std::vector<std::string>{"Total effekt = 1500 W"});
  EXPECT_EQ(o.Cell(kRumsnamn, 4), "B");

  o.backend().printerSetupAnswers.push_back(true);
  o.f().SkrivUtSpeedButton.UserClick();
  const std::vector<plat::PrintedText>& utskrivet = o.backend().printer.printed;
  EXPECT_TRUE(std::any_of(utskrivet.begin(), utskrivet.end(), [](const plat::PrintedText& t) {
    return t.text == "Total effekt = 1500 W";
  }));
}

TEST(SummaResultat, ARoomWhosePowerIsNoWholeNumberIsListedAndTheOthersCounted) {
  Bytes tomt = Rum("Ny", "");
  Radiator(tomt, 1, "Panel A", "", "700");
  Summa o({Allmant(), Rum("A", "1000"), tomt, Rum("B", "500")});
  o.Visa(kResultat);
  TForm1& f = o.f();
  EXPECT_TRUE(o.backend().messages.empty());
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet5);
  EXPECT_EQ(f.StringGrid6.RowCount(), 3);
  EXPECT_EQ(f.StringGrid6.Cell(fel_grid::kNr, 1), "2");
  EXPECT_EQ(f.StringGrid6.Cell(fel_grid::kRumsnamn, 1), "Ny");
  EXPECT_EQ(f.StringGrid6.Cell(fel_grid::kFelmeddelande, 1),
            "Transmissionsdata saknas/ej kompletta");
  EXPECT_EQ(f.StringGrid6.Cell(fel_grid::kNr, 2), "");

  EXPECT_EQ(o.Cell(kRumsnamn, 4), "Ny");
  EXPECT_EQ(o.Cell(kTotalEffekt, 4), "");
  EXPECT_EQ(o.Cell(kDim, 4), "");
  EXPECT_EQ(o.Cell(kRadiatorSumma, 4), "700 (700)");
  EXPECT_EQ(o.Cell(kRumsnamn, 6), "B");
  EXPECT_EQ(f.Memo1.Line(0), "Total effekt = 1500 W");
}

// A damaged radiator output stops the build with its message; what the results report would
// print from the memo is gone rather than left from an earlier build.
TEST(SummaResultat, ABuildEndedByAnErrorLeavesNoTotalsAndTheNormalCursor) {
  Bytes trasig = Rum("Trasig", "800");
  Storlek(trasig, "4", "3");
  Radiator(trasig, 1, "Panel A", "", "7x0");
  Bytes hel = Rum("Hel", "500");
  Storlek(hel, "2", "2");
  Summa o({Allmant(), hel, trasig, Rum("Efter", "100")});
  o.Visa(0);
  ASSERT_EQ(o.f().Memo1.Line(0), "Infiltration på 0,5 omsättningar");
  o.backend().cursors.clear();
  o.f().VisaResultatRadioGroup.UserSelect(kResultat);

  EXPECT_EQ(o.backend().LastMessage(), "'7x0' är inte ett giltigt heltal");
  EXPECT_EQ(o.f().Memo1.LineCount(), 0);
  EXPECT_EQ(o.f().SummaYtor, 0);
  EXPECT_TRUE(o.f().SaknasYtor);
  ASSERT_FALSE(o.backend().cursors.empty());
  EXPECT_EQ(o.backend().cursors.front(), plat::CursorShape::Hourglass);
  EXPECT_EQ(o.backend().cursors.back(), plat::CursorShape::Default);
  // The rooms up to the damaged one stay in view, so the user sees where it stopped.
  EXPECT_EQ(o.Cell(kRumsnamn, 2), "Hel");
  EXPECT_EQ(o.Cell(kRumsnamn, 4), "Trasig");
  EXPECT_EQ(o.f().StringGrid2.RowCount(), 6);
}

TEST(SummaResultat, AProjectWithoutRoomsGivesAnEmptySummary) {
  for (const int vy : {0, kResultat}) {
    SCOPED_TRACE(vy);
    Summa o({Allmant(0)});
    o.Visa(vy);
    EXPECT_TRUE(o.backend().messages.empty());
    EXPECT_EQ(o.f().StringGrid2.RowCount(), 3);
    EXPECT_EQ(o.Cell(kNr, 2), "");
    if (vy == kResultat) {
      EXPECT_EQ(o.f().Memo1.Lines(),
                (std::vector<std::string>{"Total effekt = 0 W", "0W/m² på summa ytor=0m²",
                                          "Ingen totalyta angiven"}));
    }
  }
}

TEST(SummaResultat, TheViewChoiceShowsTheHourglassAndEndsWithTheNormalCursor) {
  Summa o({Allmant(), Rum("A", "100")});
  o.Visa(0);
  o.backend().cursors.clear();
  o.f().VisaResultatRadioGroup.UserSelect(kResultat);
  EXPECT_EQ(o.backend().cursors, (std::vector<plat::CursorShape>{plat::CursorShape::Hourglass,
                                                                 plat::CursorShape::Default}));
  EXPECT_EQ(o.Cell(kTransmission, 0), "Transmissions-");
  EXPECT_EQ(o.Cell(kAntalLika, 1), "lika");
}

}  // namespace
