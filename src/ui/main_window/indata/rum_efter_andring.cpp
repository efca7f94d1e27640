// The shown room read again after a change that the file already holds.
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "ui/main_window/main_window.h"

void TForm1::VisaRumEfterAndring() {
  try {
    HamtaTransData(plat::StrToInt(Nummer.Text()), false);
  } catch (const plat::PlatformError& e) {
    // Reporting the error alone would tell the user the change failed, and a repeat would
    // make it a second time.
    Owner().MessageDlg(
        "Ändringen är gjord, men rum " + Nummer.Text() + " kunde inte visas:\r" + e.what(),
        plat::MsgIcon::Warning, plat::MsgButtons::Ok);
  }
}
