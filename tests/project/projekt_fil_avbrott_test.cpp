// The program killed at random moments while it changes many records of a project: the files
// are always the files before or after one whole change, and nothing is left beside them once
// the project is opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "project/fel_post.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "support/killed_child.h"
#include "support/temp_dir.h"

namespace project {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

Bytes Innehall(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Namn(const fs::path& dir) {
  std::vector<std::string> namn;
  for (const auto& e : fs::directory_iterator(dir)) namn.push_back(e.path().filename().string());
  std::sort(namn.begin(), namn.end());
  return namn;
}

class Avbrott : public ::testing::Test {
 protected:
  static constexpr int kRum = 300;

  Avbrott() {
    IndataPost allmant;
    allmant.SetVersion("1");
    fil.Skapa(std::vector<IndataPost>{allmant});
    for (int n = 1; n <= kRum; ++n) {
      IndataPost rum;
      rum.SetRumsnamn(std::to_string(n) + " Kontor");
      rum.Reserv()[0] = static_cast<std::uint8_t>(n);
      fil.SkrivRum(n, rum);
    }
  }

  // Kills a child that repeats `runda` at a few random moments, each time from the first of
  // `tillstand`; after each kill the project file must be one of `tillstand`, and after the
  // next open the directory must hold exactly `filer`.
  template <class Runda>
  void Dodas(const Runda& runda, const std::vector<Bytes>& tillstand,
             const std::vector<std::string>& filer) {
    std::mt19937 slump(22);
    std::uniform_int_distribution<int> vanta(0, 30000);
    for (int gang = 0; gang < 4; ++gang) {
      SCOPED_TRACE(gang);
      const Bytes& start = tillstand.front();
      std::ofstream(fil.FilNamn<IndataPost>(), std::ios::binary)
          .write(start.data(), static_cast<std::streamsize>(start.size()));
      ASSERT_TRUE(KillWhileRepeating(runda, std::chrono::microseconds(vanta(slump))));
      const Bytes kvar = Innehall(fil.FilNamn<IndataPost>());
      EXPECT_NE(std::find(tillstand.begin(), tillstand.end(), kvar), tillstand.end());
      fil.TaBortKvarlamnat();
      EXPECT_EQ(Namn(dir.Path()), filer);
    }
  }

  TempDir dir;
  ProjektFil fil{dir.File("hus")};
};

// Re-rating every room with record 0 and the error file, to one of two sets of values.
ProjektFil::Omrakning Omrakning(int runda) {
  const std::string varde = runda % 2 ? "55" : "70";
  ProjektFil::Omrakning o;
  o.allmant = [varde](IndataPost& post) { post.SetTilloppTemp(varde); };
  o.steg = [varde](IndataPost& rum) { rum.SetTransmission(varde); };
  o.felPoster = [runda] {
    FelPost fel;
    fel.SetNr(static_cast<std::int16_t>(runda % 2));
    return std::vector<FelPost>{fel};
  };
  return o;
}

TEST_F(Avbrott, APassKilledWhileItWritesLeavesTheProjectBeforeOrAfter) {
  fil.RaknaOm(Omrakning(1));
  const Bytes fore = Innehall(fil.FilNamn<IndataPost>());
  const Bytes felFore = Innehall(fil.FilNamn<FelPost>());
  fil.RaknaOm(Omrakning(0));
  const Bytes efter = Innehall(fil.FilNamn<IndataPost>());
  const Bytes felEfter = Innehall(fil.FilNamn<FelPost>());
  ASSERT_NE(fore, efter);

  Dodas([this](int runda) { fil.RaknaOm(Omrakning(runda + 1)); }, {fore, efter},
        {"hus.kdi", "hus.kf"});
  const Bytes fel = Innehall(fil.FilNamn<FelPost>());
  EXPECT_TRUE(fel == felFore || fel == felEfter);
}

TEST_F(Avbrott, ARoomDeletedOrInsertedWhenKilledIsThereOnceOrAsBefore) {
  const IndataPost rum1 = fil.LasRum(1);
  const Bytes fore = Innehall(fil.FilNamn<IndataPost>());
  fil.TaBortRum(1);
  const Bytes borttaget = Innehall(fil.FilNamn<IndataPost>());
  fil.OppnaPlatsEfter(0, rum1);
  ASSERT_EQ(Innehall(fil.FilNamn<IndataPost>()), fore);

  Dodas(
      [&](int runda) {
        if (runda % 2 == 0) fil.TaBortRum(1);
        else fil.OppnaPlatsEfter(0, rum1);
      },
      {fore, borttaget}, {"hus.kdi"});
}

}  // namespace
}  // namespace project
