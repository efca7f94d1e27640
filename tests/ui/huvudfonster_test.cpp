// The main window as it stands after start-up, before a project is opened: every setting a
// user sees or that limits typing, and the grid headings written at each activation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid_hjalp.h"
#include "support/started_program.h"

namespace {

// Each test gets its own freshly started program. The members are initialised in declaration
// order, so `p` exists before `f` binds to its form; swapping the two lines would bind `f` through
// a program not yet constructed.
class Huvudfonster : public ::testing::Test {
 protected:
  StartedProgram p;
  // The reference stays valid for the whole test because `p` owns the form and lives as long as
  // the fixture.
  TForm1& f = p.Form1();
};

TEST_F(Huvudfonster, Hints) {
  // Hints are compared exactly. Doubled spaces, trailing periods and the `\r` line breaks in the
  // TotalGolvYta hint must all match.
  const struct {
    const plat::Control* control;
    const char* hint;
  } cases[] = {
      {&f.UserGroupBox, "För att starta i senaste bibliotek för angiven användare"},
      {&f.UserComboBox, "Dubbelklicka på namn för att visa senast använda bibliotek"},
      {&f.NyAnvButton, "Registrera ny användare eller arbetsnummer"},
      {&f.RedigeraUserButton, "Redigera användar fil"},
      {&f.GroupBox7, "Sätt utetemperatur vid frånluftssystem"},
      {&f.InfogaByggdelSpeedButton, "Lägg till ny rad efter markerad rad"},
      {&f.RaderaByggdelSpeedButton, "Radera markerad rad"},
      {&f.HamtaByggDelar, "Hämta från befintlig fil"},
      {&f.GroupBox24, "För beräkning av infiltration"},
      {&f.Infiltration, "0,50 vid självdragssystem"},
      {&f.InfiltrationFoD, "l/s för löpmeter karm fönster och dörr"},
      {&f.GroupBox11, "Klicka för att visa total effekt"},
      {&f.GroupBox8, "Klicka på yta så visas deleffekt här"},
      {&f.Info, "Anmärkningar för detta rum. Max 60 tecken"},
      {&f.StringGrid1, "Dra byggdelsdata med musmarkör från Byggdelsval"},
      {&f.InfogaYtorSpeedButton, "Lägger till ny rad efter markerad rad"},
      {&f.RaderaYtorSpeedButton, "Radera markerad rad."},
      {&f.GroupBox22, "Dubbelklicka på byggdel som skall kopieras till vald cell i ytor"},
      {&f.StringGrid4, "Dra byggnadsdel till  Ytor med musmarkör"},
      {&f.Uteluftdon, "Uteluftsdon bakom radiator"},
      {&f.GroupBox9, "Erforderlig radiatoreffekt"},
      {&f.KopieraRadiatorSpeedButton, "Kopiera radiator från annat rum"},
      {&f.RaderaRadiatorSpeedButton, "Radera markerad rad"},
      {&f.SpinButton1, "Även PageUp och PageDown"},
      {&f.KopieraFilBitBtn1, "kopiera rum från en annan fil"},
      {&f.NyttRumSpeedButton, "Lägg till rum efter visat rum"},
      {&f.SkrivUtSpeedButton, "Skriv ut enligt val."},
      {&f.SoekResultatSpeedButton, "Visa sökt rum överst i listan."},
      {&f.EnergiSpeedButton, "Beräkna årsenergibehov"},
      {&f.FelUtskriftSpeedButton, "Skriv ut felmeddelande"},
      {&f.CalkSpeedButton, "Beräkna årsenergibehov"},
      {&f.GroupBox27, "För beräkning av infiltration"},
      {&f.TotalGolvYta,
       "För redovisning av\reffekt/energi per m²\rom det ej finns inmatade innerytor\rutan "
       "energibehov"},
  };
  // The control's name is streamed into the failure message so a mismatch shows which row of the
  // table failed.
  for (const auto& c : cases) EXPECT_EQ(c.control->Hint(), c.hint) << c.control->Name();
}

TEST_F(Huvudfonster, EditLimitsTextsAndReadOnly) {
  // A field is read-only here exactly when it is also expected on button face further down, plus
  // `Edit1`. The start texts use a comma as the decimal sign, as in "0,10".
  const struct {
    const plat::Edit* edit;
    int maxLength;
    const char* text;
    bool readOnly;
  } cases[] = {
      {&f.Anl1, 60, "", false},
      {&f.Anl2, 60, "", false},
      {&f.Signatur, 25, "", false},
      {&f.Datum, 0, "", false},
      {&f.RevDatum, 0, "", false},
      {&f.TotalYta, 0, "", false},
      {&f.TilluftsTempAllm, 3, "18", false},
      {&f.UteTempEdit, 0, "-14", false},
      {&f.Infiltration, 0, "0,10", false},
      {&f.InfiltrationFoD, 0, "0,10", false},
      {&f.Rumsnamn, 15, "", false},
      {&f.AntalLikaRum, 0, "", false},
      {&f.TotalEffekt, 0, "0", true},
      {&f.Flow, 0, "0", false},
      {&f.TilluftsTempRum, 3, "", false},
      {&f.TilluftsEffekt, 0, "", true},
      {&f.DelEffekt, 0, "", true},
      {&f.Transmission, 0, "", true},
      {&f.InfiltrationsFlow, 0, "", true},
      {&f.InfiltrationEffekt, 0, "", true},
      {&f.RumsLangd, 7, "", false},
      {&f.RumsBredd, 7, "", false},
      {&f.RumsHojd, 7, "", false},
      {&f.Info, 60, "", false},
      {&f.SummaRadiatorEffekt, 0, "", true},
      {&f.Nummer, 0, "", true},
      {&f.Edit1, 0, "", true},
      {&f.BefTempLuft, 0, "", true},
      {&f.NyTempLuft, 0, "", false},
      {&f.BefUteTemp, 0, "", true},
      {&f.NyUteTemp, 0, "", false},
      {&f.BefOms, 0, "", true},
      {&f.NyOms, 0, "", false},
  };
  // SCOPED_TRACE puts the edit's name on all three expectations of a row at once, where a single
  // streamed name would cover only one of them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit->Name());
    EXPECT_EQ(c.edit->MaxLength(), c.maxLength);
    EXPECT_EQ(c.edit->Text(), c.text);
    EXPECT_EQ(c.edit->ReadOnly(), c.readOnly);
  }
  // The user combo box is not a `plat::Edit`, so it cannot go in the table. `autoComplete` is read
  // as a plain field, not through a getter.
  EXPECT_EQ(f.UserComboBox.MaxLength(), 20);
  EXPECT_TRUE(f.UserComboBox.Sorted());
  EXPECT_FALSE(f.UserComboBox.autoComplete);
}

TEST_F(Huvudfonster, SpinEditLimitsStepsAndValues) {
  // Each row holds the range, the step of one click and the start value. For example,
  // YearMedelTemp runs from -2 to 8 in steps of 2 and starts at its maximum of 8.
  const struct {
    const plat::SpinEdit* spin;
    int min, max, step, value;
  } cases[] = {
      {&f.TextStorlek, 8, 12, 1, 10},         {&f.Radavst, 10, 20, 1, 10},
      {&f.YearMedelTemp, -2, 8, 2, 8},        {&f.HeatTo, 0, 0, 1, 11},
      {&f.TilloppTempSpinEdit, 5, 95, 5, 55}, {&f.ReturTempSpinEdit, 5, 95, 5, 45},
      {&f.RumsTempSpinEdit, 0, 0, 1, 20},     {&f.MaxUnderDimSpinEdit, 0, 50, 5, 5},
  };
  // The spin edit's name labels every failure of its row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spin->Name());
    EXPECT_EQ(c.spin->MinValue(), c.min);
    EXPECT_EQ(c.spin->MaxValue(), c.max);
    EXPECT_EQ(c.spin->Increment(), c.step);
    EXPECT_EQ(c.spin->Value(), c.value);
  }
}

// Captions are compared raw, so the '&' before an accelerator letter and trailing blanks such as
// in "Infoga  " are part of the expected text.
TEST_F(Huvudfonster, ButtonAndCheckBoxCaptions) {
  const struct {
    const plat::SpeedButton* button;
    const char* caption;
  } buttons[] = {
      {&f.SoekFelSpeedButton, "Sök &Fel"},
      {&f.ExitSpeedButton, "E&xit"},
      {&f.OpenButton, "Ny / Öppna"},
      {&f.SaveAsButton, "&Spara som"},
      {&f.RaderaBiblButton, "Radera Bibl"},
      {&f.RaderaFilButton, "Radera Fil"},
      {&f.MaterialButton, "Materialdata"},
      {&f.KonverteringButton, "Konvertering"},
      {&f.RadiatorButton, "Radatordata"},
      {&f.NyAnvButton, "Ny"},
      {&f.RedigeraUserButton, "Redigera"},
      {&f.InfogaByggdelSpeedButton, "Infoga  "},
      {&f.RaderaByggdelSpeedButton, "Radera"},
      {&f.HamtaByggDelar, "Hämta"},
      {&f.SkrivByggdelSpeedButton, "Utskrift"},
      {&f.InfogaYtorSpeedButton, "Infoga  "},
      {&f.RaderaYtorSpeedButton, "Radera"},
      {&f.KopieraRadiatorSpeedButton, "Kopiera"},
      {&f.RaderaRadiatorSpeedButton, "Radera"},
      {&f.SoekSpeedButton, "&Sök"},
      {&f.KopieraSpeedButton, "&Kopiera rum"},
      {&f.RaderaSpeedButton, "Radera rum"},
      {&f.KopieraFilBitBtn1, "Kopiera rum från fil"},
      {&f.NyttRumSpeedButton, "&NYTT RUM"},
      {&f.SkrivUtSpeedButton, "&Print"},
      {&f.SoekResultatSpeedButton, "&Sök"},
      {&f.EnergiSpeedButton, "&Energi"},
      {&f.FelUtskriftSpeedButton, "&Utskrift"},
      {&f.CalkSpeedButton, "Ändra och &Beräkna"},
  };
  for (const auto& c : buttons) EXPECT_EQ(c.button->Caption(), c.caption) << c.button->Name();

  // Check boxes are checked for both caption and state: all three must start unchecked.
  const struct {
    const plat::CheckBox* box;
    const char* caption;
  } checks[] = {{&f.VisaRadiatorForm, "&Radiator lista"},
                {&f.Uteluftdon, "Uteluftdon"},
                {&f.CheckBox1, "&Mängd"}};
  for (const auto& c : checks) {
    EXPECT_EQ(c.box->Caption(), c.caption);
    EXPECT_FALSE(c.box->Checked()) << c.box->Name();
  }
}

TEST_F(Huvudfonster, GroupPageAndMenuCaptions) {
  // Tab sheets, group boxes and menu items all go through the one `plat::Container` table. A menu
  // separator's caption is the single character "-".
  const struct {
    const plat::Container* container;
    const char* caption;
  } cases[] = {
      {&f.TabSheet1, "Filhantering"},
      {&f.TabSheet2, "Allmänna indata"},
      {&f.TabSheet3, "Indata"},
      {&f.TabSheet4, "Sammanställning"},
      {&f.TabSheet5, "Felmeddelande"},
      {&f.TabSheet6, "Generella ändringar"},
      {&f.GroupBox6, "Filhantering"},
      {&f.GroupBox5, "Radera"},
      {&f.TextStorlekGroupBox, "Textstyrning utskift"},
      {&f.MaterialData, "Tilläggsprogram"},
      {&f.UserGroupBox, "Användare eller arbetsnummer"},
      {&f.GroupBox3, "Datum skapad"},
      {&f.GroupBox4, "Datum reviderad"},
      {&f.GroupBox20, "Årsenergiunderlag"},
      {&f.TotalGolvYta, "Total golvyta i byggnad"},
      {&f.GroupBox7, "Tilluftstemp."},
      {&f.GroupBox21, "Byggdelars data"},
      {&f.GroupBox12, "Systemtemperatur värme"},
      {&f.GroupBox16, "Tillåten underdimens. %"},
      {&f.GroupBox24, "Utetemp."},
      {&f.GroupBox31, "Infiltration"},
      {&f.GroupBox10, "Rums nr och namn"},
      {&f.GroupBox30, "Antal lika rum"},
      {&f.GroupBox11, "Total Effekt"},
      {&f.GroupBox13, "Tilluftsdata"},
      {&f.GroupBox8, "Deleffekt ytor"},
      {&f.GroupBox14, "Transmission "},
      {&f.GroupBox19, "Beräkning infiltration"},
      {&f.RumsDataGroupBox, "Rumsdata"},
      {&f.GroupBox15, "Ytor"},
      {&f.GroupBox22, "Byggdelsval"},
      {&f.GroupBox23, "Radiatorval"},
      {&f.GroupBox9, "Summa W"},
      {&f.GroupBox17, "Löpnr rum"},
      {&f.GroupBox18, "Bläddra"},
      {&f.GroupBox25, "Årsenergi kWh"},
      {&f.GroupBox26, "Tilluftstemperatur"},
      {&f.GroupBox29, "Data för infiltration"},
      {&f.GroupBox27, "Utetemperatur"},
      {&f.GroupBox28, "Omsättningar"},
      {&f.File1, "&Filer"},
      {&f.New1, "&Ny"},
      {&f.Open1, "&Öppna..."},
      {&f.SaveAs1, "Spara &Som..."},
      {&f.N1, "-"},
      {&f.Materialdata1, "&Materialdata"},
      {&f.Konvertering1, "&Konvertering"},
      {&f.N2, "-"},
      {&f.RaderaBibl1, "Radera &Bibl"},
      {&f.RaderaFil1, "&Radera Fil"},
      {&f.N3, "-"},
      {&f.Exit1, "&Avsluta"},
      {&f.Fel1, "Fel"},
      {&f.Sk1, "Sök"},
      {&f.Hjlp1, "&Hjälp"},
      {&f.Manual1, "&Manual"},
      {&f.N4, "-"},
      {&f.Om1, "&Om.."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.container->Caption(), c.caption) << c.container->Name();
  // The loop walks `Pages()` rather than a fixed list, so a page added to PageControl1 must be
  // bold too.
  for (const plat::TabSheet* page : f.PageControl1.Pages())
    EXPECT_TRUE(page->FontBold()) << page->Name();
}

TEST_F(Huvudfonster, LabelsAndChoices) {
  // An empty expected caption, as for ErforderligEffekt, means the label starts blank; it is
  // filled in later.
  const struct {
    const plat::Label* label;
    const char* caption;
  } labels[] = {
      {&f.Path, "Sökväg:"},
      {&f.VisaFilNamn, "..."},
      {&f.TextStorlekLabel, "Texthöjd"},
      {&f.RadavstLabel, "Radavstånd"},
      {&f.YearMedelTempLabel, "Årsmedeltemp C"},
      {&f.HeatToLabel, "Värmeanl. i drift till"},
      {&f.HeatToLabel2, "utetemperatur C"},
      {&f.Label33, "m²"},
      {&f.TilloppLabel, "Tillopp"},
      {&f.ReturLabel, "Retur"},
      {&f.RumLabel, "Rum"},
      {&f.UteTempUnit, "C"},
      {&f.TilluftsTempAllmUnit, "C"},
      {&f.AntalLikaRumUnit, "St"},
      {&f.TotalEffektUnit, "W"},
      {&f.FlowUnit, "l/s"},
      {&f.TilluftsTempRumUnit, "grad C"},
      {&f.TilluftsEffektLabel, "Effekt W"},
      {&f.DelEffektUnit, "W"},
      {&f.TransmissionUnit, "W"},
      {&f.InfiltrationsFlowLabel, "l/s"},
      {&f.InfiltrationEffektLabel, "Effekt W"},
      {&f.RumsLangdLabel, "Längd"},
      {&f.RumsBreddLabel, "Bredd"},
      {&f.Label7, "Höjd"},
      {&f.ErfLabel, "Erf."},
      {&f.ErforderligEffekt, ""},
      {&f.FramLabel, "Fram"},
      {&f.BakLabel, "Bak"},
      {&f.BefTempLuftLabel, "Bef"},
      {&f.NyTempLuftLabel, "Ny"},
      {&f.TempLuftUnit, "C"},
      {&f.BefUteTempLabel, "Bef"},
      {&f.NyUteTempLabel, "Ny"},
      {&f.UteTempGenUnit, "C"},
      {&f.BefOmsLabel, "Bef"},
      {&f.NyOmsLabel, "Ny"},
  };
  for (const auto& c : labels) EXPECT_EQ(c.label->Caption(), c.caption) << c.label->Name();

  EXPECT_EQ(f.InfiltrationRadioGroup.Caption(), "Metod");
  EXPECT_EQ(f.InfiltrationRadioGroup.Items(),
            (std::vector<std::string>{"Ingen", "Omsättning", "Fasad ( F o D)"}));
  // Index 1 is the second item, "Omsättning", so the program starts with the air change method.
  EXPECT_EQ(f.InfiltrationRadioGroup.ItemIndex(), 1);
  EXPECT_EQ(f.VisaResultatRadioGroup.Caption(), "Val");
  EXPECT_EQ(f.VisaResultatRadioGroup.Items(), (std::vector<std::string>{"&Indata", "&Resultat"}));
  // -1 lies outside the item list, so neither "Indata" nor "Resultat" is selected at start.
  EXPECT_EQ(f.VisaResultatRadioGroup.ItemIndex(), -1);
  // Memo1 starts with three empty lines and kWhYear with one; the count of lines is checked, not
  // only their text.
  EXPECT_EQ(f.Memo1.Lines(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(f.kWhYear.Lines(), (std::vector<std::string>{""}));
}

TEST_F(Huvudfonster, DisabledAndHiddenUntilNeeded) {
  // The list is typed as `plat::Control` pointers so buttons, a menu item, a panel and an edit can
  // share one loop.
  for (const plat::Control* c : std::initializer_list<const plat::Control*>{
           &f.SoekFelSpeedButton, &f.SaveAsButton, &f.SaveAs1, &f.Sk1, &f.Panel2, &f.Edit1})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  EXPECT_FALSE(f.StringGrid7.Visible());
  EXPECT_FALSE(f.StringGrid8.Visible());
  // The window opens on the file handling page; it is compared by address, not by caption.
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet1);
}

TEST_F(Huvudfonster, OpenDialogAsksBeforeCreatingSaveDialogBeforeOverwriting) {
  EXPECT_EQ(f.OpenDialog1.kind, plat::FileDialog::Kind::Open);
  EXPECT_TRUE(f.OpenDialog1.createPrompt);
  EXPECT_EQ(f.SaveDialog1.kind, plat::FileDialog::Kind::Save);
  EXPECT_TRUE(f.SaveDialog1.overwritePrompt);
}

TEST_F(Huvudfonster, TypedValuesAreNavyAndResultsOnButtonFace) {
  // Every field the user types into, spin edits included, shows its text in navy.
  for (const plat::Control* c : std::initializer_list<const plat::Control*>{&f.Anl1,
                                                                            &f.Anl2,
                                                                            &f.Signatur,
                                                                            &f.Datum,
                                                                            &f.RevDatum,
                                                                            &f.TotalYta,
                                                                            &f.TilluftsTempAllm,
                                                                            &f.UteTempEdit,
                                                                            &f.Infiltration,
                                                                            &f.InfiltrationFoD,
                                                                            &f.Rumsnamn,
                                                                            &f.AntalLikaRum,
                                                                            &f.Flow,
                                                                            &f.TilluftsTempRum,
                                                                            &f.RumsLangd,
                                                                            &f.RumsBredd,
                                                                            &f.RumsHojd,
                                                                            &f.Info,
                                                                            &f.NyTempLuft,
                                                                            &f.NyUteTemp,
                                                                            &f.NyOms,
                                                                            &f.TextStorlek,
                                                                            &f.Radavst,
                                                                            &f.YearMedelTemp,
                                                                            &f.HeatTo,
                                                                            &f.TilloppTempSpinEdit,
                                                                            &f.ReturTempSpinEdit,
                                                                            &f.RumsTempSpinEdit,
                                                                            &f.MaxUnderDimSpinEdit})
    EXPECT_EQ(c->FontColor(), plat::colors::kNavy) << c->Name();
  // Fields that only show results get the button-face background. This set is the same as the
  // read-only edits above, less `Edit1`.
  for (const plat::Control* c : std::initializer_list<const plat::Control*>{
           &f.TotalEffekt, &f.TilluftsEffekt, &f.DelEffekt, &f.Transmission, &f.InfiltrationsFlow,
           &f.InfiltrationEffekt, &f.SummaRadiatorEffekt, &f.Nummer, &f.BefTempLuft, &f.BefUteTemp,
           &f.BefOms})
    EXPECT_EQ(c->BackColor(), plat::colors::kButtonFace) << c->Name();
  // These two grids are the exceptions checked one by one: the change grid's text is blue and the
  // material grid's background is aqua.
  EXPECT_EQ(f.StringGrid9.FontColor(), plat::colors::kBlue);
  EXPECT_EQ(f.StringGrid8.BackColor(), plat::colors::kAqua);
}

TEST_F(Huvudfonster, GridSettings) {
  // `rows` counts the heading rows too. For example, StringGrid9 has 5 rows, of which 3 are fixed
  // headings; that matches the three heading rows read back in the activation test.
  const struct {
    const plat::StringGrid* grid;
    int cols, rows, fixedRows;
    bool editing, rangeSelect, tabs, colSizing;
    int rowHeight;
  } cases[] = {
      {&f.StringGrid1, 9, 9, 2, true, true, true, true, 17},
      {&f.StringGrid3, 7, 12, 2, true, true, true, true, 17},
      {&f.StringGrid4, 1, 1, 0, false, false, true, true, 17},
      {&f.StringGrid5, 10, 2, 1, true, true, true, true, 17},
      {&f.StringGrid2, 16, 5, 2, false, true, false, true, 17},
      {&f.StringGrid6, 3, 2, 1, false, true, false, true, 17},
      {&f.StringGrid7, 3, 2, 0, false, true, false, false, 24},
      {&f.StringGrid8, 2, 2, 1, false, true, false, true, 17},
      {&f.StringGrid9, 14, 5, 3, true, true, false, true, 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grid->Name());
    EXPECT_EQ(c.grid->ColCount(), c.cols);
    EXPECT_EQ(c.grid->RowCount(), c.rows);
    EXPECT_EQ(c.grid->FixedRows(), c.fixedRows);
    EXPECT_EQ(c.grid->options.editing, c.editing);
    EXPECT_EQ(c.grid->options.rangeSelect, c.rangeSelect);
    EXPECT_EQ(c.grid->options.tabs, c.tabs);
    EXPECT_EQ(c.grid->options.colSizing, c.colSizing);
    // Thumb tracking is compared against the same flag as column sizing, so a grid whose two
    // settings differ would need its own column in the table.
    EXPECT_EQ(c.grid->options.thumbTracking, c.colSizing);
    EXPECT_EQ(c.grid->defaultRowHeight, c.rowHeight);
  }
  EXPECT_TRUE(f.StringGrid2.verticalScrollBarOnly);
  EXPECT_TRUE(f.StringGrid8.options.classicDrawing);
  // Only the selection grid's single column has a fixed width checked here.
  EXPECT_EQ(f.StringGrid4.ColWidth(0), 130);
}

// First each grid is disturbed, then a message box is shown. Closing the message box stands for
// the window being activated again, and everything after it checks what that activation restored.
TEST_F(Huvudfonster, ActivationWritesTheHeadingsAgainAndHidesTheRadiatorDataColumns) {
  // The first heading cell is overwritten so the test can see it written back as "Namn byggdel".
  f.StringGrid1.SetCell(0, 0, "x");
  // Column 7 lies in the hidden range 5..9, so the user's width of 40 must be reset to 0.
  f.StringGrid5.UserSetColWidth(7, 40);
  // The error grid is grown to 5 rows, all empty, to show that activation shrinks it back.
  f.StringGrid6.SetRowCount(5);
  p.program->App().MessageDlg("?", plat::MsgIcon::None, plat::MsgButtons::Ok);

  EXPECT_EQ(grid_hjalp::Las(f.StringGrid1, 0),
            (std::vector<std::string>{"Namn byggdel", "Namn byggdel", "Antal", "Bredd",
                                      "Höjd/längd", "u-värde", "Temp", "Temp", "Påslag"}));
  // StringGrid1 has two fixed rows, so it carries a second heading row of units.
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid1, 1), (std::vector<std::string>{"Huvudyta", "Delyta", "st", "m", "m",
                                                             "W/m2", "inne", "ute", "%"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid3, 0),
            (std::vector<std::string>{"Namn byggdel", "u-värde", "Bredd", "Höjd/längd", "Temp.",
                                      "Temp.", "Påslag"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid3, 1),
            (std::vector<std::string>{"", "W/m2", "m", "m", "inne", "ute", "%"}));
  // Columns 5 to 9 of the radiator grid have empty headings, and the loop below shows they are
  // also hidden by zero width.
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid5, 0),
            (std::vector<std::string>{"Beteckning", "Höjd", "Bredd", "Effekt W", "Max W", "", "",
                                      "", "", ""}));
  // The column number is streamed so a failure names the column that kept a width.
  for (int col = 5; col <= 9; ++col) EXPECT_EQ(f.StringGrid5.ColWidth(col), 0) << col;
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid6, 0), (std::vector<std::string>{"Nr", "Rumsnamn", "Felmeddelande"}));
  // With no errors listed, the grid returns to one heading row plus one row. The next test shows
  // that filled rows are kept.
  EXPECT_EQ(f.StringGrid6.RowCount(), 2);
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid8, 0), (std::vector<std::string>{"Material", "st"}));
  // The 14 columns are seven before/after pairs, one pair per quantity of a building part, spread
  // over three heading rows.
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid9, 0),
            (std::vector<std::string>{"Bef", "Nytt", "Bef", "Nytt", "Bef", "Ny", "Bef", "Ny", "Bef",
                                      "Ny", "Bef", "Ny", "Bef", "Nytt"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid9, 1),
            (std::vector<std::string>{"Namn byggdel", "Namn byggdel", "u-värde", "u-värde", "Bredd",
                                      "Bredd", "Höjd/längd", "Höjd/längd", "Temp.", "Temp.",
                                      "Temp.", "Temp.", "Påslag", "Påslag"}));
  EXPECT_EQ(grid_hjalp::Las(f.StringGrid9, 2),
            (std::vector<std::string>{"", "", "W/m2", "W/m2", "m", "m", "m", "m", "inne", "inne",
                                      "ute", "ute", "%", "%"}));
}

// Two error rows are filled in, so the row count of 4 set before activation must survive it.
TEST_F(Huvudfonster, ListedErrorsKeepTheirRowsWhenTheWindowIsActivatedAgain) {
  f.StringGrid6.SetRowCount(4);
  for (int row : {1, 2}) {
    f.StringGrid6.SetCell(0, row, std::to_string(row));
    f.StringGrid6.SetCell(2, row, "Fel");
  }
  p.program->App().MessageDlg("?", plat::MsgIcon::None, plat::MsgButtons::Ok);
  EXPECT_EQ(f.StringGrid6.RowCount(), 4);
  // Row 2 still holding "2" shows the listed rows were not cleared.
  EXPECT_EQ(f.StringGrid6.Cell(0, 2), "2");
}

}  // namespace
