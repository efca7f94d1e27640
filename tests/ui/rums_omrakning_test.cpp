// Re-rating for a changed room temperature: the shown room's grid when the user types a new
// inside temperature, and every stored room after the general changes moved its temperature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/ny_effekt_kalkyl.h"
#include "oppet_projekt.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "rums_fil.h"
#include "sidor.h"

using projekt_fil::Bytes;
using projekt_fil::Get;
using projekt_fil::Put;
using namespace rums_fil;

using namespace sidor;

namespace {

// A room whose first surface is at `temp`, rated for `rumsTemp`, with radiators given as
// chosen output, max output and unrounded value.
struct Radiator {
  std::string vald, max;
  float exakt;
};
Bytes Rum(const std::string& temp, const std::string& rumsTemp, bool uteluftdon,
          const std::vector<Radiator>& radiatorer) {
  Bytes p = EnkeltRum("Rum");
  PutYta(p, 1, {"Yttervägg", "", "1", "4", "2,5", "0,3", temp, "-14", "0"});
  Put(p, projekt_fil::kRumsTemp, rumsTemp);
  for (std::size_t i = 0; i < radiatorer.size(); ++i)
    PutRadiator(p, static_cast<int>(i) + 1,
                {"Purmo C22", "600", "800", radiatorer[i].vald, radiatorer[i].max, "3,2", "", "",
                 "Purmo", "1,3"},
                radiatorer[i].exakt);
  p[kUteluftdon] = uteluftdon ? 1 : 0;
  return p;
}

// 1000 W at 55/45/20 and the room at `temp` instead.
std::int64_t Vid(int temp, plat::Extended effekt = 1000) {
  return plat::Round(effekt * calc::NyEffektKalkyl(55, 45, 20, 1.3f) /
                     calc::NyEffektKalkyl(55, 45, temp, 1.3f));
}

class RumsTemp : public ::testing::Test {
 protected:
  void Oppna(const Bytes& rum) {
    o = std::make_unique<OppetProjekt>(std::vector<Bytes>{Allmant(), rum});
    ASSERT_TRUE(o->f().PageControl1.UserSelectPage(kIndata));
  }
  void SkrivTemp(const std::string& temp) {
    plat::StringGrid& yt = o->f().StringGrid1;
    ASSERT_TRUE(yt.UserSelectCell(6, 2));
    yt.UserEditText(temp);
    ASSERT_TRUE(yt.UserSelectCell(0, 2));
  }
  std::string Cell(int col, int row) { return o->f().StringGrid5.Cell(col, row); }

  std::unique_ptr<OppetProjekt> o;
};

TEST_F(RumsTemp, TheShownRoomFollowsItsTemperatureAndBack) {
  Oppna(Rum("20", "20", false, {{"800", "1000", 1000.0f}, {"900", "1000", 0.0f}}));
  SkrivTemp("24");
  EXPECT_EQ(Cell(4, 1), std::to_string(Vid(24)));  // 826 W
  EXPECT_EQ(Cell(6, 1), plat::FloatToStr(1000.0L * calc::NyEffektKalkyl(55, 45, 20, 1.3f) /
                                             calc::NyEffektKalkyl(55, 45, 24, 1.3f),
                                         ','));
  EXPECT_EQ(Cell(3, 1), "800");
  EXPECT_EQ(Cell(4, 2), std::to_string(Vid(24))) << "no unrounded value: from the max output";
  EXPECT_EQ(Cell(3, 2), "") << "above the new max output without a vent";
  // Rated for 24 °C now, so back at 20 °C the first radiator is 1000 W again.
  SkrivTemp("20");
  EXPECT_EQ(Cell(4, 1), "1000");
}

TEST_F(RumsTemp, WithAVentTheChosenOutputMovesWithTheMaxOutput) {
  Oppna(Rum("20", "20", true, {{"1300", "1000", 1000.0f}}));
  SkrivTemp("24");
  EXPECT_EQ(Cell(4, 1), std::to_string(Vid(24)));
  EXPECT_EQ(Cell(3, 1), std::to_string(Vid(24, 1300)));
}

TEST_F(RumsTemp, ARowThatCannotBeReRatedLeavesEveryRowAsItWas) {
  Bytes rum = Rum("20", "20", false, {{"", "1000", 1000.0f}, {"", "1000", 1000.0f}});
  Put(rum, RadiatorNFaktor(2), "x");
  Oppna(rum);
  SkrivTemp("24");
  EXPECT_EQ(o->backend().LastMessage(), "'x' är inte ett giltigt decimaltal");
  EXPECT_EQ(Cell(4, 1), "1000");
  EXPECT_EQ(Cell(4, 2), "1000");
}

class KorrektionRadiatorEffekt : public ::testing::Test {
 protected:
  void Kor(const std::vector<Bytes>& rum) {
    std::vector<Bytes> poster{Allmant()};
    poster.insert(poster.end(), rum.begin(), rum.end());
    o = std::make_unique<OppetProjekt>(poster);
    fore = o->Fil();
    // One pass over every room, as the general changes make it, at the shown temperatures.
    o->Kor([this] {
      TForm1& f = o->f();
      f.ProjektFilen().RaknaOmAllaRum([&](project::IndataPost& post) {
        f.KorrektionRadiatorEffekt(post, f.TilloppTempSpinEdit.Value(), f.ReturTempSpinEdit.Value(),
                                   f.RumsTempSpinEdit.Value());
      });
    });
  }
  std::unique_ptr<OppetProjekt> o;
  Bytes fore;
};

TEST_F(KorrektionRadiatorEffekt, RoomsWhoseTemperatureMovedAreReRatedAndTakeIt) {
  Kor({Rum("22", "20", true, {{"900", "1000", 1000.0f}}),
       // Its product lies just above 914.5: the stored float is 914.5 and gives 914.
       Rum("22", "", false, {{"", "1002", 0x1.f5126p+9f}, {"1000", "1000", 1000.0f}}),
       Rum("20", "20", false, {{"", "1000", 1000.0f}}), Rum("18", "20", false, {})});
  const Bytes fil = o->Fil();
  EXPECT_EQ(Get(fil, 1, RadiatorMaxEffekt(1)), std::to_string(Vid(22)));
  EXPECT_EQ(Get(fil, 1, RadiatorEffekt(1)), std::to_string(Vid(22, 900)));
  EXPECT_EQ(GetFloat(fil, 2, RadiatorMaxEffektExakt(1)), 914.5f);
  EXPECT_EQ(Get(fil, 2, RadiatorMaxEffekt(1)), "914") << "an empty rating is the system's 20 °C";
  EXPECT_EQ(Get(fil, 2, RadiatorEffekt(2)), "") << "above the new max output without a vent";
  EXPECT_EQ(Get(fil, 3, RadiatorMaxEffekt(1)), "1000");
  for (int rum = 1; rum <= 4; ++rum)
    EXPECT_EQ(Get(fil, rum, projekt_fil::kRumsTemp), Get(fil, rum, projekt_fil::TempInne(1)));
}

TEST_F(KorrektionRadiatorEffekt, ARoomWithoutAFactorLeavesEveryRoomAsItWas) {
  // 50 °C lies between flow and return.
  Kor({Rum("22", "20", false, {{"", "1000", 1000.0f}}),
       Rum("50", "20", false, {{"", "1000", 1000.0f}})});
  EXPECT_EQ(o->backend().LastMessage(), "Ogiltig flyttalsberäkning");
  EXPECT_EQ(o->Fil(), fore);
}

}  // namespace
