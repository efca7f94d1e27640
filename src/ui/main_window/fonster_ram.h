// What spans the main window's pages: the menu, the file dialogs, the top strip and the page
// control that holds the pages. The pages are built on it, so it comes first.
#pragma once

#include "platform/buttons.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/page_control.h"
#include "platform/simple_controls.h"

struct FonsterRam {
  explicit FonsterRam(plat::Form* form)
      : MainMenu1{form, "MainMenu1"}, Panel1{form, "Panel1"}, PageControl1{form, "PageControl1"} {}

  // ---- Menu ----
  plat::MainMenu MainMenu1;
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
  plat::Panel Panel1;
  plat::Label Path{&Panel1, "Path", "Sökväg:"};
  plat::Label VisaFilNamn{&Panel1, "VisaFilNamn", "..."};
  plat::SpeedButton SoekFelSpeedButton{&Panel1, "SoekFelSpeedButton", "Sök &Fel"};
  plat::SpeedButton ExitSpeedButton{&Panel1, "ExitSpeedButton", "E&xit"};
  plat::PageControl PageControl1;
};
