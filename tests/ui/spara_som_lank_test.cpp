// Saving under a name that is a link to a file not there yet: the copy goes where the link
// points, the link stays, and the project is saved through it from then on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "platform/file_lock.h"
#include "rums_fil.h"
#include "sidor.h"

using plat::MsgIcon;
using namespace projekt_fil;

namespace {

namespace fs = std::filesystem;

// A project of two rooms open, and in a folder beside it the link "genvag.kdi" to `till`.
struct SparaSomLank : ::testing::Test {
  void Lank(const std::string& till) {
    fs::create_directories(kopior / "verklig");
    fs::create_symlink(till, lank);
  }
  void SparaSomLanken() {
    o.backend().messages.clear();
    o.backend().fileDialogs.push_back([this](plat::FileDialog& d) {
      d.fileName = lank.string();
      return true;
    });
    o.f().SaveAsButton.UserClick();
  }

  OppetProjekt o{
      {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall"), rums_fil::EnkeltRum("2 K\xF6k")}};
  Bytes original = o.Fil();
  fs::path kopior = o.dir.Path() / "kopior";
  fs::path lank = kopior / "genvag.kdi";
};

TEST_F(SparaSomLank, TheCopyGoesWhereTheLinkPointsAndTheLinkStays) {
  Lank("verklig/ny.kdi");
  const std::string verklig = (kopior / "verklig" / "ny.kdi").string();
  SparaSomLanken();

  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
  EXPECT_TRUE(fs::is_symlink(lank));
  EXPECT_EQ(Read(verklig), original);
  EXPECT_EQ(o.f().Projekt.ProjektFilNamn, (kopior / "genvag").string());
  EXPECT_TRUE(plat::FileLock::IsHeld(verklig));

  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kIndata));
  f.Rumsnamn.UserSetText("2 Matsal");
  ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kFilhantering));
  EXPECT_EQ(Get(Read(verklig), 2, kRumsnamn), "2 Matsal");
  EXPECT_TRUE(fs::is_symlink(lank));
  EXPECT_EQ(o.Fil(), original);
}

TEST_F(SparaSomLank, ALinkIntoAFolderThatIsNotThereMakesNothing) {
  Lank("saknas/ny.kdi");
  SparaSomLanken();

  ASSERT_EQ(o.backend().messages.size(), 1u);
  EXPECT_EQ(o.backend().messages[0].icon, MsgIcon::Error);
  EXPECT_EQ(o.backend().LastMessage().rfind("In/ut-fel: ", 0), 0u) << o.backend().LastMessage();
  EXPECT_TRUE(fs::is_symlink(lank));
  EXPECT_FALSE(fs::exists(kopior / "saknas"));
  EXPECT_EQ(o.f().Projekt.ProjektFilNamn, o.dir.File("hus"));
}

}  // namespace
