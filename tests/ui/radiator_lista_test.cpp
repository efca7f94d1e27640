// The radiator list: a catalogue read, filtered and converted to the project's temperatures,
// its notices and what a damaged file leaves.
#include <gtest/gtest.h>

#include <fstream>

#include "radiator_test_program.h"

namespace {

using Rader = std::vector<std::vector<std::string>>;

// Columns are designation, height, width, catalogue output, water volume and exponent. Decimal
// points and commas both occur, and every row converts.
const std::vector<radiator_katalog::Radiator> kPanel{
    {"Tab 300", "300", "1000", "1000", "2,1", "1,3"},
    {"AB-22 600", "600", "800", "600", "3.4", "1.3"},
    {"A-B 900", "900", "1200", "1000", "5", "1,25"},
};

// The shared radiator program's fixture, with nothing added.
class RadiatorLista : public RadiatorProgram {};

// 1000 W at 75/65/20 moves to 55/45/20 by (49,833 / 29,720) ^ n: 511 W for n 1,3, 524 W
// for n 1,25; 600 W gives 306 W.
TEST_F(RadiatorLista, ACatalogueIsListedAtTheProjectsTemperatures) {
  // "Annat" is an empty catalogue. The choice lists both names in alphabetical order.
  Starta({{"Exempel", kPanel}, {"Annat", {}}});
  EXPECT_EQ(lista().ComboBox1.Items(), (std::vector<std::string>{"Annat", "Exempel"}));
  Visa("Exempel");
  EXPECT_TRUE(lista().IsShown());
  EXPECT_EQ(lista().Caption(), "Fendalix     RadiatorLista");
  EXPECT_EQ(Listade(), (Rader{{"Tab 300", "300", "1000", "511"},
                              {"AB-22 600", "600", "800", "306"},
                              {"A-B 900", "900", "1200", "524"}}));
  EXPECT_EQ(lista().StringGrid1.Cell(4, 2), "3,4") << "the water volume in the locale's form";
  EXPECT_EQ(lista().StringGrid1.Cell(5, 2), "1.3") << "the exponent as the catalogue holds it";
  EXPECT_EQ(lista().Antal.Caption(), "3 st");
  EXPECT_EQ(lista().Info1.Text(), "Exempelfabrikat, panelradiatorer");
  EXPECT_EQ(lista().TilloppsTemp.Text(), "55");
  EXPECT_EQ(lista().RumsTemp.Text(), "20");
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{});

  Visa("Annat");
  // An empty catalogue leaves one empty row, and the count reads 0.
  EXPECT_EQ(Listade(), (Rader{{"", "", "", ""}}));
  EXPECT_EQ(lista().Antal.Caption(), "0 st");
}

TEST_F(RadiatorLista, TheRoomsOwnTemperatureWinsOverTheSystemsRoomTemperature) {
  Starta({{"Exempel", kPanel}});
  // Cell (6, 2) of the room grid holds the room's own inside temperature.
  f().StringGrid1.SetCell(6, 2, "22");
  Visa("Exempel");
  EXPECT_EQ(lista().RumsTemp.Text(), "22");
  // At 55/45/22, Tab 300's 1000 W becomes 466 W, down from 511 W at 20.
  EXPECT_EQ(Listade().front()[3], "466");
}

TEST_F(RadiatorLista, FiltersByHeightWidthCatalogueOutputAndPartOfTheDesignation) {
  Starta({{"Exempel", kPanel}});
  struct Fall {
    plat::Label TForm2::*label;
    std::string varde;
    std::vector<std::string> listade;
  };
  // Each case sets one label as the filter dialog would and leaves the others empty. The
  // designation match ignores case and needs "ab" together, so "A-B 900" misses. "6x" is no whole
  // number and lets nothing through.
  const std::vector<Fall> fall{
      {&TForm2::MinHojd, "600", {"AB-22 600", "A-B 900"}},
      {&TForm2::MaxHojd, "600", {"Tab 300", "AB-22 600"}},
      {&TForm2::MinBredd, "1000", {"Tab 300", "A-B 900"}},
      {&TForm2::MaxBredd, "999", {"AB-22 600"}},
      // The output filter sees 600 W, not the 306 W listed.
      {&TForm2::MinEffekt, "500", {"Tab 300", "AB-22 600", "A-B 900"}},
      {&TForm2::MaxEffekt, "700", {"AB-22 600"}},
      {&TForm2::Beteckning, "ab", {"Tab 300", "AB-22 600"}},
      {&TForm2::MinHojd, "6x", {""}},
  };
  for (const Fall& c : fall) {
    (lista().*c.label).SetCaption(c.varde);
    // Showing the catalogue again reads it under the new label, and the caption is reset before
    // the next case.
    Visa("Exempel");
    std::vector<std::string> namn;
    for (const auto& rad : Listade()) namn.push_back(rad[0]);
    EXPECT_EQ(namn, c.listade) << (lista().*c.label).Name() << " " << c.varde;
    (lista().*c.label).SetCaption("");
  }
}

TEST_F(RadiatorLista, RadiatorsThatDoNotConvertArePassedOver) {
  // "Utan n" has no exponent and "Trasig" has no numeric output, so only "Hel" is converted: 500 W
  // becomes 255 W.
  Starta({{"Exempel",
           {{"Utan n", "300", "400", "500", "1", ""},
            {"Trasig", "300", "400", "5x0", "1", "1,3"},
            {"Hel", "300", "400", "500", "1", "1,3"}}}});
  Visa("Exempel");
  EXPECT_EQ(Listade(), (Rader{{"Hel", "300", "400", "255"}}));
  EXPECT_EQ(lista().Antal.Caption(), "1 st");

  f().TilloppTempSpinEdit.UserSetValue(45);  // flow equal to return: no factor at all
  // Closing first makes Visa read the catalogue again at 45/45.
  lista().Close();
  Visa("Exempel");
  EXPECT_EQ(Listade(), (Rader{{"", "", "", ""}}));
  EXPECT_EQ(lista().Antal.Caption(), "0 st");
}

TEST_F(RadiatorLista, ACatalogueOfAnotherVersionIsNoticedOnceAndListsNothing) {
  radiator_katalog::Huvud ny;
  ny.version = 2;
  Starta({{"Exempel", kPanel}});
  Visa("Exempel");
  ASSERT_EQ(Listade().size(), 3u);
  radiator_katalog::Skriv(Katalog("Nyare"), kPanel, ny);
  lista().Close();
  f().UserActivated();
  // Resets the count so that only the notice's beep is seen.
  backend.beeps = 0;
  Visa("Nyare");
  const std::string notis =
      "Filen är skapad av programversion 2.x. Konvertering till denna programversion 1,20 behövs. "
      "Använd medföljande konverteringsprogram. Se manual";
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{notis});
  EXPECT_EQ(backend.messages.back().icon, plat::MsgIcon::Information);
  EXPECT_EQ(Listade(), (Rader{{"", "", "", ""}}));
  EXPECT_EQ(lista().Info1.Text(), "");

  EXPECT_EQ(backend.beeps, 1);

  // The activations that follow the notice read the catalogue again, silently.
  f().UserActivated();
  // Neither activation shows the notice again or beeps.
  lista().UserActivated();
  EXPECT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.beeps, 1);
  // Picking it again is the user's own question, answered again.
  Visa("Nyare");
  EXPECT_EQ(backend.messages.size(), 2u);
}

TEST_F(RadiatorLista, AMissingCatalogueEmptiesTheListSoNothingIsDroppedUnderItsName) {
  Starta({{"Exempel", kPanel}, {"Borta", kPanel}});
  Visa("Exempel");
  // The file goes after start-up, so the name is still offered.
  std::filesystem::remove(Katalog("Borta"));
  Visa("Borta");
  EXPECT_EQ(Meddelanden(),
            std::vector<std::string>{"Sökt materialfil\r" + Katalog("Borta") + "\rFinns inte"});
  EXPECT_EQ(Listade(), (Rader{{"", "", "", ""}}));
  EXPECT_EQ(lista().Antal.Caption(), "0 st");
  // An emptied list gives Dra nothing to drop.
  EXPECT_FALSE(Dra(1, 1));
}

TEST_F(RadiatorLista, ADamagedCatalogueIsReportedAndListsNothing) {
  Starta({{"Exempel", kPanel}, {"Kort", {}}, {"Temp", kPanel}});
  radiator_katalog::Huvud trasig;
  trasig.tillopp = "7S";
  radiator_katalog::Skriv(Katalog("Temp"), kPanel, trasig);
  // Cuts the "Kort" catalogue to a few bytes, too short to read.
  std::ofstream(Katalog("Kort"), std::ios::trunc) << "kort";

  // Each damaged catalogue is picked after a good one has been listed.
  Visa("Exempel");
  Visa("Kort");
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages.back().icon, plat::MsgIcon::Error);
  EXPECT_NE(backend.LastMessage().find("In/ut-fel"), std::string::npos) << backend.LastMessage();
  EXPECT_EQ(Listade(), (Rader{{"", "", "", ""}}));

  Visa("Exempel");
  Visa("Temp");
  // A header field that is not an integer is reported in the integer parser's words.
  EXPECT_EQ(backend.LastMessage(), "'7S' är inte ett giltigt heltal");
  EXPECT_EQ(Listade(), (Rader{{"", "", "", ""}}));
  EXPECT_EQ(lista().Antal.Caption(), "0 st");
}

TEST_F(RadiatorLista, ALengthByteAboveTheFieldsCapacityReadsAsTheWholeField) {
  Starta({{"Exempel", {{"Panel", "300", "400", "500", "1", "1,3"}}}});
  {
    plat::RecordFile fil(Katalog("Exempel"), project::RadiatorPost::kSize);
    fil.Open();
    project::RadiatorPost r = project::ReadPost<project::RadiatorPost>(fil, 1);
    r.SetBeteckning(std::string(30, 'X'));
    // Byte 2, the designation's length, is set to 200, above the 30 characters the field holds.
    // The list still shows exactly those 30.
    r.Bytes()[2] = 200;
    project::WritePost(fil, 1, r);
  }
  Visa("Exempel");
  EXPECT_EQ(Listade(), (Rader{{std::string(30, 'X'), "300", "400", "255"}}));
}

TEST_F(RadiatorLista, ClosingTheListUnticksItsBoxAndTheListKeepsItsPlace) {
  Starta({{"Exempel", kPanel}});
  Visa("Exempel");
  // Closing the list clears the main form's VisaRadiatorForm tick.
  lista().Close();
  EXPECT_FALSE(lista().IsShown());
  EXPECT_FALSE(f().VisaRadiatorForm.Checked());
  // Ticking the box again reopens the list, on the catalogue it last showed.
  f().VisaRadiatorForm.UserToggle();
  EXPECT_TRUE(lista().IsShown());
  EXPECT_EQ(lista().ComboBox1.Text(), "Exempel") << "the catalogue shown last is read again";
  EXPECT_EQ(Listade().size(), 3u);
  f().VisaRadiatorForm.UserToggle();
  EXPECT_FALSE(lista().IsShown());
}

}  // namespace
