// The dispatcher: an error that escapes the outermost handler of a user action ends it and
// every handler it called, resets the cursor and is shown with the error icon and OK.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model_fixture.h"
#include "platform/buttons.h"
#include "platform/errors.h"
#include "platform/menu.h"
#include "platform/simple_controls.h"

namespace plat {
namespace {

using DispatchTest = ModelTest;

TEST_F(DispatchTest, EscapingErrorIsShownWithErrorIconAndOkAndResetsTheCursor) {
  const struct {
    const char* what;
    std::function<void()> raise;
    std::string message;
  } cases[] = {
      {"integer", [] { throw ConvertError("'12,5' är inte ett giltigt heltal"); },
       "'12,5' är inte ett giltigt heltal"},
      {"decimal", [] { throw ConvertError("'abc' är inte ett giltigt decimaltal"); },
       "'abc' är inte ett giltigt decimaltal"},
      {"input/output", [] { throw IoError("kan inte öppna", "C:/proj.kdi"); },
       "In/ut-fel: kan inte öppna (C:/proj.kdi)"},
      {"floating point", [] { throw FloatError(); }, "Ogiltig flyttalsberäkning"},
  };
  for (const auto& c : cases) {
    // The messages are cleared for each case, so the size check counts only that case's error.
    backend.messages.clear();
    SpeedButton energi(&main, "Energi", "&Energi");
    energi.OnClick = [&] {
      // The cursor is set before the throw, so the check below shows that the dispatcher restored
      // it.
      app.SetCursor(CursorShape::Hourglass);
      c.raise();
    };
    energi.UserClick();
    ASSERT_EQ(backend.messages.size(), 1u) << c.what;
    // An input/output error shows the prefix, the text and the path in parentheses.
    EXPECT_EQ(backend.messages[0].text, c.message);
    EXPECT_EQ(backend.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(backend.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(app.Cursor(), CursorShape::Default) << c.what;
    // The reset must also reach the backend, not only the application's own value.
    EXPECT_EQ(backend.cursors.back(), CursorShape::Default);
  }
}

// In Edit, SetText from code runs the change handler, so second's handler runs inside first's.
TEST_F(DispatchTest, ErrorEndsEveryCallingHandlerAndKeepsValuesWrittenBefore) {
  Edit first(&main, "Langd");
  Edit second(&main, "Yta");
  Label sum(&main, "Summa", "");
  first.OnChange = [&] {
    log.push_back("first begins");
    second.SetText(first.Text());
    log.push_back("first ends");
  };
  second.OnChange = [&] {
    sum.SetCaption("written before");
    throw ConvertError("'" + second.Text() + "' är inte ett giltigt decimaltal");
  };
  first.UserSetText("4,x");
  // The error also ends the calling handler: "first ends" is never logged. The text and caption
  // written before the throw remain.
  EXPECT_EQ(log, Entries{"first begins"});
  EXPECT_EQ(second.Text(), "4,x");
  EXPECT_EQ(sum.Caption(), "written before");
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text, "'4,x' är inte ett giltigt decimaltal");
}

// The first click fails and the second still runs, so the error leaves the button usable. Only one
// message is shown.
TEST_F(DispatchTest, ProgramGoesOnAfterAnError) {
  SpeedButton knapp(&main, "Knapp", "Knapp");
  int runs = 0;
  knapp.OnClick = [&] {
    if (++runs == 1) throw FloatError();
  };
  knapp.UserClick();
  knapp.UserClick();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(backend.messages.size(), 1u);
}

// An exception that is not one of the platform errors is shown with its own what() text.
TEST_F(DispatchTest, OtherErrorsAreShownToo) {
  MainMenu menu(&main, "MainMenu1");
  MenuItem item(&menu, "Om1", "&Om..");
  item.OnClick = [] { throw std::runtime_error("vector::at"); };
  item.UserClick();
  EXPECT_EQ(backend.LastMessage(), "vector::at");
  EXPECT_EQ(backend.messages.back().icon, MsgIcon::Error);
}

TEST_F(DispatchTest, TwoMenuItemsMayShareAHandler) {
  MainMenu menu(&main, "MainMenu1");
  MenuItem exit1(&menu, "Exit1", "&Avsluta");
  MenuItem sep(&menu, "N1", "-");
  SpeedButton exitButton(&main, "ExitSpeedButton", "E&xit");
  // The same Handler value is given to both controls, and each click runs it once.
  const Handler shared = Log("ExitSpeedButtonClick");
  exit1.OnClick = shared;
  exitButton.OnClick = shared;
  exit1.UserClick();
  exitButton.UserClick();
  EXPECT_EQ(log, (Entries{"ExitSpeedButtonClick", "ExitSpeedButtonClick"}));
  // A caption of "-" makes the item a separator.
  EXPECT_TRUE(sep.IsSeparator());
  EXPECT_FALSE(exit1.IsSeparator());
}

TEST_F(DispatchTest, EscAndClosingAnswerCancelElseNoElseOk) {
  const struct {
    MsgButtons buttons;
    Answer answer;
  } cases[] = {
      {MsgButtons::Ok, Answer::Ok},
      {MsgButtons::YesNo, Answer::No},
      {MsgButtons::YesCancel, Answer::Cancel},
      {MsgButtons::YesNoCancel, Answer::Cancel},
  };
  // The answer is Cancel when the buttons offer it, No when they offer No but not Cancel, and
  // otherwise Ok. Here MessageDlg returns the same answer as EscapeAnswer for every set of
  // buttons.
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeAnswer(c.buttons), c.answer);
    EXPECT_EQ(app.MessageDlg("Spara ändringar?", MsgIcon::Question, c.buttons), c.answer);
  }
}

// Setting the same cursor twice reaches the backend once, so the backend records two changes, not
// three.
TEST_F(DispatchTest, CursorIsOneValueNotStacked) {
  app.SetCursor(CursorShape::Hourglass);
  app.SetCursor(CursorShape::Hourglass);
  app.SetCursor(CursorShape::Default);
  EXPECT_EQ(app.Cursor(), CursorShape::Default);
  EXPECT_EQ(backend.cursors,
            (std::vector<CursorShape>{CursorShape::Hourglass, CursorShape::Default}));
}

}  // namespace
}  // namespace plat
