// The room search of the "Indata" page.
#include "platform/numbers.h"
#include "ui/main_window/main_window.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

void TForm1::SoekSpeedButtonClick() {
  if (!Projekt.FilOppen) return;
  if (Projekt.DataChanges) SparaRumVidLamna();
  Windows().StrakDlg->Forbered("Sök rum", SoktRumNr);
  if (!DialogBoxRutin()) return;
  const int n = plat::StrToInt(Windows().StrakDlg->StrackNr.Text());
  HamtaTransData(n, false);
  // The number first: should the recompute fail, a later save still goes to this room.
  Nummer.SetText(plat::IntToStr(n));
  TotalEffektClick();
  Projekt.DataChanges = true;
}
