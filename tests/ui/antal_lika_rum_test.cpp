// "Antal lika rum", the count of identical rooms, as each way of leaving a room stores it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"

using plat::Answer;
using projekt_fil::Bytes;
using projekt_fil::GetInt;
using projekt_fil::kAntalLikaRum;
using namespace rums_fil;

namespace {

// One way of leaving the room on the input page: a name for the trace, the dialog answers that way
// needs, and the action that performs it.
struct Vag {
  const char* namn;
  // Answers the questions the way asks on the way out, so the user stays on the room.
  std::vector<Answer> svar;
  // The test queues `svar` before calling this, so any question the action asks is answered from
  // that queue.
  std::function<void(TForm1&)> lamna;
};

// The first three ways ask nothing, so their answer lists are empty. Only closing the program
// needs queued answers.
const Vag kVagar[] = {
    {"stepping back", {}, [](TForm1& f) { f.SpinButton1.UserDown(); }},
    {"leaving the page",
     {},
     [](TForm1& f) { f.PageControl1.UserSelectPage(sidor::kSammanstallning); }},
    {"NYTT RUM", {}, [](TForm1& f) { f.NyttRumSpeedButton.UserClick(); }},
    {"closing the program",
     {Answer::Yes, Answer::Ok, Answer::No},
     [](TForm1& f) { f.ExitSpeedButton.UserClick(); }},
};

// Returns true when any recorded message has exactly `text`. Where the message came in the order,
// and how many others came, does not matter.
bool Visade(const plat::ScriptedBackend& backend, const std::string& text) {
  for (const plat::ShownMessage& m : backend.messages)
    if (m.text == text) return true;
  return false;
}

// The refusal text expected for `antal`. For example, "-2" gives "'-2' får inte plats i fältet".
std::string Refuserad(const std::string& antal) {
  return "'" + antal + "' får inte plats i fältet";
}

TEST(AntalLikaRum, ANegativeCountIsRefusedLikeANumberThatDoesNotFitItsField) {
  for (const Vag& v : kVagar) {
    // "-2147483648" is the smallest 32-bit int. A small negative and the extreme one must both be
    // refused the same way.
    for (const std::string antal : {"-2", "-2147483648"}) {
      SCOPED_TRACE(v.namn + (" with " + antal));
      OppetProjekt o(TreRum());
      TForm1& f = o.f();
      ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kIndata));
      // The file is captured before the edit, so the check further down proves that the refusal
      // wrote nothing.
      const Bytes fore = o.Fil();
      f.AntalLikaRum.UserSetText(antal);
      o.backend().answers.assign(v.svar.begin(), v.svar.end());

      v.lamna(f);

      EXPECT_TRUE(Visade(o.backend(), Refuserad(antal))) << o.backend().LastMessage();
      EXPECT_EQ(o.Fil(), fore);
      // The room number stays "3" and the page stays the input page, so the refusal kept the user
      // where they were.
      EXPECT_EQ(f.Nummer.Text(), "3");
      EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
      EXPECT_EQ(f.AntalLikaRum.Text(), antal);
      EXPECT_TRUE(f.Projekt.DataChanges);
      EXPECT_FALSE(o.backend().quit);
    }
  }
}

TEST(AntalLikaRum, NoneAndMoreAreStored) {
  struct Fall {
    const char* text;
    std::int32_t lagrat;
  };
  // An empty text stores 0, as "0" does. A leading plus is accepted. 2147483647, the largest
  // 32-bit int, still fits.
  for (const Fall& c : {Fall{"0", 0}, Fall{"", 0}, Fall{"+4", 4}, Fall{"2147483647", 2147483647}}) {
    SCOPED_TRACE(c.text);
    OppetProjekt o(TreRum());
    TForm1& f = o.f();
    ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kIndata));
    f.AntalLikaRum.UserSetText(c.text);
    f.SpinButton1.UserDown();
    EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
    // Record 3 is the room just left. Stepping back stores it and shows room 2.
    EXPECT_EQ(GetInt(o.Fil(), 3, kAntalLikaRum), c.lagrat);
    EXPECT_EQ(f.Nummer.Text(), "2");
  }
}

}  // namespace
