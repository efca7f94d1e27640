// What killed writers left in a folder goes the next time a project there is opened or saved
// as, whichever file it was meant for; what a live program is still writing stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "rums_fil.h"
#include "support/writer_half_way.h"

using namespace projekt_fil;

namespace {

namespace fs = std::filesystem;

// Lists only the top level of `mapp`. The names are sorted so that comparing with an expected
// vector does not depend on the directory's iteration order.
std::vector<std::string> DoldaFiler(const fs::path& mapp) {
  std::vector<std::string> dolda;
  for (const auto& e : fs::directory_iterator(mapp))
    if (e.path().filename().string().starts_with(".kalorvik-"))
      dolda.push_back(e.path().filename());
  std::sort(dolda.begin(), dolda.end());
  return dolda;
}

TEST(SparaSomKvarlamnat, GoesWhenAProjectInItsFolderIsSavedAsOrOpened) {
  struct Fall {
    const char* namn;
    // A pointer to member, so one loop body can click either button through `(o.f().*c.knapp)`.
    plat::SpeedButton TForm1::*knapp;
    const char* fil;
  };
  for (const Fall& c : {Fall{"saved as", &TForm1::SaveAsButton, "ny.kdi"},
                        Fall{"opened", &TForm1::OpenButton, "befintlig.kdi"}}) {
    SCOPED_TRACE(c.namn);
    OppetProjekt o{{rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")}};
    const fs::path kopior = o.dir.Path() / "kopior";
    fs::create_directory(kopior);
    Write((kopior / "befintlig.kdi").string(), {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Bad")});
    // This writer stays alive through the command. Its one hidden file, recorded next, must still
    // be there afterwards.
    WriterHalfWay levande((kopior / "annat.kdi").string());
    ASSERT_TRUE(levande.Started());
    const std::vector<std::string> levandesFil = DoldaFiler(kopior);
    ASSERT_EQ(levandesFil.size(), 1u);
    // Killed mid-write, this writer leaves its hidden file behind. The count of 2 confirms both
    // files are there before the command runs.
    WriterHalfWay dodad((kopior / "tredje.kdi").string());
    ASSERT_TRUE(dodad.Started());
    dodad.Kill();
    ASSERT_EQ(DoldaFiler(kopior).size(), 2u);

    // Cleared so that the check below sees only messages from this click.
    o.backend().messages.clear();
    o.backend().fileDialogs.push_back([&](plat::FileDialog& d) {
      d.fileName = (kopior / c.fil).string();
      return true;
    });
    (o.f().*c.knapp).UserClick();

    EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
    // The project name is stored without its extension, so "ny.kdi" becomes "kopior/ny".
    EXPECT_EQ(o.f().Projekt.ProjektFilNamn, (kopior / fs::path(c.fil).stem()).string());
    EXPECT_EQ(DoldaFiler(kopior), levandesFil);
  }
}

// Only names of exactly the form a replace draws are taken for its leftovers: a user's own files
// that merely look alike stay.
TEST(SparaSomKvarlamnat, AUsersOwnFilesOfALikeNameStay) {
  OppetProjekt o{{rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")}};
  const fs::path kopior = o.dir.Path() / "kopior";
  fs::create_directory(kopior);
  Write((kopior / "befintlig.kdi").string(), {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Bad")});
  WriterHalfWay dodad((kopior / "tredje.kdi").string());
  ASSERT_TRUE(dodad.Started());
  dodad.Kill();
  ASSERT_EQ(DoldaFiler(kopior).size(), 1u);
  // After the open, the hidden names must equal exactly this list: the killed writer's file is
  // gone and none of these is taken.
  std::vector<std::string> egna{
      ".kalorvik-mina anteckningar.tmp",
      ".kalorvik-0123456789abcde.tmp",    // a digit short
      ".kalorvik-0123456789abcdef0.tmp",  // a digit over
      ".kalorvik-0123456789ABCDEF.tmp",   // capitals
      ".kalorvik-0123456789abcdeg.tmp",   // a letter past the hexadecimal digits
      ".kalorvik-.tmp",
  };
  // Each file gets the four bytes "egen", which are compared byte for byte after the open.
  for (const std::string& namn : egna) std::ofstream(kopior / namn) << "egen";

  o.backend().messages.clear();
  o.backend().fileDialogs.push_back([&](plat::FileDialog& d) {
    d.fileName = (kopior / "befintlig.kdi").string();
    return true;
  });
  o.f().OpenButton.UserClick();

  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
  // Sorted to match the order `DoldaFiler` returns.
  std::sort(egna.begin(), egna.end());
  EXPECT_EQ(DoldaFiler(kopior), egna);
  const Bytes egen{'e', 'g', 'e', 'n'};
  for (const std::string& namn : egna) EXPECT_EQ(Read((kopior / namn).string()), egen);
}

TEST(SparaSomKvarlamnat, GoesWhenAProjectIsCreatedInItsFolder) {
  OppetProjekt o{{rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")}};
  const fs::path kopior = o.dir.Path() / "kopior";
  fs::create_directory(kopior);
  WriterHalfWay levande((kopior / "annat.kdi").string());
  ASSERT_TRUE(levande.Started());
  const std::vector<std::string> levandesFil = DoldaFiler(kopior);
  WriterHalfWay dodad((kopior / "tredje.kdi").string());
  ASSERT_TRUE(dodad.Started());
  dodad.Kill();
  ASSERT_EQ(DoldaFiler(kopior).size(), 2u);

  // Opening a name that does not exist yet creates a project there after this Yes, as the
  // existence check below confirms.
  o.backend().answers.push_back(plat::Answer::Yes);  // the parts shown are kept
  o.backend().fileDialogs.push_back([&](plat::FileDialog& d) {
    d.fileName = (kopior / "ny.kdi").string();
    return true;
  });
  o.f().OpenButton.UserClick();

  EXPECT_EQ(o.f().Projekt.ProjektFilNamn, (kopior / "ny").string());
  EXPECT_TRUE(fs::exists(kopior / "ny.kdi"));
  EXPECT_EQ(DoldaFiler(kopior), levandesFil);
}

}  // namespace
