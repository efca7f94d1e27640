// The main window: six tab pages holding every field and grid of a project. Each page's
// controls, layout and handler files live in the page's own folder beside this one; the window
// is built on them and keeps what spans the pages: the menu, the top strip, the page logic,
// the number texts and the project state. Its methods are the handlers of the controls' events
// and the routines they share, grouped below by page.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_lock.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "project/projekt_fil.h"
#include "project/projekt_tillstand.h"
#include "reports/utskriftsval.h"
#include "ui/main_window/allmanna_indata/allmanna_indata_sida.h"
#include "ui/main_window/felmeddelande/felmeddelande_sida.h"
#include "ui/main_window/filhantering/filhantering_sida.h"
#include "ui/main_window/fonster_ram.h"
#include "ui/main_window/generella_andringar/generella_andringar_sida.h"
#include "ui/main_window/indata/indata_sida.h"
#include "ui/main_window/sammanstallning/sammanstallning_sida.h"
#include "ui/program_windows.h"

namespace generella {
struct NyaVarden;
}
namespace fel_rader {
struct Fel;
}

// The frame comes before the pages and the pages in tab order, so every control is created
// after its parent and in the order the window always had.
class TForm1 : public plat::Form,
               public FonsterRam,
               public FilhanteringSida,
               public AllmannaIndataSida,
               public IndataSida,
               public SammanstallningSida,
               public FelmeddelandeSida,
               public GenerellaAndringarSida {
 public:
  TForm1(plat::Application& app, ProgramWindows& windows);

  ProgramWindows& Windows() const { return windows_; }
  project::ProjektTillstand Projekt;
  // The program's arguments; the first names a project to open at start.
  std::vector<std::string> CommandLine;

  static constexpr const char* kVersion = "1,20";

  // ---- Routines that start-up, the other windows and the pages' operations call ----
  // The window (main_window/). FormCreate is the creation handler, run by start-up.
  void FormCreate();
  // Asked by FormCreate to take the first splash window off the screen.
  std::function<void()> ReleaseSplash;
  std::string DecimalFormat(const std::string& text) const;
  char Separator() const { return Projekt.DecimalPunkt ? '.' : ','; }
  // The major version that a project file must carry: "1" of "1,20".
  int ProgramVersion() const;
  project::ProjektFil ProjektFilen() const { return project::ProjektFil(Projekt.ProjektFilNamn); }
  // Saves the page shown when its input changed: on leaving it, on closing and before another
  // project is opened.
  void SparaVidAvslut();
  // Recomputes the room shown before the user leaves it and saves it when it changed; a
  // recompute that fails is shown and does not stop the save.
  void SparaRumVidLamna();
  // Shows the room search dialog and searches the project; true when a room was chosen, whose
  // number is then in the dialog's number box. Each caller prepares the dialog first.
  bool DialogBoxRutin();
  void KolumnBredd();
  // The building-part name list of the room page, the drag source of the surface grid, as
  // the page builds it when it is shown.
  void ByggByggdelLista();

  // Allmänna indata (allmanna_indata/): record 0, the building parts, the infiltration method.
  void HamtaAllmIndata();
  void SparaAllmIndata();
  // Record 0 of a project whose first room is not saved yet, from the page: a zeroed record,
  // and the system temperatures shown become the ones its radiators are rated for.
  project::IndataPost NyAllmanPost();
  // The page's general data put into record 0 `post`, as SparaAllmIndata stores them.
  void AllmIndataTillPost(project::IndataPost& post);
  // Whether the design outdoor temperature is the outside temperature of a building part.
  bool TestUteTemperatur();
  void KontrollGrid3();
  void InfiltrationRadioGroupExit();
  void InfiltrationTypChange();
  std::string InfiltrationEffektChange(const std::string& Flow, const std::string& TempInne,
                                       const std::string& TempUte);
  // A stored room's window and door frame length, unrounded.
  float LopmeterKarm(const project::IndataPost& rum) const;

  // Indata (indata/): the room record, its surfaces, its heat loss and its radiators.
  void HamtaTransData(int Nr, bool Kopia);
  void SparaTransData();
  void NollStaellIndata();
  void KontrollGrid1();
  // Whether the room shown may be left: false after the notices of its red cells and fields.
  bool KontrollTransData();
  // The transmission sum over surface rows `start` to `Slut`; empty when a number does not convert.
  std::string Kalkylera(int start, int Slut);
  void EffektDelYta(int Row);
  void KalkyleraTilluft();
  void TotalEffektClick();
  // Re-rates the radiators after the room or system temperatures changed: the shown room's, or
  // every room's when a system temperature changed.
  void EffektKorrigering();
  // Refills the radiator list's choice of catalogue files.
  void VisaMaterial();
  void NollstaellGrid5();
  // Fills the radiator rows from room Nr's radiators.
  void KopieraRadiator(int Nr, bool Kopia);

  // Generella ändringar (generella_andringar/): re-rates the radiators of a room whose
  // temperature the changes moved, before the radiator check, at the system temperatures given.
  void KorrektionRadiatorEffekt(project::IndataPost& rum, int tillopp, int retur,
                                int systemRumsTemp) const;

  // Sammanställning and Felmeddelande (sammanstallning/, felmeddelande/).
  void VisaIndata();
  void VisaResultat();
  void VisaFel();
  // Keeps the hint of "&Print" in step with the report it will print; the view's and the
  // "&Mängd" box's click handlers call it last.
  void PrintHint();
  // The project and the print settings every report takes, as they stand now.
  reports::Utskriftsval UtskriftsVal() const;
  // The printer set-up dialog before the report `rapport` ("Resultat"): printed to a file, the
  // report goes beside the project by default, named after the project and the report.
  bool Skrivarval(const std::string& rapport);
  // The radiators of every room against its need, each failing room's error added to `fel`;
  // true when no room failed.
  bool RadiatorEffektKontroll(std::vector<fel_rader::Fel>& fel);

  // ---- What the pages' handlers remember between events ----
  // The row of the building-part list pressed last, the source of a drag.
  int DragRad = 0;
  // The cell last chosen in the general-changes grid.
  int Grid9Kolumn = 0;
  int Grid9Rad = 0;
  // A system temperature changed since the stored radiator outputs were last re-rated.
  bool SystemTempAndrad = false;
  // The annual mean outdoor temperature the annual energy is being worked out for.
  int Tm = 0;
  // The room number sought last, put into the search dialog at each search.
  std::string SoktRumNr;
  // The manual's path, built anew at each request.
  std::string ManualFil;

 private:
  // Connects a control's event to a handler of this window; the handler takes exactly the
  // event's arguments.
  template <class... Args>
  void Connect(std::function<void(Args...)>& event, void (TForm1::*handler)(Args...)) {
    event = [this, handler](Args... args) { (this->*handler)(std::forward<Args>(args)...); };
  }

  // ---- The window: main_window/ ----
  void SetUpWindow();
  void ConnectHandlers();
  void FormClose(plat::CloseAction& action);
  void FormActivate();
  void FormKeyDown(int& Key, plat::ShiftState Shift);
  void FormConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight);
  void ExitSpeedButtonClick();
  void Om1Click();
  void Manual1Click();
  void LasAnvandarFil();
  void ProbeDecimalSeparator();
  // The tab pages: saving on leave, loading on show; the change handler of the input controls.
  void PageControl1Changing(bool& AllowChange);
  void PageControl1Change();
  bool SparaTest();
  // Before record 0 is written from the general page: a changed infiltration method is put to
  // the user, so record 0 never names a method the stored rooms were not computed with.
  void FragaOmAndradMetod();
  void RumsnamnChange();

  // ---- Filhantering: filhantering/ ----
  void ConnectFilhantering();
  void OpenButtonClick();
  // Opens `valt`, chosen in the open dialog or named on the command line, unless another
  // program holds it.
  void OppnaProjekt(const std::string& valt);
  void FilValKontroll();
  // False when another program took the new project's file meanwhile: nothing was created.
  bool NyttProjekt();
  // The new project's file holding `poster`, held by this program from before it has its name,
  // or made of the empty file this program holds; false when another program holds the name.
  bool SkapaProjektFil(const std::vector<project::IndataPost>& poster);
  void BefintligtProjekt();
  void VersionNekad();
  void ProjektOppet();
  void IngetProjekt();
  void AktiveraProjektKontroller(bool on);
  void ResetDialog();
  void NollStaellAllmData();
  // Save as and deleting projects and directories (spara_som.cpp, radera.cpp).
  void SaveAsButtonClick();
  void RaderaFilButtonClick();
  void RaderaBiblButtonClick();
  // The open project was deleted: nothing of it stays shown and nothing that needs it works.
  void ProjektRaderat();
  // One program per project (projekt_las.cpp). The lock that lets this program open, replace
  // or delete `projekt`: the open project's own when it is that project, else a new one, none
  // when its file does not exist. False when another program holds it: the user has been told
  // and nothing may be done to it.
  bool LasProjekt(const project::ProjektFil& projekt, std::shared_ptr<plat::FileLock>& las);
  void ProjektUpptaget(const std::string& namn);
  // The user list (anvandar_lista.cpp).
  void NyAnvButtonClick();
  void UserComboBoxClick();
  void UserComboBoxDblClick();
  void UserInfoUpDate();
  // The add-on programs and the output converter (tillaggsprogram.cpp).
  void StartaProgram(const std::string& fil, const std::string& felmeddelande);
  void MaterialButtonClick();
  void KonverteringButtonClick();
  void RedigeraUserButtonClick();
  void RadiatorButtonClick();

  // ---- Allmänna indata: allmanna_indata/ ----
  void ConnectAllmannaIndata();
  void InfogaByggdelSpeedButtonClick();
  void RaderaByggdelSpeedButtonClick();
  void StringGrid3SelectCell(int ACol, int ARow, bool& CanSelect);
  void StringGrid3SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid3Exit();
  void InfiltrationRadioGroupClick();
  void InfiltrationRadioGroupEnter();
  // Fetching the building parts of another project file.
  void HamtaByggDelarClick();
  void HamtaByggdelarsData(const std::string& FilNamn);
  void SkrivByggdelSpeedButtonClick();
  // Field checks (allm_falt_kontroll.cpp).
  void TilluftsTempAllmChange();
  void UteTempEditChange();
  void InfiltrationChange();
  void InfiltrationExit();
  void InfiltrationFoDChange();
  void InfiltrationFoDExit();
  void TotalYtaChange();
  void TotalYtaExit();
  // The system temperatures and the re-rating of every room (system_temp.cpp).
  void TilloppTempSpinEditChange();
  void SystemEffektChangeKontroll();
  // The annual mean temperature and the heating limit: the change handler of both.
  void e();

  // ---- Indata: indata/ ----
  void ConnectIndata();
  void InfogaYtorSpeedButtonClick();
  void RaderaYtorSpeedButtonClick();
  void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
  void StringGrid1DrawCell(int ACol, int ARow, const plat::CellDrawState& State,
                           plat::CellPaint& Paint);
  void StringGrid1SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid1Enter();
  void StringGrid1Exit();
  void StringGrid1MouseDown(plat::MouseButton Button, int X, int Y);
  void StringGrid4MouseDown(plat::MouseButton Button, int X, int Y);
  void StringGrid1DragOver(plat::Control& Source, int X, int Y, bool& Accept);
  void StringGrid1DragDrop(plat::Control& Source, int X, int Y);
  void TransmissionClick();
  void TilluftsEffektClick();
  void RumsDataGroupBoxExit();
  void InfiltrationEffektClick();
  // The radiator grid and the radiator list (radiator_*.cpp).
  void StringGrid5SelectCell(int ACol, int ARow, bool& CanSelect);
  void StringGrid5Enter();
  void StringGrid5SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid5DrawCell(int ACol, int ARow, const plat::CellDrawState& State,
                           plat::CellPaint& Paint);
  void StringGrid5DblClick();
  void StringGrid5DragOver(plat::Control& Source, int X, int Y, bool& Accept);
  void StringGrid5DragDrop(plat::Control& Source, int X, int Y);
  void RaderaRadiatorSpeedButtonClick();
  void VisaRadiatorFormClick();
  // Compares the radiators' output with the room total.
  void SummaRadiatorEffektClick();
  void RadiatorEffektSumma();
  // Moving between rooms, adding, deleting and copying them, and searching.
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void NyttRumSpeedButtonClick();
  void RaderaSpeedButtonClick();
  void KopieraSpeedButtonClick();
  void KopieraRadiatorSpeedButtonClick();
  void SoekSpeedButtonClick();
  void KopieraFilBitBtn1Click();
  // Checks, recomputes and saves the room shown before another is shown; false when it may
  // not be left.
  bool LamnaRum();
  // After a failing move of records: room `Nr`, or the last one left, as the file holds it.
  void VisaSparatRum(int Nr);
  // After a change written to the file: the shown room read again. A room that cannot be shown
  // is named in a notice that says the change was made; the change itself never fails here.
  void VisaRumEfterAndring();
  // Field checks (rums_falt_kontroll.cpp).
  void FlowChange();
  void TilluftsTempRumChange();
  void RumsLangdChange();
  void RumsBreddChange();
  void RumsHojdChange();
  void RumsLangdExit();
  void RumsBreddExit();
  void RumsHojdExit();
  void AntalLikaRumChange();
  // The outdoor-air vent behind the radiators (uteluftdon.cpp).
  void UteluftdonClick();
  void UteluftDonKontroll();
  // The surface grid's missing required values, by column and row, from the last KontrollGrid1.
  bool ErrorCellsGrid1[31][32] = {};
  bool ErrorCell = false;

  // ---- Felmeddelande: the print button; Sammanställning's is below ----
  void ConnectFelmeddelande();
  void SkrivUtSpeedButtonClick();
  void FelUtskriftSpeedButtonClick();
  // The error search (felmeddelande/).
  void SoekFelSpeedButtonClick();
  // Every room without transmission data added to `fel`; true when there is none.
  bool FelKontroll(std::vector<fel_rader::Fel>& fel);
  void StringGrid6DblClick();
  // ---- Sammanställning: sammanstallning/ ----
  void ConnectSammanstallning();
  void VisaResultatRadioGroupClick();
  void VisaIndataGrid();
  void VisaResultatGrid();
  void NollStaellGrid2();
  void StringGrid2SelectCell(int ACol, int ARow, bool& CanSelect);
  void StringGrid2Click();
  void StringGrid2DblClick();
  void SoekResultatSpeedButtonClick();
  // The material amounts (sammanstallning/mtrl_mangd.cpp).
  void CheckBox1Click();
  void NollStaellMtrl();
  void VisaMtrlMangd();
  void StringGrid8DrawCell(int ACol, int ARow, const plat::CellDrawState& State,
                           plat::CellPaint& Paint);
  void StringGrid8DblClick();
  // The annual energy (sammanstallning/arsenergi.cpp).
  void EnergiSpeedButtonClick();
  // The stored rooms' design powers summed per room temperature, into StringGrid7.
  void SummeraTotalEffekt();
  // The degree hours of each room temperature in StringGrid7.
  void SummaGradTimmar();

  // ---- Generella ändringar: generella_andringar/ ----
  void ConnectGenerellaAndringar();
  // Field checks (gen_falt_kontroll.cpp).
  void NyTempLuftChange();
  void NyUteTempChange();
  void NyOmsExit();
  void StringGrid9Exit();
  void StringGrid9SelectCell(int ACol, int ARow, bool& CanSelect);
  void StringGrid9DrawCell(int ACol, int ARow, const plat::CellDrawState& State,
                           plat::CellPaint& Paint);
  // "Ändra och &Beräkna": the checks, the question, the pass and what follows it.
  void CalkSpeedButtonClick();
  bool TestUteTemperaturOK();
  // "Ändra och Beräkna"'s change of record 0 and every room, the re-rating of the radiators
  // whose room temperature moved and the radiator check, in one pass that writes the error file
  // and the project or nothing; true when every room's radiators cover its need.
  bool TransDataChange();
  void AndraRum(const generella::NyaVarden& v, project::IndataPost& rum);
  // The formulas over stored texts (andring_formler.cpp); a surface that does not convert has
  // no power.
  std::optional<plat::Extended> TransEffektChange(const std::string& Antal,
                                                  const std::string& Bredd, const std::string& Hojd,
                                                  const std::string& Uvarde,
                                                  const std::string& TempInne,
                                                  const std::string& TempUte,
                                                  const std::string& PaSlag) const;
  std::string TilluftEffektChange(const std::string& TilluftFlow, const std::string& TilluftTemp,
                                  const std::string& TempInne) const;
  std::string InfiltrationFlowChange(const std::string& Langd, const std::string& Bredd,
                                     const std::string& Hojd, const std::string& Oms) const;
  std::string RumsTransmission(const project::IndataPost& rum) const;

  ProgramWindows& windows_;
};
