// The outdoor-air vent behind the shown room's radiators: its caption colour and the question
// that removes chosen outputs above their max output when it is switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "platform/colors.h"
#include "rums_fil.h"
#include "sidor.h"

using projekt_fil::Bytes;
using projekt_fil::Put;
using namespace rums_fil;

using namespace sidor;

namespace {

// `\r` splits the question into two lines in the message box.
constexpr const char* kFraga = "Skall effekt (rödmarkerad)\rsom överstiger max effekt raderas?";

class Uteluftdon : public ::testing::Test {
 protected:
  // A room with a vent and radiators given as chosen and max output.
  void Oppna(const std::vector<std::pair<std::string, std::string>>& radiatorer) {
    // Each pair is (chosen, max). Radiators are numbered from 1, and the other eight fields are
    // the same for all of them.
    Bytes rum = EnkeltRum("Rum");
    for (std::size_t i = 0; i < radiatorer.size(); ++i)
      PutRadiator(rum, static_cast<int>(i) + 1,
                  {"Purmo C22", "600", "800", radiatorer[i].first, radiatorer[i].second, "3,2", "",
                   "", "Purmo", "1,3"},
                  0.0f);
    // Sets the vent directly in the room record, so the input page opens with the box checked and
    // `Oppna` can assert it.
    rum[kUteluftdon] = 1;
    o = std::make_unique<OppetProjekt>(std::vector<Bytes>{Allmant(), rum});
    ASSERT_TRUE(f().PageControl1.UserSelectPage(kIndata));
    ASSERT_TRUE(f().Uteluftdon.Checked());
  }
  TForm1& f() { return o->f(); }
  std::vector<plat::ShownMessage>& meddelanden() { return o->backend().messages; }

  // Built by `Oppna` rather than in the constructor, because each test gives its own radiators.
  std::unique_ptr<OppetProjekt> o;
};

// Only the first radiator (1300 over 1000) exceeds its max, so the question is asked. Answering No
// cancels the switch-off: the box stays checked and green, and 1300 stays in column 3, yet the
// project is marked changed.
TEST_F(Uteluftdon, NoKeepsTheVentAndTheOutput) {
  Oppna({{"1300", "1000"}, {"900", "1000"}});
  const int beeps = o->backend().beeps;
  o->backend().answers.push_back(plat::Answer::No);
  f().Uteluftdon.UserToggle();
  ASSERT_FALSE(meddelanden().empty());
  EXPECT_EQ(meddelanden().back().text, kFraga);
  EXPECT_EQ(meddelanden().back().icon, plat::MsgIcon::Question);
  EXPECT_EQ(meddelanden().back().buttons, plat::MsgButtons::YesNo);
  EXPECT_EQ(o->backend().beeps, beeps + 1);
  EXPECT_TRUE(f().Uteluftdon.Checked());
  EXPECT_EQ(f().Uteluftdon.FontColor(), plat::colors::kGreen);
  EXPECT_EQ(f().StringGrid5.Cell(3, 1), "1300");
  EXPECT_TRUE(f().Projekt.DataChanges);
}

// 1300 > 1000 and 1100 > 1050 are emptied, while 900 < 1000 stays. The vent is switched off and
// its caption turns navy.
TEST_F(Uteluftdon, YesEmptiesOnlyTheOutputsAboveTheirMax) {
  Oppna({{"1300", "1000"}, {"900", "1000"}, {"1100", "1050"}});
  o->backend().answers.push_back(plat::Answer::Yes);
  f().Uteluftdon.UserToggle();
  EXPECT_FALSE(f().Uteluftdon.Checked());
  EXPECT_EQ(f().Uteluftdon.FontColor(), plat::colors::kNavy);
  EXPECT_EQ(f().StringGrid5.Cell(3, 1), "");
  EXPECT_EQ(f().StringGrid5.Cell(3, 2), "900");
  EXPECT_EQ(f().StringGrid5.Cell(3, 3), "");
  EXPECT_TRUE(f().Projekt.DataChanges);
}

TEST_F(Uteluftdon, WithoutAnOutputAboveItsMaxNothingIsAsked) {
  // 900 is below its max and an empty chosen output counts as nothing above it, so the box
  // switches off without a question. Toggling again turns it back on and green.
  Oppna({{"900", "1000"}, {"", "1000"}});
  const std::size_t antal = meddelanden().size();
  f().Uteluftdon.UserToggle();
  EXPECT_EQ(meddelanden().size(), antal);
  EXPECT_FALSE(f().Uteluftdon.Checked());
  f().Uteluftdon.UserToggle();
  EXPECT_EQ(f().Uteluftdon.FontColor(), plat::colors::kGreen);
}

}  // namespace
