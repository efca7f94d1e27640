// The window's shortcuts, seen before the focused control, which still gets the key after.
#include "ui/main_window/main_window.h"

void TForm1::FormKeyDown(int& Key, plat::ShiftState) {
  if (Key == plat::keys::kF1) return Manual1Click();
  const plat::TabSheet* sida = PageControl1.ActivePage();
  if (sida == &TabSheet3) {
    // Without a project there is no room to step to, and nothing may be written.
    if (!Projekt.FilOppen) return;
    if (Key == plat::keys::kPageUp) {
      SpinButton1UpClick();
    } else if (Key == plat::keys::kPageDown) {
      SpinButton1DownClick();
    } else if (Key == plat::keys::kDelete) {
      Projekt.DataChanges = true;
      StringGrid5.Repaint();
      if (StringGrid5.GridFocused()) {
        RaderaRadiatorSpeedButtonClick();
        StringGrid5.Repaint();
      }
      if (StringGrid1.GridFocused()) {
        RaderaYtorSpeedButtonClick();
        StringGrid1.Repaint();
      }
    }
  } else if (sida == &TabSheet2 && Key == plat::keys::kDelete && StringGrid3.GridFocused()) {
    // The building parts are the page's own table, fetched and edited with or without a
    // project, as the page's "Radera" button does.
    RaderaByggdelSpeedButtonClick();
    StringGrid3.Repaint();
  }
}
