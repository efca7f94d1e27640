// "Sök &Fel": the radiator check and the check for transmission data over every room, the
// error file they leave beside the project, the error list, and opening a room from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "platform/numbers.h"
#include "rums_fil.h"
#include "sidor.h"
#include "ui/main_window/felmeddelande/fel_rader.h"

using projekt_fil::Bytes;
using projekt_fil::Put;
using namespace rums_fil;
using namespace sidor;

namespace {

constexpr const char* kSumma = "Summa radiatoreffekt är mindre än transmissionsbehovet";
constexpr const char* kSummaCp1252 = "Summa radiatoreffekt \xE4r mindre \xE4n transmissionsbehovet";
constexpr const char* kIngaTransmission = "Inga Transmissionsdata";

// An error record as the file holds it, read back at its offsets: a 16-bit room number and two
// length-prefixed texts of 15 and 60 characters, in Windows-1252.
struct FelRad {
  int nr;
  std::string rumsnamn;
  std::string meddelande;
  bool operator==(const FelRad&) const = default;
};

std::string Text(const Bytes& b, std::size_t at, std::size_t capacity) {
  const std::size_t length = std::min<std::size_t>(b.at(at), capacity);
  return std::string(b.begin() + static_cast<long>(at) + 1,
                     b.begin() + static_cast<long>(at + 1 + length));
}

std::vector<FelRad> LasFelFil(const std::string& path) {
  const Bytes b = projekt_fil::Read(path);
  EXPECT_EQ(b.size() % 79, 0u) << "whole records only";
  std::vector<FelRad> rader;
  for (std::size_t at = 0; at + 79 <= b.size(); at += 79)
    rader.push_back({static_cast<std::int16_t>(b[at] | (b[at + 1] << 8)), Text(b, at + 2, 15),
                     Text(b, at + 18, 60)});
  return rader;
}

struct Rad {
  std::string vald, max;
  float exakt = 0.0f;
};

// A room with its stored powers and radiators; an empty power is left empty.
Bytes Rum(const std::string& namn, const std::vector<Rad>& radiatorer,
          const std::string& transmission, const std::string& tilluft = "",
          const std::string& infiltration = "", bool uteluftdon = false) {
  Bytes p = EnkeltRum(namn);
  Put(p, kTransmission, transmission);
  Put(p, kTilluftsEffekt, tilluft);
  Put(p, kInfiltrationEffekt, infiltration);
  for (std::size_t i = 0; i < radiatorer.size(); ++i)
    PutRadiator(p, static_cast<int>(i) + 1,
                {"Purmo C22", "600", "800", radiatorer[i].vald, radiatorer[i].max, "3,2", "", "",
                 "Purmo", "1,3"},
                radiatorer[i].exakt);
  p[kUteluftdon] = uteluftdon ? 1 : 0;
  return p;
}

class FelSok : public ::testing::Test {
 protected:
  void Oppna(const std::vector<Bytes>& poster) {
    o = std::make_unique<OppetProjekt>(poster);
    ASSERT_TRUE(f().Projekt.FilOppen);
  }
  TForm1& f() { return o->f(); }
  // Opens the same project again through "Ny / Öppna", as the user does.
  void OppnaIgen() {
    o->backend().fileDialogs.push_back([this](plat::FileDialog& d) {
      d.fileName = o->path;
      return true;
    });
    f().OpenButton.UserClick();
  }
  std::string FelFil() const { return o->path.substr(0, o->path.size() - 4) + ".kf"; }
  // The error list's data rows, the empty row after them left out.
  std::vector<std::vector<std::string>> Lista() {
    std::vector<std::vector<std::string>> rader;
    const plat::StringGrid& g = f().StringGrid6;
    for (int row = 1; row < g.RowCount() - 1; ++row)
      rader.push_back({g.Cell(0, row), g.Cell(1, row), g.Cell(2, row)});
    EXPECT_EQ(g.Cell(0, g.RowCount() - 1), "") << "one empty row after the errors";
    return rader;
  }

  std::unique_ptr<OppetProjekt> o;
};

TEST_F(FelSok, AProjectWithoutErrorsGetsTheNoticeAndAnEmptyErrorFile) {
  Oppna({Allmant(), Rum("1 Hall", {{"", "1000"}}, "900"), Rum("2 Matsal", {}, "500")});
  projekt_fil::WriteRaw(FelFil(), Bytes(79 * 2, 7));
  f().SoekFelSpeedButton.UserClick();
  EXPECT_EQ(o->backend().LastMessage(), "Inga fel funna");
  EXPECT_TRUE(projekt_fil::Read(FelFil()).empty());
  EXPECT_EQ(f().StringGrid6.RowCount(), 2);
  EXPECT_EQ(f().StringGrid6.Cell(0, 1), "");
  EXPECT_NE(f().PageControl1.ActivePage(), &f().TabSheet5);
}

TEST_F(FelSok, SumErrorsRoomByRoomThenRoomsWithoutTransmission) {
  // Record 0 allows 5 % under-sizing.
  Oppna({Allmant(),
         // 1899 W against 2000 W: below the 1900 W allowed.
         Rum("1 Hall", {{"", "1000"}, {"899", "1000"}}, "2000"),
         Rum("2 Matsal", {{"", "1900"}}, "2000"),
         // No radiators: never listed for its sum.
         Rum("3 Skrubb", {}, "2000"),
         // A chosen 1300 W above a max of 1000 W counts as 1300 W, with a vent or without.
         Rum("4 Utan don", {{"1300", "1000"}}, "1350"),
         Rum("5 Med don", {{"1300", "1000"}}, "1350", "", "", true),
         // Supply air, infiltration and transmission make the need: 1400 W, 1330 W allowed.
         Rum("6 Sovrum", {{"", "800"}, {"500", "600"}}, "1100", "100", "200"),
         // Both errors: too small, and no transmission worked out.
         Rum("7 Bad", {{"", "100"}}, "0", "200"),
         // An empty transmission is no transmission data either.
         Rum("8 Vind", {}, "")});
  f().Sk1.UserClick();

  using V = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Lista(), (V{{"1", "1 Hall", kSumma},
                        {"6", "6 Sovrum", kSumma},
                        {"7", "7 Bad", kSumma},
                        {"7", "7 Bad", kIngaTransmission},
                        {"8", "8 Vind", kIngaTransmission}}));
  EXPECT_EQ(LasFelFil(FelFil()), (std::vector<FelRad>{{1, "1 Hall", kSummaCp1252},
                                                      {6, "6 Sovrum", kSummaCp1252},
                                                      {7, "7 Bad", kSummaCp1252},
                                                      {7, "7 Bad", kIngaTransmission},
                                                      {8, "8 Vind", kIngaTransmission}}));
  EXPECT_EQ(f().PageControl1.ActivePage(), &f().TabSheet5);
  EXPECT_TRUE(f().FelUtskriftSpeedButton.Enabled());
  EXPECT_TRUE(o->backend().messages.empty());

  // A second run rebuilds the list and the file instead of adding to them.
  f().SoekFelSpeedButton.UserClick();
  EXPECT_EQ(Lista().size(), 5u);
  EXPECT_EQ(LasFelFil(FelFil()).size(), 5u);
}

TEST_F(FelSok, TheAllowedUnderSizingShownOnTheGeneralPageIsSavedAndUsed) {
  Oppna(
      {Allmant(), Rum("1 Hall", {{"", "1900"}}, "2000"), Rum("2 Matsal", {{"", "1000"}}, "1000")});
  const Bytes fore = o->Fil();
  ASSERT_TRUE(f().PageControl1.UserSelectPage(kAllmanna));
  f().MaxUnderDimSpinEdit.UserSetValue(0);
  f().SoekFelSpeedButton.UserClick();
  EXPECT_EQ(LasFelFil(FelFil()), (std::vector<FelRad>{{1, "1 Hall", kSummaCp1252}}));
  const Bytes fil = o->Fil();
  EXPECT_EQ(projekt_fil::GetInt(fil, 0, projekt_fil::kMaxUnderDim), 0);
  // The room page was not shown, so the rooms are as they were.
  ASSERT_EQ(fil.size(), fore.size());
  EXPECT_TRUE(std::equal(fil.begin() + kPost, fil.end(), fore.begin() + kPost));
}

TEST_F(FelSok, RightAfterOpeningAnEditOnTheGeneralPageLeavesTheLastRoomAlone) {
  Oppna({Allmant(), Rum("1 Hall", {{"", "1000"}}, "900"), Rum("2 Matsal", {{"", "1000"}}, "900")});
  const Bytes fore = o->Fil();
  ASSERT_TRUE(f().PageControl1.UserSelectPage(kAllmanna));
  f().Anl1.UserSetText("Kv. Eken");
  f().SoekFelSpeedButton.UserClick();
  const Bytes fil = o->Fil();
  EXPECT_EQ(projekt_fil::Get(fil, 0, projekt_fil::kAnl1), "Kv. Eken");
  ASSERT_EQ(fil.size(), fore.size());
  EXPECT_TRUE(std::equal(fil.begin() + kPost, fil.end(), fore.begin() + kPost));
  EXPECT_EQ(o->backend().LastMessage(), "Inga fel funna");
}

TEST_F(FelSok, TheRoomShownIsSavedFirstAndCheckedAsTyped) {
  Oppna({Allmant(), Rum("1 Hall", {{"", "1000"}}, "900"), Rum3()});
  ASSERT_TRUE(f().PageControl1.UserSelectPage(kIndata));
  ASSERT_EQ(f().Nummer.Text(), "2");
  f().Rumsnamn.UserSetText("2 Nytt namn");
  // Below the room's need once saved.
  f().StringGrid5.SetCurrent(3, 1);
  f().StringGrid5.UserEditText("50");
  f().SoekFelSpeedButton.UserClick();
  EXPECT_EQ(projekt_fil::Get(o->Fil(), 2, projekt_fil::kRumsnamn), "2 Nytt namn");
  EXPECT_EQ(LasFelFil(FelFil()), (std::vector<FelRad>{{2, "2 Nytt namn", kSummaCp1252}}));
  EXPECT_EQ(f().PageControl1.ActivePage(), &f().TabSheet5);
}

TEST_F(FelSok, AnOutputThatIsNoNumberStopsTheCheckAndKeepsTheLastResult) {
  Oppna({Allmant(), Rum("1 Hall", {{"", "100"}}, "2000"), Rum("2 Matsal", {}, "500")});
  f().SoekFelSpeedButton.UserClick();
  const Bytes fore = projekt_fil::Read(FelFil());
  ASSERT_EQ(fore.size(), 79u);
  Bytes rum2 = Rum("2 Matsal", {{"12a", "1000"}}, "500");
  Bytes fil = o->Fil();
  std::copy(rum2.begin(), rum2.end(), fil.begin() + 2 * kPost);
  projekt_fil::WriteRaw(o->path, fil);

  f().SoekFelSpeedButton.UserClick();
  EXPECT_EQ(o->backend().LastMessage(), "'12a' är inte ett giltigt heltal");
  EXPECT_EQ(Lista(), (std::vector<std::vector<std::string>>{{"1", "1 Hall", kSumma}}));
  EXPECT_EQ(projekt_fil::Read(FelFil()), fore);
}

TEST_F(FelSok, NothingHappensWithoutAnOpenProject) {
  StartedProgram p;
  TForm1& form = p.Form1();
  EXPECT_FALSE(form.SoekFelSpeedButton.Enabled());
  EXPECT_FALSE(form.Sk1.Enabled());
  form.SoekFelSpeedButton.UserClick();
  form.Sk1.UserClick();
  EXPECT_TRUE(p.backend.messages.empty());
}

TEST_F(FelSok, ADoubleClickOnAnErrorOpensItsRoom) {
  Oppna({Allmant(), Rum("1 Hall", {{"", "100"}}, "2000"), Rum("2 Matsal", {}, "500"), Rum3()});
  f().SoekFelSpeedButton.UserClick();
  ASSERT_EQ(f().PageControl1.ActivePage(), &f().TabSheet5);
  ASSERT_TRUE(f().StringGrid6.UserSelectCell(1, 1));
  f().StringGrid6.UserDblClick();
  EXPECT_EQ(f().PageControl1.ActivePage(), &f().TabSheet3);
  EXPECT_EQ(f().Nummer.Text(), "1");
  EXPECT_EQ(f().Rumsnamn.Text(), "1 Hall");
  EXPECT_EQ(f().StringGrid4.Cell(0, 0), "Yttervägg") << "the room page was set up";
  EXPECT_EQ(f().Transmission.Text(), "102") << "the room was computed";
}

TEST_F(FelSok, AStaleOrEmptyErrorRowOpensNothing) {
  Oppna({Allmant(), Rum("1 Hall", {}, "500"), Rum("2 Matsal", {}, "500")});
  // An error file from before rooms were deleted, and a room number of 0 another program wrote.
  Bytes fel(79 * 2, 0);
  fel[0] = 9;
  projekt_fil::WriteRaw(FelFil(), fel);
  OppnaIgen();
  ASSERT_EQ(f().PageControl1.ActivePage(), &f().TabSheet5);
  ASSERT_EQ(f().StringGrid6.Cell(0, 1), "9");
  ASSERT_EQ(f().StringGrid6.Cell(0, 2), "0");
  const int beeps = o->backend().beeps;
  for (int row : {1, 2, 3}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(f().StringGrid6.UserSelectCell(0, row));
    f().StringGrid6.UserDblClick();
    EXPECT_EQ(f().PageControl1.ActivePage(), &f().TabSheet5);
    EXPECT_EQ(f().Nummer.Text(), "2");
    EXPECT_EQ(o->backend().beeps, beeps + std::min(row, 2)) << "the empty row gives no beep";
  }
  EXPECT_TRUE(o->backend().messages.empty());
}

TEST(FelRader, ARoomNumberBeyondSixteenBitsIsNeverWritten) {
  const std::vector<project::FelPost> poster =
      fel_rader::Poster({{32767, "32767 Sist", kSumma},
                         {32768, "32768 Över", kSumma},
                         {70000, "70000", kIngaTransmission},
                         {1, "1 Hall", kIngaTransmission}});
  ASSERT_EQ(poster.size(), 2u);
  EXPECT_EQ(poster[0].Nr(), 32767);
  EXPECT_EQ(poster[1].Nr(), 1);
  EXPECT_EQ(poster[1].Felmeddelande(), kIngaTransmission);
}

}  // namespace
