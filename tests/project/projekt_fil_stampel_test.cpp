// The project file's stamp: equal while nothing is written, changed by a room written in place
// and by a room added, and one stamp for a file that is not there.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "project/projekt_fil.h"
#include "support/temp_dir.h"

namespace project {
namespace {

namespace fs = std::filesystem;

class Stampel : public ::testing::Test {
 protected:
  Stampel() {
    hus.Skapa(std::vector<IndataPost>(3));
    // A second back, so that a write now is later even on a coarse clock.
    const fs::path fil = hus.FilNamn<IndataPost>();
    fs::last_write_time(fil, fs::last_write_time(fil) - std::chrono::seconds(1));
  }
  TempDir dir;
  ProjektFil hus{dir.File("hus")};
};

TEST_F(Stampel, EqualUntilTheFileIsWritten) {
  const FilStampel fore = hus.Stampel();
  EXPECT_TRUE(fore.finns);
  EXPECT_EQ(hus.Stampel(), fore);
  hus.LasRum(2);
  EXPECT_EQ(hus.Stampel(), fore);

  IndataPost rum;
  rum.SetRumsnamn("Kök");
  hus.SkrivRum(2, rum);
  const FilStampel iStallet = hus.Stampel();
  EXPECT_NE(iStallet, fore);
  EXPECT_EQ(iStallet.storlek, fore.storlek);

  hus.OppnaPlatsEfter(1, rum);
  EXPECT_NE(hus.Stampel(), iStallet);
}

TEST_F(Stampel, AMissingFileHasAStampOfItsOwn) {
  const FilStampel saknas = ProjektFil(dir.File("borta")).Stampel();
  EXPECT_FALSE(saknas.finns);
  EXPECT_EQ(ProjektFil(dir.File("annan")).Stampel(), saknas);
  EXPECT_NE(hus.Stampel(), saknas);
  fs::remove(hus.FilNamn<IndataPost>());
  EXPECT_EQ(hus.Stampel(), saknas);
}

}  // namespace
}  // namespace project
