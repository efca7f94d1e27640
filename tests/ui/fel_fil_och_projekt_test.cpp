// The project and its error file change together when a change of the system temperatures
// re-rates every room: killed at any moment, or with a file that cannot reach the disk, the
// error file is never newer than the project beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fel_fil.h"
#include "file_calls.h"
#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"

using projekt_fil::Bytes;
using projekt_fil::kPost;
using projekt_fil::Put;

// Named, not anonymous: grouped builds put this file in one unit with others.
namespace fel_fil_och_projekt {

// Six rooms of one 1000 W radiator each, rated for 55/45/20; the even rooms need 1200 W.
std::vector<Bytes> Projekt() {
  std::vector<Bytes> poster{rums_fil::Allmant()};
  for (int n = 1; n <= 6; ++n) {
    Bytes rum = rums_fil::EnkeltRum(std::to_string(n));
    Put(rum, rums_fil::kTransmission, n % 2 ? "500" : "1200");
    rums_fil::PutRadiator(rum, 1, {"C22", "600", "800", "", "1000", "3,2", "", "", "K", "1,3"},
                          1000.0f);
    poster.push_back(rum);
  }
  return poster;
}

// The project opened with the list its error search gives: the even rooms short of their need.
struct MedFelLista : OppetProjekt {
  MedFelLista() : OppetProjekt(Projekt()), fel(dir.File("hus.kf")) {
    f().SoekFelSpeedButton.UserClick();
    EXPECT_EQ(Fel().size(), 3 * fel_fil::kPost);
  }
  Bytes Fel() const { return projekt_fil::Read(fel); }
  // 70/55/20 lets every radiator cover its room.
  void HojTemperaturerna() {
    f().PageControl1.UserSelectPage(sidor::kAllmanna);
    f().TilloppTempSpinEdit.UserSetValue(70);
    f().ReturTempSpinEdit.UserSetValue(55);
    f().PageControl1.UserSelectPage(sidor::kFilhantering);
  }
  std::string fel;
};

bool ProjektFil(std::int64_t storlek) {
  return storlek >= static_cast<std::int64_t>(kPost) && storlek % kPost == 0;
}

TEST(FelFilOchProjekt, KilledAtAnyMomentTheErrorFileIsNeverNewerThanTheProject) {
  MedFelLista hel;
  const Bytes fore = hel.Fil();
  const Bytes felFore = hel.Fel();
  hel.HojTemperaturerna();
  const Bytes efter = hel.Fil();
  const Bytes felEfter = hel.Fel();
  ASSERT_NE(efter, fore);
  ASSERT_TRUE(felEfter.empty());

  bool gammalListaNyttProjekt = false;
  for (int n = 1;; ++n) {
    ASSERT_LE(n, 60) << "the change never ends";
    SCOPED_TRACE(n);
    MedFelLista o;
    const bool dodad = file_calls::KilledBeforeChange(n, [&] { o.HojTemperaturerna(); });
    const Bytes kvar = o.Fil();
    const Bytes fel = o.Fel();
    EXPECT_TRUE(kvar == fore || kvar == efter);
    EXPECT_TRUE(fel == felFore || fel == felEfter) << fel.size();
    EXPECT_FALSE(kvar == fore && fel == felEfter) << "an error file newer than its project";
    gammalListaNyttProjekt = gammalListaNyttProjekt || (kvar == efter && fel == felFore);
    if (!dodad) break;
  }
  // The project goes in place first, the error file right after it.
  EXPECT_TRUE(gammalListaNyttProjekt);
}

TEST(FelFilOchProjekt, AFileThatCannotReachTheDiskLeavesBothAsTheyWere) {
  const struct {
    const char* namn;
    bool (*fel)(std::int64_t storlek);
  } fall[] = {
      {"projektet", ProjektFil},
      {"felfilen", [](std::int64_t storlek) { return !ProjektFil(storlek); }},
  };
  for (const auto& c : fall) {
    SCOPED_TRACE(c.namn);
    MedFelLista o;
    const Bytes fore = o.Fil();
    const Bytes felFore = o.Fel();
    {
      const file_calls::FailingFlush disk(c.fel);
      o.HojTemperaturerna();
    }
    ASSERT_FALSE(o.backend().messages.empty());
    EXPECT_NE(o.backend().LastMessage().find("kan inte skriva filen"), std::string::npos)
        << o.backend().LastMessage();
    EXPECT_EQ(o.Fil(), fore);
    EXPECT_EQ(o.Fel(), felFore);
    // The list shown is still the file's.
    EXPECT_EQ(o.f().StringGrid6.Cell(0, 1), "2");
    EXPECT_EQ(o.f().StringGrid6.RowCount(), 5);
  }
}

}  // namespace fel_fil_och_projekt
