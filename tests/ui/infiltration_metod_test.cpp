// The infiltration method: what the window shows for each method, the question on leaving the
// method group, and the pass that rewrites the infiltration of every stored room. Projects are
// written with IndataPost into a temporary directory and opened from the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/record_file.h"
#include "project/indata_post.h"
#include "project/record_io.h"
#include "support/started_program.h"
#include "support/temp_dir.h"

namespace {

using plat::colors::kRed;
using plat::colors::kWindow;
using project::IndataPost;

// The question is matched exactly, `\r` line breaks included; `Fragor` counts only messages with
// this text.
const char* const kFraga =
    "Förändring av beräkning av infiltration\rför omsättning och för beräkning av infiltration\r"
    "runt dörr- och fönsterkarmar\rförändrar effekter för infiltration som inte återställs\r"
    "Ska effekter räknas om?";

// A surface row as the user would type it, kept as text, so both comma and point decimals can be
// written.
struct Yta {
  std::string huvudyta, delyta, antal, bredd, hojd, tempInne, tempUte;
};

struct Rum {
  std::string langd, bredd, hojd;
  std::vector<Yta> ytor;
};

// Builds record 0, the general data. `metod` is the infiltration method as text, "0" to "2". Air
// change is 0,5 and the frame flow is 0,10 l/s per metre. Indoor 20 and outdoor -14 give the
// difference of 34 used in the worked numbers below.
IndataPost Allmant(const std::string& metod) {
  IndataPost p;
  p.SetVersion("1");
  p.SetTextStorlek("10");
  p.SetRadavst("10");
  p.SetTilloppTemp("55");
  p.SetReturTemp("45");
  p.SetRumsTemp("20");
  p.SetTilluftsTempAllm("18");
  p.SetUteTemp("-14");
  p.SetInfiltrationTyp(metod);
  p.SetInfiltration("0,5");
  p.SetInfiltrationFoD("0,10");
  p.SetHuvudyta(1, "Yttervägg");
  p.SetTempInne(1, "20");
  p.SetTempUte(1, "-14");
  return p;
}

// Builds one room record. The infiltration flow 99, effect 999 and frame length 77 are stale
// values, so any rewrite by the program shows as a change and an untouched record keeps them.
IndataPost RumsPost(const Rum& rum) {
  IndataPost p;
  p.SetRumsnamn("Rum");
  p.SetRumsLangd(rum.langd);
  p.SetRumsBredd(rum.bredd);
  p.SetRumsHojd(rum.hojd);
  p.SetInfiltrationsFlow("99");
  p.SetInfiltrationEffekt("999");
  p.SetLopmeterKarm(77);
  // Surfaces are numbered from 1 in the record, so surface `k` is read from `ytor[k - 1]`.
  for (int k = 1; k <= static_cast<int>(rum.ytor.size()); ++k) {
    const Yta& y = rum.ytor[k - 1];
    p.SetHuvudyta(k, y.huvudyta);
    p.SetDelyta(k, y.delyta);
    p.SetAntal(k, y.antal);
    p.SetBredd(k, y.bredd);
    p.SetHojd(k, y.hojd);
    // Every surface gets a u-value of 1.
    p.SetUVarde(k, "1");
    p.SetTempInne(k, y.tempInne);
    p.SetTempUte(k, y.tempUte);
  }
  return p;
}

// Reads the whole file as raw bytes. Tests compare the bytes before and after to prove the program
// wrote nothing.
std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class InfiltrationMetodTest : public ::testing::Test {
 protected:
  // Writes the project and starts the program with it.
  void Oppna(const std::string& metod, const std::vector<Rum>& rum) {
    // Record 0 is the general data and records 1..n are the rooms. The posts are kept so tests can
    // build the records they expect from them.
    poster.assign(1, Allmant(metod));
    for (const Rum& r : rum) poster.push_back(RumsPost(r));
    // Each post is written at its index in a file of fixed-size records. Closing the file before
    // the program starts lets it read the complete file.
    plat::RecordFile fil(path, IndataPost::kSize);
    fil.Create();
    for (std::size_t n = 0; n < poster.size(); ++n)
      project::WritePost(fil, static_cast<std::int64_t>(n), poster[n]);
    fil.Close();
    // The program of a previous case ends first: it still holds the project.
    p.reset();
    // The project path is the only command-line argument, so the program opens the project during
    // start-up.
    p = std::make_unique<StartedProgram>(std::vector<std::string>{path});
    // The ASSERT ends only this helper, not the calling test.
    ASSERT_TRUE(Form().Projekt.FilOppen);
    // Messages shown during start-up are dropped, so tests see only the messages their own steps
    // cause.
    Backend().messages.clear();
  }

  TForm1& Form() { return p->Form1(); }
  plat::ScriptedBackend& Backend() { return p->backend; }

  // Chooses a method and leaves the method group for a field outside it.
  void ValjMetod(int metod) {
    // Focus goes into the group first, so that moving to `Anl1` afterwards counts as leaving it.
    // Leaving the group is what triggers the question.
    Form().UserFocus(&Form().InfiltrationRadioGroup);
    Form().InfiltrationRadioGroup.UserSelect(metod);
    Form().UserFocus(&Form().Anl1);
  }

  // Re-reads the file on every call and slices out record `n` at `n × kSize`, so it shows what
  // reached the disk, not the program's memory.
  IndataPost Lagrad(int n) {
    const auto bytes = Bytes(path);
    return IndataPost(std::span(bytes).subspan(static_cast<std::size_t>(n) * IndataPost::kSize,
                                               IndataPost::kSize));
  }

  int Fragor() const {
    int n = 0;
    // A match counts as 1, so the result is the number of times the question was shown.
    for (const auto& m : p->backend.messages) n += m.text == kFraga;
    return n;
  }

  // `dir` must come before `path`, which is built from it. `p` comes last and is therefore
  // destroyed first, so the program lets go of the project before the temporary directory is
  // removed.
  TempDir dir;
  std::string path = dir.File("hus.kdi");
  std::vector<IndataPost> poster;
  std::unique_ptr<StartedProgram> p;
};

// Two 1.2 × 1.5 windows have 2 × 2.7 = 5.4 m of frame each, 10.8 m in all.
const Rum kEttFonster{"4",
                      "3",
                      "2.5",
                      {{"Yttervägg", "", "1", "4", "2.5", "20", "-14"},
                       {"Fönster", "", "2", "1.2", "1.5", "20", "-14"}}};
// Comma and point decimals are mixed. The 16.8 m below is the two windows' 10.8 m plus the door's
// 2 × (0.9 + 2.1) = 6 m; the four lower-case "fönster" are not part of that sum. Indoor 22 against
// -14 gives a difference of 36.
const Rum kFonsterOchDorr{"5.5",
                          "4",
                          "2,7",
                          {{"Yttervägg", "", "1", "5.5", "2.7", "22", "-14"},
                           {"Fönster", "", "2", "1,2", "1,5", "22", "-14"},
                           {"Dörr", "", "1", "0.9", "2.1", "22", "-14"},
                           {"fönster", "", "4", "1", "1", "22", "-14"}}};
// An inner room: its first surface has the room's own temperature on both sides.
const Rum kInnerRum{"3",
                    "3",
                    "2.5",
                    {{"Innervägg", "", "1", "3", "2.5", "20", "20"},
                     {"Innervägg", "Dörr", "1", "0.9", "2.1", "20", "20"}}};

// SetItemIndex changes the method without moving focus, so the window adapts but no question is
// asked. Both value fields are emptied first, so the field the chosen method needs turns red.
TEST(InfiltrationMetodKlick, EachMethodAdaptsTheWindow) {
  StartedProgram p;
  TForm1& f = p.Form1();
  f.Infiltration.SetText("");
  f.InfiltrationFoD.SetText("");

  f.InfiltrationRadioGroup.SetItemIndex(2);
  EXPECT_EQ(f.Label7.Caption(), "Löpm");
  EXPECT_EQ(f.Label7.Hint(), "Löpmeter karm runt fönster och dörrar");
  EXPECT_EQ(f.GroupBox28.Caption(), "l/s per löpmeter");
  EXPECT_FALSE(f.RumsHojd.Enabled());
  EXPECT_EQ(f.InfiltrationRadioGroup.Hint(),
            "Beräknar infiltration på fönster och dörrar\ri fasad med flöde per löpmeter karm\r"
            "rummets mått behöver ej vara angivna");
  EXPECT_EQ(f.InfiltrationFoD.BackColor(), kRed);
  EXPECT_EQ(f.Infiltration.BackColor(), kWindow);

  // Method 0 keeps the labels of the method before it.
  f.InfiltrationRadioGroup.SetItemIndex(0);
  EXPECT_EQ(f.Label7.Caption(), "Löpm");
  EXPECT_EQ(f.GroupBox28.Caption(), "l/s per löpmeter");
  EXPECT_FALSE(f.RumsHojd.Enabled());
  EXPECT_EQ(f.InfiltrationRadioGroup.Hint(),
            "Beräknar ingen infiltration\rrummets mått behöver ej vara angivna");
  EXPECT_EQ(f.InfiltrationFoD.BackColor(), kWindow);
  EXPECT_EQ(f.Infiltration.BackColor(), kWindow);

  // A disabled length, a red width and a cleared change flag are set up to show what choosing air
  // change resets and marks.
  f.RumsLangd.SetEnabled(false);
  f.RumsBredd.SetColor(kRed);
  f.Projekt.DataChanges = false;
  f.InfiltrationRadioGroup.SetItemIndex(1);
  EXPECT_EQ(f.Label7.Caption(), "Höjd");
  EXPECT_EQ(f.Label7.Hint(), "Rumshöjd");
  EXPECT_EQ(f.GroupBox28.Caption(), "Omsättningar");
  EXPECT_TRUE(f.RumsHojd.Enabled());
  EXPECT_TRUE(f.RumsLangd.Enabled());
  EXPECT_EQ(f.RumsBredd.BackColor(), kWindow);
  EXPECT_EQ(f.InfiltrationRadioGroup.Hint(),
            "Beräknar infiltration på omsättning i rum\rmed rummets längd x bredd x höjd angivna");
  EXPECT_EQ(f.Infiltration.BackColor(), kRed);
  EXPECT_EQ(f.InfiltrationFoD.BackColor(), kWindow);
  EXPECT_TRUE(f.Projekt.DataChanges);
  EXPECT_TRUE(f.Label7.Visible());
  EXPECT_TRUE(f.InfiltrationFoD.Visible());

  // The field is filled in but painted red by hand. Switching away and back turns it to the window
  // colour, because the red comes only from an empty value.
  f.Infiltration.SetText("0,5");
  f.Infiltration.SetColor(kRed);
  f.InfiltrationRadioGroup.SetItemIndex(2);
  f.InfiltrationRadioGroup.SetItemIndex(1);
  EXPECT_EQ(f.Infiltration.BackColor(), kWindow);
}

TEST(InfiltrationEffektChange, FlowTimesAirHeatTimesTheTemperatureDifference) {
  StartedProgram p;
  struct Fall {
    std::string flow, inne, ute, effekt;
  };
  // 2 × 1.2 × 34 = 81.6 gives 82; a zero difference gives 0; 3 × 1.2 × 34.5 = 124.2 gives 124.
  for (const Fall& c :
       {Fall{"2", "20", "-14", "82"}, Fall{"1", "20", "20", "0"},
        Fall{"1,75", "5", "0", "11"},  // 10.5 in extended precision lies just above the half
        Fall{"3", "20,5", "-14", "124"}}) {
    EXPECT_EQ(p.Form1().InfiltrationEffektChange(c.flow, c.inne, c.ute), c.effekt) << c.flow;
  }
  // A flow written with a point is expected to throw, while "1,75" with a comma converts.
  EXPECT_THROW(p.Form1().InfiltrationEffektChange("2.0", "20", "-14"), plat::ConvertError);
}

// With a single room no question is shown, yet the new method is still recorded and the file is
// left as it was.
TEST_F(InfiltrationMetodTest, AProjectWithOneRoomAsksNothing) {
  Oppna("1", {kEttFonster});
  const auto fore = Bytes(path);
  ValjMetod(2);
  EXPECT_TRUE(Backend().messages.empty());
  EXPECT_EQ(Form().Projekt.BefInfiltrationTyp, 2);
  EXPECT_EQ(Bytes(path), fore);
}

TEST_F(InfiltrationMetodTest, FrameMethodRewritesEveryRoom) {
  Oppna("1", {kEttFonster, kFonsterOchDorr, kInnerRum});
  // The answer is queued before the choice, because the question dialog takes it from the queue
  // when it is shown.
  Backend().answers.push_back(plat::Answer::Yes);

  ValjMetod(2);

  ASSERT_EQ(Backend().messages.size(), 1u);
  EXPECT_EQ(Backend().messages[0].text, kFraga);
  EXPECT_EQ(Backend().messages[0].icon, plat::MsgIcon::Warning);
  EXPECT_EQ(Backend().messages[0].buttons, plat::MsgButtons::YesNo);
  EXPECT_EQ(Form().Projekt.BefInfiltrationTyp, 2);

  struct Vantat {
    std::int32_t lopmeter;
    std::string flow, effekt;
  };
  // 2 × 5.4 = 10.8 m, 1.08 l/s, 1 × 1.2 × 34 = 40.8 W; 16.8 m, 1.68 l/s, 2 × 1.2 × 36 = 86.4 W;
  // the inner room's door 6 m, 0.6 l/s, against the design outdoor temperature 1 × 1.2 × 34.
  const Vantat vantat[] = {{11, "1", "41"}, {17, "2", "86"}, {6, "1", "41"}};
  for (int n = 1; n <= 3; ++n) {
    // The expected record is the written one with only these three fields replaced, so the full
    // byte comparison proves nothing else changed.
    IndataPost forvantad = poster[n];
    forvantad.SetLopmeterKarm(vantat[n - 1].lopmeter);
    forvantad.SetInfiltrationsFlow(vantat[n - 1].flow);
    forvantad.SetInfiltrationEffekt(vantat[n - 1].effekt);
    const IndataPost lagrad = Lagrad(n);
    EXPECT_EQ(lagrad.LopmeterKarm(), vantat[n - 1].lopmeter) << n;
    EXPECT_EQ(lagrad.InfiltrationsFlow(), vantat[n - 1].flow) << n;
    EXPECT_EQ(lagrad.InfiltrationEffekt(), vantat[n - 1].effekt) << n;
    EXPECT_TRUE(std::ranges::equal(lagrad.Bytes(), forvantad.Bytes()))
        << "other bytes of room " << n;
  }
  // The general record is left alone, and the file still holds exactly four records, so nothing
  // was appended.
  EXPECT_TRUE(std::ranges::equal(Lagrad(0).Bytes(), poster[0].Bytes()));
  EXPECT_EQ(Bytes(path).size(), 4 * IndataPost::kSize);
}

TEST_F(InfiltrationMetodTest, AirChangeMethodRewritesEveryRoom) {
  Oppna("2", {kEttFonster, kFonsterOchDorr});
  Backend().answers.push_back(plat::Answer::Yes);

  ValjMetod(1);

  // 0.5 × 4 × 3 × 2.5 / 3.6 = 4.17 l/s, 4 × 1.2 × 34 = 163.2 W;
  // 0.5 × 5.5 × 4 × 2.7 / 3.6 = 8.25 l/s, 8 × 1.2 × 36 = 345.6 W.
  EXPECT_EQ(Lagrad(1).InfiltrationsFlow(), "4");
  EXPECT_EQ(Lagrad(1).InfiltrationEffekt(), "163");
  EXPECT_EQ(Lagrad(2).InfiltrationsFlow(), "8");
  EXPECT_EQ(Lagrad(2).InfiltrationEffekt(), "346");
  // The expected record takes flow and effect from disk, so the comparison checks every other
  // byte. That includes the frame length of 77, which the air change method must not touch.
  for (int n = 1; n <= 2; ++n) {
    IndataPost forvantad = poster[n];
    forvantad.SetInfiltrationsFlow(Lagrad(n).InfiltrationsFlow());
    forvantad.SetInfiltrationEffekt(Lagrad(n).InfiltrationEffekt());
    EXPECT_TRUE(std::ranges::equal(Lagrad(n).Bytes(), forvantad.Bytes())) << n;
  }
}

TEST_F(InfiltrationMetodTest, AnsweringNoBringsThePreviousMethodBack) {
  Oppna("1", {kEttFonster, kFonsterOchDorr});
  const auto fore = Bytes(path);
  Backend().answers.push_back(plat::Answer::No);

  ValjMetod(2);

  EXPECT_EQ(Fragor(), 1);
  // Answering No restores the method group, the height label and the enabled height field, as for
  // method 1.
  EXPECT_EQ(Form().InfiltrationRadioGroup.ItemIndex(), 1);
  EXPECT_EQ(Form().Label7.Caption(), "Höjd");
  EXPECT_TRUE(Form().RumsHojd.Enabled());
  EXPECT_EQ(Form().Projekt.BefInfiltrationTyp, 1);
  EXPECT_EQ(Bytes(path), fore);
}

TEST_F(InfiltrationMetodTest, GoingOnToTheMethodsValueAsksOnlyWhenTheGroupIsLeft) {
  Oppna("1", {kEttFonster, kFonsterOchDorr});
  Backend().answers.push_back(plat::Answer::Yes);

  // Going from the group straight to the new method's own value field does not count as leaving,
  // so the question is held until that field is left too.
  Form().UserFocus(&Form().InfiltrationRadioGroup);
  Form().InfiltrationRadioGroup.UserSelect(2);
  Form().UserFocus(&Form().InfiltrationFoD);
  EXPECT_EQ(Fragor(), 0);

  Form().InfiltrationFoD.UserSetText("0,2");
  Form().UserFocus(&Form().UteTempEdit);
  EXPECT_EQ(Fragor(), 1);
  // 0.2 × 10.8 = 2.16 l/s, 2 × 1.2 × 34 = 81.6 W.
  EXPECT_EQ(Lagrad(1).InfiltrationsFlow(), "2");
  EXPECT_EQ(Lagrad(1).InfiltrationEffekt(), "82");
}

TEST_F(InfiltrationMetodTest, AMethodValueThatDoesNotConvertIsRedAndNothingIsAsked) {
  struct Fall {
    std::string fran;
    int till;
    std::string varde;
  };
  // Both directions are covered: to air change with an empty value, and to the frame method with
  // text that does not convert. Each case reopens the project.
  for (const Fall& c : {Fall{"2", 1, ""}, Fall{"1", 2, "x"}}) {
    Oppna(c.fran, {kEttFonster, kFonsterOchDorr});
    const auto fore = Bytes(path);
    // The reference belongs to this case's program and is valid only until the next `Oppna`
    // replaces it.
    plat::Edit& falt = c.till == 1 ? Form().Infiltration : Form().InfiltrationFoD;
    falt.SetText(c.varde);

    ValjMetod(c.till);

    // This ASSERT ends the whole test, remaining cases included.
    ASSERT_FALSE(Backend().messages.empty()) << c.till;
    for (const auto& m : Backend().messages) EXPECT_EQ(m.text, "Fyll i rött fält");
    EXPECT_EQ(falt.BackColor(), kRed);
    EXPECT_EQ(Form().InfiltrationRadioGroup.ItemIndex(), c.till);
    EXPECT_EQ(Form().Projekt.BefInfiltrationTyp, std::stoi(c.fran));
    EXPECT_EQ(Bytes(path), fore);

    // The value filled in, the question comes on the next exit.
    falt.SetText("0.3");
    Backend().answers.push_back(plat::Answer::Yes);
    Form().UserFocus(&Form().InfiltrationRadioGroup);
    Form().UserFocus(&Form().Anl1);
    EXPECT_EQ(Fragor(), 1);
    EXPECT_EQ(Form().Projekt.BefInfiltrationTyp, c.till);
  }
}

TEST_F(InfiltrationMetodTest, ARoomWithoutItsSizesStopsTheAirChangeMethod) {
  Rum utanHojd = kFonsterOchDorr;
  utanHojd.hojd = "";
  Oppna("2", {kEttFonster, utanHojd});
  const auto fore = Bytes(path);
  // Answering Yes is not enough: one room without a height stops the rewrite for every room.
  Backend().answers.push_back(plat::Answer::Yes);

  ValjMetod(1);

  EXPECT_EQ(Backend().LastMessage(),
            "Det finns rum där inte rummets bredd, höjd och längd är angivna\r"
            "Ingen beräkning av nytt infiltrationsflöde utförs\r"
            "Redigera varje rum som saknar uppgifterna så sker\rberäkning av infiltration rumsvis");
  EXPECT_EQ(Bytes(path), fore);
}

// Room 1's temperature would give a conversion error, but the missing width in room 3 is reported
// instead, without an icon. So the sizes of all rooms are checked before any value is converted.
TEST_F(InfiltrationMetodTest, AMissingSizeAnywhereWinsOverAnEarlierValueThatDoesNotConvert) {
  Rum fel = kEttFonster;
  fel.ytor[0].tempInne = "20,5";
  Rum utanBredd = kFonsterOchDorr;
  utanBredd.bredd = "";
  Oppna("2", {fel, kFonsterOchDorr, utanBredd});
  const auto fore = Bytes(path);
  Backend().answers.push_back(plat::Answer::Yes);

  ValjMetod(1);

  EXPECT_EQ(Backend().messages.back().icon, plat::MsgIcon::None);
  EXPECT_TRUE(Backend().messages.back().text.starts_with("Det finns rum där inte rummets"));
  EXPECT_EQ(Bytes(path), fore);
}

TEST_F(InfiltrationMetodTest, AValueThatDoesNotConvertLeavesEveryRoomAsItWas) {
  struct Fall {
    std::string fran;
    int till;
  };
  for (const Fall& c : {Fall{"2", 1}, Fall{"1", 2}}) {
    Rum fel = kFonsterOchDorr;
    if (c.till == 1)
      fel.ytor[0].tempInne = "20,5";  // the room temperature is read as a whole number
    else fel.ytor[1].antal = "1,5";   // so is a window's count
    // Room 1 is valid and comes before the faulty room, yet it is not written either.
    Oppna(c.fran, {kEttFonster, fel});
    const auto fore = Bytes(path);
    Backend().answers.push_back(plat::Answer::Yes);

    ValjMetod(c.till);

    EXPECT_EQ(Fragor(), 1);
    EXPECT_EQ(Backend().messages.back().icon, plat::MsgIcon::Error) << c.till;
    EXPECT_EQ(Bytes(path), fore) << c.till;
  }
}

// 0.5 × 400 × 400 × 450 / 3.6 = 10000000 l/s: one digit more than the field holds.
TEST_F(InfiltrationMetodTest, AFlowTooLongForItsFieldLeavesEveryRoomAsItWas) {
  // Only the second room is oversized; the valid first room is left untouched as well.
  Rum stor = kEttFonster;
  stor.langd = "400";
  stor.bredd = "400";
  stor.hojd = "450";
  Oppna("2", {kEttFonster, stor});
  const auto fore = Bytes(path);
  Backend().answers.push_back(plat::Answer::Yes);

  ValjMetod(1);

  EXPECT_EQ(Fragor(), 1);
  // The message quotes the number that did not fit.
  EXPECT_EQ(Backend().messages.back().text, "'10000000' får inte plats i fältet");
  EXPECT_EQ(Backend().messages.back().icon, plat::MsgIcon::Error);
  EXPECT_EQ(Bytes(path), fore);
}

TEST_F(InfiltrationMetodTest, NoMethodLeavesTheStoredInfiltration) {
  Oppna("1", {kEttFonster, kFonsterOchDorr});
  const auto fore = Bytes(path);
  Backend().answers.push_back(plat::Answer::Yes);

  // Method 0 still asks the question and records the new method, but it rewrites no room.
  ValjMetod(0);

  EXPECT_EQ(Fragor(), 1);
  EXPECT_EQ(Form().Projekt.BefInfiltrationTyp, 0);
  EXPECT_EQ(Bytes(path), fore);
}

TEST_F(InfiltrationMetodTest, NothingHappensWithoutAChangeOrAProject) {
  Oppna("1", {kEttFonster, kFonsterOchDorr});
  const auto fore = Bytes(path);
  // Entering and leaving the group without changing the method shows nothing.
  Form().UserFocus(&Form().InfiltrationRadioGroup);
  Form().UserFocus(&Form().Anl1);
  EXPECT_TRUE(Backend().messages.empty());

  // Without an open project, a new choice neither asks nor updates the recorded method.
  Form().Projekt.FilOppen = false;
  ValjMetod(2);
  EXPECT_TRUE(Backend().messages.empty());
  EXPECT_EQ(Form().Projekt.BefInfiltrationTyp, 1);
  // Calling the change handler directly must not write to the file either.
  Form().InfiltrationTypChange();
  EXPECT_EQ(Bytes(path), fore);
}

}  // namespace
