// Adding a room, at the end or after the room shown.
#include <cstdint>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/rums_post.h"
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
  bool efter = false;
  // A room shown beyond the last one was never written: there is no "after it" but the end.
  if (n >= sista) {
    Nummer.SetText(plat::IntToStr(sista + 1));
  } else {
    const plat::Answer svar = Owner().MessageDlg(
        "VILL DU LÄGGA NYTT RUM SIST?\r\rLägg till sist - tryck YES\rLägg till efter rum " +
            Nummer.Text() + " - tryck NO",
        plat::MsgIcon::Question, plat::MsgButtons::YesNoCancel);
    if (svar == plat::Answer::Cancel) return;
    efter = svar == plat::Answer::No;
    Nummer.SetText(plat::IntToStr(efter ? n + 1 : sista + 1));
  }
  NollStaellIndata();
  StringGrid1.SetRowCount(yt_grid::kRaderNyttRum);
  Rumsnamn.SetFocus();
  Projekt.RumNytt = true;
  Projekt.DataChanges = true;
  if (!efter) return;
  // The place after room n is made with the new room in it, stored as the cleared page is
  // saved: a program ended at any moment afterwards leaves the project as it was or with an
  // empty new room, never the room after it twice.
  try {
    fil.OppnaPlatsEfter(n, rums_post::FranSidan(*this, project::IndataPost()));
  } catch (...) {
    VisaSparatRum(n);
    throw;
  }
}
