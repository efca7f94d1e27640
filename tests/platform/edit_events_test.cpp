// Values set from code and the user's input on the simple controls: which handlers run, and
// when the length limit and the spin edit's range bind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model_fixture.h"
#include "platform/combo_box.h"
#include "platform/errors.h"
#include "platform/page_control.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"
#include "platform/utf8.h"

namespace plat {
namespace {

using EditEvents = ModelTest;

// One row of the "values set from code" rule: `set` changes the value from code twice, to a
// new value and then to the same value again, on a control whose every handler counts.
struct FromCodeCase {
  // Names the case in the failure message.
  const char* what;
  std::function<void(Form&, int& runs)> set;
  // How many counted handler runs the case must end with, after both of its settings.
  int runs;
};

// Points click, double click, enter and exit at one counter, so any of them fired by a setter
// shows up as an extra run; `runs` must outlive the control, which the loop's variable does.
void CountAll(Control& c, int& runs) {
  auto count = [&runs] { ++runs; };
  c.OnClick = count;
  c.OnDblClick = count;
  c.OnEnter = count;
  c.OnExit = count;
}

TEST_F(EditEvents, ValuesSetFromCodeRunOnlyTheirOwnHandlerOnAChange) {
  const FromCodeCase cases[] = {
      {"edit text",
       [](Form& f, int& runs) {
         Edit e(&f, "E");
         CountAll(e, runs);
         // OnChange counts as well: only the first SetText changes the text, so one run in all.
         e.OnChange = [&] { ++runs; };
         e.SetText("12");
         e.SetText("12");
       },
       1},
      {"read-only edit text",
       [](Form& f, int& runs) {
         Edit e(&f, "E");
         // Read-only does not stop text set from code from running OnChange.
         e.SetReadOnly(true);
         CountAll(e, runs);
         e.OnChange = [&] { ++runs; };
         e.SetText("12");
         e.SetText("12");
       },
       1},
      {"spin edit value",
       [](Form& f, int& runs) {
         SpinEdit s(&f, "S");
         CountAll(s, runs);
         s.OnChange = [&] { ++runs; };
         s.SetValue(3);
         s.SetValue(3);
       },
       1},
      {"check box state",
       [](Form& f, int& runs) {
         // No OnChange is set here; the one expected run comes from OnClick, which runs when the
         // state changes from unchecked to checked.
         CheckBox c(&f, "C", "&Mängd");
         CountAll(c, runs);
         c.SetChecked(true);
         c.SetChecked(true);
       },
       1},
      {"radio group item index",
       [](Form& f, int& runs) {
         // The group starts with no item chosen (-1), so the first SetItemIndex is a change and
         // runs OnClick once.
         RadioGroup r(&f, "R", "Sök", {"&Indata", "&Resultat"});
         CountAll(r, runs);
         r.SetItemIndex(1);
         r.SetItemIndex(1);
       },
       1},
      {"combo box text, items and item index",
       [](Form& f, int& runs) {
         ComboBox c(&f, "C");
         CountAll(c, runs);
         // Nothing in this case may run: adding items, choosing an index, setting text and
         // clearing the items from code all stay silent.
         c.OnChange = [&] { ++runs; };
         c.AddItem("Purmo");
         c.AddItem("Rettig");
         c.SetItemIndex(1);
         c.SetItemIndex(1);
         c.SetText("Kermi");
         c.SetText("Kermi");
         c.ClearItems();
       },
       0},
      {"page control's shown page",
       [](Form& f, int& runs) {
         PageControl pc(&f, "PC");
         TabSheet a(&pc, "A", "Indata");
         TabSheet b(&pc, "B", "Allmänna indata");
         CountAll(pc, runs);
         pc.OnChange = [&] { ++runs; };
         // Neither OnChanging nor OnChange runs when code moves to page B and back to page A.
         pc.OnChanging = [&](bool&) { ++runs; };
         pc.SetActivePageIndex(1);
         pc.SetActivePage(&a);
       },
       0},
      {"grid cell text",
       [](Form& f, int& runs) {
         StringGrid g(&f, "G", 3, 4, 1);
         CountAll(g, runs);
         g.OnSetEditText = [&](int, int, const std::string&) { ++runs; };
         g.OnSelectCell = [&](int, int, bool&) { ++runs; };
         // Setting a cell from code runs neither OnSetEditText nor OnSelectCell.
         g.SetCell(1, 2, "7,5");
         g.SetCell(1, 2, "7,5");
       },
       0},
      {"grid current cell",
       [](Form& f, int& runs) {
         StringGrid g(&f, "G", 3, 4, 1);
         CountAll(g, runs);
         g.OnSelectCell = [&](int, int, bool&) { ++runs; };
         // Moving the current cell from code runs OnSelectCell once; the repeat names the same
         // cell and runs nothing.
         g.SetCurrent(2, 3);
         g.SetCurrent(2, 3);
       },
       1},
      {"grid top row, counts and column widths",
       [](Form& f, int& runs) {
         StringGrid g(&f, "G", 3, 40, 1);
         CountAll(g, runs);
         g.OnSelectCell = [&](int, int, bool&) { ++runs; };
         g.OnSetEditText = [&](int, int, const std::string&) { ++runs; };
         // Scrolling, changing the counts and hiding a column with width 0 run no handler.
         g.SetTopRow(5);
         g.SetRowCount(2);
         g.SetColCount(5);
         g.SetColWidth(1, 0);
       },
       0},
      {"label caption, hint, colours, enabled, visible, memo lines",
       [](Form& f, int& runs) {
         Label l(&f, "L", "Höjd");
         Memo m(&f, "M");
         CountAll(l, runs);
         CountAll(m, runs);
         // None of the label's or memo's setters runs a counted handler.
         l.SetCaption("Löpm");
         l.SetHint("Rumshöjd");
         l.SetColor(colors::kRed);
         l.SetFontColor(colors::kMaroon);
         l.SetEnabled(false);
         l.SetVisible(false);
         m.SetLine(3, "x");
         m.Add("y");
         m.Clear();
       },
       0},
  };
  // Each case builds its controls on the fixture's `main` form and destroys them when its lambda
  // returns, so every count starts from zero.
  for (const auto& c : cases) {
    int runs = 0;
    c.set(main, runs);
    EXPECT_EQ(runs, c.runs) << c.what;
  }
  // No case may show a message to the user.
  EXPECT_TRUE(backend.messages.empty());
}

// OnChange runs inside SetText, after the new text is stored, so the handler reads "12,5".
TEST_F(EditEvents, ChangeHandlerRunsAtOnceWithTheNewText) {
  Edit e(&main, "Flow");
  std::string seen;
  e.OnChange = [&] { seen = e.Text(); };
  e.SetText("12,5");
  EXPECT_EQ(seen, "12,5");
}

TEST_F(EditEvents, ErrorInAChangeHandlerSetFromCodeReachesTheCaller) {
  Edit e(&main, "Flow");
  e.OnChange = [] { throw ConvertError("'x' är inte ett giltigt heltal"); };
  // An error thrown by the handler propagates out of SetText, and the text is kept anyway.
  EXPECT_THROW(e.SetText("x"), ConvertError);
  EXPECT_EQ(e.Text(), "x");
  // Unlike typing, text set from code does not turn the error into a message.
  EXPECT_TRUE(backend.messages.empty());
}

TEST_F(EditEvents, MaxLengthBindsTheUsersTypingOnly) {
  Edit e(&main, "Namn");
  e.SetMaxLength(4);
  // Counts every OnChange: 1 after the long text set from code, 2 after the clearing, 3 after the
  // typing.
  int changes = 0;
  e.OnChange = [&] { ++changes; };

  e.SetText("Källare");  // from code: kept whole
  EXPECT_EQ(e.Text(), "Källare");
  EXPECT_EQ(changes, 1);

  e.SetText("");
  // UTF-8 "ö" takes two bytes, so the four characters "Köks" take five bytes.
  e.UserSetText("Kökshörna");  // typing or pasting: cut by characters, not bytes
  EXPECT_EQ(e.Text(), "Köks");
  EXPECT_EQ(changes, 3);
}

TEST_F(EditEvents, ALongPasteInsertsWhatFitsAndRunsChangeOnce) {
  Edit e(&main, "Anl1");
  e.SetMaxLength(60);
  Entries changes;
  e.OnChange = [&] { changes.push_back(e.Text()); };
  std::string pasted;
  // Each piece is 9 letters plus a digit, 10 characters, so ten pieces make the 100 characters
  // checked below.
  for (int i = 0; i < 10; ++i) pasted += "Åkervägen" + std::to_string(i);
  ASSERT_EQ(Utf8Length(pasted), 100);

  e.UserSetText(pasted);
  EXPECT_EQ(e.Text(), Utf8Left(pasted, 60));
  EXPECT_EQ(changes, Entries{Utf8Left(pasted, 60)});

  e.SetText("Hus 12");
  changes.clear();
  // The six characters already in "Hus 12" stay, which leaves 54 of the 60 for the pasted part;
  // the pasted text is cut, not the text after the caret.
  e.UserSetText("Hus " + pasted + "12");  // pasted at the caret between the two words
  EXPECT_EQ(e.Text(), "Hus " + Utf8Left(pasted, 54) + "12");
  EXPECT_EQ(changes.size(), 1u);
}

// The text set from code is 10 characters against a limit of 4.
TEST_F(EditEvents, UserMayShortenButNotLengthenATextLongerThanTheLimit) {
  Edit e(&main, "Namn");
  e.SetMaxLength(4);
  e.SetText("Vardagsrum");
  // The result is still over the limit, but it is shorter, so the user's deletion is taken.
  e.UserSetText("Vardagsru");  // a deletion keeps the rest of the text
  EXPECT_EQ(e.Text(), "Vardagsru");
  // A longer text is refused whole, and the previous text stays.
  e.UserSetText("Vardagsrum!");  // no room for another character
  EXPECT_EQ(e.Text(), "Vardagsru");
}

TEST_F(EditEvents, ReadOnlyEditIgnoresTypingButTakesCodeAndClicks) {
  Edit e(&main, "Summa");
  e.SetReadOnly(true);
  Entries changes;
  e.OnChange = [&] { changes.push_back(e.Text()); };
  e.OnClick = Log("click");
  // Typing is ignored, so only the "6" set from code reaches OnChange.
  e.UserSetText("5");
  e.SetText("6");
  e.UserClick();
  EXPECT_EQ(changes, Entries{"6"});
  EXPECT_EQ(log, Entries{"click"});
  // A read-only edit can still take focus.
  EXPECT_TRUE(e.CanFocus());
}

TEST_F(EditEvents, ErrorInTheChangeHandlerOfTypingIsShownAndTheTextStays) {
  Edit e(&main, "Flow");
  e.OnChange = [] { throw ConvertError("'1a' är inte ett giltigt decimaltal"); };
  // Unlike an error during SetText, this error does not propagate: it is shown as one message with
  // the error's text, and the typed text stays.
  e.UserSetText("1a");
  EXPECT_EQ(e.Text(), "1a");
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text, "'1a' är inte ett giltigt decimaltal");
}

TEST_F(EditEvents, SpinEditClampsAndRunsChangeOnlyWhenTheShownTextDiffers) {
  const struct {
    int min, max, start, set, value;
    bool change;
  } cases[] = {
      {0, 0, 0, -40, -40, true},   // min = max = 0: no limits
      {0, 0, 7, 7, 7, false},      // same value
      {1, 10, 5, 20, 10, true},    // clamped to the maximum
      {1, 10, 5, -3, 1, true},     // clamped to the minimum
      {1, 10, 10, 15, 10, false},  // clamps to the value it shows already
      {-30, -10, -20, 0, -10, true}, {40, 90, 55, 60, 60, true},
  };
  // OnChange is attached only after the start value is set, so only the change to `set` is
  // counted. Example {1, 10, 10, 15}: 15 clamps to 10, the shown text is already "10", so no
  // change runs.
  for (const auto& c : cases) {
    SpinEdit s(&main, "S");
    s.SetLimits(c.min, c.max);
    s.SetValue(c.start);
    int changes = 0;
    s.OnChange = [&] { ++changes; };
    s.SetValue(c.set);
    EXPECT_EQ(s.Value(), c.value) << c.min << ".." << c.max << " set " << c.set;
    // The shown text is the clamped value written in decimal.
    EXPECT_EQ(s.Text(), std::to_string(c.value));
    EXPECT_EQ(changes, c.change ? 1 : 0) << c.min << ".." << c.max << " set " << c.set;
  }
}

TEST_F(EditEvents, SpinEditTypingIsClampedToo) {
  SpinEdit s(&main, "MaxUnderDim");
  s.SetLimits(0, 50);
  s.SetValue(10);
  int changes = 0;
  s.OnChange = [&] { ++changes; };
  // 75 clamps to 50 and changes the value from 10, so OnChange runs.
  s.UserSetValue(75);
  EXPECT_EQ(s.Value(), 50);
  // 60 also clamps to 50, which is already shown, so no second run.
  s.UserSetValue(60);
  EXPECT_EQ(s.Value(), 50);
  EXPECT_EQ(changes, 1);
}

TEST_F(EditEvents, CheckBoxClickRunsOnChangeOnlyAndSeesTheNewState) {
  CheckBox c(&main, "Mangd", "&Mängd");
  Entries states;
  c.OnClick = [&] { states.push_back(c.Checked() ? "on" : "off"); };
  // The box starts unchecked, so this setting changes nothing and adds no entry.
  c.SetChecked(false);
  c.SetChecked(true);
  c.SetChecked(true);
  c.UserToggle();
  c.UserToggle();
  c.SetChecked(false);
  // One entry each for: checked from code, the two toggles, and unchecked from code; the repeated
  // SetChecked(true) adds none.
  EXPECT_EQ(states, (Entries{"on", "off", "on", "off"}));
}

TEST_F(EditEvents, RadioGroupClickRunsOnChangeOnly) {
  RadioGroup r(&main, "Infiltration", "Infiltration", {"Ingen", "Omsättning", "Fasad ( F o D)"});
  // A new group has no item chosen.
  EXPECT_EQ(r.ItemIndex(), -1);
  Entries indexes;
  r.OnClick = [&] { indexes.push_back(std::to_string(r.ItemIndex())); };
  r.SetItemIndex(1);
  r.SetItemIndex(1);
  r.UserSelect(1);  // clicking the chosen item fires nothing
  r.UserSelect(2);
  r.SetItemIndex(0);
  EXPECT_EQ(indexes, (Entries{"1", "2", "0"}));
}

// Three items, so the valid indexes are -1 to 2.
TEST_F(EditEvents, RadioGroupIndexOutsideTheItemsIsClamped) {
  RadioGroup r(&main, "Infiltration", "Infiltration", {"Ingen", "Omsättning", "Fasad ( F o D)"});
  int clicks = 0;
  r.OnClick = [&] { ++clicks; };
  r.SetItemIndex(5);
  // 5 clamps to the last index, 2; this is a change, so one click.
  EXPECT_EQ(r.ItemIndex(), 2);
  r.SetItemIndex(-4);
  // -4 clamps to -1; that is a change from 2, so a second click, while the repeat of -1 below runs
  // nothing.
  EXPECT_EQ(r.ItemIndex(), -1);
  r.SetItemIndex(-1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EditEvents, MemoSettingALineBeyondTheEndPadsWithEmptyLines) {
  Memo m(&main, "Memo1");
  m.SetLine(2, "rad tre");
  EXPECT_EQ(m.Lines(), (Entries{"", "", "rad tre"}));
  m.SetLine(0, "rad ett");
  EXPECT_EQ(m.Line(0), "rad ett");
  // Reading a line past the end gives an empty string.
  EXPECT_EQ(m.Line(7), "");
}

}  // namespace
}  // namespace plat
