// Copying another room's content into the room shown.
#include "platform/numbers.h"
#include "ui/main_window/main_window.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

void TForm1::KopieraSpeedButtonClick() {
  if (!Projekt.FilOppen) return;
  Windows().StrakDlg->Forbered("Kopiera rum", SoktRumNr);
  if (!DialogBoxRutin()) return;
  // A room added but not yet written stays new, so it is saved from a clean record and not
  // over the copy of its neighbour that its place may still hold.
  const bool nytt = Projekt.RumNytt;
  HamtaTransData(plat::StrToInt(Windows().StrakDlg->StrackNr.Text()), true);
  Projekt.RumNytt = nytt;
  Projekt.DataChanges = true;
}
