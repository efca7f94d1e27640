// The scripted backend and printer that stand in for the world outside the models in tests.
#include "platform/scripted_backend.h"

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace plat {
namespace {

using ScriptedBackendTest = ModelTest;

TEST_F(ScriptedBackendTest, MessageBoxesAnswerFromTheQueueThenAsEscape) {
  // Queued answers are used in order. Once the queue is empty the backend answers as Escape would,
  // which is No for a Yes/No box, as the third call shows.
  backend.answers = {Answer::Yes, Answer::Cancel};
  EXPECT_EQ(app.MessageDlg("a", MsgIcon::Question, MsgButtons::YesNoCancel), Answer::Yes);
  EXPECT_EQ(app.MessageDlg("b", MsgIcon::Question, MsgButtons::YesNoCancel), Answer::Cancel);
  EXPECT_EQ(app.MessageDlg("c", MsgIcon::Question, MsgButtons::YesNo), Answer::No);
  ASSERT_EQ(backend.messages.size(), 3u);
  // Every box shown is logged with the answer it got, including the fallback answer.
  EXPECT_EQ(backend.messages[2].answer, Answer::No);
  EXPECT_EQ(backend.LastMessage(), "c");
}

TEST_F(ScriptedBackendTest, FileDialogsArePlayedByTheQueuedFunctions) {
  FileDialog open;
  open.title = "Öppna";
  open.filter = "Indata filer (*.kdi)|*.kdi";
  backend.fileDialogs.push_back([](FileDialog& d) {
    d.fileName = "/tmp/proj.kdi";
    return true;
  });
  EXPECT_TRUE(app.ExecuteFileDialog(open));
  EXPECT_EQ(open.fileName, "/tmp/proj.kdi");
  EXPECT_FALSE(app.ExecuteFileDialog(open));  // nothing queued: cancelled
  // Both dialogs are logged, the cancelled one too, in the form they were passed in.
  ASSERT_EQ(backend.fileDialogsShown.size(), 2u);
  EXPECT_EQ(backend.fileDialogsShown[0].title, "Öppna");
}

TEST_F(ScriptedBackendTest, PrinterSetupAndShellAnswerAsQueued) {
  backend.printerSetupAnswers = {true};
  EXPECT_TRUE(app.ExecutePrinterSetup("/projekt/Villa Ek - Indata"));
  // The queue held a single true, so the second setup finds it empty and returns false.
  EXPECT_FALSE(app.ExecutePrinterSetup("/projekt/Villa Ek - Resultat"));
  EXPECT_EQ(backend.printerSetupDocuments,
            (Entries{"/projekt/Villa Ek - Indata", "/projekt/Villa Ek - Resultat"}));
  EXPECT_TRUE(backend.StartProgram("/opt/kalorvik/Lagerix.exe"));
  // shellSucceeds decides what shell calls return; failed calls are still logged.
  backend.shellSucceeds = false;
  EXPECT_FALSE(backend.OpenDocument("/opt/kalorvik/manual.pdf"));
  EXPECT_EQ(backend.startedPrograms, Entries{"/opt/kalorvik/Lagerix.exe"});
  EXPECT_EQ(backend.openedDocuments, Entries{"/opt/kalorvik/manual.pdf"});
}

TEST_F(ScriptedBackendTest, FixedMetricsAndWorld) {
  // Width is a fixed amount per character, so three characters give 21.
  EXPECT_EQ(backend.TextWidth("Rum"), 21);
  EXPECT_EQ(app.GetLocale().DecimalSeparator(), ',');
  // The backend reports a fixed date, so tests can depend on it.
  EXPECT_EQ(backend.Today().year, 2026);
  backend.beeps = 0;
  app.Beep();
  EXPECT_EQ(backend.beeps, 1);
}

TEST(ScriptedPrinter, RecordsEveryTextWithItsPageAndFont) {
  ScriptedPrinter printer;
  printer.SetTitle("Kalorvik");
  printer.BeginDoc();
  EXPECT_TRUE(printer.Printing());
  printer.SetFontName("Courier New");
  printer.SetFontSize(12);
  printer.SetFontBold(true);
  printer.TextOut(100, 200, "RESULTAT");
  printer.NewPage();
  printer.SetFontBold(false);
  printer.TextOut(5, 6, "Sida 2");
  printer.EndDoc();
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(printer.jobs, 1);
  ASSERT_EQ(printer.printed.size(), 2u);
  // Pages count from 1 and NewPage advances them. Each text keeps the font settings in force when
  // it was printed.
  EXPECT_EQ(printer.printed[0].page, 1);
  EXPECT_EQ(printer.printed[0].font, "Courier New");
  EXPECT_EQ(printer.printed[0].size, 12);
  EXPECT_TRUE(printer.printed[0].bold);
  EXPECT_EQ(printer.printed[1].page, 2);
  EXPECT_EQ(printer.printed[1].text, "Sida 2");
  // Printer width is characters times font size times 2, so 3 * 12 * 2 gives 72.
  EXPECT_EQ(printer.TextWidth("Rum"), 3 * 12 * 2);
  EXPECT_EQ(printer.TextHeight("Rum"), 48);
  EXPECT_EQ(printer.PageWidthMm(), 190);
}

}  // namespace
}  // namespace plat
