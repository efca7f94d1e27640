#include "ui/main_window/main_window.h"

using namespace plat;

namespace {
void Group(GroupBox& box, const std::string& caption, LayoutKind layout, int columns = 2) {
  box.SetCaption(caption);
  box.layout = layout;
  box.layoutColumns = columns;
}

void Row(Container& c) { c.layout = LayoutKind::Horizontal; }
void Column(Container& c) { c.layout = LayoutKind::Vertical; }

void Width(Control& c, int w) { c.placement.fixedWidth = w; }

// The cell of a grid layout a control takes.
void At(Control& c, int row, int col, int rowSpan = 1, int colSpan = 1) {
  c.placement.row = row;
  c.placement.col = col;
  c.placement.rowSpan = rowSpan;
  c.placement.colSpan = colSpan;
}

// Design widths, so headings read well until the columns are fitted to the window.
void SetColWidths(StringGrid& grid, std::initializer_list<int> widths) {
  int col = 0;
  for (int w : widths) grid.SetColWidth(col++, w);
}
}  // namespace

TForm1::TForm1(Application& app, ProgramWindows& windows)
    : Form(app, "Form1", "KALORVIK - Transmissionsberäkningsprogram"), windows_(windows) {
  SetUpWindow();
  SetUpFilhantering();
  SetUpAllmannaIndata();
  SetUpIndata();
  SetUpSammanstallning();
  SetUpFelmeddelande();
  SetUpGenerellaAndringar();
  SetUpGrids();
  ConnectHandlers();
}

void TForm1::SetUpWindow() {
  clientWidth = 774;
  clientHeight = 600;
  minWidth = 790;
  minHeight = 650;
  centered = true;
  keyPreview = true;
  SetMenu(&MainMenu1);
  SaveAs1.SetEnabled(false);
  Sk1.SetEnabled(false);
  OpenDialog1.createPrompt = true;
  SaveDialog1.kind = FileDialog::Kind::Save;
  SaveDialog1.overwritePrompt = true;

  Column(*this);
  Row(Panel1);
  Path.placement.fixedWidth = 50;
  VisaFilNamn.showAccelChar = false;
  VisaFilNamn.placement.stretch = 1;
  SoekFelSpeedButton.SetEnabled(false);
  SoekFelSpeedButton.glyph = "search";
  ExitSpeedButton.glyph = "exit";
  PageControl1.placement.stretch = 1;
  for (TabSheet* page : PageControl1.Pages()) page->SetFontBold(true);
  PageControl1.SetActivePage(&TabSheet1);
}

void TForm1::SetUpFilhantering() {
  Column(TabSheet1);
  FilPanel.layout = LayoutKind::Grid;
  FilPanel.layoutColumns = 2;
  Group(GroupBox6, "Filhantering", LayoutKind::Vertical);
  OpenButton.glyph = "open";
  SaveAsButton.glyph = "save";
  SaveAsButton.SetEnabled(false);
  Group(GroupBox5, "Radera", LayoutKind::Vertical);
  RaderaBiblButton.glyph = "delete";
  RaderaFilButton.glyph = "delete";
  Group(UserGroupBox, "Användare eller arbetsnummer", LayoutKind::Horizontal);
  UserGroupBox.SetHint("För att starta i senaste bibliotek för angiven användare");
  UserComboBox.SetMaxLength(20);
  UserComboBox.SetSorted(true);
  UserComboBox.autoComplete = false;
  UserComboBox.SetHint("Dubbelklicka på namn för att visa senast använda bibliotek");
  UserComboBox.placement.stretch = 1;
  UserComboBox.placement.minWidth = 160;
  NyAnvButton.SetHint("Registrera ny användare eller arbetsnummer");
  RedigeraUserButton.SetHint("Redigera användar fil");
  Group(TextStorlekGroupBox, "Textstyrning utskift", LayoutKind::Grid, 2);
  TextStorlek.SetLimits(8, 12);
  TextStorlek.SetValue(10);
  Radavst.SetLimits(10, 20);
  Radavst.SetValue(10);
  Width(TextStorlek, 60);
  Width(Radavst, 60);
  TextStorlek.SetFontColor(colors::kNavy);
  Radavst.SetFontColor(colors::kNavy);
  Group(MaterialData, "Tilläggsprogram", LayoutKind::Vertical);
  MaterialData.SetShowHint(true);
  Pixels.placement.stretch = 1;
}

void TForm1::SetUpAllmannaIndata() {
  Column(TabSheet2);
  Row(Panel3);
  Group(GroupBox1, "Anläggning", LayoutKind::Vertical);
  GroupBox1.placement.stretch = 1;
  Anl1.SetMaxLength(60);
  Anl2.SetMaxLength(60);
  Panel3Right.layout = LayoutKind::Grid;
  Panel3Right.layoutColumns = 2;
  Group(GroupBox2, "Signatur", LayoutKind::Vertical);
  GroupBox2.placement.colSpan = 2;
  Signatur.SetMaxLength(25);
  Group(GroupBox3, "Datum skapad", LayoutKind::Vertical);
  Group(GroupBox4, "Datum reviderad", LayoutKind::Vertical);
  Width(Datum, 110);
  Width(RevDatum, 110);

  Row(Panel4);
  Panel4.placement.stretch = 1;
  Group(GroupBox21, "Byggdelars data", LayoutKind::Vertical);
  GroupBox21.placement.stretch = 1;
  StringGrid3.placement.stretch = 1;
  Row(ByggdelKnappar);
  InfogaByggdelSpeedButton.SetHint("Lägg till ny rad efter markerad rad");
  RaderaByggdelSpeedButton.SetHint("Radera markerad rad");
  HamtaByggDelar.SetHint("Hämta från befintlig fil");
  SkrivByggdelSpeedButton.glyph = "print";

  Column(Panel4Right);
  Panel4Right.placement.fixedWidth = 370;
  Group(GroupBox12, "Systemtemperatur värme", LayoutKind::Grid, 6);
  TilloppTempSpinEdit.SetLimits(5, 95);
  TilloppTempSpinEdit.SetIncrement(5);
  TilloppTempSpinEdit.SetValue(55);
  ReturTempSpinEdit.SetLimits(5, 95);
  ReturTempSpinEdit.SetIncrement(5);
  ReturTempSpinEdit.SetValue(45);
  RumsTempSpinEdit.SetValue(20);
  Row(SystemRad);
  Group(GroupBox16, "Tillåten underdimens. %", LayoutKind::Vertical);
  MaxUnderDimSpinEdit.SetLimits(0, 50);
  MaxUnderDimSpinEdit.SetIncrement(5);
  MaxUnderDimSpinEdit.SetValue(5);
  Group(GroupBox24, "Utetemp.", LayoutKind::Horizontal);
  GroupBox24.SetHint("För beräkning av infiltration");
  UteTempEdit.SetText("-14");
  Width(UteTempEdit, 40);
  Group(GroupBox7, "Tilluftstemp.", LayoutKind::Horizontal);
  GroupBox7.SetHint("Sätt utetemperatur vid frånluftssystem");
  TilluftsTempAllm.SetMaxLength(3);
  TilluftsTempAllm.SetText("18");
  Width(TilluftsTempAllm, 40);
  Group(GroupBox31, "Infiltration", LayoutKind::Horizontal);
  InfiltrationRadioGroup.SetItemIndex(1);
  InfiltrationRadioGroup.placement.stretch = 1;
  InfiltrationFalt.layout = LayoutKind::Grid;
  InfiltrationFalt.layoutColumns = 2;
  Infiltration.SetHint("0,50 vid självdragssystem");
  Infiltration.SetText("0,10");
  InfiltrationFoD.SetHint("l/s för löpmeter karm fönster och dörr");
  InfiltrationFoD.SetText("0,10");
  Width(Infiltration, 50);
  Width(InfiltrationFoD, 50);
  Row(EnergiRad);
  Group(GroupBox20, "Årsenergiunderlag", LayoutKind::Grid, 2);
  At(YearMedelTempLabel, 0, 0);
  At(YearMedelTemp, 0, 1);
  At(HeatToLabel, 1, 0, 1, 2);
  At(HeatToLabel2, 2, 0);
  At(HeatTo, 2, 1);
  YearMedelTemp.SetLimits(-2, 8);
  YearMedelTemp.SetIncrement(2);
  YearMedelTemp.SetValue(8);
  HeatTo.SetValue(11);
  Width(YearMedelTemp, 50);
  Width(HeatTo, 50);
  GroupBox20.placement.stretch = 1;
  TotalGolvYta.placement.fixedWidth = 165;
  for (SpinEdit* e : {&TilloppTempSpinEdit, &ReturTempSpinEdit, &RumsTempSpinEdit, &MaxUnderDimSpinEdit})
    Width(*e, 55);
  Group(TotalGolvYta, "Total golvyta i byggnad", LayoutKind::Horizontal);
  TotalGolvYta.SetShowHint(true);
  Width(TotalYta, 60);

  for (Edit* e : {&Anl1, &Anl2, &Signatur, &Datum, &RevDatum, &UteTempEdit, &TilluftsTempAllm, &Infiltration,
                  &InfiltrationFoD, &TotalYta})
    e->SetFontColor(colors::kNavy);
  for (SpinEdit* e : {&YearMedelTemp, &HeatTo, &TilloppTempSpinEdit, &ReturTempSpinEdit, &RumsTempSpinEdit,
                      &MaxUnderDimSpinEdit})
    e->SetFontColor(colors::kNavy);
}

void TForm1::SetUpIndata() {
  Column(TabSheet3);
  RumsSida.placement.stretch = 1;
  Row(RumsSida);
  Column(RumsVanster);
  RumsVanster.placement.stretch = 1;

  Row(Panel5);
  Group(GroupBox10, "Rums nr och namn", LayoutKind::Vertical);
  GroupBox10.placement.stretch = 2;
  Rumsnamn.SetMaxLength(15);
  Group(GroupBox30, "Antal lika rum", LayoutKind::Horizontal);
  Width(AntalLikaRum, 40);
  Group(GroupBox11, "Total Effekt", LayoutKind::Horizontal);
  GroupBox11.SetHint("Klicka för att visa total effekt");
  TotalEffekt.SetReadOnly(true);
  TotalEffekt.SetText("0");
  Group(GroupBox8, "Deleffekt ytor", LayoutKind::Horizontal);
  GroupBox8.SetHint("Klicka på yta så visas deleffekt här");
  DelEffekt.SetReadOnly(true);
  Group(GroupBox14, "Transmission ", LayoutKind::Horizontal);
  Transmission.SetReadOnly(true);
  for (Edit* e : {&TotalEffekt, &DelEffekt, &Transmission}) Width(*e, 60);

  Row(Panel5b);
  Group(GroupBox13, "Tilluftsdata", LayoutKind::Grid, 6);
  Flow.SetText("0");
  TilluftsTempRum.SetMaxLength(3);
  TilluftsEffekt.SetReadOnly(true);
  for (Edit* e : {&Flow, &TilluftsTempRum, &TilluftsEffekt}) Width(*e, 45);
  Group(GroupBox19, "Beräkning infiltration", LayoutKind::Grid, 5);
  GroupBox19.placement.stretch = 1;
  InfiltrationsFlow.SetReadOnly(true);
  InfiltrationEffekt.SetReadOnly(true);
  Width(InfiltrationsFlow, 45);
  Width(InfiltrationEffekt, 45);
  Group(RumsDataGroupBox, "Rumsdata", LayoutKind::Grid, 6);
  At(RumsDataGroupBox, 0, 4);
  for (Edit* e : {&RumsLangd, &RumsBredd, &RumsHojd}) {
    e->SetMaxLength(7);
    Width(*e, 45);
  }

  Column(Panel6);
  Panel6.placement.stretch = 1;
  Row(Panel8);
  InfoRum.placement.fixedWidth = 150;
  Info.SetMaxLength(60);
  Info.SetHint("Anmärkningar för detta rum. Max 60 tecken");
  Info.placement.stretch = 1;
  Row(YtRad);
  YtRad.placement.stretch = 1;
  Group(GroupBox15, "Ytor", LayoutKind::Vertical);
  GroupBox15.placement.stretch = 1;
  StringGrid1.SetHint("Dra byggdelsdata med musmarkör från Byggdelsval");
  StringGrid1.placement.stretch = 1;
  Row(YtKnappar);
  InfogaYtorSpeedButton.SetHint("Lägger till ny rad efter markerad rad");
  RaderaYtorSpeedButton.SetHint("Radera markerad rad.");
  Group(GroupBox22, "Byggdelsval", LayoutKind::Vertical);
  GroupBox22.SetHint("Dubbelklicka på byggdel som skall kopieras till vald cell i ytor");
  GroupBox22.placement.fixedWidth = 160;
  StringGrid4.SetHint("Dra byggnadsdel till  Ytor med musmarkör");
  StringGrid4.placement.stretch = 1;
  Group(GroupBox23, "Radiatorval", LayoutKind::Horizontal);
  GroupBox23.placement.fixedHeight = 150;
  StringGrid5.placement.stretch = 1;
  RadiatorRad.layout = LayoutKind::Grid;
  RadiatorRad.layoutColumns = 2;
  RadiatorRad.placement.fixedWidth = 210;
  Uteluftdon.SetHint("Uteluftsdon bakom radiator");
  KopieraRadiatorSpeedButton.SetHint("Kopiera radiator från annat rum");
  RaderaRadiatorSpeedButton.SetHint("Radera markerad rad");
  Group(GroupBox9, "Summa W", LayoutKind::Horizontal);
  GroupBox9.placement.colSpan = 2;
  GroupBox9.SetHint("Erforderlig radiatoreffekt");
  SummaRadiatorEffekt.SetReadOnly(true);
  Width(SummaRadiatorEffekt, 55);
  ErforderligEffekt.placement.minWidth = 50;

  Column(Panel2);
  Panel2.placement.fixedWidth = 130;
  Panel2.SetEnabled(false);
  Group(GroupBox17, "Löpnr rum", LayoutKind::Horizontal);
  Nummer.SetReadOnly(true);
  Width(Nummer, 50);
  Group(GroupBox18, "Bläddra", LayoutKind::Grid, 2);
  GroupBox18.SetHint("Även PageUp och PageDown");
  SpinButton1.SetHint("Även PageUp och PageDown");
  At(SpinButton1, 0, 1, 2, 1);
  At(FramLabel, 0, 0);
  At(BakLabel, 1, 0);
  KopieraFilBitBtn1.SetHint("kopiera rum från en annan fil");
  KopieraFilBitBtn1.glyph = "copy";
  NyttRumSpeedButton.SetHint("Lägg till rum efter visat rum");

  for (Edit* e : {&Rumsnamn, &AntalLikaRum, &Flow, &TilluftsTempRum, &RumsLangd, &RumsBredd, &RumsHojd, &Info})
    e->SetFontColor(colors::kNavy);
  for (Edit* e : {&TotalEffekt, &DelEffekt, &Transmission, &TilluftsEffekt, &InfiltrationsFlow,
                  &InfiltrationEffekt, &SummaRadiatorEffekt, &Nummer})
    e->SetColor(colors::kButtonFace);
}

void TForm1::SetUpSammanstallning() {
  Column(TabSheet4);
  Row(SummaTopp);
  VisaResultatRadioGroup.placement.fixedWidth = 110;
  Column(Panel9);
  SkrivUtSpeedButton.SetHint("Skriv ut enligt val.");
  SkrivUtSpeedButton.glyph = "print";
  SoekResultatSpeedButton.SetHint("Visa sökt rum överst i listan.");
  Memo1.readOnly = true;
  for (int i = 0; i < 3; ++i) Memo1.SetLine(i, "");
  Memo1.placement.stretch = 2;
  Memo1.placement.fixedHeight = 60;
  Group(GroupBox25, "Årsenergi kWh", LayoutKind::Horizontal);
  GroupBox25.placement.stretch = 1;
  EnergiSpeedButton.SetHint("Beräkna årsenergibehov");
  kWhYear.readOnly = true;
  kWhYear.SetLine(0, "");
  kWhYear.placement.fixedHeight = 50;
  Edit1.SetReadOnly(true);
  Edit1.SetEnabled(false);
  StringGrid2.placement.stretch = 1;
  StringGrid7.SetVisible(false);
  StringGrid7.defaultRowHeight = 24;
  StringGrid8.SetVisible(false);
  StringGrid8.SetColor(colors::kAqua);
  StringGrid8.options.classicDrawing = true;
}

void TForm1::SetUpFelmeddelande() {
  Column(TabSheet5);
  Row(FelTopp);
  FelUtskriftSpeedButton.SetHint("Skriv ut felmeddelande");
  FelUtskriftSpeedButton.glyph = "print";
  StringGrid6.placement.stretch = 1;
}

void TForm1::SetUpGenerellaAndringar() {
  Column(TabSheet6);
  Row(GenTopp);
  CalkSpeedButton.SetHint("Beräkna årsenergibehov");
  StringGrid9.placement.stretch = 1;
  StringGrid9.SetFontColor(colors::kBlue);
  Row(GenFalt);
  Group(GroupBox26, "Tilluftstemperatur", LayoutKind::Horizontal);
  BefTempLuft.SetReadOnly(true);
  Group(GroupBox29, "Data för infiltration", LayoutKind::Horizontal);
  GroupBox29.placement.stretch = 1;
  Group(GroupBox27, "Utetemperatur", LayoutKind::Horizontal);
  GroupBox27.SetHint("För beräkning av infiltration");
  BefUteTemp.SetReadOnly(true);
  Group(GroupBox28, "Omsättningar", LayoutKind::Horizontal);
  BefOms.SetReadOnly(true);
  for (Edit* e : {&BefTempLuft, &NyTempLuft, &BefUteTemp, &NyUteTemp, &BefOms, &NyOms}) Width(*e, 50);
  for (Edit* e : {&NyTempLuft, &NyUteTemp, &NyOms}) e->SetFontColor(colors::kNavy);
  for (Edit* e : {&BefTempLuft, &BefUteTemp, &BefOms}) e->SetColor(colors::kButtonFace);
}

void TForm1::SetUpGrids() {
  for (StringGrid* g : {&StringGrid1, &StringGrid3}) {
    g->options.editing = true;
    g->options.rangeSelect = true;
    g->options.tabs = true;
  }
  SetColWidths(StringGrid1, {95, 95, 40, 50, 60, 55, 40, 40, 45});
  SetColWidths(StringGrid3, {120, 55, 50, 70, 45, 45, 50});
  SetColWidths(StringGrid5, {120, 45, 45, 60, 50});
  SetColWidths(StringGrid6, {40, 130, 520});
  SetColWidths(StringGrid9, {95, 95, 50, 50, 45, 45, 70, 70, 45, 45, 45, 45, 45, 45});
  StringGrid4.options.tabs = true;
  StringGrid4.SetColWidth(0, 130);
  StringGrid5.options.editing = true;
  StringGrid5.options.rangeSelect = true;
  StringGrid5.options.tabs = true;
  for (StringGrid* g : {&StringGrid2, &StringGrid6, &StringGrid7, &StringGrid8}) g->options.rangeSelect = true;
  StringGrid2.verticalScrollBarOnly = true;
  StringGrid7.options.colSizing = false;
  StringGrid7.options.thumbTracking = false;
  StringGrid9.options.editing = true;
  StringGrid9.options.rangeSelect = true;
}
