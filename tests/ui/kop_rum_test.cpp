// The room-copy dialog as the user drives it: a source project chosen and remembered beside
// the open project, its rooms listed and searched, a room copied into the room page and
// written to the project when the user leaves the room. The source files are written here
// byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "grid_hjalp.h"
#include "oppet_projekt.h"
#include "platform/cp1252.h"
#include "rums_fil.h"
#include "sidor.h"
#include "ui/sok_och_kopiera/kop_rum.h"

using namespace rums_fil;
using namespace sidor;
using grid_hjalp::Las;
using grid_hjalp::Rad;
using projekt_fil::Get;
using projekt_fil::GetInt;

namespace {

// A source's general record. In these tests, "55" and "45" bring no temperature notice and "70"
// and "50" do. Version "2" makes the dialog refuse to list the rooms and ask for conversion.
Bytes KallAllmant(const std::string& tillopp, const std::string& retur,
                  const std::string& version = "1") {
  Bytes p = Allmant();
  Put(p, projekt_fil::kVersion, version);
  Put(p, projekt_fil::kTilloppTemp, tillopp);
  Put(p, projekt_fil::kReturTemp, retur);
  return p;
}

// Twelve surfaces and two radiators, typed with points.
Bytes StortRum() {
  // A whole record of kPost zero bytes, with fields written one by one. Decimals are typed with
  // points, and the grid shows them with commas, as "2,7" does below.
  Bytes p(kPost, 0);
  Put(p, projekt_fil::kRumsnamn, "Lab 1");
  PutInt(p, projekt_fil::kAntalLikaRum, 4);
  Put(p, kInfo, "Fr\xE5n k\xE4llan");
  Put(p, projekt_fil::kFlow, "12");
  Put(p, kTilluftsTempRum, "17");
  Put(p, kRumsLangd, "5");
  Put(p, kRumsBredd, "4");
  Put(p, kRumsHojd, "2.7");
  PutInt(p, kLopmeterKarm, 9);
  // The twelve surfaces fill slots 1 to 12; the copy test expects surface k in grid row k + 1.
  for (int k = 1; k <= 12; ++k)
    PutYta(p, k, {"Yta " + std::to_string(k), "", "1", "1.5", "2", "0.3", "20", "-14", "0"});
  // Radiator 1 carries a reserve "res" and an exact maximum of 800.25. The copy shows "800,25" in
  // column 6 and leaves the reserve empty.
  PutRadiator(p, 1, {"Kalla R1", "600", "1000", "700", "800", "4.5", "", "res", "Kalla", "1.3"},
              800.25f);
  PutRadiator(p, 2, {"Kalla R2", "300", "500", "", "300", "1.5", "", "", "Kalla", "1.28"}, 0.0f);
  return p;
}

// A room with one surface, "Golv", and the rest of its record zero.
Bytes EnYta(const std::string& namn) {
  Bytes p(kPost, 0);
  Put(p, projekt_fil::kRumsnamn, namn);
  PutYta(p, 1, {"Golv", "", "1", "4", "3", "0.2", "20", "10", "0"});
  return p;
}

// After the general record come three rooms, listed as rows 1 to 3: "Lab 1", "Kemilab", "Kök".
std::vector<Bytes> Kalla(const std::string& tillopp = "55", const std::string& retur = "45") {
  return {KallAllmant(tillopp, retur), StortRum(), EnYta("Kemilab"), EnYta("K\xF6k")};
}

// A StortRum surface as the main grid shows it, with its points turned to commas.
Rad Yta(int k) {
  return {"Yta " + std::to_string(k), "", "1", "1,5", "2", "0,3", "20", "-14", "0"};
}

// The project of three rooms shown on its room page at room 3, and a source beside it.
struct Kopiera : OppetProjekt {
  // The source "kalla.kdi" and "hus.kxl", the last-source file the first test finds written for
  // the open project, both lie in the project's directory. The Indata page is selected because a
  // copy is refused on any other page.
  explicit Kopiera(const std::vector<Bytes>& projekt = TreRum())
      : OppetProjekt(projekt), kalla(dir.File("kalla.kdi")), kxl(dir.File("hus.kxl")) {
    EXPECT_TRUE(f().PageControl1.UserSelectPage(kIndata));
  }
  TKopRum& k() { return *p->program->Windows().KopRum; }
  void Visa() {
    EXPECT_TRUE(Kor([this] { k().Show(); }));
  }
  // The file dialog's answer must be queued before the click that opens it.
  void ValjKalla(const std::string& path) {
    backend().fileDialogs.push_back([path](plat::FileDialog& d) {
      d.fileName = path;
      return true;
    });
    k().OpenSpeedButton1.UserClick();
  }
  // The name-column cell is selected and then clicked, because the click is what makes the dialog
  // record the row (ValdRad below).
  void Markera(int row) {
    k().StringGrid1.UserSelectCell(TKopRum::kNamnKolumn, row);
    k().StringGrid1.UserClick();
  }
  // The answer is queued for "Ska befintliga data ersättas?".
  void Exportera(plat::Answer svar = plat::Answer::Yes) {
    backend().answers.push_back(svar);
    k().ExporteraSpeedButton1.UserClick();
  }
  // Row 0 holds the heading. With no source listed, one empty row remains, giving {""}.
  std::vector<std::string> Lista() {
    std::vector<std::string> namn;
    for (int row = 1; row < k().StringGrid1.RowCount(); ++row)
      namn.push_back(k().StringGrid1.Cell(TKopRum::kNamnKolumn, row));
    return namn;
  }
  // Counts the messages with exactly this text, so a notice shown twice is caught.
  int Meddelanden(const std::string& text) {
    int n = 0;
    for (const plat::ShownMessage& m : backend().messages) n += m.text == text;
    return n;
  }
  std::string kalla;
  std::string kxl;
};

const std::string kTempNotis =
    "Valt temperatursystem i fil som ska importeras är olika\r"
    "Eventuella radiatorer kommer inte att importeras med rumsdata";

TEST(KopRumFonster, ListsTheRoomsOfTheSourceChosenAndRemembersItBesideTheProject) {
  Kopiera o;
  projekt_fil::Write(o.kalla, Kalla());
  o.Visa();
  EXPECT_EQ(o.k().Caption(), "Fendalix Kopiera rum från annan fil");
  EXPECT_EQ(o.k().StringGrid1.Cell(1, 0), "RumsNr Namn");
  EXPECT_EQ(o.Lista(), std::vector<std::string>{""});

  o.ValjKalla(o.kalla);
  EXPECT_EQ(o.Lista(), (std::vector<std::string>{"Lab 1", "Kemilab", "Kök"}));
  EXPECT_EQ(o.k().FilNamn.Caption(), o.kalla);
  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();

  // Only the assert on the size guards the reads below: the first field holds 0 and the path lies
  // in field {4, 255}.
  const Bytes senast = projekt_fil::Read(o.kxl);
  ASSERT_EQ(senast.size(), 260u);
  EXPECT_EQ(GetInt(senast, 0, 0), 0);
  EXPECT_EQ(Get(senast, 0, {4, 255}), o.kalla);
}

TEST(KopRumFonster, ARoomCopiedIsWrittenWhenTheRoomIsLeft) {
  Kopiera o;
  projekt_fil::Write(o.kalla, Kalla());
  o.Visa();
  o.ValjKalla(o.kalla);
  o.Markera(1);
  o.Exportera();

  ASSERT_EQ(o.backend().messages.size(), 1u) << o.backend().LastMessage();
  EXPECT_EQ(o.backend().messages[0].text, "Ska befintliga data ersättas?");
  EXPECT_EQ(o.backend().messages[0].icon, plat::MsgIcon::Warning);
  EXPECT_EQ(o.backend().messages[0].buttons, plat::MsgButtons::YesNo);

  TForm1& f = o.f();
  // The shown room keeps its own name, while the other fields come from "Lab 1".
  EXPECT_EQ(f.Rumsnamn.Text(), "3 Kök åäö");
  EXPECT_EQ(f.AntalLikaRum.Text(), "2");
  EXPECT_EQ(f.Info.Text(), "Från källan");
  EXPECT_EQ(f.Flow.Text(), "12");
  EXPECT_EQ(f.RumsHojd.Text(), "2,7");
  EXPECT_FALSE(f.Uteluftdon.Checked());
  // Every surface copied has its row.
  ASSERT_GE(f.StringGrid1.RowCount(), 14);
  // Surface k lands in row k + 1, because row 1 comes before the copied surfaces.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Las(f.StringGrid1, k + 1), Yta(k)) << k;
  EXPECT_EQ(Las(f.StringGrid5, 1),
            (Rad{"Kalla R1", "600", "1000", "700", "800", "4,5", "800,25", "", "Kalla", "1,3"}));
  EXPECT_EQ(f.StringGrid5.Cell(0, 2), "Kalla R2");
  EXPECT_EQ(f.StringGrid5.Cell(0, 3), "");

  // Leaving the room for the file page is what writes it to the project file read next.
  EXPECT_TRUE(f.PageControl1.UserSelectPage(kFilhantering));
  const Bytes fil = o.Fil();
  EXPECT_EQ(Get(fil, 3, projekt_fil::kRumsnamn), "3 K\xF6k \xE5\xE4\xF6");
  EXPECT_EQ(GetInt(fil, 3, projekt_fil::kAntalLikaRum), 2);
  EXPECT_EQ(Get(fil, 3, kInfo), "Fr\xE5n k\xE4llan");
  EXPECT_EQ(Get(fil, 3, projekt_fil::kFlow), "12");
  EXPECT_EQ(Get(fil, 3, projekt_fil::Huvudyta(12)), "Yta 12");
  EXPECT_EQ(Get(fil, 3, projekt_fil::Bredd(12)), "1,5");
  // Slot 13 stays empty, because the source had twelve surfaces.
  EXPECT_EQ(Get(fil, 3, projekt_fil::Huvudyta(13)), "");
  EXPECT_EQ(Get(fil, 3, RadiatorBeteckning(2)), "Kalla R2");
  EXPECT_EQ(Get(fil, 3, RadiatorReserv(1)), "");
  EXPECT_FLOAT_EQ(GetFloat(fil, 3, RadiatorMaxEffektExakt(1)), 800.25f);
  EXPECT_EQ(fil[3 * kPost + kUteluftdon], 0);
  // The other rooms are untouched.
  EXPECT_EQ(Get(fil, 1, projekt_fil::kRumsnamn), "1 Hall");
}

TEST(KopRumFonster, ARadiatorAfterAnEmptySlotIsCopiedWithTheGapClosed) {
  Kopiera o;
  Bytes gles = EnYta("Gles");
  PutRadiator(gles, 1, {"Kalla R1", "600", "1000", "700", "800", "4.5", "", "res", "Kalla", "1.3"},
              800.25f);
  // Slot 2 is left empty, so radiator 3 is expected to move up into slot 2.
  PutRadiator(gles, 3, {"Kalla R3", "300", "500", "", "300", "1.5", "", "res", "Kalla", "1.28"},
              300.5f);
  projekt_fil::Write(o.kalla, {KallAllmant("55", "45"), gles});
  o.Visa();
  o.ValjKalla(o.kalla);
  o.Markera(1);
  o.Exportera();

  TForm1& f = o.f();
  EXPECT_EQ(Las(f.StringGrid5, 1),
            (Rad{"Kalla R1", "600", "1000", "700", "800", "4,5", "800,25", "", "Kalla", "1,3"}));
  EXPECT_EQ(Las(f.StringGrid5, 2),
            (Rad{"Kalla R3", "300", "500", "", "300", "1,5", "300,5", "", "Kalla", "1,28"}));
  // The rows of the radiators shown before are emptied.
  for (int row = 3; row <= 20; ++row) EXPECT_EQ(Las(f.StringGrid5, row), Rad(10, "")) << row;
  EXPECT_EQ(f.StringGrid5.RowCount(), 21);

  EXPECT_TRUE(f.PageControl1.UserSelectPage(kFilhantering));
  const Bytes fil = o.Fil();
  EXPECT_EQ(Get(fil, 3, RadiatorBeteckning(1)), "Kalla R1");
  EXPECT_EQ(Get(fil, 3, RadiatorBeteckning(2)), "Kalla R3");
  EXPECT_EQ(Get(fil, 3, RadiatorMaxEffekt(2)), "300");
  EXPECT_EQ(Get(fil, 3, RadiatorReserv(2)), "");
  EXPECT_FLOAT_EQ(GetFloat(fil, 3, RadiatorMaxEffektExakt(2)), 300.5f);
  // The slot that was closed up has both its text and its exact value cleared.
  EXPECT_EQ(Get(fil, 3, RadiatorBeteckning(3)), "");
  EXPECT_EQ(GetFloat(fil, 3, RadiatorMaxEffektExakt(3)), 0.0f);
}

TEST(KopRumFonster, AnotherTemperatureSystemCopiesTheRoomWithoutItsRadiators) {
  Kopiera o;
  projekt_fil::Write(o.kalla, Kalla("70", "50"));
  o.Visa();
  o.ValjKalla(o.kalla);
  // The notice already comes when the rooms are listed. The count of one after the copy shows the
  // copy does not repeat it.
  EXPECT_EQ(o.backend().LastMessage(), kTempNotis);
  // Row 2 is "Kemilab", which has a single surface.
  o.Markera(2);
  o.Exportera();
  EXPECT_EQ(o.Meddelanden(kTempNotis), 1);

  TForm1& f = o.f();
  EXPECT_EQ(Las(f.StringGrid1, 2), (Rad{"Golv", "", "1", "4", "3", "0,2", "20", "10", "0"}));
  // The shown room's other surfaces are cleared.
  EXPECT_EQ(Las(f.StringGrid1, 3), Rad(9, ""));
  EXPECT_EQ(Las(f.StringGrid1, 4), Rad(9, ""));
  // Radiators are not imported, so the shown room's own first radiator stays.
  EXPECT_EQ(f.StringGrid5.Cell(0, 1), "Purmo C22 600x800");

  EXPECT_TRUE(f.PageControl1.UserSelectPage(kFilhantering));
  const Bytes fil = o.Fil();
  EXPECT_EQ(Get(fil, 3, projekt_fil::Huvudyta(1)), "Golv");
  EXPECT_EQ(Get(fil, 3, Delyta(2)), "");
  EXPECT_EQ(Get(fil, 3, projekt_fil::Huvudyta(3)), "");
  EXPECT_EQ(Get(fil, 3, RadiatorBeteckning(1)), "Purmo C22 600x800");
}

TEST(KopRumFonster, TheTemperatureSystemsAreComparedAgainWhenARoomIsCopied) {
  Kopiera o;
  projekt_fil::Write(o.kalla, Kalla());
  o.Visa();
  o.ValjKalla(o.kalla);
  EXPECT_TRUE(o.backend().messages.empty());
  // The source project changes its system after its rooms were listed.
  projekt_fil::Write(o.kalla, Kalla("70", "50"));
  o.Markera(1);
  // Ok is queued ahead of Exportera's Yes, for the notice the changed source now brings.
  o.backend().answers.push_back(plat::Answer::Ok);
  o.Exportera();
  EXPECT_EQ(o.Meddelanden(kTempNotis), 1);
  // The surfaces are still copied (surface 12 in row 13), while the radiator stays the open
  // project's own.
  EXPECT_EQ(o.f().StringGrid1.Cell(0, 13), "Yta 12");
  EXPECT_EQ(o.f().StringGrid5.Cell(0, 1), "Purmo C22 600x800");
}

TEST(KopRumFonster, ACopyIsRefusedWithANoticeAndChangesNothing) {
  struct Fall {
    const char* namn;
    std::function<void(Kopiera&)> fore;
    std::string notis;
  };
  const Fall fall[] = {
      {"ingen rad markerad", [](Kopiera&) {}, "Markera vilket rum som ska kopieras"},
      {"annan sida visas",
       [](Kopiera& o) {
         o.Markera(1);
         EXPECT_TRUE(o.f().PageControl1.UserSelectPage(kAllmanna));
       },
       "Visa sidan \"Indata\" före kopiering av rum"},
      {"annan version",
       [](Kopiera& o) {
         projekt_fil::Write(o.kalla, {KallAllmant("55", "45", "2"), StortRum()});
         o.ValjKalla(o.kalla);
         // A version-2 source is not listed, so row 1 marks the empty row and the copy asks for a
         // room.
         EXPECT_EQ(o.backend().LastMessage(), "Fil från programversion 2\r konvertering behövs");
         EXPECT_EQ(o.Lista(), std::vector<std::string>{""});
         o.Markera(1);
       },
       "Markera vilket rum som ska kopieras"},
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.namn);
    Kopiera o;
    projekt_fil::Write(o.kalla, Kalla());
    o.Visa();
    o.ValjKalla(o.kalla);
    c.fore(o);
    o.k().ExporteraSpeedButton1.UserClick();
    // Each case checks the refusal text and then, back on Indata, that the room's info and surface
    // row 4 are unchanged.
    EXPECT_EQ(o.backend().LastMessage(), c.notis);
    o.f().PageControl1.UserSelectPage(kIndata);
    EXPECT_EQ(o.f().Info.Text(), "Utsikt mot sjön, Östra gården");
    EXPECT_EQ(o.f().StringGrid1.Cell(0, 4), "Golv");
  }
}

TEST(KopRumFonster, WithoutAProjectNothingIsWrittenAndNothingCopied) {
  StartedProgram p;
  const std::string kalla = p.dir.File("kalla.kdi");
  projekt_fil::Write(kalla, Kalla());
  TKopRum& k = *p.program->Windows().KopRum;
  EXPECT_TRUE(p.program->App().Dispatch([&] { k.Show(); }));
  p.backend.fileDialogs.push_back([&](plat::FileDialog& d) {
    d.fileName = kalla;
    return true;
  });
  k.OpenSpeedButton1.UserClick();
  EXPECT_EQ(k.StringGrid1.Cell(1, 3), "Kök");
  // Without an open project, no last-source file appears in the program's directory.
  for (const auto& e : std::filesystem::directory_iterator(p.dir.Path()))
    EXPECT_NE(e.path().extension(), ".kxl") << e.path();
  k.StringGrid1.UserSelectCell(1, 1);
  k.StringGrid1.UserClick();
  k.ExporteraSpeedButton1.UserClick();
  EXPECT_EQ(p.backend.LastMessage(),
            "Ingen fil är vald.\rFör att kunna spara data måste en fil finnas");
  EXPECT_EQ(p.Form1().Info.Text(), "");
}

// The last-source file as another program wrote it: its unused first field is kept.
Bytes Senast(const std::string& path, std::int16_t reserv1) {
  Bytes p(260, 0);
  // Only the low byte of reserv1 is stored; byte 1 stays zero.
  p[0] = static_cast<std::uint8_t>(reserv1);
  projekt_fil::Put(p, {4, 255}, path);
  return p;
}

TEST(KopRumFonster, TheLastSourceBesideTheOpenProjectIsListedWhenTheDialogIsShown) {
  Kopiera o;
  projekt_fil::Write(o.kalla, Kalla());
  const std::string annan = o.dir.File("annan.kdi");
  projekt_fil::Write(annan, {KallAllmant("55", "45"), EnYta("Annat rum")});
  projekt_fil::WriteRaw(o.kxl, Senast(o.kalla, 7));
  // A source's own last-source file belongs to that project.
  projekt_fil::WriteRaw(o.dir.File("kalla.kxl"), Senast(annan, 0));
  o.Visa();
  EXPECT_EQ(o.Lista(), (std::vector<std::string>{"Lab 1", "Kemilab", "Kök"}));
  EXPECT_EQ(o.k().FilNamn.Caption(), o.kalla);
  // Activating the main window and showing the dialog again lists the same source.
  EXPECT_TRUE(o.Kor([&] { o.f().Show(); }));
  o.Visa();
  EXPECT_EQ(o.Lista(), (std::vector<std::string>{"Lab 1", "Kemilab", "Kök"}));

  o.ValjKalla(annan);
  EXPECT_EQ(o.Lista(), std::vector<std::string>{"Annat rum"});
  // Choosing another source rewrites only the path; the first field keeps the 7 written before.
  const Bytes senast = projekt_fil::Read(o.kxl);
  EXPECT_EQ(senast[0], 7);
  EXPECT_EQ(senast[2], 0);
  EXPECT_EQ(Get(senast, 0, {4, 255}), annan);
}

TEST(KopRumFonster, TheOpenProjectAsSourceListsARoomAddedInTheMainWindow) {
  Kopiera o;
  o.Visa();
  // The open project itself serves as the source here.
  o.ValjKalla(o.path);
  EXPECT_EQ(o.Lista(), (std::vector<std::string>{"1 Hall", "2 Sovrum", "3 Kök åäö"}));

  EXPECT_TRUE(o.Kor([&] { o.f().Show(); }));
  // The new room is written when the page changes, so showing the dialog again lists four rooms.
  o.f().NyttRumSpeedButton.UserClick();
  o.f().Rumsnamn.UserSetText("4 Bad");
  EXPECT_TRUE(o.f().PageControl1.UserSelectPage(kFilhantering));
  o.Visa();
  EXPECT_EQ(o.Lista(), (std::vector<std::string>{"1 Hall", "2 Sovrum", "3 Kök åäö", "4 Bad"}));
  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();

  // The room listed can be chosen and copied.
  EXPECT_TRUE(o.f().PageControl1.UserSelectPage(kIndata));
  o.Markera(4);
  EXPECT_EQ(o.k().ValdRad, 4);
  o.Exportera();
  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
  // A copy marks the project as changed.
  EXPECT_TRUE(o.f().Projekt.DataChanges);
}

TEST(KopRumFonster, ASourceListedAgainAfterAChangeRepeatsNoNoticeShown) {
  Kopiera o;
  std::vector<Bytes> kalla = Kalla("70", "50");
  projekt_fil::Write(o.kalla, kalla);
  o.Visa();
  o.ValjKalla(o.kalla);
  EXPECT_EQ(o.Meddelanden(kTempNotis), 1);

  // Activated again unchanged, the dialog neither lists again nor repeats the notice.
  EXPECT_TRUE(o.Kor([&] { o.f().Show(); }));
  o.Visa();
  EXPECT_EQ(o.Meddelanden(kTempNotis), 1);

  // A changed source is listed again, but its notice is not shown a second time.
  kalla.push_back(EnYta("Tv\xE4ttstuga"));
  projekt_fil::Write(o.kalla, kalla);
  EXPECT_TRUE(o.Kor([&] { o.f().Show(); }));
  o.Visa();
  EXPECT_EQ(o.Lista(), (std::vector<std::string>{"Lab 1", "Kemilab", "Kök", "Tvättstuga"}));
  EXPECT_EQ(o.Meddelanden(kTempNotis), 1);

  // Chosen again, the source is new to the user: its notice is shown again.
  o.ValjKalla(o.kalla);
  EXPECT_EQ(o.Meddelanden(kTempNotis), 2);
}

TEST(KopRumFonster, ALastSourceThatCannotBeListedIsReportedOnceAndRemembersNothingDamaged) {
  {
    SCOPED_TRACE("skadad");
    Kopiera o;
    // Ten bytes of 1 is not a last-source file: the dialog lists nothing and says nothing.
    projekt_fil::WriteRaw(o.kxl, Bytes(10, 1));
    o.Visa();
    EXPECT_EQ(o.Lista(), std::vector<std::string>{""});
    EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
  }
  SCOPED_TRACE("borttagen");
  Kopiera o;
  projekt_fil::WriteRaw(o.kxl, Senast(o.dir.File("borta.kdi"), 0));
  // The remembered source is missing, so Show fails with an I/O error.
  EXPECT_FALSE(o.Kor([&] { o.k().Show(); }));
  EXPECT_EQ(o.backend().LastMessage().substr(0, 9), "In/ut-fel");
  EXPECT_EQ(o.Lista(), std::vector<std::string>{""});
  // Activated again, the dialog does not repeat the error.
  const std::size_t visade = o.backend().messages.size();
  EXPECT_TRUE(o.Kor([&] { o.f().Show(); }));
  o.Visa();
  EXPECT_EQ(o.backend().messages.size(), visade);
}

// A source path of `tecken` characters, counted as the last-source file counts them (one byte
// each in its code page), holding `marke` and padded to that length.
std::string KallaMedLangd(const Kopiera& o, const std::string& marke, std::size_t tecken) {
  std::string path = o.dir.File("kalla" + marke);
  const auto antal = [](const std::string& utf8) {
    // Counts the UTF-8 bytes that are not continuation bytes (10xxxxxx), so each character counts
    // once.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  while (antal(path) + 4 < tecken) path += 'a';
  return path + ".kdi";
}

TEST(KopRumFonster, ASourcePathTheLastSourceFileCannotHoldWholeIsListedButNotRemembered) {
  struct Fall {
    const char* namn;
    std::string marke;
    std::size_t tecken;
    bool minns;
  };
  for (const Fall& c :
       {Fall{"255 characters", "", 255, true}, Fall{"256 characters", "", 256, false},
        Fall{"255 characters, one of two bytes", "ö", 255, true},
        Fall{"a character of the code page", "€", 0, true},
        Fall{"a character the code page lacks", "ł", 0, false}}) {
    SCOPED_TRACE(c.namn);
    Kopiera o;
    const std::string kalla = KallaMedLangd(o, c.marke, c.tecken);
    projekt_fil::Write(kalla, Kalla());
    const Bytes fore = Senast(o.kalla, 7);
    projekt_fil::WriteRaw(o.kxl, fore);

    o.ValjKalla(kalla);

    EXPECT_EQ(o.Lista(), (std::vector<std::string>{"Lab 1", "Kemilab", "Kök"}));
    EXPECT_EQ(o.k().FilNamn.Caption(), kalla);
    EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
    const Bytes senast = projekt_fil::Read(o.kxl);
    // A path that is remembered is stored in the code page. Otherwise the file stays byte for byte
    // as it was, 7 included.
    if (c.minns) EXPECT_EQ(Get(senast, 0, {4, 255}), plat::Utf8ToCp1252(kalla));
    else EXPECT_EQ(senast, fore);
  }
}

// The window system reports the grid's outer width and, inside its frame of one pixel a side
// and its scroll bar, the client width; the name column takes the outer width less the hidden
// column, the two grid lines and the margin, which holds the 17-pixel scroll bar when shown.
TEST(KopRumFonster, TheNameColumnFillsTheListToItsScrollBar) {
  struct Fall {
    bool rullningslist;
    int bredd;
  };
  // Worked: 300 - 2 - 3 = 295 without the bar, and 300 - 2 - 21 = 277 with it.
  for (const Fall& c : {Fall{false, 300 - 2 - 3}, Fall{true, 300 - 2 - (17 + 4)}}) {
    SCOPED_TRACE(c.rullningslist);
    Kopiera o;
    o.Visa();
    plat::StringGrid& lista = o.k().StringGrid1;
    lista.UserPlaced(0, 40, 300, 200);
    // The client width is the outer width less the two frame pixels, and less the 17-pixel bar
    // when it is shown.
    lista.clientWidth = 300 - 2 - (c.rullningslist ? 17 : 0);
    lista.verticalScrollBarShown = c.rullningslist;
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    o.k().OnConstrainedResize(minW, minH, maxW, maxH);
    EXPECT_EQ(lista.ColWidth(0), 0);
    EXPECT_EQ(lista.ColWidth(TKopRum::kNamnKolumn), c.bredd);
  }
}

TEST(KopRumFonster, SearchDropsTheNamesFoundOrScrollsToTheOneFound) {
  Kopiera o;
  std::vector<Bytes> kalla = Kalla();
  for (int i = 0; i < 20; ++i) kalla.push_back(EnYta("Rum " + std::to_string(i)));
  projekt_fil::Write(o.kalla, kalla);
  o.Visa();
  o.ValjKalla(o.kalla);
  plat::ComboBox& sok = o.k().ComboBox1;

  sok.UserSetText("lab");
  o.k().SoekRumSpeedButton2.UserClick();
  // The search matches case-insensitively inside names: "lab" finds "Lab 1" and "Kemilab" and
  // offers them in a drop-down.
  EXPECT_EQ(sok.Items(), (std::vector<std::string>{"Lab 1", "Kemilab"}));
  EXPECT_EQ(sok.Style(), plat::ComboStyle::DropDown);
  // Picking "Kemilab", the name in row 2, scrolls the list so row 2 is at the top.
  sok.UserPick(1);
  EXPECT_EQ(o.k().StringGrid1.TopRow(), 2);

  sok.UserSetText("KÖK");
  o.k().SoekRumSpeedButton2.UserClick();
  // A single match, "Kök" for "KÖK", switches to the simple style, puts the found name in the text
  // and scrolls to row 3.
  EXPECT_EQ(sok.Style(), plat::ComboStyle::Simple);
  EXPECT_EQ(sok.Text(), "Kök");
  EXPECT_EQ(o.k().StringGrid1.TopRow(), 3);

  // Nothing found keeps the text typed and the list where it was.
  sok.UserSetText("bastu");
  o.k().SoekRumSpeedButton2.UserClick();
  EXPECT_EQ(o.backend().LastMessage(), "Hittade inget");
  EXPECT_EQ(sok.Text(), "bastu");
  EXPECT_EQ(o.k().StringGrid1.TopRow(), 3);
}

TEST(KopRumFonster, IntoARoomWithoutSurfacesADoubleClickCopiesWithoutAQuestion) {
  // The open project has a single room, "Tomt", with no surfaces.
  Kopiera o({Allmant(), projekt_fil::Rum("Tomt")});
  projekt_fil::Write(o.kalla, Kalla());
  o.Visa();
  o.ValjKalla(o.kalla);
  // Messages from listing are cleared, so the empty check below covers only the double click.
  o.backend().messages.clear();
  o.k().StringGrid1.UserSelectCell(TKopRum::kNamnKolumn, 1);
  o.k().StringGrid1.UserDblClick();
  EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
  EXPECT_EQ(o.f().StringGrid1.Cell(0, 2), "Yta 1");
  // The target room keeps its own name after the copy.
  EXPECT_EQ(o.f().Rumsnamn.Text(), "Tomt");
}

}  // namespace
