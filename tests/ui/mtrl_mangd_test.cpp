// The material count behind "&Mängd": which catalogues become items in which order, how the
// rooms are counted into them, what the list on the summary page shows, and what a missing
// catalogue, a damaged file or a failing project file leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "app/program.h"
#include "mtrl_fil.h"
#include "platform/scripted_backend.h"
#include "platform/utf8.h"
#include "projekt_fil.h"
#include "radiator_katalog.h"
#include "rums_fil.h"
#include "sidor.h"
#include "support/temp_dir.h"

namespace {

using mtrl_fil::Item;
using projekt_fil::Bytes;
using Rader = std::vector<std::pair<std::string, std::string>>;
// A radiator slot: catalogue name and designation, Windows-1252.
using Slot = std::pair<std::string, std::string>;

Bytes Rum(std::int32_t antalLikaRum, const std::vector<Slot>& radiatorer) {
  Bytes p = projekt_fil::Rum("rum");
  projekt_fil::PutInt(p, projekt_fil::kAntalLikaRum, antalLikaRum);
  for (std::size_t i = 0; i < radiatorer.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    projekt_fil::Put(p, rums_fil::RadiatorMaterial(k), radiatorer[i].first);
    projekt_fil::Put(p, rums_fil::RadiatorBeteckning(k), radiatorer[i].second);
  }
  return p;
}

std::vector<radiator_katalog::Radiator> Katalog(const std::vector<std::string>& beteckningar) {
  std::vector<radiator_katalog::Radiator> r;
  for (const std::string& b : beteckningar) r.push_back({b, "600", "800", "900", "3", "1,3"});
  return r;
}

class MtrlMangd : public ::testing::Test {
 protected:
  // Writes the catalogues into the program directory and the project "Hus 2.1", opens it from
  // the command line and turns to the summary page.
  void Starta(const std::map<std::string, std::vector<std::string>>& kataloger,
              const std::vector<Bytes>& rum) {
    for (const auto& [namn, beteckningar] : kataloger)
      radiator_katalog::Skriv(dir.File(namn + ".krm"), Katalog(beteckningar));
    std::vector<Bytes> poster{projekt_fil::Allmant()};
    poster.insert(poster.end(), rum.begin(), rum.end());
    projekt_fil::Write(dir.File("Hus 2.1.kdi"), poster);
    backend.executablePath = dir.File("kalorvik");
    program.reset();
    program = std::make_unique<Program>(backend);
    program->Start({dir.File("Hus 2.1.kdi")});
    f().PageControl1.UserSelectPage(sidor::kSammanstallning);
    backend.messages.clear();
    backend.cursors.clear();
  }
  TForm1& f() { return program->Form1(); }
  std::string Mtrl() const { return dir.File("Hus 2.1.kmd"); }
  void Bocka() { f().CheckBox1.UserToggle(); }
  Rader Lista() {
    Rader r;
    for (int row = 1; row < f().StringGrid8.RowCount(); ++row)
      r.emplace_back(f().StringGrid8.Cell(0, row), f().StringGrid8.Cell(1, row));
    return r;
  }
  std::vector<std::string> Meddelanden() const {
    std::vector<std::string> m;
    for (const plat::ShownMessage& s : backend.messages) m.push_back(s.text);
    return m;
  }

  TempDir dir;
  plat::ScriptedBackend backend;
  std::unique_ptr<Program> program;
};

TEST_F(MtrlMangd, IdenticalRoomsCountAsOftenAsTheyOccur) {
  Starta({{"K", {"A-500", "B-600"}}},
         {Rum(3, {{"K", "A-500"}}), Rum(0, {{"K", "B-600"}}), Rum(1, {{"K", "A-500"}})});
  Bocka();
  EXPECT_EQ(
      mtrl_fil::Las(Mtrl()),
      (std::vector<Item>{{"K", "", 0, "st"}, {"K", "A-500", 4, "st"}, {"K", "B-600", 0, "st"}}));
  EXPECT_FALSE(std::filesystem::exists(dir.File("Hus 2.kmd")));
  EXPECT_TRUE(f().StringGrid8.Visible());
  EXPECT_EQ(Lista(), (Rader{{"K", ""}, {"  A-500", "4"}}));
  EXPECT_EQ(backend.cursors, (std::vector<plat::CursorShape>{plat::CursorShape::Hourglass,
                                                             plat::CursorShape::Default}));
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{});
}

// Catalogues become items in the order the rooms first name them, each once; the list heads
// each catalogue that has counted radiators, the first one always.
TEST_F(MtrlMangd, EachCatalogueIsAddedOnceInTheOrderTheRoomsNameIt) {
  Starta({{"K", {"K1", "K2"}}, {"L", {"L1"}}, {"Tom", {}}, {"M", {"M1"}}},
         {Rum(1, {{"Tom", "x"}, {"K", "K2"}, {"L", "L1"}, {"K", "K1"}}),
          Rum(2, {{"L", "L1"}, {"M", "finns inte"}, {"K", "K2"}})});
  Bocka();
  EXPECT_EQ(mtrl_fil::Las(Mtrl()), (std::vector<Item>{{"Tom", "", 0, "st"},
                                                      {"K", "", 0, "st"},
                                                      {"K", "K1", 1, "st"},
                                                      {"K", "K2", 3, "st"},
                                                      {"L", "", 0, "st"},
                                                      {"L", "L1", 3, "st"},
                                                      {"M", "", 0, "st"},
                                                      {"M", "M1", 0, "st"}}));
  EXPECT_EQ(
      Lista(),
      (Rader{{"Tom", ""}, {"K", ""}, {"  K1", "1"}, {"  K2", "3"}, {"L", ""}, {"  L1", "3"}}));
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{}) << "an unknown designation is no error";
}

TEST_F(MtrlMangd, CountingEndsAtARoomsFirstEmptySlot) {
  Starta({{"K", {"A"}}}, {Rum(1, {{"K", "A"}, {"", ""}, {"K", "A"}})});
  Bocka();
  EXPECT_EQ(mtrl_fil::Las(Mtrl()).at(1).mangd, 1);
}

TEST_F(MtrlMangd, AProjectWithoutRadiatorsGivesAnEmptyFileAndAnEmptyList) {
  Starta({{"K", {"A"}}}, {Rum(1, {{"K", "A"}})});
  Bocka();
  ASSERT_EQ(Lista().size(), 2u);
  Bocka();
  EXPECT_FALSE(f().StringGrid8.Visible());

  // The rooms as another program left them: no radiator at all.
  projekt_fil::Write(dir.File("Hus 2.1.kdi"), {projekt_fil::Allmant(), Rum(2, {})});
  Bocka();
  EXPECT_TRUE(std::filesystem::exists(Mtrl()));
  EXPECT_EQ(std::filesystem::file_size(Mtrl()), 0u);
  EXPECT_EQ(Lista(), (Rader{{"", ""}}));
}

TEST_F(MtrlMangd, ALongDesignationIsListedWholeAfterTheTwoBlanks) {
  const std::string lang = "Panel 22 typ C, 600 x 1800 mm.";
  ASSERT_EQ(lang.size(), 30u);
  Starta({{"K", {lang}}}, {Rum(1, {{"K", lang}})});
  Bocka();
  EXPECT_EQ(Lista().back(), (std::pair<std::string, std::string>{"  " + lang, "1"}));
}

TEST_F(MtrlMangd, AMissingCatalogueIsNoticedEachTimeItIsMetAfterAnother) {
  Starta({{"K", {"A"}}}, {Rum(1, {{"Borta", "X"}, {"K", "A"}, {"Borta", "X"}, {"Borta", "X"}})});
  Bocka();
  const std::string notis = "Sökt materialfil\r" + dir.File("Borta.krm") + "\rFinns inte";
  EXPECT_EQ(Meddelanden(), (std::vector<std::string>{notis, notis}));
  EXPECT_EQ(backend.messages.at(0).icon, plat::MsgIcon::None);
  EXPECT_EQ(backend.messages.at(0).buttons, plat::MsgButtons::Ok);
  EXPECT_EQ(mtrl_fil::Las(Mtrl()), (std::vector<Item>{{"K", "", 0, "st"}, {"K", "A", 1, "st"}}));
  EXPECT_EQ(backend.cursors.back(), plat::CursorShape::Default);
}

// A name is only ever a file of the program directory, whatever a foreign project holds.
TEST_F(MtrlMangd, ACatalogueNameIsNoPath) {
  std::filesystem::create_directory(dir.File("under"));
  radiator_katalog::Skriv(dir.File("under/K.krm"), Katalog({"A"}));
  radiator_katalog::Skriv(dir.File("K.krm"), Katalog({"A"}));
  for (const std::string& namn :
       {std::string("under/K"), std::string("under\\K"), std::string("K.krm\0x", 7)}) {
    Starta({}, {Rum(1, {{namn, "A"}})});
    Bocka();
    // A message shows no control character: the NUL stands as "?".
    EXPECT_EQ(Meddelanden(), std::vector<std::string>{plat::ReadableText(
                                 "Sökt materialfil\r" + dir.File(namn + ".krm") + "\rFinns inte")});
    EXPECT_EQ(std::filesystem::file_size(Mtrl()), 0u);
  }
}

// Amounts are summed whole and stored within 0 to 32767, so many rooms cannot wrap a count to
// a small or negative number.
TEST_F(MtrlMangd, AmountsStayWithinTheirField) {
  const std::vector<std::pair<std::vector<std::int32_t>, std::int16_t>> fall{
      {{30000, 30000}, 32767}, {{65537}, 32767}, {{32767, 1, -1}, 32767}, {{-5}, 0}, {{-5, 7}, 2},
  };
  for (const auto& [antal, mangd] : fall) {
    std::vector<Bytes> rum;
    for (std::int32_t a : antal) rum.push_back(Rum(a, {{"K", "A"}}));
    Starta({{"K", {"A"}}}, rum);
    Bocka();
    EXPECT_EQ(mtrl_fil::Las(Mtrl()).at(1).mangd, mangd) << antal.front();
  }
}

// A catalogue whose length bytes claim more than their fields hold, and texts in the code page
// of the files: read within the field, shown in the program's characters.
TEST_F(MtrlMangd, ADamagedCatalogueIsReadWithinItsFields) {
  Starta({}, {Rum(1, {{"V\xE4rme", "\xC5-300"}})});
  // The catalogue is named in the program's characters, as the user's file system names it.
  radiator_katalog::Skriv(dir.File("Värme.krm"), Katalog({"Å-300"}));
  Bytes bytes = projekt_fil::Read(dir.File("Värme.krm"));
  bytes[2] = 255;
  std::fill(bytes.begin() + 3, bytes.begin() + 40, static_cast<std::uint8_t>('z'));
  projekt_fil::WriteRaw(dir.File("Värme.krm"), bytes);
  Bocka();
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{});
  const std::vector<Item> items = mtrl_fil::Las(Mtrl());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].fabrikat, "V\xE4rme");
  EXPECT_EQ(items[0].beteckning, std::string(30, 'z'));
  EXPECT_EQ(items[1], (Item{"V\xE4rme", "\xC5-300", 1, "st"}));
  EXPECT_EQ(Lista(), (Rader{{"Värme", ""}, {"  Å-300", "1"}}));
}

TEST_F(MtrlMangd, AProjectFileThatFailsKeepsTheLastCountAndTheCursor) {
  Starta({{"K", {"A"}}}, {Rum(1, {{"K", "A"}})});
  Bocka();
  Bocka();
  const projekt_fil::Bytes forra = projekt_fil::Read(Mtrl());
  std::filesystem::remove(dir.File("Hus 2.1.kdi"));
  backend.cursors.clear();
  Bocka();
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text.rfind("In/ut-fel", 0), 0u) << backend.messages[0].text;
  EXPECT_EQ(backend.cursors.back(), plat::CursorShape::Default);
  EXPECT_EQ(projekt_fil::Read(Mtrl()), forra);
}

TEST_F(MtrlMangd, TheListHidesWhenUntickedAndWhenAnotherProjectOpens) {
  Starta({{"K", {"A"}}}, {Rum(1, {{"K", "A"}})});
  Bocka();
  EXPECT_TRUE(f().StringGrid8.Visible());
  f().PageControl1.UserSelectPage(sidor::kFilhantering);
  backend.fileDialogs.push_back([this](plat::FileDialog& d) {
    d.fileName = dir.File("Hus 2.1.kdi");
    return true;
  });
  f().OpenButton.UserClick();
  EXPECT_FALSE(f().CheckBox1.Checked());
  EXPECT_FALSE(f().StringGrid8.Visible());
}

TEST_F(MtrlMangd, TheAmountColumnIsRightAlignedAndADoubleClickTogglesTheBackground) {
  Starta({{"K", {"A"}}}, {Rum(1, {{"K", "A"}})});
  Bocka();
  EXPECT_EQ(f().StringGrid8.Paint(1, 0).rightInset, 20);
  EXPECT_EQ(f().StringGrid8.Paint(1, 2).rightInset, 20);
  EXPECT_EQ(f().StringGrid8.Paint(0, 2).rightInset, -1);
  EXPECT_EQ(f().StringGrid8.BackColor(), plat::colors::kAqua);
  f().StringGrid8.UserDblClick();
  EXPECT_EQ(f().StringGrid8.BackColor(), plat::colors::kWindow);
  f().StringGrid8.UserDblClick();
  EXPECT_EQ(f().StringGrid8.BackColor(), plat::colors::kAqua);
}

}  // namespace
