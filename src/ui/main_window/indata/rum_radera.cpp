// Deleting the room shown.
#include <cstdint>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/projekt_fil.h"
#include "ui/main_window/main_window.h"

void TForm1::RaderaSpeedButtonClick() {
  if (!Projekt.FilOppen) return;
  Owner().Beep();
  if (Owner().MessageDlg("Skall rummet raderas?", plat::MsgIcon::Question,
                         plat::MsgButtons::YesCancel) != plat::Answer::Yes)
    return;
  const project::ProjektFil fil = ProjektFilen();
  const std::int64_t sista = fil.AntalRum(project::Atkomst::LasOchSkriv);
  const std::int32_t n = plat::StrToInt(Nummer.Text());

  if (n == 1 && sista == 1) {
    NollStaellIndata();
    SparaTransData();
    return;
  }
  if (n > sista) {
    // Never written, so the file stays as it is.
    NollStaellIndata();
    if (n - 1 < 1) {
      // No room is stored yet: the page shows a new room 1.
      Nummer.SetText("1");
      Projekt.RumNytt = true;
      Projekt.DataChanges = false;
      return;
    }
    Nummer.SetText(plat::IntToStr(n - 1));
  } else {
    if (n == sista) Nummer.SetText(plat::IntToStr(n - 1));
    try {
      fil.TaBortRum(n);
    } catch (const plat::IoError&) {
      VisaSparatRum(n);
      throw;
    }
  }
  HamtaTransData(plat::StrToInt(Nummer.Text()), false);
  TotalEffektClick();
}
