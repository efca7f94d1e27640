// "&Print" with "&Mängd" ticked prints the material amounts as the last count left them;
// "&Utskrift" on the "Felmeddelande" page prints the error file; each under its guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fel_fil.h"
#include "oppet_projekt.h"
#include "radiator_katalog.h"
#include "rums_fil.h"
#include "sidor.h"

using plat::CursorShape;
using projekt_fil::Bytes;

namespace {

// Tests printing from two pages of an opened three-room project. With the amount box ticked, the
// summary page's print button prints the material list from the count file the last tick wrote,
// and on the error page the print button prints the error file written beside the project. Each
// test builds the project through Oppna and then drives the form through the fixture's scripted
// backend. Skriv clears the cursor record and queues one accepted printer setup before clicking,
// so a test sees only that click's jobs, cursor changes and use of the setup answer.
class MtrlOchFelUtskrift : public ::testing::Test {
 protected:
  // The three-room project, and the errors a check left beside it.
  void Oppna(const std::vector<fel_fil::Fel>& fel = {}) {
    // Assigning replaces any earlier project, and the error file is written with the given list on
    // every call.
    o = std::make_unique<OppetProjekt>(rums_fil::TreRum());
    fel_fil::Skriv(o->dir.File("hus.kf"), fel);
  }
  TForm1& f() { return o->f(); }
  plat::ScriptedBackend& backend() { return o->backend(); }
  plat::ScriptedPrinter& printer() { return o->backend().printer; }
  // A match needs one printed piece equal to the whole text; a piece that merely contains it does
  // not count.
  bool Utskrivet(const std::string& text) {
    return std::any_of(printer().printed.begin(), printer().printed.end(),
                       [&](const plat::PrintedText& t) { return t.text == text; });
  }
  // If the click shows no setup dialog, the queued answer stays unused and can be counted
  // afterwards.
  void Skriv(plat::SpeedButton& knapp) {
    backend().cursors.clear();
    backend().printerSetupAnswers.push_back(true);
    knapp.UserClick();
  }

  std::unique_ptr<OppetProjekt> o;
};

TEST_F(MtrlOchFelUtskrift, PrintWithMangdTickedPrintsTheLastCount) {
  Oppna();
  // The catalogue is written after opening because the count reads it only when the box is ticked.
  radiator_katalog::Skriv(o->p->dir.File("Purmo.krm"),
                          {{"Purmo C22 600x800", "600", "800", "900", "3", "1,3"}});
  ASSERT_TRUE(f().PageControl1.UserSelectPage(sidor::kSammanstallning));
  f().VisaResultatRadioGroup.UserSelect(1);
  f().CheckBox1.UserToggle();
  EXPECT_EQ(f().SkrivUtSpeedButton.Hint(), "Utskrift av material");
  // The three-room project also names a catalogue that is absent, so the tick reports it, but the
  // count still finishes with the catalogue that exists.
  EXPECT_EQ(backend().LastMessage(),
            "Sökt materialfil\r" + o->p->dir.File("Lenhovda.krm") + "\rFinns inte");

  Skriv(f().SkrivUtSpeedButton);
  EXPECT_EQ(printer().jobs, 1);
  EXPECT_TRUE(Utskrivet("MATERIALMÄNGD"));
  EXPECT_TRUE(Utskrivet(o->dir.File("hus.kmd")));
  EXPECT_TRUE(Utskrivet("Purmo"));
  EXPECT_TRUE(Utskrivet("  Purmo C22 600x800"));
  EXPECT_TRUE(Utskrivet("2")) << "room 3 occurs twice";
  EXPECT_FALSE(Utskrivet("RESULTAT"));
  EXPECT_EQ(backend().cursors,
            (std::vector<CursorShape>{CursorShape::Hourglass, CursorShape::Default}));

  f().CheckBox1.UserToggle();
  EXPECT_EQ(f().SkrivUtSpeedButton.Hint(), "Utskrift av resultat");
}

TEST_F(MtrlOchFelUtskrift, AMaterialFileGoneSinceTheCountFailsBeforeTheJob) {
  Oppna();
  ASSERT_TRUE(f().PageControl1.UserSelectPage(sidor::kSammanstallning));
  f().CheckBox1.UserToggle();
  // With the count file removed, printing has to fail with an I/O message before a job starts and
  // still restore the cursor.
  std::filesystem::remove(o->dir.File("hus.kmd"));
  backend().messages.clear();
  Skriv(f().SkrivUtSpeedButton);
  EXPECT_EQ(printer().jobs, 0);
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(backend().messages[0].text.rfind("In/ut-fel", 0), 0u);
  EXPECT_EQ(backend().cursors.back(), CursorShape::Default);
}

TEST_F(MtrlOchFelUtskrift, UtskriftPrintsTheErrorFile) {
  Oppna({{3, "3 K\xF6k", "Radiatoreffekt f\xF6r l\xE5g"}});
  ASSERT_TRUE(f().PageControl1.UserSelectPage(sidor::kFelmeddelande));
  ASSERT_TRUE(f().FelUtskriftSpeedButton.Enabled());
  Skriv(f().FelUtskriftSpeedButton);
  EXPECT_EQ(printer().jobs, 1);
  EXPECT_TRUE(Utskrivet("FELMEDDELANDE"));
  EXPECT_TRUE(Utskrivet(o->dir.File("hus.kf")));
  EXPECT_TRUE(Utskrivet("3 Kök"));
  EXPECT_TRUE(Utskrivet("Radiatoreffekt för låg"));
}

// A refused opening leaves the error page and its enabled button on screen, but no project.
TEST_F(MtrlOchFelUtskrift, UtskriftWithoutAnOpenProjectDoesNothing) {
  Oppna({{3, "3 K\xF6k", "Radiatoreffekt f\xF6r l\xE5g"}});
  ASSERT_TRUE(f().PageControl1.UserSelectPage(sidor::kFelmeddelande));
  ASSERT_TRUE(f().FelUtskriftSpeedButton.Enabled());

  // A general record claiming another program version, so the open is refused and the previous
  // page stays active.
  Bytes annan = rums_fil::Allmant();
  projekt_fil::Put(annan, projekt_fil::kVersion, "2");
  projekt_fil::Write(o->dir.File("annan.kdi"), {annan});
  backend().fileDialogs.push_back([this](plat::FileDialog& d) {
    d.fileName = o->dir.File("annan.kdi");
    return true;
  });
  f().Open1.UserClick();
  ASSERT_FALSE(backend().messages.empty());
  ASSERT_EQ(backend().messages.front().text.rfind("Filen är skapad av programversion 2", 0), 0u);
  ASSERT_EQ(f().PageControl1.ActivePageIndex(), sidor::kFelmeddelande);
  backend().messages.clear();

  // No project is open now, so the click must neither consume the setup answer nor start a job.
  Skriv(f().FelUtskriftSpeedButton);
  EXPECT_EQ(backend().printerSetupAnswers.size(), 1u) << "no dialog was shown";
  EXPECT_EQ(printer().jobs, 0);
  EXPECT_TRUE(backend().messages.empty());
}

}  // namespace
