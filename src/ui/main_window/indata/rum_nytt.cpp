// Adding a room, at the end or after the room shown.
#include <cstdint>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/main_window.h"

void TForm1::NyttRumSpeedButtonClick() {
  if (!Projekt.FilOppen || !LamnaRum()) return;
  const project::ProjektFil fil = ProjektFilen();
  const std::int64_t sista = fil.AntalRum(project::Atkomst::LasOchSkriv);
  if (sista >= project::IndataPost::kMaxRum) {
    Owner().Beep();
    Owner().ShowMessage("Ett projekt rymmer högst " + plat::IntToStr(project::IndataPost::kMaxRum) +
                        " rum.\rInget nytt rum har lagts till.");
    return;
  }
  const std::int32_t n = plat::StrToInt(Nummer.Text());
  // A room shown beyond the last one was never written: there is no "after it" but the end.
  if (n >= sista) {
    Nummer.SetText(plat::IntToStr(sista + 1));
  } else {
    const plat::Answer svar = Owner().MessageDlg(
        "VILL DU LÄGGA NYTT RUM SIST?\r\rLägg till sist - tryck YES\rLägg till efter rum " +
            Nummer.Text() + " - tryck NO",
        plat::MsgIcon::Question, plat::MsgButtons::YesNoCancel);
    if (svar == plat::Answer::Cancel) return;
    if (svar == plat::Answer::Yes) {
      Nummer.SetText(plat::IntToStr(sista + 1));
    } else {
      try {
        fil.OppnaPlatsEfter(n);
      } catch (const plat::IoError&) {
        VisaSparatRum(n);
        throw;
      }
      Nummer.SetText(plat::IntToStr(n + 1));
    }
  }
  NollStaellIndata();
  StringGrid1.SetRowCount(yt_grid::kRaderNyttRum);
  Rumsnamn.SetFocus();
  Projekt.RumNytt = true;
  // The place after room n still holds a copy of the room after it until the new room is
  // written there, which leaving the room now always does.
  Projekt.DataChanges = true;
}
