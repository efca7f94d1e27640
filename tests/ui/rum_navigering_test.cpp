// Moving between rooms, adding and deleting them, copying a room or its radiators, and the
// window's keys, each as the user does it on a project written by another program.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

using plat::Answer;
using projekt_fil::Bytes;
using projekt_fil::Get;
using projekt_fil::kPost;
using projekt_fil::Put;
using namespace rums_fil;

using namespace sidor;

namespace {

// Rooms named "1" to "antal" with one outer wall each and the sizes that air changes need.
std::vector<Bytes> Rummen(int antal) {
  // Record 0 comes first, so room n sits in record n and its name is its number; the tests read
  // names back to check order.
  std::vector<Bytes> poster{Allmant()};
  for (int n = 1; n <= antal; ++n) poster.push_back(RumMedMatt(std::to_string(n)));
  return poster;
}

// The same under infiltration method 0, which asks for no room sizes.
std::vector<Bytes> UtanInfiltration(int antal) {
  // Only record 0 changes; the tests that add empty rooms and step away from them use this set.
  std::vector<Bytes> poster = Rummen(antal);
  Put(poster[0], projekt_fil::kInfiltrationTyp, "0");
  return poster;
}

// Rooms 1 and 2 without radiators, room 3 with two.
std::vector<Bytes> MedRadiatorer() {
  // Rum3 becomes record 3, so choosing "3" in the search dialog reaches the room with radiators.
  std::vector<Bytes> poster = Rummen(2);
  poster.push_back(Rum3());
  return poster;
}

// A project of `antal` rooms with its "Indata" page shown at room `visa`, reached by stepping.
struct Rumsida : OppetProjekt {
  // When `poster` is given, `antal` is ignored. The project opens at its last room and steps down
  // to `visa`; 0, or a `visa` above the count, leaves the last room.
  explicit Rumsida(int antal, int visa = 0, std::vector<Bytes> poster = {})
      : OppetProjekt(poster.empty() ? Rummen(antal) : poster) {
    EXPECT_TRUE(f().PageControl1.UserSelectPage(kIndata));
    while (visa > 0 && Nr() > visa) f().SpinButton1.UserDown();
  }
  // stoi throws on an empty or non-numeric number, so the test fails on it.
  int Nr() { return std::stoi(f().Nummer.Text()); }
  // Answers the search dialog with a room number.
  void Valj(const std::string& nummer) {
    // The script answers the next modal dialog shown, whichever button shows it; each Valj serves
    // one showing.
    backend().modalScripts.push_back([nummer](plat::Form& form) {
      auto& d = static_cast<TStrakDlg&>(form);
      d.StrackNr.UserSetText(nummer);
      return plat::ModalResult::Ok;
    });
  }
};

TEST(RumNavigering, StepsWithTheSpinButtonAndThePageKeysStopAtTheEnds) {
  Rumsida o(5);
  TForm1& f = o.f();
  ASSERT_EQ(o.Nr(), 5);
  // At the last room a step up does nothing.
  f.SpinButton1.UserUp();
  EXPECT_EQ(o.Nr(), 5);
  int key = plat::keys::kPageDown;
  f.UserKeyDown(key, {});
  EXPECT_EQ(key, plat::keys::kPageDown);  // the focused control still gets it
  EXPECT_EQ(o.Nr(), 4);
  EXPECT_EQ(f.Rumsnamn.Text(), "4");
  // Stepping through a room left unedited marks nothing changed.
  EXPECT_FALSE(f.Projekt.DataChanges);
  f.SpinButton1.UserDown();
  f.SpinButton1.UserDown();
  f.SpinButton1.UserDown();
  f.SpinButton1.UserDown();
  EXPECT_EQ(o.Nr(), 1);
  EXPECT_EQ(f.Rumsnamn.Text(), "1");
  key = plat::keys::kPageUp;
  f.UserKeyDown(key, {});
  EXPECT_EQ(f.Rumsnamn.Text(), "2");

  // A room edited and left by a step is saved; the page keys do nothing on another page.
  f.Info.UserSetText("Hörnrum");
  f.SpinButton1.UserUp();
  // Room 2's record holds the info once the step to room 3 has saved it.
  EXPECT_EQ(Get(o.Fil(), 2, kInfo), "H\xF6rnrum");
  // On the "Allmänna" page the page keys do not step, so room 3 stays shown.
  ASSERT_TRUE(f.PageControl1.UserSelectPage(kAllmanna));
  key = plat::keys::kPageDown;
  f.UserKeyDown(key, {});
  EXPECT_EQ(o.Nr(), 3);
  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
}

TEST(RumNavigering, AFaultyRoomIsNotLeft) {
  Rumsida o(3);
  TForm1& f = o.f();
  // "4x" cannot be converted, so the step is refused and no byte is written.
  f.RumsLangd.UserSetText("4x");
  const Bytes fore = o.Fil();
  f.SpinButton1.UserDown();
  EXPECT_EQ(o.Nr(), 3);
  EXPECT_EQ(o.Fil(), fore);
}

TEST(RumNavigering, ARoomAddedAfterTheThirdStandsBetweenItAndTheFourth) {
  Rumsida o(5, 3, UtanInfiltration(5));
  TForm1& f = o.f();
  ASSERT_EQ(o.Nr(), 3);
  // No places the room after the shown one; the question names room 3.
  o.backend().answers.push_back(Answer::No);
  f.NyttRumSpeedButton.UserClick();
  ASSERT_FALSE(o.backend().messages.empty());
  EXPECT_EQ(o.backend().LastMessage(),
            "VILL DU LÄGGA NYTT RUM SIST?\r\rLägg till sist - tryck YES\rLägg till efter rum 3 - "
            "tryck NO");
  EXPECT_EQ(o.Nr(), 4);
  EXPECT_EQ(f.Rumsnamn.Text(), "");
  EXPECT_EQ(f.StringGrid1.RowCount(), 9);
  EXPECT_EQ(f.FocusedControl(), &f.Rumsnamn);
  EXPECT_TRUE(f.Projekt.RumNytt);

  f.Rumsnamn.UserSetText("Ny");
  // Leaving the new room writes it as record 4 and moves the old rooms 4 and 5 up one record; the
  // step shows room 3.
  f.SpinButton1.UserDown();
  EXPECT_EQ(rums_fil::RumsNamnen(o.Fil()),
            (std::vector<std::string>{"1", "2", "3", "Ny", "4", "5"}));
  EXPECT_EQ(o.Nr(), 3);
}

TEST(RumNavigering, AddingAtTheEndAndCancelling) {
  Rumsida o(3, 2, UtanInfiltration(3));
  TForm1& f = o.f();
  const Bytes fore = o.Fil();
  // Cancel adds nothing and keeps room 2 shown.
  o.backend().answers.push_back(Answer::Cancel);
  f.NyttRumSpeedButton.UserClick();
  EXPECT_EQ(o.Nr(), 2);
  EXPECT_EQ(f.Rumsnamn.Text(), "2");
  EXPECT_EQ(o.Fil(), fore);

  o.backend().answers.push_back(Answer::Yes);
  f.NyttRumSpeedButton.UserClick();
  EXPECT_EQ(o.Nr(), 4);
  // A room added while a new one is shown goes to the end without a question.
  const std::size_t fragor = o.backend().messages.size();
  f.NyttRumSpeedButton.UserClick();
  EXPECT_EQ(o.backend().messages.size(), fragor);
  EXPECT_EQ(o.Nr(), 5);
  // Adding from the unwritten room 4 saved it with an empty name; room 5 is written only when left
  // by the step below.
  EXPECT_EQ(rums_fil::RumsNamnen(o.Fil()), (std::vector<std::string>{"1", "2", "3", ""}));
  f.SpinButton1.UserDown();
  EXPECT_EQ(rums_fil::RumsNamnen(o.Fil()), (std::vector<std::string>{"1", "2", "3", "", ""}));
  EXPECT_EQ(o.Nr(), 4);
}

TEST(RumNavigering, DeletingARoomInEachCase) {
  struct Fall {
    int antal;
    int visa;
    std::vector<std::string> kvar;
    int visas;
    std::string namn;
  };
  // Deleting the only room keeps one cleared record; deleting the last shows the one before it;
  // deleting one in between shows the room that takes its number.
  const Fall fall[] = {
      {1, 1, {""}, 1, ""},                   // the only room is kept, cleared
      {5, 5, {"1", "2", "3", "4"}, 4, "4"},  // the last
      {5, 2, {"1", "3", "4", "5"}, 2, "3"},  // one in between
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(testing::Message() << "room " << c.visa << " of " << c.antal);
    Rumsida o(c.antal, c.visa);
    o.backend().answers.push_back(Answer::Yes);
    o.f().RaderaSpeedButton.UserClick();
    EXPECT_EQ(o.backend().LastMessage(), "Skall rummet raderas?");
    // The question beeps once per deletion.
    EXPECT_EQ(o.backend().beeps, 1);
    EXPECT_EQ(rums_fil::RumsNamnen(o.Fil()), c.kvar);
    EXPECT_EQ(o.Nr(), c.visas);
    EXPECT_EQ(o.f().Rumsnamn.Text(), c.namn);
  }

  Rumsida o(2);
  const Bytes fore = o.Fil();
  o.f().RaderaSpeedButton.UserClick();  // closing the box answers Cancel
  EXPECT_EQ(o.Fil(), fore);
  EXPECT_EQ(o.Nr(), 2);

  // A room added but never written.
  o.f().NyttRumSpeedButton.UserClick();
  // No answer is queued, yet room 3 is added; the last room was shown.
  ASSERT_EQ(o.Nr(), 3);
  o.backend().answers.push_back(Answer::Yes);
  o.f().RaderaSpeedButton.UserClick();
  // The unwritten room is dropped without touching the file, and room 2 is shown again.
  EXPECT_EQ(o.Fil(), fore);
  EXPECT_EQ(o.Nr(), 2);
  EXPECT_EQ(o.f().Rumsnamn.Text(), "2");
}

TEST(RumNavigering, CopyingARoomKeepsTheNameAndTakesTheRest) {
  Rumsida o(0, 1, MedRadiatorer());
  TForm1& f = o.f();
  ASSERT_EQ(o.Nr(), 1);
  o.Valj("3");
  f.KopieraSpeedButton.UserClick();
  // The search dialog serves the copy too, with its own caption.
  EXPECT_EQ(o.p->program->Windows().StrakDlg->Caption(), "Kopiera rum");
  EXPECT_EQ(f.Rumsnamn.Text(), "1");
  // The count becomes "1" although room 3 stores "2"; column 7 is not copied.
  EXPECT_EQ(f.AntalLikaRum.Text(), "1");
  EXPECT_EQ(f.Info.Text(), "Utsikt mot sjön, Östra gården");
  EXPECT_EQ(f.StringGrid5.Cell(0, 1), "Purmo C22 600x800");
  EXPECT_EQ(f.StringGrid5.Cell(7, 1), "");
  EXPECT_TRUE(f.Projekt.DataChanges);
  // Leaving room 1 writes it with its own name and room 3's second radiator.
  f.SpinButton1.UserUp();
  const Bytes fil = o.Fil();
  EXPECT_EQ(Get(fil, 1, projekt_fil::kRumsnamn), "1");
  EXPECT_EQ(Get(fil, 1, RadiatorBeteckning(2)), "Lenhovda \xC5ngstr\xF6m");
}

TEST(RumNavigering, CopyingRadiatorsAsksBeforeReplacingAny) {
  Rumsida o(0, 1, MedRadiatorer());
  TForm1& f = o.f();
  o.Valj("3");
  // Room 1 has no radiators, so nothing is asked; room 3's two radiators give 2 + the header + one
  // empty row = 4 rows.
  f.KopieraRadiatorSpeedButton.UserClick();
  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
  EXPECT_EQ(f.StringGrid5.Cell(0, 2), "Lenhovda Ångström");
  EXPECT_EQ(f.StringGrid5.Cell(6, 1), "612,345581054688");
  EXPECT_EQ(f.StringGrid5.Cell(7, 1), "");
  EXPECT_EQ(f.StringGrid5.RowCount(), 4);
  EXPECT_EQ(f.Rumsnamn.Text(), "1");
  EXPECT_TRUE(f.Projekt.DataChanges);

  o.Valj("2");
  // Room 2 has no radiators, but room 1 now does, so the copy asks; No keeps the grid and reports
  // that nothing is copied.
  o.backend().answers.push_back(Answer::No);
  f.KopieraRadiatorSpeedButton.UserClick();
  EXPECT_EQ(o.backend().messages.at(0).text, "Ska radiatorer ersättas?");
  EXPECT_EQ(o.backend().LastMessage(), "Ingen kopiering utförs");
  EXPECT_EQ(f.StringGrid5.Cell(0, 1), "Purmo C22 600x800");

  o.Valj("2");
  o.backend().answers.push_back(Answer::Yes);
  f.KopieraRadiatorSpeedButton.UserClick();
  // Yes replaces the grid with room 2's empty set.
  EXPECT_EQ(f.StringGrid5.Cell(0, 1), "");
  EXPECT_EQ(f.StringGrid5.Cell(0, 2), "");
}

TEST(RumNavigering, DeleteKeyMarksTheRoomAndDeletesASurfaceOnlyFromTheGridItself) {
  Rumsida o(2);
  TForm1& f = o.f();
  ASSERT_TRUE(f.StringGrid1.UserSelectCell(0, 2));
  f.UserFocus(&f.StringGrid1);
  // With the cell editor open, Delete only marks the room changed and asks nothing.
  f.StringGrid1.UserOpenEditor();
  int key = plat::keys::kDelete;
  f.UserKeyDown(key, {});
  EXPECT_TRUE(f.Projekt.DataChanges);
  EXPECT_TRUE(o.backend().messages.empty());

  f.StringGrid1.UserCloseEditor();
  o.backend().answers.push_back(Answer::Yes);
  // With the editor closed, Delete asks about the surface and Yes clears its row.
  f.UserKeyDown(key, {});
  EXPECT_EQ(o.backend().LastMessage(), "Skall ytan raderas?");
  EXPECT_EQ(f.StringGrid1.Cell(0, 2), "");
}

TEST(RumNavigering, AProjectOfRecordZeroAloneShowsANewRoomOne) {
  Rumsida o(0, 0, {Allmant()});
  TForm1& f = o.f();
  EXPECT_EQ(o.Nr(), 1);
  EXPECT_TRUE(f.Projekt.RumNytt);
  o.backend().answers.push_back(Answer::Yes);
  // Deleting the only, unwritten room keeps room 1 and leaves just record 0 in the file.
  f.RaderaSpeedButton.UserClick();
  EXPECT_EQ(o.Nr(), 1);
  EXPECT_EQ(o.Fil().size(), kPost);
  f.Rumsnamn.UserSetText("Hall");
  f.RumsLangd.UserSetText("4");
  f.RumsBredd.UserSetText("3");
  f.RumsHojd.UserSetText("2,5");
  // Leaving the page writes record 1; record 0 keeps its name field from Allmant.
  ASSERT_TRUE(f.PageControl1.UserSelectPage(0));
  const Bytes fil = o.Fil();
  ASSERT_EQ(fil.size(), 2 * kPost);
  EXPECT_EQ(Get(fil, 0, projekt_fil::kRumsnamn), Get(Allmant(), 0, projekt_fil::kRumsnamn));
  EXPECT_EQ(Get(fil, 1, projekt_fil::kRumsnamn), "Hall");
}

TEST(RumNavigering, WithoutAProjectTheKeysWriteNothing) {
  TempDir arbete;
  const std::filesystem::path fore = std::filesystem::current_path();
  // An empty working folder shows any file the keys might write.
  std::filesystem::current_path(arbete.File(""));
  {
    StartedProgram p;
    TForm1& f = p.Form1();
    // Dispatch runs the page change inside the application's loop, as a user action would.
    p.program->App().Dispatch([&] { f.PageControl1.SetActivePage(&f.TabSheet3); });
    for (int key : {plat::keys::kPageUp, plat::keys::kPageDown, plat::keys::kDelete})
      f.UserKeyDown(key, {});
    EXPECT_EQ(f.Nummer.Text(), "");
  }
  // The old working folder is restored before the check, so it runs even after failed
  // expectations.
  std::filesystem::current_path(fore);
  EXPECT_TRUE(std::filesystem::is_empty(arbete.File("")));
}

}  // namespace
