// Copying another room's radiators into the room shown.
#include "platform/application.h"
#include "platform/numbers.h"
#include "project/projekt_fil.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/indata/radiator_rader.h"
#include "ui/main_window/main_window.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

void TForm1::KopieraRadiatorSpeedButtonClick() {
  if (!Projekt.FilOppen) return;
  Windows().StrakDlg->Forbered("Kopiera radiator från rum", SoktRumNr);
  if (!DialogBoxRutin()) return;
  if (!StringGrid5.Cell(radiator_grid::kBeteckning, radiator_grid::kForstaRad).empty() &&
      Owner().MessageDlg("Ska radiatorer ersättas?", plat::MsgIcon::Question,
                         plat::MsgButtons::YesNo) != plat::Answer::Yes) {
    Owner().ShowMessage("Ingen kopiering utförs");
    return;
  }
  const int nr = plat::StrToInt(Windows().StrakDlg->StrackNr.Text());
  NollstaellGrid5();
  KopieraRadiator(nr, true);
  Projekt.DataChanges = true;
}

void TForm1::NollstaellGrid5() { falt::TomFran(StringGrid5, radiator_grid::kForstaRad); }

// A room added but not yet written stays new: it is saved from a clean record, not over the
// copy of its neighbour that its place may still hold.
void TForm1::KopieraRadiator(int Nr, bool Kopia) {
  if (Projekt.FilTom) return;
  radiator_rader::Visa(*this, ProjektFilen().LasRum(Nr), Kopia);
  Projekt.DataChanges = false;
}
