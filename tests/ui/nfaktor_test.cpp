// The output converter: its three questions with worked figures, its notices, the search
// that finds no exponent, floating-point failures and the red and yellow marks.
#include <gtest/gtest.h>

#include <string>

#include "support/started_program.h"

namespace {

// Each test gets a fresh StartedProgram in `p`. SetUp opens the converter before the test body
// runs, and its ASSERT stops the test if the window is not shown.
class Omvandlare : public ::testing::Test {
 protected:
  // Opens the converter from the "Filhantering" page, as the user does.
  void SetUp() override {
    p.Form1().RadiatorButton.UserClick();
    ASSERT_TRUE(n().IsShown());
  }
  TNfaktor& n() { return *p.program->Windows().Nfaktor; }

  // Valj picks a question by its index in RadioGroup1. The tests pass the TNfaktor constants
  // kNFaktor, kUteffekt and kReturtemp.
  void Valj(int fraga) { n().RadioGroup1.UserSelect(fraga); }
  // Befintliga fills the existing system: flow, return and room temperature in Edit2 to Edit4,
  // then the output in Edit1. Each field is typed as the user does, so its colour check runs.
  void Befintliga(const std::string& tf, const std::string& tr, const std::string& ti,
                  const std::string& effekt) {
    n().Edit2.UserSetText(tf);
    n().Edit3.UserSetText(tr);
    n().Edit4.UserSetText(ti);
    n().Edit1.UserSetText(effekt);
  }
  // Nya fills the new system's flow, return and room temperature in Edit6 to Edit8.
  void Nya(const std::string& tf, const std::string& tr, const std::string& ti) {
    n().Edit6.UserSetText(tf);
    n().Edit7.UserSetText(tr);
    n().Edit8.UserSetText(ti);
  }
  // Enter in any field runs the chosen question.
  void Enter() {
    int key = plat::keys::kReturn;
    n().UserKeyDown(key, {});
  }
  // Meddelande returns the last message and empties the list, so each check sees only what
  // followed the previous call. An empty string means no message was shown.
  std::string Meddelande() {
    std::string text = p.backend.LastMessage();
    p.backend.messages.clear();
    return text;
  }

  StartedProgram p;
};

// Under the exponent question Edit5 is the answer: it is disabled in button-face colour and holds
// a caption, not a number. Empty inputs are red and turn to window colour once filled.
TEST_F(Omvandlare, StartsAskingForTheExponentWithTheEmptyFieldsRed) {
  EXPECT_EQ(n().Caption(), "Fendalix - Omvandlare för effekt/n-faktor");
  EXPECT_TRUE(n().stayOnTop);
  EXPECT_FALSE(n().IsModal());
  EXPECT_EQ(n().RadioGroup1.ItemIndex(), TNfaktor::kNFaktor);
  EXPECT_EQ(n().Edit2.Text(), "55");
  EXPECT_EQ(n().Edit7.Text(), "60");
  EXPECT_EQ(n().Edit5.Text(), "  n-faktor");
  EXPECT_EQ(n().Edit1.BackColor(), plat::colors::kRed);
  EXPECT_EQ(n().Edit9.BackColor(), plat::colors::kRed);
  EXPECT_FALSE(n().Edit5.Enabled());
  EXPECT_EQ(n().Edit5.BackColor(), plat::colors::kButtonFace);
  n().Edit1.UserSetText("1000");
  EXPECT_EQ(n().Edit1.BackColor(), plat::colors::kWindow);
  n().Edit4.UserSetText("");
  EXPECT_EQ(n().Edit4.BackColor(), plat::colors::kRed);
}

// 1000 W × factor(55/45/20) / factor(70/55/20) = 1000 × 1,9323 / 1,2305 = 1570 W.
TEST_F(Omvandlare, NewOutputOfARadiatorMovedToAnotherSystem) {
  // Switching to the output question swaps roles. Edit9 becomes the locked answer, and Edit5
  // becomes an input that shows red while its caption is no number.
  Valj(TNfaktor::kUteffekt);
  EXPECT_FALSE(n().Edit9.Enabled());
  EXPECT_EQ(n().Edit9.BackColor(), plat::colors::kButtonFace);
  EXPECT_EQ(n().Edit5.BackColor(), plat::colors::kRed) << "the exponent is still a caption";
  n().Edit5.UserSetText("1,3");
  EXPECT_EQ(n().Edit5.BackColor(), plat::colors::kWindow);
  Befintliga("55", "45", "20", "1000");
  Nya("70", "55", "20");
  // 1000 × 1,9323 / 1,2305 is about 1570,3, which shows rounded to whole watts as "1570".
  n().SpeedButton1.UserClick();
  EXPECT_EQ(n().Edit9.Text(), "1570");
  EXPECT_EQ(Meddelande(), "");
}

TEST_F(Omvandlare, ExponentThatTurnsOneOutputIntoAnother) {
  Befintliga("55", "45", "20", "1000");
  Nya("70", "55", "20");
  n().Edit9.UserSetText("1570");
  // This reverses the previous test. Enter searches for the exponent that turns 1000 W into 1570 W
  // and finds 1,2993, close to the 1,3 that gave 1570.
  Enter();
  EXPECT_EQ(n().Edit5.Text(), "1,2993");
  EXPECT_EQ(Meddelande(), "");
}

TEST_F(Omvandlare, ReturnTemperatureForAWantedOutput) {
  struct Fall {
    std::string onskad;
    std::string retur;
    std::string uteffekt;
    plat::Color farg;
  };
  const Fall fall[] = {
      {"900", "41", "900", plat::colors::kWindow},
      // Even a return of 54 °C (flow - 1) gives only 1214 W; even 21 °C (room + 1) gives 229 W.
      {"5000", "54", "1214", plat::colors::kYellow},
      {"10", "21", "229", plat::colors::kYellow},
  };
  // Each round selects kUteffekt and then kReturtemp, so the fields are set afresh. Edit6 is
  // filled with 55 and locked, and Edit7, the answer, is emptied without a red mark.
  for (const Fall& c : fall) {
    Valj(TNfaktor::kUteffekt);
    Valj(TNfaktor::kReturtemp);
    EXPECT_EQ(n().Edit6.Text(), "55");
    EXPECT_FALSE(n().Edit6.Enabled());
    EXPECT_EQ(n().Edit7.Text(), "");
    EXPECT_EQ(n().Edit7.BackColor(), plat::colors::kWindow);
    n().Edit5.UserSetText("1,3");
    Befintliga("55", "45", "20", "1000");
    n().Edit9.UserSetText(c.onskad);
    n().SpeedButton1.UserClick();
    EXPECT_EQ(n().Edit7.Text(), c.retur) << c.onskad;
    EXPECT_EQ(n().Edit9.Text(), c.uteffekt) << c.onskad;
    // Yellow marks a wanted output that no return between room + 1 and flow − 1 reaches. Edit9
    // then takes the output at the nearest return, for example 1214 W for 5000 W.
    EXPECT_EQ(n().Edit9.BackColor(), c.farg) << c.onskad;
    EXPECT_EQ(Meddelande(), "");
  }
}

TEST_F(Omvandlare, TemperaturesThatCannotBeConvertedAreRefusedWithANotice) {
  struct Fall {
    int fraga;
    std::string befintliga[3];
    std::string nya[3];
    std::string uteffekt;
    std::string notis;
  };
  const Fall fall[] = {
      {TNfaktor::kUteffekt,
       {"45", "45", "20"},
       {"70", "55", "20"},
       "",
       "Tilloppstemperatur måste vara större än returtemperatur"},
      {TNfaktor::kUteffekt,
       {"55", "45", "45"},
       {"70", "55", "20"},
       "",
       "ReturTemperatur måste vara större än rumstemperatur"},
      {TNfaktor::kUteffekt,
       {"55", "45", "20"},
       {"70", "55", "60"},
       "",
       "ReturTemperatur måste vara större än rumstemperatur"},
      {TNfaktor::kNFaktor,
       {"55", "45", "20"},
       {"70", "55", "20"},
       "900",
       "Ny effekt måste vara större än bef effekt"},
      {TNfaktor::kNFaktor,
       {"55", "45", "20"},
       {"45", "35", "20"},
       "1000",
       "Ny effekt måste vara mindre än bef effekt"},
      {TNfaktor::kNFaktor,
       {"55", "45", "20"},
       {"70", "20", "20"},
       "1500",
       "Returtemperatur måste vara större än rumstemperatur"},
      {TNfaktor::kReturtemp,
       {"55", "55", "20"},
       {"", "", ""},
       "900",
       "Tilloppstemperatur måste vara större än returtemperatur"},
      {TNfaktor::kReturtemp,
       {"55", "20", "20"},
       {"", "", ""},
       "900",
       "ReturTemperatur måste vara större än rumstemperatur"},
  };
  for (const Fall& c : fall) {
    Valj(TNfaktor::kUteffekt);
    n().Edit5.UserSetText("1,3");
    Valj(c.fraga);
    Befintliga(c.befintliga[0], c.befintliga[1], c.befintliga[2], "1000");
    // Only fields that are inputs to the chosen question are typed: the return question takes no
    // new temperatures, and the output question computes Edit9.
    if (c.fraga != TNfaktor::kReturtemp) Nya(c.nya[0], c.nya[1], c.nya[2]);
    if (c.fraga != TNfaktor::kUteffekt) n().Edit9.UserSetText(c.uteffekt);
    // `fore` joins the answer fields Edit9, Edit5 and Edit7, so the comparison after Enter shows
    // that a refused question writes none of them.
    const std::string fore = n().Edit9.Text() + "|" + n().Edit5.Text() + "|" + n().Edit7.Text();
    Enter();
    EXPECT_EQ(Meddelande(), c.notis) << c.fraga << " " << c.befintliga[0] << "/" << c.nya[0];
    EXPECT_EQ(n().Edit9.Text() + "|" + n().Edit5.Text() + "|" + n().Edit7.Text(), fore);
  }
}

// Equal sets leave every exponent at the same output; 55/45/20 to 80/60/20 grows an output
// by at most 1,66^6 (about 21 times); 2000000000 W to one watt more asks for a step finer
// than a float can take, so only the bound on the halvings ends that search.
TEST_F(Omvandlare, AnExponentThatNoValueUpToSixGivesIsReportedAndTheFieldKept) {
  struct Fall {
    std::string nya[3];
    std::string effekt;
    std::string uteffekt;
  };
  const Fall fall[] = {
      {{"55", "45", "20"}, "1000", "2000"},
      {{"80", "60", "20"}, "1000", "60000"},
      {{"80", "60", "20"}, "2000000000", "2000000001"},
  };
  // The fixture is not reset between cases, so each case writes every input it uses. Edit5 must
  // still hold its caption after each failed search.
  for (const Fall& c : fall) {
    Befintliga("55", "45", "20", c.effekt);
    Nya(c.nya[0], c.nya[1], c.nya[2]);
    n().Edit9.UserSetText(c.uteffekt);
    Enter();
    EXPECT_EQ(Meddelande(), "Ingen n-faktor mellan 0 och 6 ger sökt effekt") << c.uteffekt;
    EXPECT_EQ(n().Edit5.Text(), "  n-faktor");
  }
}

TEST_F(Omvandlare, FloatingPointFailuresShowTheLayersMessageAndChangeNothing) {
  Valj(TNfaktor::kUteffekt);
  Befintliga("55", "45", "20", "1000");
  Nya("70", "55", "20");
  // Each of these exponents makes the calculation fail. The message appears, and Edit9 stays
  // empty.
  for (const std::string exponent : {"1e30", "1e39", "-1e30"}) {
    n().Edit5.UserSetText(exponent);
    Enter();
    EXPECT_EQ(Meddelande(), "Ogiltig flyttalsberäkning") << exponent;
    EXPECT_EQ(n().Edit9.Text(), "") << exponent;
  }
  // The existing temperatures are not tested under "n-faktor": a return at room temperature
  // has no factor.
  Valj(TNfaktor::kNFaktor);
  Befintliga("55", "20", "20", "1000");
  Nya("70", "55", "20");
  n().Edit9.UserSetText("1500");
  Enter();
  EXPECT_EQ(Meddelande(), "Ogiltig flyttalsberäkning");
  // Text that is not an integer in the output field is refused with a message quoting it.
  n().Edit1.UserSetText("tusen");
  Enter();
  EXPECT_EQ(Meddelande(), "'tusen' är inte ett giltigt heltal");
}

// A new flow of 55 equals the existing flow, so choosing the exponent empties it, and its return
// with it. Both fields then show red as empty inputs.
TEST_F(Omvandlare, ChoosingTheExponentEmptiesANewFlowEqualToTheExistingOne) {
  Valj(TNfaktor::kUteffekt);
  n().Edit6.UserSetText("55");
  n().Edit7.UserSetText("45");
  Valj(TNfaktor::kNFaktor);
  EXPECT_EQ(n().Edit6.Text(), "");
  EXPECT_EQ(n().Edit6.BackColor(), plat::colors::kRed);
  EXPECT_EQ(n().Edit7.Text(), "");
  EXPECT_EQ(n().Edit7.BackColor(), plat::colors::kRed);
}

}  // namespace
