// Where a report printed to a file goes unless the user names another file: beside the
// project, named after the project and the report, for each of the five reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fel_fil.h"
#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"

namespace {

TEST(UtskriftFil, EachReportIsOfferedBesideTheProjectUnderItsName) {
  struct Fall {
    int sida;
    std::function<void(TForm1&)> val;
    plat::SpeedButton TForm1::*knapp;
    std::string rapport;
  };
  const Fall fall[] = {
      {sidor::kSammanstallning, [](TForm1& f) { f.VisaResultatRadioGroup.UserSelect(0); },
       &TForm1::SkrivUtSpeedButton, "Indata"},
      {sidor::kSammanstallning, [](TForm1& f) { f.VisaResultatRadioGroup.UserSelect(1); },
       &TForm1::SkrivUtSpeedButton, "Resultat"},
      {sidor::kSammanstallning, [](TForm1& f) { f.CheckBox1.UserToggle(); },
       &TForm1::SkrivUtSpeedButton, "Materialmängd"},
      {sidor::kAllmanna, [](TForm1&) {}, &TForm1::SkrivByggdelSpeedButton, "Byggdelars data"},
      {sidor::kFelmeddelande, [](TForm1&) {}, &TForm1::FelUtskriftSpeedButton, "Felmeddelande"},
  };
  for (const Fall& c : fall) {
    OppetProjekt o(rums_fil::TreRum());
    fel_fil::Skriv(o.dir.File("hus.kf"), {{3, "3 K\xF6k", "Radiatoreffekt f\xF6r l\xE5g"}});
    TForm1& f = o.f();
    ASSERT_TRUE(f.PageControl1.UserSelectPage(c.sida)) << c.rapport;
    c.val(f);
    o.backend().printerSetupAnswers.push_back(false);
    (f.*c.knapp).UserClick();
    EXPECT_EQ(o.backend().printerSetupDocuments,
              std::vector<std::string>{o.dir.File("hus") + " - " + c.rapport});
    EXPECT_EQ(o.backend().printer.jobs, 0) << c.rapport;
  }
}

}  // namespace
