// The side files of more than one record are replaced whole: the error file of "Sök Fel", the
// last-source file that the room copy writes and the material file of the count, each killed
// at any moment while the user's change writes it, is the file before or the file after.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "fel_fil.h"
#include "file_calls.h"
#include "oppet_projekt.h"
#include "radiator_katalog.h"
#include "rums_fil.h"
#include "sidor.h"
#include "ui/sok_och_kopiera/kop_rum.h"

using projekt_fil::Bytes;
using projekt_fil::Put;

// Named, not anonymous: grouped builds put this file in one unit with others.
namespace sidofil_hel {

// Six rooms of one radiator each: the even ones short of their need, the odd ones without
// transmission data.
std::vector<Bytes> Projekt() {
  std::vector<Bytes> poster{rums_fil::Allmant()};
  for (int n = 1; n <= 6; ++n) {
    Bytes rum = rums_fil::EnkeltRum(std::to_string(n));
    Put(rum, rums_fil::kTransmission, n % 2 ? "0" : "1200");
    rums_fil::PutRadiator(rum, 1, {"C22", "600", "800", "", "1000", "3,2", "", "", "K", "1,3"},
                          1000.0f);
    poster.push_back(rum);
  }
  return poster;
}

Bytes Senast(const std::string& path) {
  Bytes p(260, 0);
  Put(p, {4, 255}, path);
  return p;
}

// The bytes as the same change writes them in directory `till`: the last-source file names a
// file by its path, and every temporary directory's path has the same length.
Bytes Flyttad(Bytes b, const TempDir& fran, const TempDir& till) {
  const std::string a = fran.Path().string(), n = till.Path().string();
  const auto at = std::search(b.begin(), b.end(), a.begin(), a.end());
  if (at != b.end()) std::copy(n.begin(), n.end(), at);
  return b;
}

struct Sidofiler : OppetProjekt {
  Sidofiler() : OppetProjekt(Projekt()) {}
  TKopRum& KopRum() { return *p->program->Windows().KopRum; }
  std::string Sidofil(const char* filtillagg) const {
    return dir.File(std::string("hus") + filtillagg);
  }
};

struct Fall {
  const char* namn;
  const char* filtillagg;
  void (*fore)(Sidofiler&);     // the file as it stands and what the user did before
  void (*andring)(Sidofiler&);  // the change that writes it
};

const Fall kFall[] = {
    {"felsokning", ".kf",
     [](Sidofiler& o) {
       fel_fil::Skriv(o.Sidofil(".kf"), {{9, "9", "Inga Transmissionsdata"}, {3, "3", "x"}});
     },
     [](Sidofiler& o) { o.f().SoekFelSpeedButton.UserClick(); }},
    {"senaste_kalla", ".kxl",
     [](Sidofiler& o) {
       projekt_fil::Write(o.dir.File("gammal.kdi"), Projekt());
       projekt_fil::Write(o.dir.File("ny.kdi"), Projekt());
       projekt_fil::WriteRaw(o.Sidofil(".kxl"), Senast(o.dir.File("gammal.kdi")));
       EXPECT_TRUE(o.f().PageControl1.UserSelectPage(sidor::kIndata));
       EXPECT_TRUE(o.Kor([&] { o.KopRum().Show(); }));
     },
     [](Sidofiler& o) {
       const std::string ny = o.dir.File("ny.kdi");
       o.backend().fileDialogs.push_back([ny](plat::FileDialog& d) {
         d.fileName = ny;
         return true;
       });
       o.KopRum().OpenSpeedButton1.UserClick();
     }},
    {"materialmangd", ".kmd",
     [](Sidofiler& o) {
       radiator_katalog::Skriv(o.p->dir.File("K.krm"), {{"C11", "600", "800", "700", "2", "1,3"},
                                                        {"C22", "600", "800", "900", "3", "1,3"}});
       projekt_fil::WriteRaw(o.Sidofil(".kmd"), Bytes(2 * 67, 1));
       EXPECT_TRUE(o.f().PageControl1.UserSelectPage(sidor::kSammanstallning));
     },
     [](Sidofiler& o) { o.f().CheckBox1.UserToggle(); }},
};

void PrintTo(const Fall& c, std::ostream* os) { *os << c.namn; }

class SidofilHel : public ::testing::TestWithParam<Fall> {};

TEST_P(SidofilHel, KilledAtAnyMomentTheFileIsTheOneBeforeOrAfter) {
  const Fall& c = GetParam();
  Sidofiler hel;
  c.fore(hel);
  const Bytes fore = projekt_fil::Read(hel.Sidofil(c.filtillagg));
  const Bytes projekt = hel.Fil();
  c.andring(hel);
  const Bytes efter = projekt_fil::Read(hel.Sidofil(c.filtillagg));
  ASSERT_NE(efter, fore);
  ASSERT_EQ(hel.Fil(), projekt);

  int dodad = 0;
  for (int n = 1;; ++n) {
    ASSERT_LE(n, 40) << "the change never ends";
    SCOPED_TRACE(n);
    Sidofiler o;
    c.fore(o);
    const bool avbruten = file_calls::KilledBeforeChange(n, [&] { c.andring(o); });
    const Bytes kvar = projekt_fil::Read(o.Sidofil(c.filtillagg));
    EXPECT_TRUE(kvar == Flyttad(fore, hel.dir, o.dir) || kvar == Flyttad(efter, hel.dir, o.dir))
        << kvar.size() << " bytes";
    EXPECT_EQ(o.Fil(), projekt);
    if (!avbruten) break;
    ++dodad;
  }
  EXPECT_GT(dodad, 0);
}

INSTANTIATE_TEST_SUITE_P(Andringar, SidofilHel, ::testing::ValuesIn(kFall),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                           return std::string(info.param.namn);
                         });

}  // namespace sidofil_hel
