// A project put under a name, by saving under another name or by creating it, while the
// program may be killed before any of its changes to the disk: the name then holds no project
// (no file, or the empty file that was there) or the whole project, which opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_calls.h"
#include "oppet_projekt.h"
#include "rums_fil.h"

using plat::Answer;
using projekt_fil::Bytes;
using projekt_fil::Read;

// Named, not anonymous: grouped builds put this file in one unit with others.
namespace ny_fil_avbrott {

namespace fs = std::filesystem;

// What has the name before: nothing, or the empty file that a creation killed in an older
// program left.
struct Fall {
  const char* namn;
  bool tomFil;
};
const Fall kFall[] = {{"a new name", false}, {"an empty file left", true}};

// The user of `p` clicks `knapp`, chooses `fil` and answers every question with Yes.
void Valj(StartedProgram& p, plat::SpeedButton& knapp, const std::string& fil) {
  p.backend.fileDialogs.push_back([fil](plat::FileDialog& d) {
    d.fileName = fil;
    return true;
  });
  p.backend.answers.assign(3, Answer::Yes);
  knapp.UserClick();
  p.backend.answers.clear();
}

std::vector<std::string> Namn(const fs::path& mapp) {
  std::vector<std::string> namn;
  for (const auto& e : fs::directory_iterator(mapp)) namn.push_back(e.path().filename());
  std::sort(namn.begin(), namn.end());
  return namn;
}

// After a kill `mapp`/ny.kdi holds no project or exactly `hel`, which `p` then opens as it
// stands; a name without a project is made one. Either way nothing is left beside `filer`.
void ExpectIngetEllerHelt(StartedProgram& p, const fs::path& mapp, const Bytes& hel,
                          const std::vector<std::string>& filer) {
  const std::string fil = (mapp / "ny.kdi").string();
  const bool helt = fs::exists(fil) && fs::file_size(fil) > 0;
  if (helt) {
    EXPECT_EQ(Read(fil), hel);
  }
  p.backend.messages.clear();
  Valj(p, p.Form1().OpenButton, fil);
  const TForm1& f = p.Form1();
  EXPECT_TRUE(f.Projekt.FilOppen) << p.backend.LastMessage();
  EXPECT_EQ(f.Projekt.ProjektFilNamn, (mapp / "ny").string());
  if (helt) {
    EXPECT_TRUE(p.backend.messages.empty()) << p.backend.LastMessage();
    EXPECT_FALSE(f.Projekt.NyFil);
    EXPECT_EQ(Read(fil), hel);
  }
  EXPECT_EQ(Namn(mapp), filer);
}

TEST(NyFilAvbrott, ASaveAsKilledLeavesNoProjectOrTheWholeCopyUnderTheName) {
  for (const Fall& c : kFall) {
    SCOPED_TRACE(c.namn);
    int dodad = 0;
    for (int n = 1;; ++n) {
      ASSERT_LE(n, 40) << "the save never ends";
      SCOPED_TRACE(n);
      OppetProjekt o{{rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")}};
      const std::string ny = o.dir.File("ny.kdi");
      if (c.tomFil) std::ofstream{ny};
      const bool fore_slutet =
          file_calls::KilledBeforeChange(n, [&] { Valj(*o.p, o.f().SaveAsButton, ny); });
      ExpectIngetEllerHelt(*o.p, o.dir.Path(), o.Fil(), {"hus.kdi", "ny.kdi"});
      if (!fore_slutet) break;
      ++dodad;
    }
    EXPECT_GT(dodad, 0);
  }
}

TEST(NyFilAvbrott, ACreationKilledLeavesNoProjectOrTheWholeNewOneUnderTheName) {
  // The new project as a creation that nothing stops makes it; no name is written into it.
  TempDir orord;
  StartedProgram skapare;
  Valj(skapare, skapare.Form1().OpenButton, orord.File("ny.kdi"));
  const Bytes hel = Read(orord.File("ny.kdi"));
  ASSERT_EQ(hel.size(), 2 * projekt_fil::kPost);

  for (const Fall& c : kFall) {
    SCOPED_TRACE(c.namn);
    int dodad = 0;
    for (int n = 1;; ++n) {
      ASSERT_LE(n, 40) << "the creation never ends";
      SCOPED_TRACE(n);
      TempDir projekt;
      StartedProgram p;
      const std::string ny = projekt.File("ny.kdi");
      if (c.tomFil) std::ofstream{ny};
      const bool fore_slutet =
          file_calls::KilledBeforeChange(n, [&] { Valj(p, p.Form1().OpenButton, ny); });
      ExpectIngetEllerHelt(p, projekt.Path(), hel, {"ny.kdi"});
      if (!fore_slutet) break;
      ++dodad;
    }
    EXPECT_GT(dodad, 0);
  }
}

}  // namespace ny_fil_avbrott
