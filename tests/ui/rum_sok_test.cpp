// The room search dialog as the user fills it: by number, by exact name, by a part of a name,
// and the second showing when several rooms are found.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

using plat::ModalResult;
using projekt_fil::Bytes;
using projekt_fil::Get;
using projekt_fil::Put;
using namespace rums_fil;

using namespace sidor;

namespace {

// Rooms 1 to 5: "LAB 1", "Kemilab", "Lab", "Kontor", "Lab"; room 5 is shown.
struct Sokning : OppetProjekt {
  // Two rooms are named exactly "Lab" and two others contain "lab" in another case, so exact,
  // case-blind and partial matches find different sets. Room 5 is shown because the project opens
  // at its last room.
  Sokning()
      : OppetProjekt({Allmant(), RumMedMatt("LAB 1"), RumMedMatt("Kemilab"), RumMedMatt("Lab"),
                      RumMedMatt("Kontor"), RumMedMatt("Lab")}) {
    EXPECT_TRUE(f().PageControl1.UserSelectPage(kIndata));
  }
  // The dialog outlives each showing, so its fields can be read after it closes.
  TStrakDlg& d() { return *p->program->Windows().StrakDlg; }
  // Plays the user in the next showing of the dialog.
  void Visning(std::function<void(TStrakDlg&)> fyll, ModalResult svar = ModalResult::Ok) {
    // Each Visning queues one script; a search that shows the dialog twice needs two. The script
    // fills the dialog and then closes it with `svar`.
    backend().modalScripts.push_back([fyll, svar](plat::Form& form) {
      fyll(static_cast<TStrakDlg&>(form));
      return svar;
    });
  }
  void Sok() { f().SoekSpeedButton.UserClick(); }
};

TEST(RumSok, ByNumberFirstEvenWithANameTyped) {
  Sokning o;
  o.Visning([](TStrakDlg& d) {
    d.RumsNamn.UserSetText("Kontor");
    d.StrackNr.UserSetText("2");
  });
  o.Sok();
  // The number is used even though a name is typed; the dialog's name fields then show the room
  // found.
  EXPECT_EQ(o.d().Caption(), "Sök rum");
  EXPECT_EQ(o.f().Nummer.Text(), "2");
  EXPECT_EQ(o.f().Rumsnamn.Text(), "Kemilab");
  EXPECT_EQ(o.d().RumsNamn.Text(), "Kemilab");
  EXPECT_EQ(o.d().RumsNamnFunnet.Text(), "Kemilab");
  EXPECT_TRUE(o.f().Projekt.DataChanges);

  // The next search starts from the number found.
  o.Visning([](TStrakDlg& d) { EXPECT_EQ(d.StrackNr.Text(), "2"); }, ModalResult::Cancel);
  o.Sok();
  EXPECT_EQ(o.f().Nummer.Text(), "2");
}

TEST(RumSok, ANumberThatIsNoRoomIsRefused) {
  // Zero, out of range, negative, non-digit, padded and hex input are all refused with one beep,
  // and room 5 stays shown.
  for (const std::string nummer : {"0", "6", "-1", "x", " 2 ", "0x2"}) {
    SCOPED_TRACE(nummer);
    Sokning o;
    o.Visning([&](TStrakDlg& d) { d.StrackNr.UserSetText(nummer); });
    o.Sok();
    EXPECT_EQ(o.backend().LastMessage(), "Sökt löpnummer finns ej");
    EXPECT_EQ(o.backend().beeps, 1);
    EXPECT_EQ(o.f().Nummer.Text(), "5");
  }
  Sokning o;
  o.Visning([](TStrakDlg& d) { d.StrackNr.UserSetText("0"); });
  o.Sok();
  // For "0" a message of its own comes before the general refusal.
  EXPECT_EQ(o.backend().messages.at(0).text, "0 är ej tillåtet");
}

TEST(RumSok, ByNameExactlyOrByAPartOfIt) {
  struct Fall {
    std::string text;
    bool strangar;
    std::vector<std::string> nummer;
  };
  // Unticked means an exact, case-sensitive match ("lab 1" finds nothing); ticked means a part of
  // the name in any case ("lab" finds rooms 1, 2, 3 and 5).
  const Fall fall[] = {
      {"Lab", false, {"3", "5"}}, {"lab", true, {"1", "2", "3", "5"}},
      {"LAB 1", false, {"1"}},    {"lab 1", false, {}},
      {"kon", true, {"4"}},
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.text);
    Sokning o;
    o.Visning([&](TStrakDlg& d) {
      d.RumsNamn.UserSetText(c.text);
      if (d.SoekStrangarCheckBox.Checked() != c.strangar) d.SoekStrangarCheckBox.UserToggle();
    });
    // Several matches bring a second showing, cancelled here, so room 5 stays; a single match is
    // shown at once.
    if (c.nummer.size() > 1) o.Visning([](TStrakDlg&) {}, ModalResult::Cancel);
    o.Sok();
    EXPECT_EQ(o.d().StrackNr.Items(), c.nummer);
    if (c.nummer.empty()) {
      EXPECT_EQ(o.backend().LastMessage(), "Hittade inget");
    }
    EXPECT_EQ(o.f().Nummer.Text(), c.nummer.size() == 1 ? c.nummer[0] : "5");
  }
}

TEST(RumSok, SeveralRoomsFoundArePickedAtTheSecondShowing) {
  Sokning o;
  o.Visning([](TStrakDlg& d) {
    // The first showing has a simple number box, the second drop-down lists of the numbers and
    // names found.
    EXPECT_EQ(d.StrackNr.Style(), plat::ComboStyle::Simple);
    d.RumsNamn.UserSetText("lab");
  });
  o.Visning([](TStrakDlg& d) {
    EXPECT_EQ(d.StrackNr.Style(), plat::ComboStyle::DropDown);
    EXPECT_EQ(d.RumsNamnFunnet.Style(), plat::ComboStyle::DropDown);
    EXPECT_EQ(d.StrackNr.Text(), "");
    EXPECT_EQ(d.RumsNamnFunnet.Items(),
              (std::vector<std::string>{"LAB 1", "Kemilab", "Lab", "Lab"}));
    // Picking the second "Lab" sets number 5; the later pick of "Kemilab" decides, and room 2 is
    // shown.
    d.RumsNamnFunnet.UserPick(3);
    EXPECT_EQ(d.StrackNr.Text(), "5");
    d.RumsNamnFunnet.UserPick(1);
  });
  o.Sok();
  EXPECT_EQ(o.f().Nummer.Text(), "2");
  EXPECT_EQ(o.f().Rumsnamn.Text(), "Kemilab");

  // A number typed at the second showing must be a room, or nothing changes.
  for (const std::string nummer : {"9", "0", ""}) {
    SCOPED_TRACE(nummer);
    // An exact "Lab" finds rooms 3 and 5, so a second showing takes the typed number.
    o.Visning([](TStrakDlg& d) { d.RumsNamn.UserSetText("Lab"); });
    o.Visning([&](TStrakDlg& d) { d.StrackNr.UserSetText(nummer); });
    // Cleared so the message checked comes from this search; an empty number changes nothing and
    // shows no refusal.
    o.backend().messages.clear();
    o.f().SoekSpeedButton.UserClick();
    EXPECT_EQ(o.f().Nummer.Text(), "2");
    EXPECT_EQ(o.f().Rumsnamn.Text(), "Kemilab");
    if (!nummer.empty()) {
      EXPECT_EQ(o.backend().LastMessage(), "Sökt löpnummer finns ej");
    }
  }
}

TEST(RumSok, EmptyingTheNameUnticksTheBoxForTheNextSearch) {
  Sokning o;
  // Between searches the box is ticked but disabled.
  EXPECT_TRUE(o.d().SoekStrangarCheckBox.Checked());
  EXPECT_FALSE(o.d().SoekStrangarCheckBox.Enabled());
  o.Visning(
      [](TStrakDlg& d) {
        d.StrackNr.UserSetText("3");
        d.RumsNamn.UserSetText("K");
        // Typing a name empties the number and enables the box; emptying the name unticks and
        // disables it again.
        EXPECT_EQ(d.StrackNr.Text(), "");
        EXPECT_TRUE(d.SoekStrangarCheckBox.Enabled());
        d.RumsNamn.UserSetText("");
        EXPECT_FALSE(d.SoekStrangarCheckBox.Checked());
        EXPECT_FALSE(d.SoekStrangarCheckBox.Enabled());
      },
      ModalResult::Cancel);
  o.Sok();
  o.Visning([](TStrakDlg& d) { d.RumsNamn.UserSetText("lab"); });
  o.Sok();
  // The box stays unticked, so "lab" is matched exactly and finds nothing.
  EXPECT_EQ(o.backend().LastMessage(), "Hittade inget");  // "lab" is no name exactly
  EXPECT_EQ(o.f().Nummer.Text(), "5");
}

TEST(RumSok, TheRoomLeftIsSavedFirstAndTheRoomFoundWhenLeft) {
  Sokning o;
  o.f().Info.UserSetText("Hörn");
  o.Visning([](TStrakDlg& d) { d.StrackNr.UserSetText("1"); });
  o.Sok();
  // The search saved room 5 before moving to room 1; the edit to room 1 is saved when the page is
  // left.
  EXPECT_EQ(Get(o.Fil(), 5, kInfo), "H\xF6rn");
  o.f().Info.UserSetText("Norr");
  ASSERT_TRUE(o.f().PageControl1.UserSelectPage(0));
  EXPECT_EQ(Get(o.Fil(), 1, kInfo), "Norr");
}

}  // namespace
