// Re-rating the stored and shown radiator outputs when the system or room temperatures change,
// and the outdoor-air vent, reached as the user reaches them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/ny_effekt_kalkyl.h"
#include "oppet_projekt.h"
#include "platform/numbers.h"
#include "project/fel_post.h"
#include "project/projekt_fil.h"
#include "rums_fil.h"
#include "sidor.h"

using projekt_fil::Bytes;
using projekt_fil::Get;
using projekt_fil::Put;
using namespace rums_fil;

using namespace sidor;

namespace {

struct Radiatorvarden {
  std::string max;
  float exakt;
  std::string vald = "";
  std::string n = "1,3";
};

// A room with one outer wall at `temp` and the radiators given; its need is `transmission`.
Bytes Rum(const std::string& namn, const std::vector<Radiatorvarden>& radiatorer,
          const std::string& rumsTemp = "20", const std::string& temp = "20",
          bool uteluftdon = false, const std::string& transmission = "500") {
  Bytes p = EnkeltRum(namn);
  PutYta(p, 1, {"Yttervägg", "", "1", "4", "2,5", "0,3", temp, "-14", "0"});
  Put(p, projekt_fil::kRumsTemp, rumsTemp);
  Put(p, kTransmission, transmission);
  for (std::size_t i = 0; i < radiatorer.size(); ++i) {
    const Radiatorvarden& r = radiatorer[i];
    PutRadiator(p, static_cast<int>(i) + 1,
                {"Purmo C22", "600", "800", r.vald, r.max, "3,2", "", "", "Purmo", r.n}, r.exakt);
  }
  p[kUteluftdon] = uteluftdon ? 1 : 0;
  return p;
}

Bytes Allmant(const std::string& tillopp, const std::string& retur, const std::string& rum = "20") {
  Bytes p = rums_fil::Allmant();
  Put(p, projekt_fil::kTilloppTemp, tillopp);
  Put(p, projekt_fil::kReturTemp, retur);
  Put(p, projekt_fil::kRumsTemp, rum);
  return p;
}

class SystemTemp : public ::testing::Test {
 protected:
  void Oppna(const std::vector<Bytes>& poster) {
    o = std::make_unique<OppetProjekt>(poster);
    ASSERT_TRUE(o->f().Projekt.FilOppen);
  }
  TForm1& f() { return o->f(); }
  // Sets the system temperatures on the general page and leaves it, as the user does.
  bool Andra(int tillopp, int retur, int rum = 20) {
    if (f().PageControl1.ActivePage() != &f().TabSheet2) {
      EXPECT_TRUE(f().PageControl1.UserSelectPage(kAllmanna));
    }
    f().TilloppTempSpinEdit.UserSetValue(tillopp);
    f().ReturTempSpinEdit.UserSetValue(retur);
    f().RumsTempSpinEdit.UserSetValue(rum);
    return f().PageControl1.UserSelectPage(kFilhantering);
  }
  std::vector<project::FelPost> FelFil() {
    return project::ProjektFil(o->path.substr(0, o->path.size() - 4)).LasAlla<project::FelPost>();
  }
  std::string Fil(const std::string& ext) {
    const projekt_fil::Bytes b = projekt_fil::Read(o->path.substr(0, o->path.size() - 4) + ext);
    return std::string(b.begin(), b.end());
  }

  std::unique_ptr<OppetProjekt> o;
};

TEST_F(SystemTemp, EveryRoomIsReRatedAndRecordZeroTakesTheNewSet) {
  // 1000 W at 55/45/20 is 1570 W at 70/55/20; the unrounded value lies just above 1570.5
  // and so gives 1571 where the float stored beside it, 1570.5, would give 1570.
  Oppna({Allmant("55", "45"), Rum("1 Hall", {{"1000", 1000.0f}, {"1000", 0x1.f40bb4p+9f}}),
         Rum("2 Kök", {{"1000", 0.0f}})});
  ASSERT_TRUE(Andra(70, 55));
  const Bytes fil = o->Fil();
  EXPECT_EQ(Get(fil, 1, RadiatorMaxEffekt(1)), "1570");
  EXPECT_EQ(GetFloat(fil, 1, RadiatorMaxEffektExakt(1)),
            static_cast<float>(1000.0L * calc::NyEffektKalkyl(55, 45, 20, 1.3f) /
                               calc::NyEffektKalkyl(70, 55, 20, 1.3f)));
  EXPECT_EQ(Get(fil, 1, RadiatorMaxEffekt(2)), "1571");
  EXPECT_EQ(GetFloat(fil, 1, RadiatorMaxEffektExakt(2)), 1570.5f);
  // No unrounded value: re-rated from the maximum output, not from nothing.
  EXPECT_EQ(Get(fil, 2, RadiatorMaxEffekt(1)), "1570");
  EXPECT_EQ(Get(fil, 0, projekt_fil::kTilloppTemp), "70");
  EXPECT_EQ(Get(fil, 0, projekt_fil::kReturTemp), "55");
  EXPECT_TRUE(FelFil().empty());
  EXPECT_EQ(f().StringGrid6.RowCount(), 2);

  // And back: 1570 W at 70/55/20 is 1000 W again, 1000 W there would be 637 W.
  ASSERT_TRUE(Andra(55, 45));
  EXPECT_EQ(Get(o->Fil(), 1, RadiatorMaxEffekt(1)), "1000");
}

TEST_F(SystemTemp, ClosingOnTheGeneralPageReRatesBeforeItSaves) {
  Oppna({Allmant("55", "45"), Rum("1 Hall", {{"1000", 1000.0f}})});
  ASSERT_TRUE(f().PageControl1.UserSelectPage(kAllmanna));
  f().TilloppTempSpinEdit.UserSetValue(70);
  f().ReturTempSpinEdit.UserSetValue(55);
  o->backend().answers = {plat::Answer::Yes};
  EXPECT_TRUE(f().Close());
  EXPECT_EQ(Get(o->Fil(), 1, RadiatorMaxEffekt(1)), "1570");
  EXPECT_EQ(Get(o->Fil(), 0, projekt_fil::kTilloppTemp), "70");
}

TEST_F(SystemTemp, ErrorsAreListedInTheGridAndTheErrorFileRoomByRoom) {
  // At 55/45/20 the 1000 W of 70/55/20 become 637 W.
  Oppna({Allmant("70", "55"),
         Rum("1 Utan don", {{"1000", 1000.0f, "900"}, {"1000", 1000.0f, "500"}}, "20", "20", false,
             "2000"),
         Rum("2 Med don", {{"1000", 1000.0f, "900"}}, "20", "20", true, "700"),
         Rum("3 Tomt", {}, "20", "20", false, "2000"),
         Rum("4 Litet behov", {{"1000", 1000.0f}}, "20", "20", false, "")});
  ASSERT_TRUE(Andra(55, 45));
  const std::vector<project::FelPost> fel = FelFil();
  ASSERT_EQ(fel.size(), 3u);
  EXPECT_EQ(fel[0].Nr(), 1);
  EXPECT_EQ(fel[0].Felmeddelande(), "Vald radiatoreffekt är större än max. effekt");
  EXPECT_EQ(fel[1].Nr(), 1);
  EXPECT_EQ(fel[1].Felmeddelande(), "Summa radiatoreffekt är mindre än transmissionsbehovet");
  EXPECT_EQ(fel[2].Nr(), 2) << "with a vent only the sum counts, at most the max output";
  EXPECT_EQ(fel[2].Rumsnamn(), "2 Med don");
  const plat::StringGrid& g = f().StringGrid6;
  EXPECT_EQ(g.RowCount(), 5);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(g.Cell(0, row), std::to_string(fel[row - 1].Nr()));
    EXPECT_EQ(g.Cell(1, row), fel[row - 1].Rumsnamn());
    EXPECT_EQ(g.Cell(2, row), fel[row - 1].Felmeddelande());
  }
  // Reported, neither re-rated nor emptied.
  EXPECT_EQ(Get(o->Fil(), 1, RadiatorEffekt(1)), "900");
  EXPECT_EQ(Get(o->Fil(), 2, RadiatorEffekt(1)), "900");
  // The page change that ran the pass shows the errors.
  EXPECT_EQ(f().PageControl1.ActivePage(), &f().TabSheet5);
}

TEST_F(SystemTemp, AnInvalidSetIsRefusedWithEveryFileAsBefore) {
  Oppna({Allmant("55", "45"), Rum("1 Hall", {{"1000", 1000.0f, "900"}})});
  const std::string projekt = Fil(".kdi");
  for (const auto& [tillopp, retur] : {std::pair{55, 20}, {45, 45}, {15, 10}}) {
    EXPECT_FALSE(Andra(tillopp, retur)) << tillopp << "/" << retur;
    EXPECT_EQ(o->backend().LastMessage(), "Ogiltig flyttalsberäkning");
    EXPECT_EQ(f().PageControl1.ActivePage(), &f().TabSheet2);
    EXPECT_EQ(Fil(".kdi"), projekt);
    EXPECT_FALSE(std::filesystem::exists(o->dir.File("hus.kf")));
  }
  // The change still stands: a valid set re-rates from the stored one.
  ASSERT_TRUE(Andra(70, 55));
  EXPECT_EQ(Get(o->Fil(), 1, RadiatorMaxEffekt(1)), "1570");
}

TEST_F(SystemTemp, AFailurePartWayLeavesEveryRecordAsItWas) {
  // 99999 W would become 157000 W, which no output field holds.
  Oppna({Allmant("55", "45"), Rum("1 Hall", {{"1000", 1000.0f}}),
         Rum("2 Stort", {{"99999", 99999.0f}}), Rum("3 Sal", {{"1000", 1000.0f}})});
  const std::string projekt = Fil(".kdi");
  EXPECT_FALSE(Andra(70, 55));
  EXPECT_NE(o->backend().LastMessage().find("får inte plats i fältet"), std::string::npos);
  EXPECT_EQ(Fil(".kdi"), projekt);
}

TEST_F(SystemTemp, AnErrorFileThatCannotBeWrittenLeavesEveryRoomAndRecordZero) {
  Oppna({Allmant("55", "45"), Rum("1 Hall", {{"1000", 1000.0f, "1200"}})});
  const std::string projekt = Fil(".kdi");
  // A directory where the error file belongs: no one can write it, not even the superuser.
  std::filesystem::create_directory(o->dir.File("hus.kf"));
  EXPECT_FALSE(Andra(70, 55));
  EXPECT_EQ(o->backend().LastMessage().rfind("In/ut-fel: ", 0), 0u);
  EXPECT_EQ(Fil(".kdi"), projekt);

  // Once it can be written, the change is made from the temperatures still stored.
  std::filesystem::remove(o->dir.File("hus.kf"));
  ASSERT_TRUE(Andra(70, 55));
  EXPECT_EQ(Get(o->Fil(), 1, RadiatorMaxEffekt(1)), "1570");
  EXPECT_EQ(Get(o->Fil(), 0, projekt_fil::kTilloppTemp), "70");
  ASSERT_EQ(FelFil().size(), 0u);
}

TEST_F(SystemTemp, RoomsKeepTheirOwnRatedRoomTemperature) {
  Oppna({Allmant("55", "45"), Rum("1 Eget", {{"1000", 1000.0f}}, "18", "18"),
         Rum("2 Systemets", {{"1000", 1000.0f}}, "", "20")});
  ASSERT_TRUE(Andra(55, 45, 22));
  const Bytes fil = o->Fil();
  EXPECT_EQ(Get(fil, 1, RadiatorMaxEffekt(1)), "1000");
  EXPECT_EQ(GetFloat(fil, 1, RadiatorMaxEffektExakt(1)), 1000.0f);
  EXPECT_EQ(Get(fil, 2, RadiatorMaxEffekt(1)),
            std::to_string(plat::Round(1000.0L * calc::NyEffektKalkyl(55, 45, 20, 1.3f) /
                                       calc::NyEffektKalkyl(55, 45, 22, 1.3f))));
  EXPECT_EQ(Get(fil, 0, projekt_fil::kRumsTemp), "22");
}

TEST_F(SystemTemp, LoadedTemperaturesRebuildTheErrorsWithoutChangingAnOutput) {
  // The fields show 55/45 at start; the project's 70/55 change them as they are loaded.
  Oppna({Allmant("70", "55"), Rum("1 Hall", {{"1000", 1000.0f, "1200"}})});
  const std::string projekt = Fil(".kdi");
  ASSERT_TRUE(f().PageControl1.UserSelectPage(kIndata));
  // Typing a new inside temperature on the room page runs the re-rating.
  plat::StringGrid& yt = f().StringGrid1;
  ASSERT_TRUE(yt.UserSelectCell(6, 2));
  yt.UserEditText("22");
  ASSERT_TRUE(yt.UserSelectCell(0, 2));
  EXPECT_EQ(Get(o->Fil(), 1, RadiatorMaxEffekt(1)), "1000");
  ASSERT_EQ(FelFil().size(), 1u);
  EXPECT_EQ(f().StringGrid6.Cell(2, 1), "Vald radiatoreffekt är större än max. effekt");
  // The room's own change is kept and re-rated on the page, not thrown away by a reload.
  EXPECT_EQ(yt.Cell(6, 2), "22");
  EXPECT_EQ(f().StringGrid5.Cell(4, 1),
            std::to_string(plat::Round(1000.0L * calc::NyEffektKalkyl(70, 55, 20, 1.3f) /
                                       calc::NyEffektKalkyl(70, 55, 22, 1.3f))));
}

}  // namespace
