/*
 * These tests check how the main form's edit fields react to what is typed or set. Whole-number
 * fields refuse a decimal separator with a beep and a message. Room sizes and the infiltration
 * fields turn red depending on the infiltration method chosen. Decimal fields take the locale's
 * separator when focus leaves them. A few fields have rules of their own. The fixture starts one
 * program and drives its form through user-level calls. Metod chooses the method and then clears
 * DataChanges, so each case can see that its own edit marked the data as changed again.
 */
#include <gtest/gtest.h>

#include "support/started_program.h"

using plat::colors::kRed;
using plat::colors::kWindow;

namespace {

class FaltKontroll : public ::testing::Test {
 protected:
  void Metod(int index) {
    f.InfiltrationRadioGroup.SetItemIndex(index);
    f.Projekt.DataChanges = false;
  }
  // Types into the field and leaves it for another.
  void SkrivOchLamna(plat::Edit& field, const std::string& text) {
    f.UserFocus(&field);
    field.UserSetText(text);
    // Focus moves to Rumsnamn, or to Info when the field is Rumsnamn itself. The tidying happens
    // only when the field is actually left.
    f.UserFocus(&field == &f.Rumsnamn ? static_cast<plat::Control*>(&f.Info) : &f.Rumsnamn);
  }

  StartedProgram p;
  TForm1& f = p.Form1();
};

TEST_F(FaltKontroll, WholeNumberFieldsRefuseADecimalSeparator) {
  for (plat::Edit* field : {&f.Flow, &f.TilluftsTempRum, &f.TilluftsTempAllm, &f.UteTempEdit,
                            &f.NyTempLuft, &f.NyUteTemp}) {
    SCOPED_TRACE(field->Name());
    p.backend.messages.clear();
    p.backend.beeps = 0;
    f.Projekt.DataChanges = false;

    // "12" is accepted and marks the data changed. "1,5" and "1.5" each turn the field red, keep
    // the typed text and bring one beep and one message. That gives two of each.
    field->UserSetText("12");
    EXPECT_EQ(field->BackColor(), kWindow);
    EXPECT_TRUE(f.Projekt.DataChanges);
    field->UserSetText("1,5");
    EXPECT_EQ(field->BackColor(), kRed);
    EXPECT_EQ(field->Text(), "1,5");
    field->UserSetText("1.5");
    EXPECT_EQ(field->BackColor(), kRed);
    ASSERT_EQ(p.backend.messages.size(), 2u);
    EXPECT_EQ(p.backend.messages[0].text, "Endast heltal tillåtna");
    EXPECT_EQ(p.backend.messages[0].icon, plat::MsgIcon::None);
    EXPECT_EQ(p.backend.messages[0].buttons, plat::MsgButtons::Ok);
    EXPECT_EQ(p.backend.beeps, 2);
    // "-1x" has no separator, so it is not refused, and neither is the empty text. The message
    // count stays at two.
    field->UserSetText("-1x");
    EXPECT_EQ(field->BackColor(), kWindow);
    field->UserSetText("");
    EXPECT_EQ(field->BackColor(), kWindow);
    EXPECT_EQ(p.backend.messages.size(), 2u);
  }
}

TEST_F(FaltKontroll, AWholeNumberFieldSetFromCodeIsCheckedToo) {
  // Text set from code goes through the same check as typed text.
  f.Flow.SetText("2,5");
  EXPECT_EQ(p.backend.LastMessage(), "Endast heltal tillåtna");
  EXPECT_EQ(f.Flow.BackColor(), kRed);
}

TEST_F(FaltKontroll, TheInfiltrationFieldOfTheMethodInForceIsRedWhileEmpty) {
  struct Case {
    int metod;
    plat::Edit* field;
    bool red;
  };
  // An empty field is red only when its method is in force: Infiltration under method 1,
  // InfiltrationFoD under method 2, and neither under method 0. Any non-empty text is white.
  for (const Case& c : {Case{1, &f.Infiltration, true}, Case{2, &f.Infiltration, false},
                        Case{0, &f.Infiltration, false}, Case{2, &f.InfiltrationFoD, true},
                        Case{1, &f.InfiltrationFoD, false}, Case{0, &f.InfiltrationFoD, false}}) {
    SCOPED_TRACE(c.field->Name() + " under method " + std::to_string(c.metod));
    Metod(c.metod);
    c.field->UserSetText("");
    EXPECT_EQ(c.field->BackColor(), c.red ? kRed : kWindow);
    EXPECT_TRUE(f.Projekt.DataChanges);
    c.field->UserSetText("x");
    EXPECT_EQ(c.field->BackColor(), kWindow) << "the number itself is not probed";
  }
}

TEST_F(FaltKontroll, RoomSizesAreProbedByTheMethodInForce) {
  struct Case {
    int metod;
    const char* text;
    bool red;
  };
  // Under methods 0 and 1 a size must be a comma number, so "x" and "2.5" are red. Only method 1
  // also refuses an empty size. Under method 2 only "x" is red.
  const Case cases[] = {{1, "", true},  {1, "2,5", false}, {1, "x", true}, {1, "2.5", true},
                        {0, "", false}, {0, "2,5", false}, {0, "x", true}, {0, "2.5", true},
                        {2, "", false}, {2, "3", false},   {2, "x", true}};
  for (plat::Edit* field : {&f.RumsLangd, &f.RumsBredd, &f.RumsHojd}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(field->Name() + " \"" + c.text + "\" under method " + std::to_string(c.metod));
      Metod(c.metod);
      // "7" is typed first so that each case's text is a change from a known value.
      field->UserSetText("7");
      field->UserSetText(c.text);
      EXPECT_EQ(field->BackColor(), c.red ? kRed : kWindow);
      EXPECT_TRUE(f.Projekt.DataChanges);
    }
  }
}

TEST_F(FaltKontroll, WithoutAMethodTheRoomSizeKeepsItsColour) {
  // With no method chosen, the colour set beforehand is kept.
  Metod(-1);
  f.RumsHojd.SetColor(kRed);
  f.RumsHojd.UserSetText("3");
  EXPECT_EQ(f.RumsHojd.BackColor(), kRed);
  EXPECT_TRUE(f.Projekt.DataChanges);
}

TEST_F(FaltKontroll, DecimalFieldsTakeTheLocalesSeparatorWhenLeft) {
  Metod(1);
  // "2.5" becomes "2,5" when the field is left, and it is white again.
  SkrivOchLamna(f.RumsBredd, "2.5");
  EXPECT_EQ(f.RumsBredd.Text(), "2,5");
  EXPECT_EQ(f.RumsBredd.BackColor(), kWindow);
  for (plat::Edit* field :
       {&f.RumsLangd, &f.RumsHojd, &f.Infiltration, &f.InfiltrationFoD, &f.NyOms}) {
    SkrivOchLamna(*field, "0.5");
    EXPECT_EQ(field->Text(), "0,5") << field->Name();
  }
}

TEST_F(FaltKontroll, UnderAPointLocaleACommaBecomesAPoint) {
  StartedProgram q({}, '.');
  TForm1& g = q.Form1();
  g.UserFocus(&g.RumsHojd);
  g.RumsHojd.UserSetText("2,7");
  EXPECT_EQ(g.RumsHojd.BackColor(), kRed);
  g.UserFocus(&g.Rumsnamn);
  EXPECT_EQ(g.RumsHojd.Text(), "2.7");
  EXPECT_EQ(g.RumsHojd.BackColor(), kWindow);
}

// An empty floor area becomes "0" when left. A decimal value is kept as typed and marks the data
// changed.
TEST_F(FaltKontroll, AnEmptyFloorAreaBecomesZeroWhenLeft) {
  SkrivOchLamna(f.TotalYta, "");
  EXPECT_EQ(f.TotalYta.Text(), "0");
  f.Projekt.DataChanges = false;
  SkrivOchLamna(f.TotalYta, "120,5");
  EXPECT_EQ(f.TotalYta.Text(), "120,5");
  EXPECT_TRUE(f.Projekt.DataChanges);
}

TEST_F(FaltKontroll, TheNumberOfIdenticalRoomsTakesAnyText) {
  f.AntalLikaRum.UserSetText("två,5");
  EXPECT_TRUE(f.Projekt.DataChanges);
  EXPECT_EQ(f.AntalLikaRum.BackColor(), kWindow);
  EXPECT_TRUE(p.backend.messages.empty());
}

TEST_F(FaltKontroll, TheGeneralChangesCellLastChosenIsTidiedWhenTheGridIsLeft) {
  f.StringGrid9.SetCell(3, 3, "0.5");
  f.StringGrid9.SetCell(1, 3, "Vägg 0.5");
  struct Case {
    int col;
    int row;
  };
  // Only the last choice, column 3 row 3, converts its cell's point. The name cell in column 1
  // keeps "Vägg 0.5", and the other choices change neither cell checked.
  for (const Case& c : {Case{1, 3}, Case{3, 40}, Case{30, 3}, Case{3, 1}, Case{3, 3}}) {
    f.Grid9Kolumn = c.col;
    f.Grid9Rad = c.row;
    f.UserFocus(&f.StringGrid9);
    f.UserFocus(&f.NyOms);
  }
  EXPECT_EQ(f.StringGrid9.Cell(1, 3), "Vägg 0.5");
  EXPECT_EQ(f.StringGrid9.Cell(3, 3), "0,5");
}

TEST_F(FaltKontroll, TheDesignOutdoorTemperatureMustBeAPartsOutsideTemperature) {
  struct Case {
    const char* ute;
    const char* lastPart;
    bool found;
  };
  // Row 2 is given 20, so the result depends on the last row. The match is on the text: "-14,0"
  // does not match "-14".
  for (const Case& c :
       {Case{"-14", "-14", true}, Case{"-14", "-14,0", false}, Case{"-20", "-14", false}}) {
    f.UteTempEdit.SetText(c.ute);
    f.StringGrid3.SetCell(5, 2, "20");
    f.StringGrid3.SetCell(5, f.StringGrid3.RowCount() - 1, c.lastPart);
    EXPECT_EQ(f.TestUteTemperatur(), c.found) << c.ute << " against " << c.lastPart;
  }
}

}  // namespace
