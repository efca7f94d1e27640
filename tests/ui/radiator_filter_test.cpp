// The filter dialog over the radiator list: opened from the list's filter group, its fields
// copied into the list's labels, closed by a click elsewhere, and the list read again.
#include <gtest/gtest.h>

#include "projekt_fil.h"
#include "radiator_test_program.h"
#include "rums_fil.h"
#include "ui/filter_och_omvandlare/radiator_filter.h"

namespace {

const std::vector<radiator_katalog::Radiator> kPanel{
    {"Tab 300", "300", "1000", "1000", "2,1", "1,3"},
    {"AB-22 600", "600", "800", "600", "3.4", "1.3"},
    {"A-B 900", "900", "1200", "1000", "5", "1,25"},
};

class Filter : public RadiatorProgram {
 protected:
  TForm3& filter() { return *program->Windows().Form3; }
  // Opens the dialog by a click on the list's filter group, as the user does.
  void Oppna() {
    lista().GroupBox2.UserClick();
    ASSERT_TRUE(filter().IsShown());
  }
  // A click on the list takes the activation from the dialog.
  void KlickaPaListan() { lista().UserActivated(); }
  std::vector<std::string> Namn() {
    std::vector<std::string> namn;
    for (const auto& rad : Listade()) namn.push_back(rad[0]);
    return namn;
  }
};

TEST_F(Filter, OpensOverTheFilterGroupAndKeepsNoFilterOfItsOwn) {
  Starta({{"Exempel", kPanel}});
  Visa("Exempel");
  lista().UserPlaced(200, 100, 560, 420);
  Oppna();
  EXPECT_EQ(filter().Caption(), "Filter för radiatorvisning");
  EXPECT_TRUE(filter().stayOnTop);
  EXPECT_EQ(filter().Top(), 188);
  EXPECT_EQ(filter().Left(), 206);
  EXPECT_EQ(program->App().ActiveForm(), &filter());
  EXPECT_EQ(filter().Beteckning.Hint(), "Sök del av beteckning i radiatorbeteckning");

  const std::pair<plat::Edit TForm3::*, plat::Label TForm2::*> falt[] = {
      {&TForm3::MinHojd, &TForm2::MinHojd},      {&TForm3::MaxHojd, &TForm2::MaxHojd},
      {&TForm3::MinBredd, &TForm2::MinBredd},    {&TForm3::MaxBredd, &TForm2::MaxBredd},
      {&TForm3::MinEffekt, &TForm2::MinEffekt},  {&TForm3::MaxEffekt, &TForm2::MaxEffekt},
      {&TForm3::Beteckning, &TForm2::Beteckning}};
  for (const auto& [edit, etikett] : falt) {
    (filter().*edit).UserSetText("12");
    EXPECT_EQ((lista().*etikett).Caption(), "12") << (filter().*edit).Name();
    (filter().*edit).UserSetText("");
    EXPECT_EQ((lista().*etikett).Caption(), "") << (filter().*edit).Name();
  }
  EXPECT_TRUE(filter().FilterAndrat);
}

TEST_F(Filter, AClickOnTheListClosesTheDialogAndTheListShowsTheNewFilter) {
  Starta({{"Exempel", kPanel}});
  Visa("Exempel");
  Oppna();
  filter().MinHojd.UserSetText("600");
  KlickaPaListan();
  EXPECT_FALSE(filter().IsShown());
  EXPECT_FALSE(filter().FilterAndrat);
  EXPECT_TRUE(lista().IsShown());
  EXPECT_EQ(program->App().ActiveForm(), &lista());
  EXPECT_EQ(Namn(), (std::vector<std::string>{"AB-22 600", "A-B 900"}));
  EXPECT_EQ(lista().MinHojd.Caption(), "600");

  // The fields keep their texts while the dialog is hidden; emptying one removes its filter.
  Oppna();
  EXPECT_EQ(filter().MinHojd.Text(), "600");
  filter().MinHojd.UserSetText("");
  filter().UserClose();
  EXPECT_FALSE(filter().IsShown());
  EXPECT_EQ(Namn(), (std::vector<std::string>{"Tab 300", "AB-22 600", "A-B 900"}));

  // A size that is not a whole number lets no radiator through.
  Oppna();
  filter().MaxBredd.UserSetText("1 m");
  KlickaPaListan();
  EXPECT_EQ(Namn(), (std::vector<std::string>{""}));
  EXPECT_EQ(lista().Antal.Caption(), "0 st");
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{});
}

TEST_F(Filter, ClosingWithoutAChangeStillBringsBackTheListReadAgain) {
  Starta({{"Exempel", kPanel}});
  Visa("Exempel");
  radiator_katalog::Skriv(Katalog("Exempel"), {kPanel[0]});
  Oppna();
  f().UserActivated();
  EXPECT_FALSE(filter().IsShown());
  EXPECT_TRUE(lista().IsShown());
  EXPECT_EQ(Namn(), (std::vector<std::string>{"Tab 300"}));
}

TEST_F(Filter, ACatalogueThatCannotBeReadIsReportedAndTheDialogClosesAllTheSame) {
  Starta({{"Exempel", kPanel}});
  Visa("Exempel");
  radiator_katalog::Huvud trasig;
  trasig.tillopp = "7x";
  radiator_katalog::Skriv(Katalog("Exempel"), kPanel, trasig);
  Oppna();
  filter().MinHojd.UserSetText("600");
  KlickaPaListan();
  EXPECT_FALSE(filter().IsShown());
  EXPECT_FALSE(filter().FilterAndrat);
  ASSERT_FALSE(Meddelanden().empty());
  EXPECT_EQ(Meddelanden().front(), "'7x' är inte ett giltigt heltal");
}

// A click on the main window closes the dialog and fills the main window's catalogue choice
// again; a name typed into the choice is no catalogue read. Either way the list keeps its
// catalogue's radiators, and a radiator dropped from it is saved with that catalogue, which
// the material count goes by.
TEST_F(Filter, ARadiatorDroppedFromTheFilteredListIsSavedWithTheCatalogueListed) {
  Starta({{"Exempel", kPanel}, {"Annan", {kPanel[0]}}});
  Visa("Exempel");
  Oppna();
  filter().MaxEffekt.UserSetText("800");
  f().UserActivated();
  EXPECT_FALSE(filter().IsShown());
  EXPECT_EQ(Namn(), (std::vector<std::string>{"AB-22 600"}));
  EXPECT_EQ(lista().ComboBox1.Text(), "Exempel");
  ASSERT_TRUE(Dra(1, 1));

  lista().ComboBox1.UserSetText("Annan");
  ASSERT_TRUE(Dra(1, 2));
  EXPECT_EQ(f().StringGrid5.Cell(8, 2), "Exempel");

  ASSERT_TRUE(f().PageControl1.UserSelectPage(3));
  EXPECT_EQ(Meddelanden(), std::vector<std::string>{});
  const projekt_fil::Bytes fil = projekt_fil::Read(dir.File("Hus.kdi"));
  for (int slot : {1, 2}) {
    EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorBeteckning(slot)), "AB-22 600");
    EXPECT_EQ(projekt_fil::Get(fil, 1, rums_fil::RadiatorMaterial(slot)), "Exempel");
  }
}

}  // namespace
