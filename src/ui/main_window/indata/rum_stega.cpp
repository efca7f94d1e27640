// Stepping to the next and the previous room, and leaving the room shown.
#include <cstdint>

#include "platform/numbers.h"
#include "project/projekt_fil.h"
#include "ui/main_window/main_window.h"

bool TForm1::LamnaRum() {
  if (!KontrollTransData()) return false;
  SparaRumVidLamna();
  return true;
}

void TForm1::SpinButton1UpClick() {
  if (!Projekt.FilOppen || !LamnaRum()) return;
  const std::int64_t sista = ProjektFilen().AntalRum();
  std::int64_t nummer = plat::StrToInt(Nummer.Text());
  if (nummer < sista) {
    Projekt.RumNytt = false;
    ++nummer;
    Nummer.SetText(plat::IntToStr(nummer));
    HamtaTransData(static_cast<int>(nummer), false);
    DelEffekt.SetText("");
    TotalEffektClick();
  }
  // The last room keeps its recomputed results marked as changed, so they are saved when
  // it is left.
  if (nummer < sista) Projekt.DataChanges = false;
}

void TForm1::SpinButton1DownClick() {
  if (!Projekt.FilOppen || !LamnaRum()) return;
  const std::int32_t nummer = plat::StrToInt(Nummer.Text());
  if (nummer <= 1) return;
  Nummer.SetText(plat::IntToStr(nummer - 1));
  DelEffekt.SetText("");
  Projekt.RumNytt = false;
  HamtaTransData(nummer - 1, false);
  TotalEffektClick();
  Projekt.DataChanges = false;
}

void TForm1::VisaSparatRum(int Nr) {
  const std::int64_t sista = ProjektFilen().AntalRum();
  const std::int64_t nummer = Nr <= sista ? Nr : (sista > 0 ? sista : 1);
  Nummer.SetText(plat::IntToStr(nummer));
  HamtaTransData(static_cast<int>(nummer), false);
}
