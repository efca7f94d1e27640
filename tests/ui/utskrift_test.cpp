// The print buttons: what each asks before the printer set-up dialog, what a cancelled dialog
// leaves, the results report printed from "&Print" with what the window shows, the hourglass
// on every path, and the hint that names the report "&Print" will print.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"
#include "support/started_program.h"

using projekt_fil::Bytes;
using namespace rums_fil;
using plat::CursorShape;

namespace {

class Utskrift : public ::testing::Test {
 protected:
  // By default a general record and one room; tests that need a damaged room pass their own
  // records.
  void Oppna(const std::vector<Bytes>& poster = {Allmant(), Rum3()}) {
    o = std::make_unique<OppetProjekt>(poster);
  }
  TForm1& f() { return o->f(); }
  plat::ScriptedBackend& backend() { return o->backend(); }
  plat::ScriptedPrinter& printer() { return o->backend().printer; }
  bool Utskrivet(const std::string& text) {
    return std::any_of(printer().printed.begin(), printer().printed.end(),
                       [&](const plat::PrintedText& t) { return t.text == text; });
  }
  // "&Print" with the results view chosen and the dialog answered `ok`.
  void SkrivUtResultat(bool ok) {
    // Choosing the view builds the summary, and the cursors are cleared after that build so only
    // the print's cursor changes remain.
    f().VisaResultatRadioGroup.UserSelect(1);
    backend().cursors.clear();
    backend().printerSetupAnswers.push_back(ok);
    f().SkrivUtSpeedButton.UserClick();
  }

  std::unique_ptr<OppetProjekt> o;
};

// Without a project, neither button consumes the queued answer, which shows that no set-up dialog
// was opened and nothing was printed.
TEST_F(Utskrift, PrintWithoutAProjectShowsNoDialog) {
  StartedProgram p;
  p.backend.printerSetupAnswers.push_back(true);
  p.Form1().VisaResultatRadioGroup.UserSelect(1);
  p.Form1().SkrivUtSpeedButton.UserClick();
  p.Form1().SkrivByggdelSpeedButton.UserClick();
  EXPECT_EQ(p.backend.printerSetupAnswers.size(), 1u) << "no dialog was shown";
  EXPECT_EQ(p.backend.printer.jobs, 0);
}

TEST_F(Utskrift, ACancelledDialogPrintsNothingAndLeavesTheCursor) {
  Oppna();
  SkrivUtResultat(false);
  EXPECT_TRUE(backend().printerSetupAnswers.empty());
  EXPECT_EQ(printer().jobs, 0);
  // A cancelled dialog never sets the hourglass, so the cursor list stays empty.
  EXPECT_TRUE(backend().cursors.empty());
}

TEST_F(Utskrift, PrintPrintsTheResultsWithWhatTheWindowShows) {
  Oppna();
  // Lines and font size are set in the window without saving; the report prints the kWh line and
  // uses size 12 for the first printed item.
  f().kWhYear.SetLine(0, "1 234 kWh");
  f().TextStorlek.UserSetValue(12);
  SkrivUtResultat(true);
  // Choosing the view built the summary, whose total line the report prints as shown.
  ASSERT_EQ(f().Memo1.Lines().at(0).rfind("Total effekt = ", 0), 0u);
  EXPECT_TRUE(Utskrivet(f().Memo1.Lines().at(0)));
  EXPECT_EQ(printer().jobs, 1);
  EXPECT_FALSE(printer().Printing());
  EXPECT_TRUE(Utskrivet("RESULTAT"));
  EXPECT_TRUE(Utskrivet("Kv. Gäddan"));
  EXPECT_TRUE(Utskrivet("3 Kök åäö"));
  // The stored method 1 adds the infiltration: 341 + 163 + 24.
  EXPECT_TRUE(Utskrivet("528"));
  EXPECT_TRUE(Utskrivet("1 234 kWh"));
  EXPECT_EQ(printer().printed.front().size, 12) << "the size shown, saved or not";
  EXPECT_EQ(printer().title, "hus");
  EXPECT_EQ(backend().cursors,
            (std::vector<CursorShape>{CursorShape::Hourglass, CursorShape::Default}));
}

TEST_F(Utskrift, TheInfiltrationMethodIsTheOneChosenOnThePage) {
  Oppna();
  ASSERT_TRUE(f().PageControl1.UserSelectPage(sidor::kAllmanna));
  // Changing the method asks a question; answering No still leaves item 0 selected, as the assert
  // checks, and the printed total then drops the infiltration part.
  backend().answers.push_back(plat::Answer::No);
  f().InfiltrationRadioGroup.UserSelect(0);
  ASSERT_EQ(f().InfiltrationRadioGroup.ItemIndex(), 0);
  SkrivUtResultat(true);
  EXPECT_TRUE(Utskrivet("365")) << "341 + 24 without the infiltration";
  EXPECT_FALSE(Utskrivet("163"));
}

TEST_F(Utskrift, NoViewChosenShowsTheDialogAndPrintsNothing) {
  Oppna();
  // -1 means no view has been chosen. The dialog is still shown and answered, but no job is
  // started.
  ASSERT_EQ(f().VisaResultatRadioGroup.ItemIndex(), -1);
  backend().printerSetupAnswers.push_back(true);
  f().SkrivUtSpeedButton.UserClick();
  EXPECT_TRUE(backend().printerSetupAnswers.empty());
  EXPECT_EQ(printer().jobs, 0);
}

TEST_F(Utskrift, AFailingReportShowsItsErrorRestoresTheCursorAndTheNextOnePrints) {
  // A copy of the room whose transmission is no whole number. It comes after a good room, so the
  // first page already carries 528 when the conversion fails.
  Bytes trasig = Rum3();
  Put(trasig, kTransmission, "341x");
  Oppna({Allmant(), Rum3(), trasig});
  SkrivUtResultat(true);
  ASSERT_FALSE(backend().messages.empty());
  EXPECT_EQ(backend().LastMessage(), "'341x' är inte ett giltigt heltal");
  EXPECT_EQ(backend().messages.back().icon, plat::MsgIcon::Error);
  EXPECT_EQ(printer().jobs, 1) << "the job is ended with the page printed so far";
  EXPECT_FALSE(printer().Printing());
  EXPECT_TRUE(Utskrivet("528"));
  EXPECT_EQ(backend().cursors.back(), CursorShape::Default);
  EXPECT_EQ(o->p->program->App().Cursor(), CursorShape::Default);

  // Rewrites the project file on disk without the damaged room; the next print reads the file
  // again and succeeds without adding a message.
  projekt_fil::Write(o->path, {Allmant(), Rum3()});
  const std::size_t meddelanden = backend().messages.size();
  SkrivUtResultat(true);
  EXPECT_EQ(printer().jobs, 2);
  EXPECT_EQ(backend().messages.size(), meddelanden);
  EXPECT_TRUE(Utskrivet("Radiatoreffekt använd:"));
}

TEST_F(Utskrift, APrinterWithoutWidthFailsWithAMessageAndPrintsNothing) {
  Oppna();
  // A printable width of 0 mm stops the print before any job starts, and the cursor is set back to
  // Default.
  printer().widthMm = 0;
  SkrivUtResultat(true);
  EXPECT_EQ(printer().jobs, 0);
  EXPECT_TRUE(printer().printed.empty());
  EXPECT_NE(backend().LastMessage().find("Skrivaren anger ingen användbar utskriftsyta"),
            std::string::npos);
  EXPECT_EQ(o->p->program->App().Cursor(), CursorShape::Default);
}

TEST_F(Utskrift, TheBuildingPartButtonSavesTheGeneralDataEvenWhenTheDialogIsCancelled) {
  Oppna();
  ASSERT_TRUE(f().PageControl1.UserSelectPage(sidor::kAllmanna));
  f().Anl1.UserSetText("Kv. Ny");
  backend().printerSetupAnswers.push_back(false);
  // Clicking the button saves the general page to record 0 before the dialog, so the cancelled
  // dialog still leaves "Kv. Ny" in the file.
  f().SkrivByggdelSpeedButton.UserClick();
  EXPECT_TRUE(backend().printerSetupAnswers.empty());
  EXPECT_EQ(projekt_fil::Get(o->Fil(), 0, projekt_fil::kAnl1), "Kv. Ny");
  EXPECT_EQ(printer().jobs, 0);
}

TEST_F(Utskrift, TheErrorButtonShowsTheDialog) {
  Oppna();
  // Only the consumed answer and the absence of a job are checked; the cancelled dialog prints
  // nothing.
  backend().printerSetupAnswers.push_back(false);
  f().FelUtskriftSpeedButton.UserClick();
  EXPECT_TRUE(backend().printerSetupAnswers.empty());
  EXPECT_EQ(printer().jobs, 0);
}

TEST_F(Utskrift, TheHintNamesTheReportPrintWillPrint) {
  StartedProgram p;
  TForm1& form = p.Form1();
  EXPECT_EQ(form.SkrivUtSpeedButton.Hint(), "Skriv ut enligt val.");
  form.PrintHint();
  EXPECT_EQ(form.SkrivUtSpeedButton.Hint(), "Skriv ut enligt val.") << "no view chosen yet";
  struct Fall {
    bool mangd;
    int vy;
    const char* hint;
  };
  // A checked CheckBox1 makes the hint name the material report whichever view is chosen;
  // unchecked, the hint follows view 0 (input) or view 1 (results).
  for (const Fall& fall :
       {Fall{false, 0, "Utskrift av indata"}, Fall{true, 0, "Utskrift av material"},
        Fall{false, 1, "Utskrift av resultat"}, Fall{true, 1, "Utskrift av material"}}) {
    form.CheckBox1.SetChecked(fall.mangd);
    form.VisaResultatRadioGroup.SetItemIndex(fall.vy);
    // The hint changes only when `PrintHint` runs, so it is called again after each setting.
    form.PrintHint();
    EXPECT_EQ(form.SkrivUtSpeedButton.Hint(), fall.hint) << fall.mangd << " " << fall.vy;
  }
}

}  // namespace
