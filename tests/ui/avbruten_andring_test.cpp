// The program killed at a random moment while a change over many rooms writes, reached as the
// user reaches it: the project is the file before or the file the whole change gives, never a
// mix, and nothing is left beside it once it is opened again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "project/projekt_fil.h"
#include "rums_fil.h"
#include "sidor.h"
#include "support/killed_child.h"

using projekt_fil::Bytes;
using projekt_fil::Put;
using namespace rums_fil;

namespace {

// Many rooms make the change long enough to write that a random kill can land in the middle of it.
constexpr int kRum = 300;

// Rooms of one radiator each, rated for 55/45/20.
std::vector<Bytes> Projekt() {
  Bytes allmant = rums_fil::Allmant();
  Put(allmant, projekt_fil::kTilloppTemp, "55");
  Put(allmant, projekt_fil::kReturTemp, "45");
  Put(allmant, projekt_fil::kRumsTemp, "20");
  std::vector<Bytes> poster{allmant};
  for (int n = 1; n <= kRum; ++n) {
    Bytes rum = EnkeltRum(std::to_string(n) + " Kontor");
    PutYta(rum, 1, {"Yttervägg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
    Put(rum, projekt_fil::kRumsTemp, "20");
    Put(rum, kTransmission, "500");
    PutRadiator(rum, 1, {"Purmo C22", "600", "800", "", "1000", "3,2", "", "", "Purmo", "1,3"},
                1000.0f);
    poster.push_back(rum);
  }
  return poster;
}

// The spin edits only change the form. Selecting the file page leaves the general page, and that
// is when the change reaches the file.
void NyaSystemTemperaturer(TForm1& f) {
  f.PageControl1.UserSelectPage(sidor::kAllmanna);
  f.TilloppTempSpinEdit.UserSetValue(70);
  f.ReturTempSpinEdit.UserSetValue(55);
  f.PageControl1.UserSelectPage(sidor::kFilhantering);
}

// The delete question is answered Yes in advance, so the room on the input page is removed without
// stopping.
void RaderaRummet(OppetProjekt& o) {
  o.f().PageControl1.UserSelectPage(sidor::kIndata);
  o.backend().answers.push_back(plat::Answer::Yes);
  o.f().RaderaSpeedButton.UserClick();
}

struct Fall {
  const char* namn;
  void (*andring)(OppetProjekt&);
};

class AvbrutenAndring : public ::testing::TestWithParam<Fall> {};

TEST_P(AvbrutenAndring, LeavesTheProjectBeforeOrAfterAndNothingBeside) {
  const std::vector<Bytes> poster = Projekt();
  // An uninterrupted run gives `efter`, the only whole result other than `fore`. It must differ
  // from `fore`, or the check below would prove nothing.
  OppetProjekt hel(poster);
  const Bytes fore = hel.Fil();
  GetParam().andring(hel);
  const Bytes efter = hel.Fil();
  ASSERT_NE(efter, fore);

  // A fixed seed makes the four kill delays, drawn from 0 to 40000 µs, the same on every run.
  std::mt19937 slump(22);
  std::uniform_int_distribution<int> vanta(0, 40000);
  for (int gang = 0; gang < 4; ++gang) {
    SCOPED_TRACE(gang);
    OppetProjekt o(poster);
    ASSERT_TRUE(
        KillWhileRunning([&] { GetParam().andring(o); }, std::chrono::microseconds(vanta(slump))));
    const Bytes kvar = o.Fil();
    EXPECT_TRUE(kvar == fore || kvar == efter);
    // Drops the four-character ".kdi" extension to get the base name that ProjektFil expects.
    const std::string bas = o.path.substr(0, o.path.size() - 4);
    // Leftovers are cleared as reopening clears them. Afterwards only the project file and its
    // ".kf" companion may remain in the directory.
    project::ProjektFil(bas).TaBortKvarlamnat();
    for (const auto& e : std::filesystem::directory_iterator(o.dir.Path())) {
      const std::string namn = e.path().filename().string();
      EXPECT_TRUE(namn == "hus.kdi" || namn == "hus.kf") << namn;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Andringar, AvbrutenAndring,
    ::testing::Values(Fall{"systemtemperaturer",
                           [](OppetProjekt& o) { NyaSystemTemperaturer(o.f()); }},
                      Fall{"radera", RaderaRummet}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.namn); });

}  // namespace
