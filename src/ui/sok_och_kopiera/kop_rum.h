// The room-copy dialog: lists the rooms of another project file, the source, and copies a
// chosen room into the room shown on the main window's "Indata" page. It remembers the open
// project's last source in the last-source file beside the project. It lives as long as the
// program, so its source and its choice carry over from one showing to the next.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "platform/buttons.h"
#include "platform/combo_box.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "project/senast_fil_post.h"
#include "ui/program_windows.h"

class TKopRum : public plat::Form {
 public:
  TKopRum(plat::Application& app, ProgramWindows& windows);

  static constexpr int kNamnKolumn = 1;

  plat::Panel Knappar{this, "Knappar"};
  plat::SpeedButton OpenSpeedButton1{&Knappar, "OpenSpeedButton1", "Öppna fil"};
  plat::GroupBox GroupBox1{&Knappar, "GroupBox1"};
  plat::ComboBox ComboBox1{&GroupBox1, "ComboBox1"};
  plat::SpeedButton SoekRumSpeedButton2{&Knappar, "SoekRumSpeedButton2", "Sök rum"};
  plat::SpeedButton ExporteraSpeedButton1{&Knappar, "ExporteraSpeedButton1", "Exportera"};
  plat::Label FilNamn{this, "FilNamn", ""};
  plat::StringGrid StringGrid1{this, "StringGrid1", 2, 2, 1};
  plat::FileDialog OpenDialog1;

  // The source whose rooms are listed, a path with its extension; empty until one is known.
  std::string KallFilNamn;
  // The source's flow and return temperatures are the main window's: radiators go along.
  bool SammaTempSystem = true;
  // The list row, and so the source room, chosen for copying; 0 while none is.
  int ValdRad = 0;
  std::int16_t TopRow = 0;

  void FormCreate();

 private:
  static constexpr const char* kFilter = "Transmissionsfiler(*.kdi|*.kdi|Alla filer (*.*|*.*";
  static constexpr const char* kTempNotis =
      "Valt temperatursystem i fil som ska importeras är olika\r"
      "Eventuella radiatorer kommer inte att importeras med rumsdata";

  void SetUpWindow();
  void FormActivate();
  void FormDeactivate();
  void FormConstrainedResize(int& minW, int& minH, int& maxW, int& maxH);
  void OpenSpeedButton1Click();
  void SoekRumSpeedButton2Click();
  void ComboBox1Click();
  void StringGrid1Click();
  void StringGrid1DblClick();
  void ExporteraSpeedButton1Click();

  // Lists the source's rooms and compares its temperature system with the main window's. Its
  // notices are shown once a source: listed again, the source repeats none already shown.
  void HamtaRumsData();
  // A source listed for the first time, or chosen again: its notices may all be shown.
  void HamtaNyKalla();
  // The source named by the last-source file beside the open project; none without one.
  std::optional<std::string> SenastKalla();
  // Whether the source was written since its rooms were listed.
  bool KallanAndrad() const;
  void ListNotis(const std::string& text);
  void NollStaell();
  void KolumnBredd();
  void Gridar();

  // The source's project file, read through a file variable of the dialog's own.
  project::ProjektFil KallFil() const;
  // Record 0 of the source into `post`; for a source of another version, the notice that
  // refuses it.
  std::optional<std::string> LasKallansAllmanna(project::IndataPost& post);
  // Whether the source's flow and return temperatures are the main window's.
  bool SammaSystem(const project::IndataPost& allmant) const;
  // The copy, once the source room is read: into the room page's controls.
  void KopieraTillRumssidan(const project::IndataPost& rum, bool medRadiatorer);

  ProgramWindows& windows_;
  // The last-source record as last read or written; its unused first field is written back
  // as read.
  project::SenastFilPost senastBuf_;
  // The rooms of the source listed; 0 while none is.
  int antalRum_ = 0;
  // The source file as it was when its rooms were last listed; none before a listing.
  std::optional<project::FilStampel> listadStampel_;
  // The notices the listings of this source have shown.
  std::set<std::string> visadeNotiser_;
};
