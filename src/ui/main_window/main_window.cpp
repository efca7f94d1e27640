/*
 * Builds the main window. The constructor gives each page base the tab control, then sets up the
 * window and each page in tab order. ConnectHandlers runs last, once every page's controls are set
 * up. SetUpWindow sizes the window and sets its menu, file dialogs and top strip, then shows the
 * first tab.
 */
#include "ui/main_window/main_window.h"

#include "ui/main_window/layout_helpers.h"

using namespace plat;
using namespace layout;

TForm1::TForm1(Application& app, ProgramWindows& windows)
    : Form(app, "Form1", "KALORVIK - Transmissionsberäkningsprogram"),
      FonsterRam(this),
      FilhanteringSida(PageControl1),
      AllmannaIndataSida(PageControl1),
      IndataSida(PageControl1),
      SammanstallningSida(PageControl1),
      FelmeddelandeSida(PageControl1),
      GenerellaAndringarSida(PageControl1),
      windows_(windows) {
  // The frame comes first, because the pages' set-ups come after the window's own layout is set.
  SetUpWindow();
  SetUpFilhantering();
  SetUpAllmannaIndata();
  SetUpIndata();
  SetUpSammanstallning();
  SetUpFelmeddelande();
  SetUpGenerellaAndringar();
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

  // The window stacks the top strip above the page control, and the page control, stretched, takes
  // the height that is left.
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
