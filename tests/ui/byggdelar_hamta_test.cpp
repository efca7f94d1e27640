// Fetching the building parts of another project file with "Hämta" on the general page: the
// parts replace those shown, a file that cannot be taken leaves them as they were, and the
// parts fetched are saved when the page is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "grid_hjalp.h"
#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"
#include "ui/main_window/grids/byggdel_grid.h"

using namespace projekt_fil;
using namespace sidor;
using grid_hjalp::Las;
using grid_hjalp::Rad;

namespace {

// Record 0 of another project whose named parts lie in the slots given, typed with points.
Bytes Kalla(const std::vector<int>& slots, const std::string& version = "1") {
  Bytes p(kPost, 0);
  Put(p, kVersion, version);
  Put(p, kAnl1, "Annat hus");
  Put(p, kTilloppTemp, "70");
  Put(p, kReturTemp, "50");
  for (int k : slots) {
    const std::string n = std::to_string(k);
    Put(p, Huvudyta(k), "Del " + n);
    Put(p, UVarde(k), "0." + n);
    Put(p, Bredd(k), n + ".5");
    Put(p, Hojd(k), "2.4");
    Put(p, TempInne(k), "20");
    Put(p, TempUte(k), "-14");
    Put(p, Paslag(k), n);
  }
  return p;
}

std::set<std::string> Filer(const TempDir& dir) {
  std::set<std::string> namn;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    namn.insert(e.path().filename().string());
  return namn;
}

Rad Del(int k) {
  const std::string n = std::to_string(k);
  return {"Del " + n, "0," + n, n + ",5", "2,4", "20", "-14", n};
}

// The open project (two parts of its own) on its general page, and another project's file.
struct Hamta : OppetProjekt {
  Hamta() : OppetProjekt(rums_fil::TreRum()), kalla(dir.File("annat.kdi")) {
    EXPECT_TRUE(f().PageControl1.UserSelectPage(kAllmanna));
  }
  // The user picks `path` in the open dialog, or cancels it when `path` is empty.
  void Klicka(const std::string& path) {
    backend().fileDialogs.push_back([path](plat::FileDialog& d) {
      d.fileName = path;
      return !path.empty();
    });
    f().HamtaByggDelar.UserClick();
  }
  std::vector<Rad> Delar() {
    std::vector<Rad> rader;
    for (int row = 0; row < f().StringGrid3.RowCount(); ++row)
      rader.push_back(Las(f().StringGrid3, row));
    return rader;
  }
  std::string kalla;
};

TEST(HamtaByggdelar, PartsReplaceThoseShownAndAreSavedWhenThePageIsLeft) {
  Hamta o;
  Write(o.kalla, {Kalla({1, 2, 3, 4, 5}), Rum("Kalla rum")});
  o.Klicka(o.kalla);

  const plat::FileDialog& d = o.backend().fileDialogsShown.back();
  EXPECT_EQ(d.title, "Hämta byggdelar data");
  EXPECT_EQ(d.filter, "Indata filer (*.kdi)|*.kdi|Alla filer (*.*)|*.*");
  EXPECT_TRUE(d.fileMustExist && d.pathMustExist);
  EXPECT_FALSE(d.createPrompt || d.overwritePrompt);
  EXPECT_EQ(d.initialDir, o.dir.Path().string());
  // The open dialog keeps its own prompts for opening projects.
  EXPECT_TRUE(o.f().OpenDialog1.createPrompt && o.f().OpenDialog1.overwritePrompt);

  EXPECT_EQ(o.f().StringGrid3.RowCount(), 8);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Las(o.f().StringGrid3, k + 1), Del(k)) << k;
  EXPECT_EQ(Las(o.f().StringGrid3, 7), Rad(7, ""));
  // Only the parts are taken: the general data and the system temperatures stay.
  EXPECT_EQ(o.f().Anl1.Text(), "Kv. Gäddan");
  EXPECT_EQ(o.f().TilloppTempSpinEdit.Value(), 55);
  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();

  EXPECT_TRUE(o.f().PageControl1.UserSelectPage(kFilhantering));
  const Bytes fil = o.Fil();
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(Get(fil, 0, Huvudyta(k)), "Del " + std::to_string(k));
    EXPECT_EQ(Get(fil, 0, Bredd(k)), std::to_string(k) + ",5");
  }
  EXPECT_EQ(Get(fil, 0, Huvudyta(6)), "");
  EXPECT_EQ(Get(fil, 0, kAnl1),
            "Kv. G\xE4"
            "ddan");
  EXPECT_EQ(Get(fil, 0, kTilloppTemp), "55");
}

TEST(HamtaByggdelar, EveryNamedSlotFindsItsRowAndThirtyFillTheGrid) {
  Hamta o;
  Write(o.kalla, {Kalla({1, 2, 5})});
  o.Klicka(o.kalla);
  EXPECT_EQ(o.f().StringGrid3.RowCount(), 7);
  for (int k : {1, 2, 5}) EXPECT_EQ(Las(o.f().StringGrid3, k + 1), Del(k)) << k;
  EXPECT_EQ(Las(o.f().StringGrid3, 4), Rad(7, ""));

  std::vector<int> alla;
  for (int k = 1; k <= 30; ++k) alla.push_back(k);
  Write(o.kalla, {Kalla(alla)});
  o.Klicka(o.kalla);
  EXPECT_EQ(o.f().StringGrid3.RowCount(), 32);
  for (int k : alla) EXPECT_EQ(Las(o.f().StringGrid3, k + 1), Del(k)) << k;
}

// The file chosen is read as the project it names, as a project is opened: a point in the
// project's name stays, and a name chosen under "Alla filer" without the extension reads that
// project's file.
TEST(HamtaByggdelar, TheFileChosenIsReadAsTheProjectItNames) {
  struct Fall {
    const char* projekt;
    const char* vald;
  };
  const Fall fall[] = {
      {"Hus 2.1.kdi", "Hus 2.1.kdi"},
      {"annat.kdi", "annat"},
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.vald);
    Hamta o;
    Write(o.dir.File(c.projekt), {Kalla({1, 3})});
    o.Klicka(o.dir.File(c.vald));
    EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
    EXPECT_EQ(o.f().StringGrid3.RowCount(), 5);
    EXPECT_EQ(Las(o.f().StringGrid3, 2), Del(1));
    EXPECT_EQ(Las(o.f().StringGrid3, 4), Del(3));
  }
}

TEST(HamtaByggdelar, AFileThatCannotBeTakenLeavesThePartsAsTheyWere) {
  Hamta o;
  struct Fall {
    const char* namn;
    Bytes bytes;
    std::string meddelande;
  };
  const Bytes kort(100, 0);
  const Fall fall[] = {
      {"annan version", Kalla({1, 2}, "2"),
       "Denna fil är ej av samma version\rsom programmet som skall ta emot filen"},
      {"ingen projektfil", Kalla({1, 2}, "x"),
       "Filen " + o.kalla + " är inte ett projekt för Kalorvik.\r'x' är inte ett giltigt heltal"},
      {"kortare än en post", kort, "In/ut-fel"},
  };
  const std::vector<Rad> fore = o.Delar();
  const Bytes filFore = o.Fil();
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.namn);
    WriteRaw(o.kalla, c.bytes);
    o.Klicka(o.kalla);
    EXPECT_EQ(o.backend().LastMessage().substr(0, c.meddelande.size()), c.meddelande);
    EXPECT_EQ(o.Delar(), fore);
  }
  // Cancelling the dialog changes nothing either.
  o.Klicka("");
  EXPECT_EQ(o.Delar(), fore);
  // Nothing was marked as changed, so leaving the page writes nothing.
  EXPECT_TRUE(o.f().PageControl1.UserSelectPage(kFilhantering));
  EXPECT_EQ(o.Fil(), filFore);
}

TEST(HamtaUtanProjekt, PartsAreShownAndNothingIsWritten) {
  StartedProgram p;
  TForm1& f = p.Form1();
  const std::string kalla = p.dir.File("annat.kdi");
  Write(kalla, {Kalla({1, 2})});
  EXPECT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  const std::set<std::string> fore = Filer(p.dir);
  p.backend.fileDialogs.push_back([&](plat::FileDialog& d) {
    d.fileName = kalla;
    return true;
  });
  f.HamtaByggDelar.UserClick();
  EXPECT_EQ(p.backend.fileDialogsShown.back().initialDir, p.dir.Path().string());
  EXPECT_EQ(Las(f.StringGrid3, 3), Del(2));
  EXPECT_TRUE(f.PageControl1.UserSelectPage(kFilhantering));
  EXPECT_EQ(Filer(p.dir), fore);
}

// Fetched without a project, the parts are edited as with one: Delete on the table asks and
// removes the row the grid marks, as the page's "Radera" does.
TEST(HamtaUtanProjekt, DeleteOnTheTableRemovesTheMarkedPart) {
  StartedProgram p;
  TForm1& f = p.Form1();
  const std::string kalla = p.dir.File("annat.kdi");
  Write(kalla, {Kalla({1, 2, 3})});
  EXPECT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  p.backend.fileDialogs.push_back([&](plat::FileDialog& d) {
    d.fileName = kalla;
    return true;
  });
  f.HamtaByggDelar.UserClick();
  ASSERT_TRUE(f.StringGrid3.UserSelectCell(0, 3));
  f.UserFocus(&f.StringGrid3);
  const std::set<std::string> fore = Filer(p.dir);
  p.backend.answers = {plat::Answer::Yes};
  int key = plat::keys::kDelete;
  f.UserKeyDown(key, {});
  EXPECT_EQ(p.backend.LastMessage(), "Skall byggdelen raderas?");
  EXPECT_EQ(Las(f.StringGrid3, 2), Del(1));
  EXPECT_EQ(Las(f.StringGrid3, 3), Del(3));
  EXPECT_EQ(Filer(p.dir), fore);
}

}  // namespace
