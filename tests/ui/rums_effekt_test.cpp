// The heat loss of the room shown on the room page, worked by hand from the formulas: surface
// rows typed into the grid, fields filled in, the handlers run as the user runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/started_program.h"

namespace {

using plat::colors::kButtonFace;
using plat::colors::kRed;
using plat::colors::kWindow;
using plat::colors::kYellow;

// Main surface, sub-surface, count, width, height, U-value, inside, outside, surcharge.
using Rad = std::vector<std::string>;

// Fixture for the room page. Each test gets a newly started program and drives its main form
// through the calls that a user's clicks and focus changes make.
class RumsEffektTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so p must stay declared above f, which binds to
  // p.Form1(). The fields give infiltration method 1, -14 °C outside, 0,5 air changes, 0,10 per
  // frame metre, no supply flow and 20 °C supply air.
  RumsEffektTest() : f(p.Form1()) {
    // A project counts as open. With none open, leaving the room sizes changes nothing, as
    // LeavingTheRoomSizesWithNoProjectOpenChangesNothing shows.
    f.Projekt.FilOppen = true;
    // Index 1 works infiltration out from air changes and the room sizes. As the tests below show,
    // 0 leaves infiltration out and 2 uses the frame metres of windows and doors.
    f.InfiltrationRadioGroup.SetItemIndex(1);
    f.UteTempEdit.SetText("-14");
    f.Infiltration.SetText("0,5");
    f.InfiltrationFoD.SetText("0,10");
    f.Flow.SetText("0");
    f.TilluftsTempRum.SetText("20");
    // Cleared so that the message checks in each test count only what that test sets off.
    p.backend.messages.clear();
  }

  // Writes cells from column 0 rightwards. A shorter list leaves the later columns of the row as
  // they were.
  void Yta(int row, const Rad& cells) {
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
      f.StringGrid1.SetCell(c, row, cells[c]);
  }
  void Rumsmatt(const std::string& langd, const std::string& bredd, const std::string& hojd) {
    f.RumsLangd.SetText(langd);
    f.RumsBredd.SetText(bredd);
    f.RumsHojd.SetText(hojd);
  }
  std::string Cell(int col, int row) { return f.StringGrid1.Cell(col, row); }

  // Owns the running program; its backend's messages list records the message boxes that the tests
  // check.
  StartedProgram p;
  TForm1& f;
};

// 1 × 4 × 2.5 × 0.3 × 34 = 102 W; 2 × 1.2 × 1.5 × 1.5 × 34 × 1.1 = 201.96 W; together 304 W.
TEST_F(RumsEffektTest, TransmissionSumsTheNamedRowsAndNormalisesTheirCells) {
  // The count and surcharge are empty and the height has a decimal point. The handler writes them
  // back as "1", "0" and "2,5".
  Yta(2, {"Yttervägg", "", "", "4", "2.5", "0,3", "20", "-14", ""});
  Yta(3, {"", "Fönster", "2", "1.2", "1.5", "1.5", "20", "-14", "10"});
  Yta(4, {"", "", "3", "9", "9", "9", "20", "-14", "0"});  // numbers without a name

  f.Transmission.UserClick();

  // 102 + 201.96 = 303.96, shown as 304. The nameless row 4 would add 3 × 9 × 9 × 9 × 34 if it
  // were counted.
  EXPECT_EQ(f.Transmission.Text(), "304");
  EXPECT_EQ(Cell(2, 2), "1");
  EXPECT_EQ(Cell(8, 2), "0");
  EXPECT_EQ(Cell(4, 2), "2,5");
  EXPECT_EQ(Cell(3, 3), "1,2");
  EXPECT_EQ(Cell(5, 2), "0,3");
  // The nameless row keeps its cells as they were typed.
  EXPECT_EQ(Cell(2, 4), "3");
  EXPECT_EQ(Cell(3, 4), "9");
}

// A count of 0 is taken as 1 and written back: 1 × 2 × 5 × 0.2 × (20 − 10) = 20 W.
TEST_F(RumsEffektTest, ACountOfZeroCountsOnce) {
  Yta(2, {"Golv", "", "0", "2", "5", "0,2", "20", "10", "0"});
  f.Transmission.UserClick();
  EXPECT_EQ(f.Transmission.Text(), "20");
  EXPECT_EQ(Cell(2, 2), "1");
}

// Halves go to the even neighbour, so 12.5 shows as 12 and 13.5 as 14.
TEST_F(RumsEffektTest, RunningSumRoundsHalvesToEven) {
  struct Fall {
    std::string tempInne;
    std::string transmission;
  };
  // 1 × 1 × 1 × 0.5 × (Ti − 0): 12.5 and 13.5.
  for (const Fall& fall : {Fall{"25", "12"}, Fall{"27", "14"}}) {
    // Row 2 is rewritten on each pass, so only the inside temperature differs between the cases.
    Yta(2, {"Vägg", "", "1", "1", "1", "0,5", fall.tempInne, "0", "0"});
    f.Transmission.UserClick();
    EXPECT_EQ(f.Transmission.Text(), fall.transmission) << fall.tempInne;
  }
}

// Rows are normalised and summed one at a time. Row 3 has no width, so summing stops at that row
// and the field is cleared, and no message box appears.
TEST_F(RumsEffektTest, ARowThatDoesNotConvertEmptiesTheTransmissionAndStopsThere) {
  Yta(2, {"Vägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  Yta(3, {"Fönster", "", "", "", "1,5", "1.5", "20", "-14", ""});
  Yta(4, {"Dörr", "", "", "0.9", "2.1", "1", "20", "-14", ""});

  f.Transmission.UserClick();
  EXPECT_EQ(f.Transmission.Text(), "");
  EXPECT_EQ(Cell(2, 3), "1");  // the failing row was normalised first
  EXPECT_EQ(Cell(5, 3), "1,5");
  EXPECT_EQ(Cell(2, 4), "");  // rows after it were not
  EXPECT_EQ(Cell(3, 4), "0.9");
  EXPECT_TRUE(p.backend.messages.empty());

  // The total turns the empty transmission into 0 instead of leaving it blank.
  f.TotalEffektClick();
  EXPECT_EQ(f.Transmission.Text(), "0");
}

// EffektDelYta(row) shows the power of one row. Row 3 gives 2 × 1.2 × 1.5 × 1.5 × 34 × 1.1 =
// 201.96, shown as 202. The field stays empty for a nameless row, for row 1, and for a row whose
// width was cleared.
TEST_F(RumsEffektTest, PartPowerOfTheSelectedRow) {
  Yta(2, {"Vägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  Yta(3, {"", "Fönster", "2", "1,2", "1,5", "1,5", "20", "-14", "10"});
  Yta(4, {"", "", "1", "1", "1", "1", "20", "-14", "0"});

  f.EffektDelYta(3);
  EXPECT_EQ(f.DelEffekt.Text(), "202");
  f.EffektDelYta(4);
  EXPECT_EQ(f.DelEffekt.Text(), "");
  f.EffektDelYta(2);
  EXPECT_EQ(f.DelEffekt.Text(), "102");
  f.EffektDelYta(1);
  EXPECT_EQ(f.DelEffekt.Text(), "");
  f.StringGrid1.SetCell(3, 2, "");
  f.EffektDelYta(2);
  EXPECT_EQ(f.DelEffekt.Text(), "");
}

// Supply-air power is flow × 1.2 × (room temperature − supply temperature), for example 50 × 1.2 ×
// (20 − 18) = 120. Warmer supply air gives a negative power. Each success puts the result field
// back to the button-face colour and the inputs back to the window colour.
TEST_F(RumsEffektTest, SupplyAirAgainstTheRoomTemperature) {
  struct Fall {
    std::string tilluftsTemp;
    std::string effekt;
  };
  Yta(2, {"Vägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  f.Flow.SetText("50");
  for (const Fall& fall : {Fall{"18", "120"}, Fall{"22", "-120"}, Fall{"20", "0"}}) {
    f.TilluftsTempRum.SetText(fall.tilluftsTemp);
    f.TilluftsEffekt.UserClick();
    EXPECT_EQ(f.TilluftsEffekt.Text(), fall.effekt) << fall.tilluftsTemp;
    EXPECT_EQ(f.TilluftsEffekt.BackColor(), kButtonFace);
    EXPECT_EQ(f.Flow.BackColor(), kWindow);
    EXPECT_EQ(f.TilluftsTempRum.BackColor(), kWindow);
  }
  EXPECT_TRUE(p.backend.messages.empty());
}

// Row 2 of the room grid has no inside temperature. The handler takes column 4 of the first
// building part (row 2 of StringGrid3) and writes it into the room grid; the second part's 25 is
// not used. 50 × 1.2 × (21 − 18) = 180.
TEST_F(RumsEffektTest, SupplyAirFallsBackOnTheFirstBuildingPartThenOnTheSystemTemperature) {
  f.Flow.SetText("50");
  f.TilluftsTempRum.SetText("18");
  f.RumsTempSpinEdit.SetValue(20);
  f.StringGrid3.SetCell(4, 2, "21");
  f.StringGrid3.SetCell(4, 3, "25");

  f.KalkyleraTilluft();
  EXPECT_EQ(Cell(6, 2), "21");
  EXPECT_EQ(f.TilluftsEffekt.Text(), "180");

  // Neither the room row nor the first building part has a temperature now. The spin edit's 20 is
  // used, 50 × 1.2 × 2 = 120, and nothing is written into the grid.
  Yta(2, {"Vägg", "", "1", "1", "1", "1", "", "0", "0"});
  f.StringGrid3.SetCell(4, 2, "");
  f.KalkyleraTilluft();
  EXPECT_EQ(Cell(6, 2), "");
  EXPECT_EQ(f.TilluftsEffekt.Text(), "120");

  // A building-part grid without a data row is read as empty.
  f.StringGrid3.SetRowCount(2);
  // 50 × 1.2 × (22 − 18) = 240, taken from the spin edit.
  f.RumsTempSpinEdit.SetValue(22);
  f.KalkyleraTilluft();
  EXPECT_EQ(f.TilluftsEffekt.Text(), "240");
  EXPECT_TRUE(p.backend.messages.empty());
}

// The room temperature filled in from the first building part is no longer missing.
TEST_F(RumsEffektTest, ARoomTemperatureFilledInFromTheFirstBuildingPartLosesItsRedMark) {
  // KontrollGrid1 paints the missing inside temperature red. Filling that cell from the building
  // part during the supply-air run removes the fill.
  Yta(2, {"Vägg", "", "1", "1", "1", "1", "", "0", "0"});
  f.KontrollGrid1();
  ASSERT_EQ(f.StringGrid1.Paint(6, 2).background, kRed);
  f.StringGrid3.SetCell(4, 2, "21");
  f.TilluftsEffekt.UserClick();
  EXPECT_EQ(Cell(6, 2), "21");
  EXPECT_FALSE(f.StringGrid1.Paint(6, 2).fill);
}

// Each failure shows one message with no icon, keeps the old 77 and colours the result yellow.
// Only the input at fault turns red. A room temperature of 20,5 is reported as missing and marks
// neither input.
TEST_F(RumsEffektTest, SupplyAirFailures) {
  struct Fall {
    std::string flow, tilluftsTemp, rumsTemp, meddelande;
    bool flowRod, tempRod;
  };
  const Fall fall[] = {
      {"", "18", "20", "Fel i tilluftsdatafält", true, false},
      {"50", "", "20", "Fel i tilluftsdatafält", false, true},
      {"5x", "18", "20", "Fel i tilluftsdatafält", true, false},
      {"50", "1 8", "20", "Fel i tilluftsdatafält", false, true},
      {"50", "18", "20,5", "Rumstemperatur saknas", false, false},
  };
  for (const Fall& c : fall) {
    // A known old value and colour let the test see that the handler leaves the text alone and
    // changes only the colour.
    f.TilluftsEffekt.SetText("77");
    f.TilluftsEffekt.SetColor(kButtonFace);
    f.Flow.SetText(c.flow);
    f.TilluftsTempRum.SetText(c.tilluftsTemp);
    Yta(2, {"Vägg", "", "1", "1", "1", "1", c.rumsTemp, "0", "0"});
    p.backend.messages.clear();

    f.TilluftsEffekt.UserClick();

    const std::string fallet = c.flow + "/" + c.tilluftsTemp + "/" + c.rumsTemp;
    ASSERT_EQ(p.backend.messages.size(), 1u) << fallet;
    EXPECT_EQ(p.backend.messages[0].text, c.meddelande) << fallet;
    EXPECT_EQ(p.backend.messages[0].icon, plat::MsgIcon::None);
    EXPECT_EQ(f.TilluftsEffekt.Text(), "77") << fallet;
    EXPECT_EQ(f.TilluftsEffekt.BackColor(), kYellow) << fallet;
    EXPECT_EQ(f.Flow.BackColor(), c.flowRod ? kRed : kWindow) << fallet;
    EXPECT_EQ(f.TilluftsTempRum.BackColor(), c.tempRod ? kRed : kWindow) << fallet;
  }
}

// With the flow empty, the total reports the supply-air error and sets the empty supply-air power
// to 0. It still adds transmission 102 and infiltration 163.
TEST_F(RumsEffektTest, TotalSetsAnEmptySupplyAirPowerToZeroButKeepsAnOldOne) {
  Yta(2, {"Vägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  Rumsmatt("4", "3", "2,5");
  f.Flow.SetText("");
  f.TilluftsEffekt.SetText("");
  f.TotalEffektClick();
  EXPECT_EQ(p.backend.LastMessage(), "Fel i tilluftsdatafält");
  EXPECT_EQ(f.TilluftsEffekt.Text(), "0");
  EXPECT_EQ(f.TilluftsEffekt.BackColor(), kYellow);
  EXPECT_EQ(f.TotalEffekt.Text(), "265");  // 0 + 102 + 163

  // The flow is still empty, but the existing 60 is kept and added: 60 + 102 + 163 = 325.
  f.TilluftsEffekt.SetText("60");
  f.TotalEffektClick();
  EXPECT_EQ(f.TilluftsEffekt.Text(), "60");
  EXPECT_EQ(f.TotalEffekt.Text(), "325");  // 60 + 102 + 163
}

TEST_F(RumsEffektTest, InfiltrationByAirChanges) {
  Yta(2, {"Vägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  Rumsmatt("4", "3", "2,5");

  f.InfiltrationEffekt.UserClick();

  // 0.5 × 4 × 3 × 2.5 / 3.6 = 4.17 l/s; 4 × 1.2 × 34 = 163.2 W.
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "4");
  // The power comes from the rounded flow: 4 × 1.2 × 34 = 163.2. The unrounded 4.17 l/s would give
  // about 170.
  EXPECT_EQ(f.InfiltrationEffekt.Text(), "163");
  for (plat::Edit* e : {&f.RumsLangd, &f.RumsBredd, &f.RumsHojd})
    EXPECT_EQ(e->BackColor(), kWindow);
}

// A size is missing under air changes, so the total adds the old infiltration power of 100
// unchanged.
TEST_F(RumsEffektTest, AMissingRoomSizeUnderAirChangesIsRedAndKeepsTheOldInfiltration) {
  Yta(2, {"Vägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  Rumsmatt("4", "3", "");
  f.InfiltrationsFlow.SetText("5");
  f.InfiltrationEffekt.SetText("100");

  f.TotalEffektClick();

  EXPECT_EQ(f.RumsHojd.BackColor(), kRed);
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "5");
  EXPECT_EQ(f.InfiltrationEffekt.Text(), "100");
  EXPECT_EQ(f.TotalEffekt.Text(), "202");  // 0 + 102 + 100
}

// A size that does not convert turns red and stops the infiltration without any message.
TEST_F(RumsEffektTest, RoomSizesThatDoNotConvertBlockTheInfiltrationSilently) {
  Yta(2, {"Vägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  Rumsmatt("4", "tre", "2,5");
  f.InfiltrationsFlow.SetText("5");
  f.InfiltrationEffekt.UserClick();
  EXPECT_EQ(f.RumsBredd.BackColor(), kRed);
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "5");

  // Under method 0 an empty size is no fault, a bad one still is.
  f.InfiltrationRadioGroup.SetItemIndex(0);
  Rumsmatt("", "3", "2,5");
  f.RumsLangd.SetColor(kWindow);
  f.RumsBredd.SetColor(kRed);
  // Under method 0 the flow and power are set to 0. The width now converts, so its red goes back
  // to the window colour.
  f.InfiltrationEffekt.UserClick();
  EXPECT_EQ(f.RumsLangd.BackColor(), kWindow);
  EXPECT_EQ(f.RumsBredd.BackColor(), kWindow);
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "0");
  EXPECT_EQ(f.InfiltrationEffekt.Text(), "0");

  // An empty field keeps its colour, also a red one, which still blocks.
  f.InfiltrationsFlow.SetText("5");
  f.RumsLangd.SetColor(kRed);
  f.InfiltrationEffekt.UserClick();
  EXPECT_EQ(f.RumsLangd.BackColor(), kRed);
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "5");
  EXPECT_TRUE(p.backend.messages.empty());
}

// Row 2 has no inside temperature and the building-part grid is empty, so the infiltration is not
// recomputed.
TEST_F(RumsEffektTest, NoRoomTemperatureLeavesTheInfiltrationAsItWas) {
  Yta(2, {"Vägg", "", "1", "4", "2,5", "0,3", "", "-14", "0"});
  Rumsmatt("4", "3", "2,5");
  f.InfiltrationsFlow.SetText("5");
  f.InfiltrationEffekt.SetText("100");
  f.InfiltrationEffekt.UserClick();
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "5");
  EXPECT_EQ(f.InfiltrationEffekt.Text(), "100");
}

// Under method 0 the total adds only supply air, 50 × 1.2 × 2 = 120, and transmission, 102.
TEST_F(RumsEffektTest, MethodZeroLeavesInfiltrationOutOfTheTotal) {
  f.InfiltrationRadioGroup.SetItemIndex(0);
  Yta(2, {"Vägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  Rumsmatt("x", "", "");  // a red size keeps the infiltration fields as they are
  f.Flow.SetText("50");
  f.TilluftsTempRum.SetText("18");
  f.InfiltrationEffekt.SetText("ej tal");

  f.TotalEffekt.UserClick();

  EXPECT_EQ(f.RumsLangd.BackColor(), kRed);
  EXPECT_EQ(f.InfiltrationEffekt.Text(), "ej tal");
  EXPECT_EQ(f.TotalEffekt.Text(), "222");  // 120 + 102, infiltration never read
  EXPECT_TRUE(p.backend.messages.empty());
}

// Method 2 takes count × (2 × width + 2 × height) for each row whose name begins with F or D. It
// writes the sum, rounded, into the height field. The lower-case "fönster" row is not counted,
// though it would add 5 × 4 = 20 m.
TEST_F(RumsEffektTest, FrameMetresOfWindowsAndDoors) {
  f.InfiltrationRadioGroup.SetItemIndex(2);
  Yta(2, {"Yttervägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  Yta(3, {"Fönster", "", "2", "1,2", "1,5", "1,9", "20", "-14", "0"});
  Yta(4, {"Dörr", "", "1", "0,9", "2,1", "1,2", "20", "-14", "0"});
  Yta(5, {"fönster", "", "5", "1", "1", "1,9", "20", "-14", "0"});

  f.InfiltrationEffekt.UserClick();

  // 2 × 5.4 + 6.0 = 16.8 m; 0.10 × 16.8 = 1.68 l/s; 2 × 1.2 × 34 = 81.6 W.
  EXPECT_EQ(f.RumsHojd.Text(), "17");
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "2");
  EXPECT_EQ(f.InfiltrationEffekt.Text(), "82");

  // A sub-surface window of a wall counts, once even when both names begin with F or D.
  Yta(5, {"Vägg", "Fönster", "1", "1", "1", "1,9", "20", "-14", "0"});
  Yta(6, {"Fasad", "Dörr", "1", "1", "1", "1,9", "20", "-14", "0"});
  f.InfiltrationEffekt.UserClick();
  EXPECT_EQ(f.RumsHojd.Text(), "25");  // 16.8 + 4 + 4
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "2");
}

TEST_F(RumsEffektTest, FrameMetresUseTheUnroundedSumForTheFlow) {
  f.InfiltrationRadioGroup.SetItemIndex(2);
  // 1 × (2 × 1.2 + 2 × 1.1) = 4.6 m, shown as 5; 0.7 × 4.6 = 3.22 gives 3, where 0.7 × 5 would
  // give 4.
  Yta(2, {"Fönster", "", "1", "1,2", "1,1", "1,9", "20", "-14", "0"});
  f.InfiltrationFoD.SetText("0,7");
  f.InfiltrationEffekt.UserClick();
  EXPECT_EQ(f.RumsHojd.Text(), "5");
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "3");
}

// A window row without a width ends the handler with one error-icon message before anything is
// written, so the height field keeps its 9.
TEST_F(RumsEffektTest, AWindowRowThatDoesNotConvertEndsTheHandlerWithTheError) {
  f.InfiltrationRadioGroup.SetItemIndex(2);
  Yta(2, {"Fönster", "", "2", "", "1,5", "1,9", "20", "-14", "0"});
  f.RumsHojd.SetText("9");
  f.InfiltrationEffekt.UserClick();
  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(p.backend.messages[0].icon, plat::MsgIcon::Error);
  EXPECT_EQ(f.RumsHojd.Text(), "9");
}

// With no project open, the handler neither computes nor colours. The height text that does not
// convert stays in the window colour and the flow stays 5.
TEST_F(RumsEffektTest, LeavingTheRoomSizesWithNoProjectOpenChangesNothing) {
  f.Projekt.FilOppen = false;
  f.InfiltrationRadioGroup.SetItemIndex(2);
  Yta(2, {"Fönster", "", "2", "1,2", "1,5", "1,9", "20", "-14", "0"});
  Rumsmatt("4", "", "ej tal");
  f.InfiltrationsFlow.SetText("5");
  f.RumsHojd.SetColor(kWindow);
  f.InfiltrationEffekt.UserClick();
  EXPECT_EQ(f.RumsHojd.Text(), "ej tal");
  EXPECT_EQ(f.RumsHojd.BackColor(), kWindow);
  EXPECT_EQ(f.InfiltrationsFlow.Text(), "5");
}

TEST_F(RumsEffektTest, TheUsersWayThroughTheRoomPage) {
  Yta(2, {"Yttervägg", "", "", "4", "2.5", "0,3", "20", "-14", ""});
  Yta(3, {"", "Fönster", "2", "1.2", "1.5", "1.5", "20", "-14", "10"});
  f.Flow.SetText("50");
  f.TilluftsTempRum.SetText("18");
  Rumsmatt("4", "3", "2,5");

  // Leaving the room-size group computes the infiltration.
  f.UserFocus(&f.RumsHojd);
  f.UserFocus(&f.Rumsnamn);
  EXPECT_EQ(f.InfiltrationEffekt.Text(), "163");

  // Leaving the supply-air flow computes the whole room.
  f.UserFocus(&f.Flow);
  f.UserFocus(&f.TilluftsTempRum);
  EXPECT_EQ(f.Transmission.Text(), "304");
  EXPECT_EQ(f.TilluftsEffekt.Text(), "120");
  EXPECT_EQ(f.TotalEffekt.Text(), "587");

  // Leaving the supply-air group recomputes the supply air.
  f.TilluftsTempRum.SetText("16");
  // Leaving the supply-air group reruns only the supply air, 50 × 1.2 × (20 − 16) = 240. The total
  // keeps showing 587 until it is clicked, and then it gives 240 + 304 + 163 = 707.
  f.UserFocus(&f.Rumsnamn);
  EXPECT_EQ(f.TilluftsEffekt.Text(), "240");
  EXPECT_EQ(f.TotalEffekt.Text(), "587");
  f.TotalEffekt.UserClick();
  EXPECT_EQ(f.TotalEffekt.Text(), "707");
  EXPECT_TRUE(p.backend.messages.empty());
}

}  // namespace
