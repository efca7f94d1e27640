// "&Print" with the input view chosen and "Utskrift" in the building-part box: each prints its
// report on the printer chosen, with what the window shows at that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"
#include "support/started_program.h"

using namespace rums_fil;
using plat::CursorShape;

namespace {

// True only when one printed text item equals `text` as a whole; a line that merely contains it
// does not count.
bool Utskrivet(const plat::ScriptedPrinter& printer, const std::string& text) {
  return std::any_of(printer.printed.begin(), printer.printed.end(),
                     [&](const plat::PrintedText& t) { return t.text == text; });
}

TEST(UtskriftIndata, PrintWithTheInputViewPrintsTheTemperaturesShownUnderTheHourglass) {
  OppetProjekt o({Allmant(), Rum3()});
  ASSERT_TRUE(o.f().PageControl1.UserSelectPage(sidor::kAllmanna));
  // Changed on the general page and not saved by hand; leaving the page for the summary must carry
  // 60 into the printed input report.
  o.f().TilloppTempSpinEdit.UserSetValue(60);
  ASSERT_TRUE(o.f().PageControl1.UserSelectPage(sidor::kSammanstallning));
  o.f().VisaResultatRadioGroup.UserSelect(0);
  // Cleared after the view is chosen, so the expected Hourglass/Default pair comes from the print
  // alone.
  o.backend().cursors.clear();
  o.backend().printerSetupAnswers.push_back(true);
  o.f().SkrivUtSpeedButton.UserClick();

  const plat::ScriptedPrinter& printer = o.backend().printer;
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_TRUE(Utskrivet(printer, "INDATA"));
  EXPECT_TRUE(Utskrivet(printer, "Kv. Gäddan"));
  EXPECT_TRUE(Utskrivet(printer, "3 Kök åäö"));
  // `rfind(..., 0) == 0` is a prefix test: it finds the system-temperature line that starts with
  // the supply temperature 60.
  const auto system =
      std::find_if(printer.printed.begin(), printer.printed.end(),
                   [](const plat::PrintedText& t) { return t.text.rfind("60/", 0) == 0; });
  ASSERT_NE(system, printer.printed.end());
  EXPECT_NE(system->text.find(" (Tillopp/Retur/Rum)"), std::string::npos);
  EXPECT_EQ(o.backend().cursors,
            (std::vector<CursorShape>{CursorShape::Hourglass, CursorShape::Default}));
}

TEST(UtskriftByggdelar, TheBuildingPartReportPrintsTheGeneralDataJustSaved) {
  OppetProjekt o({Allmant(), Rum3()});
  ASSERT_TRUE(o.f().PageControl1.UserSelectPage(sidor::kAllmanna));
  // The text is typed and the button clicked while still on the general page; the report shows it,
  // so the button uses the field as it stands.
  o.f().Anl1.UserSetText("Kv. Ny");
  o.backend().printerSetupAnswers.push_back(true);
  o.f().SkrivByggdelSpeedButton.UserClick();

  const plat::ScriptedPrinter& printer = o.backend().printer;
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_TRUE(Utskrivet(printer, "BYGGDELARS DATA"));
  EXPECT_TRUE(Utskrivet(printer, "Kv. Ny"));
  EXPECT_TRUE(Utskrivet(printer, "Namn byggdel"));
  EXPECT_TRUE(o.backend().messages.empty());
}

}  // namespace
