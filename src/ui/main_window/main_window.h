// The main window: six tab pages holding every field and grid of a project. Its members are
// its controls and its methods the handlers of their events; the handlers live in files
// named after what they do.
#pragma once

#include <string>
#include <vector>

#include "platform/buttons.h"
#include "platform/combo_box.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/page_control.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"
#include "project/projekt_tillstand.h"
#include "ui/program_windows.h"

class TForm1 : public plat::Form {
 public:
  TForm1(plat::Application& app, ProgramWindows& windows);

  ProgramWindows& Windows() const { return windows_; }
  project::ProjektTillstand Projekt;
  // The program's arguments; the first names a project to open at start.
  std::vector<std::string> CommandLine;

  static constexpr const char* kVersion = "1,20";

  // Start-up, shutdown and the about box.
  void FormCreate();
  void FormClose(plat::CloseAction& action);
  void FormActivate();
  void ExitSpeedButtonClick();
  void Om1Click();
  // Asked by FormCreate to take the first splash window off the screen.
  std::function<void()> ReleaseSplash;

  // Number texts.
  void ProbeDecimalSeparator();
  std::string DecimalFormat(const std::string& text) const;
  char Separator() const { return Projekt.DecimalPunkt ? '.' : ','; }

  // Opening a project, the general data and the room record.
  void FilValKontroll();
  void SparaAllmIndata();
  void SparaTransData();
  // Saves the page shown when its input changed, as leaving it does but without the
  // outdoor-temperature check: on closing and before another project is opened.
  void SparaVidAvslut();

  // Opening and creating a project; the general data of record 0.
  void OpenButtonClick();
  void ResetDialog();
  void NollStaellAllmData();
  void HamtaAllmIndata();
  // The major version that a project file must carry: "1" of "1,20".
  int ProgramVersion() const;
  std::string IndataFilNamn() const { return Projekt.ProjektFilNamn + ".kdi"; }
  void ConnectOppnaProjektHandlers();
  // The steps of an opening.
  void NyttProjekt();
  void BefintligtProjekt();
  void VersionNekad();
  void ProjektOppet();
  void IngetProjekt();
  void AktiveraProjektKontroller(bool on);
  // Operations of other areas that opening a project calls.
  void NollStaellIndata();
  bool SparaTest();
  void PageControl1Change();
  void VisaFel();
  void UserInfoUpDate();

  // The room record on the "Indata" page; the tab pages and saving on leave.
  void HamtaTransData(int Nr, bool Kopia);
  void PageControl1Changing(bool& AllowChange);
  void RumsnamnChange();
  void ConnectRumOchFlikarHandlers();
  // Operations of other areas that the room record and the page logic call.
  void VisaIndata();
  void VisaResultat();
  void KolumnBredd();

  // Refills the radiator list's choice of catalogue files.
  void VisaMaterial();

  // Surface and building-part grids, building-part drag and drop, field input checks.
  void InfogaByggdelSpeedButtonClick();
  void RaderaByggdelSpeedButtonClick();
  void InfogaYtorSpeedButtonClick();
  void RaderaYtorSpeedButtonClick();
  void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
  void StringGrid1DrawCell(int ACol, int ARow, const plat::CellDrawState& State, plat::CellPaint& Paint);
  void StringGrid1SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid1Enter();
  void StringGrid1Exit();
  void StringGrid1MouseDown(plat::MouseButton Button, int X, int Y);
  void StringGrid3SelectCell(int ACol, int ARow, bool& CanSelect);
  void StringGrid3SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid3Exit();
  void KontrollGrid1();
  void KontrollGrid3();
  // Whether the room shown may be left: false after the notices of its red cells and fields.
  bool KontrollTransData();
  void StringGrid4MouseDown(plat::MouseButton Button, int X, int Y);
  void StringGrid1DragOver(plat::Control& Source, int X, int Y, bool& Accept);
  void StringGrid1DragDrop(plat::Control& Source, int X, int Y);
  void FlowChange();
  void TilluftsTempRumChange();
  void TilluftsTempAllmChange();
  void UteTempEditChange();
  void NyTempLuftChange();
  void NyUteTempChange();
  void InfiltrationChange();
  void InfiltrationExit();
  void InfiltrationFoDChange();
  void InfiltrationFoDExit();
  void RumsLangdChange();
  void RumsBreddChange();
  void RumsHojdChange();
  void RumsLangdExit();
  void RumsBreddExit();
  void RumsHojdExit();
  void NyOmsExit();
  void StringGrid9Exit();
  void AntalLikaRumChange();
  void TotalYtaChange();
  void TotalYtaExit();
  // Whether the design outdoor temperature is the outside temperature of a building part.
  bool TestUteTemperatur();
  void ConnectGridAndFieldHandlers();
  // The row of the building-part list pressed last, the source of a drag.
  int DragRad = 0;
  // The cell last chosen in the general-changes grid.
  int Grid9Kolumn = 0;
  int Grid9Rad = 0;
  // Operations of other areas that the grids call.
  void EffektKorrigering();

  // The heat loss of the room shown, and the infiltration method with its pass over all rooms.
  // The transmission sum over surface rows `start` to `Slut`; empty when a number does not convert.
  std::string Kalkylera(int start, int Slut);
  void TransmissionClick();
  void EffektDelYta(int Row);
  void KalkyleraTilluft();
  void TilluftsEffektClick();
  void RumsDataGroupBoxExit();
  void InfiltrationEffektClick();
  void TotalEffektClick();
  void InfiltrationRadioGroupClick();
  void InfiltrationRadioGroupEnter();
  void InfiltrationRadioGroupExit();
  void InfiltrationTypChange();
  std::string InfiltrationEffektChange(const std::string& Flow, const std::string& TempInne,
                                       const std::string& TempUte);
  void ConnectRumsEffektHandlers();
  void ConnectInfiltrationMetodHandlers();
  // Compares the radiators' output with the room total.
  void SummaRadiatorEffektClick();

  // ---- Menu ----
  plat::MainMenu MainMenu1{this, "MainMenu1"};
  plat::MenuItem File1{&MainMenu1, "File1", "&Filer"};
  plat::MenuItem New1{&File1, "New1", "&Ny"};
  plat::MenuItem Open1{&File1, "Open1", "&Öppna..."};
  plat::MenuItem SaveAs1{&File1, "SaveAs1", "Spara &Som..."};
  plat::MenuItem N1{&File1, "N1", "-"};
  plat::MenuItem Materialdata1{&File1, "Materialdata1", "&Materialdata"};
  plat::MenuItem Konvertering1{&File1, "Konvertering1", "&Konvertering"};
  plat::MenuItem N2{&File1, "N2", "-"};
  plat::MenuItem RaderaBibl1{&File1, "RaderaBibl1", "Radera &Bibl"};
  plat::MenuItem RaderaFil1{&File1, "RaderaFil1", "&Radera Fil"};
  plat::MenuItem N3{&File1, "N3", "-"};
  plat::MenuItem Exit1{&File1, "Exit1", "&Avsluta"};
  plat::MenuItem Fel1{&MainMenu1, "Fel1", "Fel"};
  plat::MenuItem Sk1{&Fel1, "Sk1", "Sök"};
  plat::MenuItem Hjlp1{&MainMenu1, "Hjlp1", "&Hjälp"};
  plat::MenuItem Manual1{&Hjlp1, "Manual1", "&Manual"};
  plat::MenuItem N4{&Hjlp1, "N4", "-"};
  plat::MenuItem Om1{&Hjlp1, "Om1", "&Om.."};

  plat::FileDialog OpenDialog1;
  plat::FileDialog SaveDialog1;

  // ---- Top strip ----
  plat::Panel Panel1{this, "Panel1"};
  plat::Label Path{&Panel1, "Path", "Sökväg:"};
  plat::Label VisaFilNamn{&Panel1, "VisaFilNamn", "..."};
  plat::SpeedButton SoekFelSpeedButton{&Panel1, "SoekFelSpeedButton", "Sök &Fel"};
  plat::SpeedButton ExitSpeedButton{&Panel1, "ExitSpeedButton", "E&xit"};
  plat::PageControl PageControl1{this, "PageControl1"};

  // ---- Filhantering ----
  plat::TabSheet TabSheet1{&PageControl1, "TabSheet1", "Filhantering"};
  plat::Panel FilPanel{&TabSheet1, "FilPanel"};
  plat::GroupBox GroupBox6{&FilPanel, "GroupBox6"};
  plat::SpeedButton OpenButton{&GroupBox6, "OpenButton", "Ny / Öppna"};
  plat::SpeedButton SaveAsButton{&GroupBox6, "SaveAsButton", "&Spara som"};
  plat::GroupBox GroupBox5{&FilPanel, "GroupBox5"};
  plat::SpeedButton RaderaBiblButton{&GroupBox5, "RaderaBiblButton", "Radera Bibl"};
  plat::SpeedButton RaderaFilButton{&GroupBox5, "RaderaFilButton", "Radera Fil"};
  plat::GroupBox UserGroupBox{&FilPanel, "UserGroupBox"};
  plat::ComboBox UserComboBox{&UserGroupBox, "UserComboBox"};
  plat::SpeedButton NyAnvButton{&UserGroupBox, "NyAnvButton", "Ny"};
  plat::SpeedButton RedigeraUserButton{&UserGroupBox, "RedigeraUserButton", "Redigera"};
  plat::GroupBox TextStorlekGroupBox{&FilPanel, "TextStorlekGroupBox"};
  plat::Label TextStorlekLabel{&TextStorlekGroupBox, "TextStorlekLabel", "Texthöjd"};
  plat::SpinEdit TextStorlek{&TextStorlekGroupBox, "TextStorlek"};
  plat::Label RadavstLabel{&TextStorlekGroupBox, "RadavstLabel", "Radavstånd"};
  plat::SpinEdit Radavst{&TextStorlekGroupBox, "Radavst"};
  plat::GroupBox MaterialData{&FilPanel, "MaterialData"};
  plat::SpeedButton MaterialButton{&MaterialData, "MaterialButton", "Materialdata"};
  plat::SpeedButton KonverteringButton{&MaterialData, "KonverteringButton", "Konvertering"};
  plat::SpeedButton RadiatorButton{&MaterialData, "RadiatorButton", "Radatordata"};
  plat::Label Pixels{&TabSheet1, "Pixels", "Pixels"};

  // ---- Allmänna indata ----
  plat::TabSheet TabSheet2{&PageControl1, "TabSheet2", "Allmänna indata"};
  plat::Panel Panel3{&TabSheet2, "Panel3"};
  plat::GroupBox GroupBox1{&Panel3, "GroupBox1"};
  plat::Edit Anl1{&GroupBox1, "Anl1"};
  plat::Edit Anl2{&GroupBox1, "Anl2"};
  plat::Panel Panel3Right{&Panel3, "Panel3Right"};
  plat::GroupBox GroupBox2{&Panel3Right, "GroupBox2"};
  plat::Edit Signatur{&GroupBox2, "Signatur"};
  plat::GroupBox GroupBox3{&Panel3Right, "GroupBox3"};
  plat::Edit Datum{&GroupBox3, "Datum"};
  plat::GroupBox GroupBox4{&Panel3Right, "GroupBox4"};
  plat::Edit RevDatum{&GroupBox4, "RevDatum"};
  plat::Panel Panel4{&TabSheet2, "Panel4"};
  plat::GroupBox GroupBox21{&Panel4, "GroupBox21"};
  plat::StringGrid StringGrid3{&GroupBox21, "StringGrid3", 7, 12, 2};
  plat::Panel ByggdelKnappar{&GroupBox21, "ByggdelKnappar"};
  plat::SpeedButton InfogaByggdelSpeedButton{&ByggdelKnappar, "InfogaByggdelSpeedButton", "Infoga  "};
  plat::SpeedButton RaderaByggdelSpeedButton{&ByggdelKnappar, "RaderaByggdelSpeedButton", "Radera"};
  plat::SpeedButton HamtaByggDelar{&ByggdelKnappar, "HamtaByggDelar", "Hämta"};
  plat::SpeedButton SkrivByggdelSpeedButton{&ByggdelKnappar, "SkrivByggdelSpeedButton", "Utskrift"};
  plat::Panel Panel4Right{&Panel4, "Panel4Right"};
  plat::GroupBox GroupBox12{&Panel4Right, "GroupBox12"};
  plat::Label TilloppLabel{&GroupBox12, "TilloppLabel", "Tillopp"};
  plat::SpinEdit TilloppTempSpinEdit{&GroupBox12, "TilloppTempSpinEdit"};
  plat::Label ReturLabel{&GroupBox12, "ReturLabel", "Retur"};
  plat::SpinEdit ReturTempSpinEdit{&GroupBox12, "ReturTempSpinEdit"};
  plat::Label RumLabel{&GroupBox12, "RumLabel", "Rum"};
  plat::SpinEdit RumsTempSpinEdit{&GroupBox12, "RumsTempSpinEdit"};
  plat::Panel SystemRad{&Panel4Right, "SystemRad"};
  plat::GroupBox GroupBox16{&SystemRad, "GroupBox16"};
  plat::SpinEdit MaxUnderDimSpinEdit{&GroupBox16, "MaxUnderDimSpinEdit"};
  plat::GroupBox GroupBox24{&SystemRad, "GroupBox24"};
  plat::Edit UteTempEdit{&GroupBox24, "UteTempEdit"};
  plat::Label UteTempUnit{&GroupBox24, "UteTempUnit", "C"};
  plat::GroupBox GroupBox7{&SystemRad, "GroupBox7"};
  plat::Edit TilluftsTempAllm{&GroupBox7, "TilluftsTempAllm"};
  plat::Label TilluftsTempAllmUnit{&GroupBox7, "TilluftsTempAllmUnit", "C"};
  plat::GroupBox GroupBox31{&Panel4Right, "GroupBox31"};
  plat::RadioGroup InfiltrationRadioGroup{&GroupBox31, "InfiltrationRadioGroup", "Metod",
                                          {"Ingen", "Omsättning", "Fasad ( F o D)"}};
  plat::Panel InfiltrationFalt{&GroupBox31, "InfiltrationFalt"};
  plat::Label InfiltrationLabel{&InfiltrationFalt, "InfiltrationLabel", "Oms/h"};
  plat::Edit Infiltration{&InfiltrationFalt, "Infiltration"};
  plat::Label InfiltrationFoDLabel{&InfiltrationFalt, "InfiltrationFoDLabel", "l/s,m"};
  plat::Edit InfiltrationFoD{&InfiltrationFalt, "InfiltrationFoD"};
  plat::Panel EnergiRad{&Panel4Right, "EnergiRad"};
  plat::GroupBox GroupBox20{&EnergiRad, "GroupBox20"};
  plat::Label YearMedelTempLabel{&GroupBox20, "YearMedelTempLabel", "Årsmedeltemp C"};
  plat::SpinEdit YearMedelTemp{&GroupBox20, "YearMedelTemp"};
  plat::Label HeatToLabel{&GroupBox20, "HeatToLabel", "Värmeanl. i drift till"};
  plat::Label HeatToLabel2{&GroupBox20, "HeatToLabel2", "utetemperatur C"};
  plat::SpinEdit HeatTo{&GroupBox20, "HeatTo"};
  plat::GroupBox TotalGolvYta{&EnergiRad, "TotalGolvYta"};
  plat::Edit TotalYta{&TotalGolvYta, "TotalYta"};
  plat::Label Label33{&TotalGolvYta, "Label33", "m2"};

  // ---- Indata ----
  plat::TabSheet TabSheet3{&PageControl1, "TabSheet3", "Indata"};
  plat::Panel RumsSida{&TabSheet3, "RumsSida"};
  plat::Panel RumsVanster{&RumsSida, "RumsVanster"};
  plat::Panel Panel5{&RumsVanster, "Panel5"};
  plat::GroupBox GroupBox10{&Panel5, "GroupBox10"};
  plat::Edit Rumsnamn{&GroupBox10, "Rumsnamn"};
  plat::GroupBox GroupBox30{&Panel5, "GroupBox30"};
  plat::Edit AntalLikaRum{&GroupBox30, "AntalLikaRum"};
  plat::Label AntalLikaRumUnit{&GroupBox30, "AntalLikaRumUnit", "St"};
  plat::GroupBox GroupBox11{&Panel5, "GroupBox11"};
  plat::Edit TotalEffekt{&GroupBox11, "TotalEffekt"};
  plat::Label TotalEffektUnit{&GroupBox11, "TotalEffektUnit", "W"};
  plat::GroupBox GroupBox8{&Panel5, "GroupBox8"};
  plat::Edit DelEffekt{&GroupBox8, "DelEffekt"};
  plat::Label DelEffektUnit{&GroupBox8, "DelEffektUnit", "W"};
  plat::GroupBox GroupBox14{&Panel5, "GroupBox14"};
  plat::Edit Transmission{&GroupBox14, "Transmission"};
  plat::Label TransmissionUnit{&GroupBox14, "TransmissionUnit", "W"};
  plat::Panel Panel5b{&RumsVanster, "Panel5b"};
  plat::GroupBox GroupBox13{&Panel5b, "GroupBox13"};
  plat::Edit Flow{&GroupBox13, "Flow"};
  plat::Label FlowUnit{&GroupBox13, "FlowUnit", "l/s"};
  plat::Edit TilluftsTempRum{&GroupBox13, "TilluftsTempRum"};
  plat::Label TilluftsTempRumUnit{&GroupBox13, "TilluftsTempRumUnit", "grad C"};
  plat::Label TilluftsEffektLabel{&GroupBox13, "TilluftsEffektLabel", "Effekt W"};
  plat::Edit TilluftsEffekt{&GroupBox13, "TilluftsEffekt"};
  plat::GroupBox GroupBox19{&Panel5b, "GroupBox19"};
  plat::Label InfiltrationsFlowLabel{&GroupBox19, "InfiltrationsFlowLabel", "l/s"};
  plat::Edit InfiltrationsFlow{&GroupBox19, "InfiltrationsFlow"};
  plat::Label InfiltrationEffektLabel{&GroupBox19, "InfiltrationEffektLabel", "Effekt W"};
  plat::Edit InfiltrationEffekt{&GroupBox19, "InfiltrationEffekt"};
  plat::GroupBox RumsDataGroupBox{&GroupBox19, "RumsDataGroupBox"};
  plat::Label RumsLangdLabel{&RumsDataGroupBox, "RumsLangdLabel", "Längd"};
  plat::Edit RumsLangd{&RumsDataGroupBox, "RumsLangd"};
  plat::Label RumsBreddLabel{&RumsDataGroupBox, "RumsBreddLabel", "Bredd"};
  plat::Edit RumsBredd{&RumsDataGroupBox, "RumsBredd"};
  plat::Label Label7{&RumsDataGroupBox, "Label7", "Höjd"};
  plat::Edit RumsHojd{&RumsDataGroupBox, "RumsHojd"};
  plat::Panel Panel6{&RumsVanster, "Panel6"};
  plat::Panel Panel8{&Panel6, "Panel8"};
  plat::Label InfoRum{&Panel8, "InfoRum", "Info max 60 tkn"};
  plat::Edit Info{&Panel8, "Info"};
  plat::Panel YtRad{&Panel6, "YtRad"};
  plat::GroupBox GroupBox15{&YtRad, "GroupBox15"};
  plat::StringGrid StringGrid1{&GroupBox15, "StringGrid1", 9, 9, 2};
  plat::Panel YtKnappar{&GroupBox15, "YtKnappar"};
  plat::SpeedButton InfogaYtorSpeedButton{&YtKnappar, "InfogaYtorSpeedButton", "Infoga  "};
  plat::SpeedButton RaderaYtorSpeedButton{&YtKnappar, "RaderaYtorSpeedButton", "Radera"};
  plat::GroupBox GroupBox22{&YtRad, "GroupBox22"};
  plat::StringGrid StringGrid4{&GroupBox22, "StringGrid4", 1, 1, 0};
  plat::GroupBox GroupBox23{&Panel6, "GroupBox23"};
  plat::StringGrid StringGrid5{&GroupBox23, "StringGrid5", 10, 2, 1};
  plat::Panel RadiatorRad{&GroupBox23, "RadiatorRad"};
  plat::CheckBox VisaRadiatorForm{&RadiatorRad, "VisaRadiatorForm", "&Radiator lista"};
  plat::CheckBox Uteluftdon{&RadiatorRad, "Uteluftdon", "Uteluftdon"};
  plat::SpeedButton KopieraRadiatorSpeedButton{&RadiatorRad, "KopieraRadiatorSpeedButton", "Kopiera"};
  plat::SpeedButton RaderaRadiatorSpeedButton{&RadiatorRad, "RaderaRadiatorSpeedButton", "Radera"};
  plat::GroupBox GroupBox9{&RadiatorRad, "GroupBox9"};
  plat::Edit SummaRadiatorEffekt{&GroupBox9, "SummaRadiatorEffekt"};
  plat::Label ErfLabel{&GroupBox9, "ErfLabel", "Erf."};
  plat::Label ErforderligEffekt{&GroupBox9, "ErforderligEffekt", ""};
  plat::Panel Panel2{&RumsSida, "Panel2"};
  plat::GroupBox GroupBox17{&Panel2, "GroupBox17"};
  plat::Edit Nummer{&GroupBox17, "Nummer"};
  plat::SpeedButton SoekSpeedButton{&GroupBox17, "SoekSpeedButton", "&Sök"};
  plat::GroupBox GroupBox18{&Panel2, "GroupBox18"};
  plat::Label FramLabel{&GroupBox18, "FramLabel", "Fram"};
  plat::SpinButton SpinButton1{&GroupBox18, "SpinButton1"};
  plat::Label BakLabel{&GroupBox18, "BakLabel", "Bak"};
  plat::SpeedButton KopieraSpeedButton{&Panel2, "KopieraSpeedButton", "&Kopiera rum"};
  plat::SpeedButton RaderaSpeedButton{&Panel2, "RaderaSpeedButton", "Radera rum"};
  plat::Button KopieraFilBitBtn1{&Panel2, "KopieraFilBitBtn1", "Kopiera rum från fil"};
  plat::SpeedButton NyttRumSpeedButton{&Panel2, "NyttRumSpeedButton", "&NYTT RUM"};

  // ---- Sammanställning ----
  plat::TabSheet TabSheet4{&PageControl1, "TabSheet4", "Sammanställning"};
  plat::Panel SummaTopp{&TabSheet4, "SummaTopp"};
  plat::RadioGroup VisaResultatRadioGroup{&SummaTopp, "VisaResultatRadioGroup", "Val", {"&Indata", "&Resultat"}};
  plat::Panel Panel9{&SummaTopp, "Panel9"};
  plat::CheckBox CheckBox1{&Panel9, "CheckBox1", "&Mängd"};
  plat::SpeedButton SkrivUtSpeedButton{&Panel9, "SkrivUtSpeedButton", "&Print"};
  plat::SpeedButton SoekResultatSpeedButton{&Panel9, "SoekResultatSpeedButton", "&Sök"};
  plat::Memo Memo1{&SummaTopp, "Memo1"};
  plat::GroupBox GroupBox25{&SummaTopp, "GroupBox25"};
  plat::SpeedButton EnergiSpeedButton{&GroupBox25, "EnergiSpeedButton", "&Energi"};
  plat::Memo kWhYear{&GroupBox25, "kWhYear"};
  plat::Edit Edit1{&TabSheet4, "Edit1"};
  plat::StringGrid StringGrid2{&TabSheet4, "StringGrid2", 16, 5, 2};
  plat::StringGrid StringGrid7{&TabSheet4, "StringGrid7", 3, 2, 0};
  plat::StringGrid StringGrid8{&TabSheet4, "StringGrid8", 2, 2, 1};

  // ---- Felmeddelande ----
  plat::TabSheet TabSheet5{&PageControl1, "TabSheet5", "Felmeddelande"};
  plat::Panel FelTopp{&TabSheet5, "FelTopp"};
  plat::SpeedButton FelUtskriftSpeedButton{&FelTopp, "FelUtskriftSpeedButton", "&Utskrift"};
  plat::StringGrid StringGrid6{&TabSheet5, "StringGrid6", 3, 2, 1};

  // ---- Generella ändringar ----
  plat::TabSheet TabSheet6{&PageControl1, "TabSheet6", "Generella ändringar"};
  plat::Panel GenTopp{&TabSheet6, "GenTopp"};
  plat::SpeedButton CalkSpeedButton{&GenTopp, "CalkSpeedButton", "Ändra och &Beräkna"};
  plat::StringGrid StringGrid9{&TabSheet6, "StringGrid9", 14, 5, 3};
  plat::Panel GenFalt{&TabSheet6, "GenFalt"};
  plat::GroupBox GroupBox26{&GenFalt, "GroupBox26"};
  plat::Label BefTempLuftLabel{&GroupBox26, "BefTempLuftLabel", "Bef"};
  plat::Edit BefTempLuft{&GroupBox26, "BefTempLuft"};
  plat::Label NyTempLuftLabel{&GroupBox26, "NyTempLuftLabel", "Ny"};
  plat::Edit NyTempLuft{&GroupBox26, "NyTempLuft"};
  plat::Label TempLuftUnit{&GroupBox26, "TempLuftUnit", "C"};
  plat::GroupBox GroupBox29{&GenFalt, "GroupBox29"};
  plat::GroupBox GroupBox27{&GroupBox29, "GroupBox27"};
  plat::Label BefUteTempLabel{&GroupBox27, "BefUteTempLabel", "Bef"};
  plat::Edit BefUteTemp{&GroupBox27, "BefUteTemp"};
  plat::Label NyUteTempLabel{&GroupBox27, "NyUteTempLabel", "Ny"};
  plat::Edit NyUteTemp{&GroupBox27, "NyUteTemp"};
  plat::Label UteTempGenUnit{&GroupBox27, "UteTempGenUnit", "C"};
  plat::GroupBox GroupBox28{&GroupBox29, "GroupBox28"};
  plat::Label BefOmsLabel{&GroupBox28, "BefOmsLabel", "Bef"};
  plat::Edit BefOms{&GroupBox28, "BefOms"};
  plat::Label NyOmsLabel{&GroupBox28, "NyOmsLabel", "Ny"};
  plat::Edit NyOms{&GroupBox28, "NyOms"};

 private:
  void SetUpWindow();
  void SetUpFilhantering();
  void SetUpAllmannaIndata();
  void SetUpIndata();
  void SetUpSammanstallning();
  void SetUpFelmeddelande();
  void SetUpGenerellaAndringar();
  void SetUpGrids();
  void ConnectHandlers();
  void LasAnvandarFil();
  // The surface grid's missing required values, by column and row, from the last KontrollGrid1.
  bool ErrorCellsGrid1[31][32] = {};
  bool ErrorCell = false;

  ProgramWindows& windows_;
};
