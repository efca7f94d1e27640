// A surface value typed as a word is marked red as a missing one is, stays readable on the
// red, and keeps the user in the room until it is mended; what passes the marks is what the
// transmission can compute.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "grid_hjalp.h"
#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"
#include "support/started_program.h"

using grid_hjalp::Rod;
using projekt_fil::Bytes;
using projekt_fil::Get;
using namespace rums_fil;

namespace {

// The relative luminance of an RGB colour, as the contrast of text on its background is judged.
double Luminans(plat::Color c) {
  const auto kanal = [&](int shift) {
    const double v = ((c >> shift) & 0xFF) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * kanal(16) + 0.7152 * kanal(8) + 0.0722 * kanal(0);
}

double Kontrast(plat::Color a, plat::Color b) {
  const double ljus = std::max(Luminans(a), Luminans(b));
  const double mork = std::min(Luminans(a), Luminans(b));
  return (ljus + 0.05) / (mork + 0.05);
}

const grid_hjalp::Rad kTalVagg{"Yttervägg", "", "1", "2", "3", "0,5", "20", "-14", "0"};

class YtEjTal : public ::testing::Test {
 protected:
  explicit YtEjTal(char separator = ',') : p({}, separator) {}

  // Types `text` into a cell of the wall in row 2 and leaves the cell, as the user does.
  bool RodEfter(int col, const std::string& text) {
    grid_hjalp::Skriv(g, 2, kTalVagg);
    EXPECT_TRUE(g.UserSelectCell(col, 2));
    g.UserEditText(text);
    EXPECT_TRUE(g.UserSelectCell(0, 3));
    return Rod(g, col, 2);
  }

  StartedProgram p;
  TForm1& f = p.Form1();
  plat::StringGrid& g = f.StringGrid1;
};

class YtEjTalPunkt : public YtEjTal {
 protected:
  YtEjTalPunkt() : YtEjTal('.') {}
};

struct TalFall {
  int col;
  const char* text;
  bool rod;
};

TEST_F(YtEjTal, TextsThatAreNoNumbersAreRedAsMissingOnesAre) {
  const TalFall fall[] = {
      {3, "tre", true},   {3, "", true},      {3, "2,5", false},  {3, "2.5", false},
      {3, "2,5,1", true}, {4, "1 m", true},   {4, "2,4", false},  {5, "0,3x", true},
      {5, "0.3", false},  {6, "tjugo", true}, {6, "20,5", false}, {7, "-14", false},
      {7, "", true},      {7, "minus", true}, {2, "tre", true},   {2, "1,5", true},
      {2, "-1", false},   {2, "", false},     {2, "0", false},    {8, "tio", true},
      {8, "", false},     {8, "10,5", false},
  };
  for (const TalFall& c : fall)
    EXPECT_EQ(RodEfter(c.col, c.text), c.rod) << "column " << c.col << " \"" << c.text << "\"";
}

TEST_F(YtEjTalPunkt, UnderAPointLocaleTheNumbersFollowThePoint) {
  const TalFall fall[] = {
      {3, "2,5", false}, {3, "tre", true}, {6, "20.5", false}, {8, "10.5", false}};
  for (const TalFall& c : fall)
    EXPECT_EQ(RodEfter(c.col, c.text), c.rod) << "column " << c.col << " \"" << c.text << "\"";
}

// The red covers the cell and the word stays on it, in a colour of its own that reads on the
// red as well as ordinary text needs (4.5:1), whatever the desktop's text colour.
TEST_F(YtEjTal, AWordMarkedRedIsDrawnInAColourThatReadsOnTheRed) {
  ASSERT_TRUE(RodEfter(3, "tre"));
  const plat::CellPaint paint = g.Paint(3, 2);
  ASSERT_TRUE(paint.setFontColor);
  ASSERT_FALSE(plat::IsSystemColor(paint.fontColor));
  EXPECT_GE(Kontrast(paint.fontColor, paint.background), 4.5);
}

// Every cell that passes is one the transmission computes: the room's total stays whole.
TEST_F(YtEjTal, WhatPassesAlsoComputes) {
  grid_hjalp::Skriv(g, 2, kTalVagg);
  ASSERT_TRUE(g.UserSelectCell(3, 2));
  g.UserEditText("2.5");
  ASSERT_TRUE(g.UserSelectCell(2, 2));
  g.UserEditText("-1");
  ASSERT_TRUE(g.UserSelectCell(0, 3));
  EXPECT_TRUE(f.KontrollTransData());
  f.Transmission.UserClick();
  EXPECT_EQ(f.Transmission.Text(), "-128");  // -1 × 2,5 × 3 × 0,5 × 34
}

TEST(YtEjTalRum, AWidthTypedAsAWordKeepsTheUserInTheRoomUntilItIsMended) {
  OppetProjekt o(TreRum());
  TForm1& f = o.f();
  ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kIndata));
  ASSERT_EQ(f.Nummer.Text(), "3");
  plat::StringGrid& g = f.StringGrid1;
  f.UserFocus(&g);
  ASSERT_TRUE(g.UserSelectCell(3, 2));
  g.UserEditText("tre");
  ASSERT_TRUE(g.UserSelectCell(0, 3));
  EXPECT_TRUE(Rod(g, 3, 2));
  const Bytes fore = o.Fil();

  o.backend().messages.clear();
  f.SpinButton1.UserDown();
  f.SpinButton1.UserUp();
  EXPECT_EQ(f.Nummer.Text(), "3");
  EXPECT_EQ(g.Cell(3, 2), "tre");
  ASSERT_EQ(o.backend().messages.size(), 2u);
  for (const auto& m : o.backend().messages)
    EXPECT_EQ(m.text, "Röda fält i \"ytor\"\rmåste åtgärdas före byte av rum");
  EXPECT_EQ(o.Fil(), fore);

  ASSERT_TRUE(g.UserSelectCell(3, 2));
  g.UserEditText("4");
  ASSERT_TRUE(g.UserSelectCell(0, 3));
  EXPECT_FALSE(Rod(g, 3, 2));
  f.SpinButton1.UserDown();
  EXPECT_EQ(f.Nummer.Text(), "2");
  EXPECT_EQ(Get(o.Fil(), 3, projekt_fil::Bredd(1)), "4");
}

}  // namespace
