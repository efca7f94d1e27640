// The room's radiator grid: radiators dragged from the list into free rows, in place of
// others or after the last, the chosen output checked as it is typed, deleting, the sum
// against the need, and the record the room is saved as.
#include <gtest/gtest.h>

#include "projekt_fil.h"
#include "radiator_test_program.h"
#include "rums_fil.h"

namespace {

using grid_hjalp::Las;
using grid_hjalp::Rad;

// Positions in kRadiatorer. Dra takes the list row as position + 1, so kLiten + 1 picks the second
// radiator.
enum { kStor, kLiten, kMellan, kLangN };

// At the project's own temperatures, so the list shows the catalogue's outputs.
const std::vector<radiator_katalog::Radiator> kRadiatorer{
    {"Stor 600", "600", "1400", "1200", "6,5", "1,3"},
    {"Liten 300", "300", "800", "850", "2.5", "1.3"},
    {"Mellan 450", "450", "1000", "1000", "4", "1,28"},
    {"Lång n", "600", "1000", "1000", "4", "1.3333333"},
};

// Each test starts on the "Exempel" catalogue with its radiators listed, and works on the main
// form's StringGrid5 through g.
class RadiatorGrid : public RadiatorProgram {
 protected:
  void SetUp() override {
    // Flow 55 and return 45 in the catalogue header, so the max outputs in the grid equal the
    // catalogue's, e.g. 850 W for Liten 300.
    radiator_katalog::Huvud huvud;
    huvud.tillopp = "55";
    huvud.retur = "45";
    Starta({{"Exempel", kRadiatorer}}, huvud);
    Visa("Exempel");
    g = &f().StringGrid5;
  }
  // Types text into the chosen-output column 3 one character at a time, each edit passing the
  // whole text so far, so the per-keystroke check sees every prefix: "900" arrives as "9", "90",
  // "900". text must hold at least one character.
  void Skriv(int row, const std::string& text) {
    ASSERT_TRUE(g->UserSelectCell(3, row));
    g->UserEditText(text.substr(0, 1));
    for (char c : text.substr(1)) g->UserEditText(g->Cell(3, row) + c);
  }
  std::string Namn(int row) { return g->Cell(0, row); }

  // Null until SetUp has opened the main form.
  plat::StringGrid* g = nullptr;
};

TEST_F(RadiatorGrid, ADroppedRadiatorFillsTheRowAndLeavesASpareRow) {
  ASSERT_TRUE(Dra(kLiten + 1, 1));
  EXPECT_EQ(Las(*g, 1),
            (Rad{"Liten 300", "300", "800", "", "850", "2,5", "850", "", "Exempel", "1,3"}));
  // Three rows: the heading, the filled row and the spare row that the current row moves to.
  EXPECT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->Row(), 2);
  EXPECT_TRUE(f().Projekt.DataChanges);
  EXPECT_FALSE(Dra(kStor + 1, 0)) << "never on the heading";
}

TEST_F(RadiatorGrid, AnOccupiedRowIsReplacedAppendedToOrLeftAsTheUserAnswers) {
  ASSERT_TRUE(Dra(kStor + 1, 1));
  ASSERT_TRUE(Dra(kLiten + 1, 2));
  // Answers are used in order, one per question. Cancel leaves row 1 as it is, No appends Mellan
  // 450 after the last radiator, Yes replaces row 1 with Liten 300.
  backend.answers = {plat::Answer::Cancel, plat::Answer::No, plat::Answer::Yes};
  ASSERT_TRUE(Dra(kMellan + 1, 1));
  EXPECT_EQ(
      Meddelanden(),
      std::vector<std::string>{
          "Ska Stor 600 ersättas med \rMellan 450?\rTryck NO för att lägga till sist i listan"});
  EXPECT_EQ(backend.messages.back().icon, plat::MsgIcon::Warning);
  // Cancel changed nothing: still the heading, two radiators and the spare row.
  EXPECT_EQ(g->RowCount(), 4);
  ASSERT_TRUE(Dra(kMellan + 1, 1));
  EXPECT_EQ(Namn(3), "Mellan 450");
  EXPECT_EQ(g->RowCount(), 5);
  ASSERT_TRUE(Dra(kLiten + 1, 1));
  EXPECT_EQ(Namn(1), "Liten 300");
  EXPECT_EQ(Namn(2), "Liten 300");
  EXPECT_EQ(g->Row(), 1) << "a replaced row becomes the current one";
  EXPECT_EQ(g->RowCount(), 5);
}

TEST_F(RadiatorGrid, AReplacementKeepsAChosenOutputOnlyWithinTheNewMaxOutput) {
  ASSERT_TRUE(Dra(kMellan + 1, 1));
  // Mellan 450's max output is 1000, so 900 is accepted.
  Skriv(1, "900");
  backend.answers = {plat::Answer::Yes, plat::Answer::Yes};
  ASSERT_TRUE(Dra(kStor + 1, 1));
  // Stor 600's max of 1200 still covers 900, so the chosen output stays.
  EXPECT_EQ(g->Cell(3, 1), "900");
  ASSERT_TRUE(Dra(kLiten + 1, 1));
  // Liten 300's max of 850 is below 900, so the chosen output is cleared.
  EXPECT_EQ(g->Cell(3, 1), "");
}

TEST_F(RadiatorGrid, TwentyRadiatorsFillTheGridAndAFurtherDropOnlyAsks) {
  for (int i = 1; i <= 20; ++i) ASSERT_TRUE(Dra(kStor + 1, i)) << i;
  // 20 radiators plus the heading, with no spare row added.
  EXPECT_EQ(g->RowCount(), 21) << "no spare row beyond the twentieth";
  EXPECT_EQ(Namn(20), "Stor 600");
  backend.answers = {plat::Answer::No};
  // The full grid asks only whether to replace. No keeps Stor 600 in row 20.
  ASSERT_TRUE(Dra(kLiten + 1, 20));
  EXPECT_EQ(backend.LastMessage(),
            "Det ryms inte fler radiatorer \rskall\rStor 600 ersättas med\rLiten 300 ?");
  EXPECT_EQ(g->RowCount(), 21);
  EXPECT_EQ(Namn(20), "Stor 600");
}

TEST_F(RadiatorGrid, AChosenOutputAboveTheMaxOutputIsRefusedWithoutAVent) {
  ASSERT_TRUE(Dra(kStor + 1, 1));
  // Each prefix "1", "15", "150" stays under Stor 600's max of 1200, so nothing is reported.
  Skriv(1, "150");
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{});
  // Sets the cell from "150" to "1500", as a fourth key would. That is above 1200, so it is
  // refused and the cell emptied.
  g->UserEditText("1500");
  EXPECT_EQ(Meddelanden(),
            std::vector<std::string>{"Egen vald effekt får ej vara större än max effekt"});
  EXPECT_EQ(g->Cell(3, 1), "");

  // With the vent ticked, the max-output check no longer applies, and the over-max value is drawn
  // bold green under a lime heading.
  f().Uteluftdon.UserToggle();
  Skriv(1, "1500");
  EXPECT_EQ(g->Cell(3, 1), "1500");
  const plat::CellPaint paint = g->Paint(3, 1);
  EXPECT_TRUE(paint.bold);
  EXPECT_EQ(paint.fontColor, plat::colors::kGreen);
  EXPECT_EQ(g->Paint(3, 0).background, plat::colors::kLime);
  EXPECT_FALSE(g->Paint(0, 1).fill)
      << "with a vent the radiator's cells keep the normal background";

  // Switching the vent off asks whether the outputs above the max go: No keeps the vent and
  // the output, Yes removes the output.
  backend.answers = {plat::Answer::No};
  f().Uteluftdon.UserToggle();
  EXPECT_TRUE(f().Uteluftdon.Checked());
  EXPECT_EQ(g->Cell(3, 1), "1500");
  EXPECT_EQ(g->Paint(3, 1).fontColor, plat::colors::kGreen);
  backend.answers = {plat::Answer::Yes};
  f().Uteluftdon.UserToggle();
  EXPECT_FALSE(f().Uteluftdon.Checked());
  EXPECT_EQ(g->Cell(3, 1), "");
  EXPECT_EQ(g->Paint(0, 1).background, plat::colors::kButtonFace);
}

TEST_F(RadiatorGrid, OnlyWholeNumbersOfAtMostFiveDigitsAreTakenAsAChosenOutput) {
  ASSERT_TRUE(Dra(kStor + 1, 1));
  Skriv(1, "9,");
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{"Endast heltal tillåtna"});
  EXPECT_EQ(g->Cell(3, 1), "");
  // The vent is ticked so that 12345, above the 1200 max, is not refused for its size and only the
  // digit limit shows.
  f().Uteluftdon.UserToggle();
  Skriv(1, "1234567");
  EXPECT_EQ(g->Cell(3, 1), "12345");
  // Row 2 is the spare row, and it has no max output.
  Skriv(2, "500");
  EXPECT_EQ(g->Cell(3, 2), "") << "no chosen output without a max output";
  EXPECT_FALSE(g->UserSelectCell(0, 1)) << "only the chosen output can be selected";
}

TEST_F(RadiatorGrid, DeletingMovesTheRowsBelowUpAndKeepsOneSpareRow) {
  // Each radiator goes into the current spare row (RowCount - 1), giving rows 1 to 3 plus a spare:
  // 5 rows.
  for (int i : {kStor, kLiten, kMellan}) ASSERT_TRUE(Dra(i + 1, g->RowCount() - 1));
  ASSERT_EQ(g->RowCount(), 5);
  f().UserFocus(g);
  ASSERT_TRUE(g->UserSelectCell(3, 2));
  // Cancel keeps Liten 300 in row 2. Yes then deletes it, and Mellan 450 moves up from row 3.
  backend.answers = {plat::Answer::Cancel, plat::Answer::Yes};
  f().RaderaRadiatorSpeedButton.UserClick();
  EXPECT_EQ(Namn(2), "Liten 300");
  f().RaderaRadiatorSpeedButton.UserClick();
  EXPECT_EQ(Meddelanden(),
            (std::vector<std::string>{"Skall radiatorn raderas?", "Skall radiatorn raderas?"}));
  EXPECT_EQ(Las(*g, 2),
            (Rad{"Mellan 450", "450", "1000", "", "1000", "4", "1000", "", "Exempel", "1,28"}));
  EXPECT_EQ(g->RowCount(), 4);

  ASSERT_TRUE(g->UserSelectCell(3, 3));
  f().RaderaRadiatorSpeedButton.UserClick();
  EXPECT_EQ(g->RowCount(), 4) << "the spare row holds no radiator to delete";

  f().UserFocus(&f().Rumsnamn);
  f().RaderaRadiatorSpeedButton.UserClick();
  EXPECT_EQ(g->RowCount(), 4) << "only while the grid has the focus";
  // Only the two questions for row 2 were asked. Neither the spare row nor the unfocused grid
  // raised one.
  EXPECT_EQ(backend.messages.size(), 2u);
}

TEST_F(RadiatorGrid, DeletingFromAFullGridLeavesItsLastRowAsTheSpareRow) {
  for (int i = 1; i <= 20; ++i) ASSERT_TRUE(Dra(kStor + 1, i));
  f().UserFocus(g);
  ASSERT_TRUE(g->UserSelectCell(3, 5));
  backend.answers = {plat::Answer::Yes};
  f().RaderaRadiatorSpeedButton.UserClick();
  // The count stays 21. Rows below row 5 move up, and row 20 is left empty as the spare row.
  EXPECT_EQ(g->RowCount(), 21);
  EXPECT_EQ(Namn(19), "Stor 600");
  EXPECT_EQ(Namn(20), "");
}

// A need of 2000 W with 5 % allowed under-sizing: below 1900 W red, below 2000 W yellow.
TEST_F(RadiatorGrid, TheSumStandsAgainstTheNeedInItsColour) {
  f().MaxUnderDimSpinEdit.UserSetValue(5);
  ASSERT_TRUE(Dra(kStor + 1, 1));
  ASSERT_TRUE(Dra(kStor + 1, 2));
  f().TotalEffekt.SetText("2000");
  f().UserFocus(g);
  struct Fall {
    std::string vald;
    std::string summa;
    plat::Color farg;
  };
  // Row 1 counts its max of 1200 W, so the sum is 1200 plus the output typed in row 2. The bounds
  // are 2000 × 0.95 = 1900 for red and 2000 for yellow, so 699 gives 1899 (red), 700 and 799 give
  // yellow, and 800 reaches 2000.
  for (const Fall& c :
       {Fall{"699", "1899", plat::colors::kRed}, Fall{"700", "1900", plat::colors::kYellow},
        Fall{"799", "1999", plat::colors::kYellow},
        Fall{"800", "2000", plat::colors::kButtonFace}}) {
    Skriv(2, c.vald);
    f().SummaRadiatorEffekt.UserClick();
    EXPECT_EQ(f().SummaRadiatorEffekt.Text(), c.summa);
    EXPECT_EQ(f().SummaRadiatorEffekt.BackColor(), c.farg) << c.vald;
  }
}

TEST_F(RadiatorGrid, DrawingMeetsADamagedChosenOutputWithoutAnError) {
  ASSERT_TRUE(Dra(kStor + 1, 1));
  ASSERT_TRUE(Dra(kLiten + 1, 2));
  // "1x" is no number. Drawing it raises no message, and the sum takes row 1's max of 1200 plus
  // row 2's 850.
  g->SetCell(3, 1, "1x");  // as a damaged record loads it
  const plat::CellPaint paint = g->Paint(3, 1);
  EXPECT_FALSE(paint.bold);
  EXPECT_EQ(f().SummaRadiatorEffekt.Text(), "2050") << "the max output counts in its place";
  EXPECT_EQ(backend.messages.size(), 0u);
}

TEST_F(RadiatorGrid, ADoubleClickOpensTheListAtTheRadiatorsCatalogue) {
  ASSERT_TRUE(Dra(kStor + 1, 1));
  // Column 8 holds the catalogue name, here one that has no file.
  g->SetCell(8, 1, "Annat");
  lista().StringGrid1.SetTopRow(3);
  lista().Close();
  ASSERT_TRUE(g->UserSelectCell(3, 1));
  // The double-click opens the list on row 1's catalogue and scrolls it to the top. The missing
  // file is reported.
  g->UserDblClick();
  EXPECT_TRUE(lista().IsShown());
  EXPECT_TRUE(f().VisaRadiatorForm.Checked());
  EXPECT_EQ(lista().CurrentMaterial, "Annat");
  EXPECT_EQ(lista().TopRow, 1);
  EXPECT_EQ(backend.LastMessage(), "Sökt materialfil\r" + Katalog("Annat") + "\rFinns inte");
}

// The radiator goes into the room's record byte for byte; an exponent longer than the record
// holds is rounded to the decimals that fit.
TEST_F(RadiatorGrid, ADroppedRadiatorIsSavedWithTheRoom) {
  ASSERT_TRUE(Dra(kLangN + 1, 1));
  // The exponent 1.3333333 is kept to three decimals, in the locale's form.
  EXPECT_EQ(g->Cell(9, 1), "1,333");
  Skriv(1, "950");
  // The saved project file is read back after the change to page 3.
  ASSERT_TRUE(f().PageControl1.UserSelectPage(3));
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{});
  const projekt_fil::Bytes fil = projekt_fil::Read(dir.File("Hus.kdi"));
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorBeteckning(1)), "L\xe5ng n");
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorHojd(1)), "600");
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorBredd(1)), "1000");
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorEffekt(1)), "950");
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorMaxEffekt(1)), "1000");
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorVattenvolym(1)), "4");
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorMaterial(1)), "Exempel");
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorNFaktor(1)), "1,333");
  // The unrounded max output is stored beside the text as a float.
  EXPECT_EQ(rums_fil::GetFloat(fil, 1, rums_fil::RadiatorMaxEffektExakt(1)), 1000.0f);
  // Slot 2 stays empty, since only one radiator was dropped.
  EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorBeteckning(2)), "");
}

}  // namespace
