// A surface value typed as a word is marked red as a missing one is, and keeps the user in the
// room until it is mended; what passes the marks is what the transmission can compute.
#include <gtest/gtest.h>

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
