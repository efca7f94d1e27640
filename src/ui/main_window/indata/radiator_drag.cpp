// Taking a radiator dragged from the radiator list onto a row of the room's radiator grid:
// into a free row, in place of the radiator there, or after the last one.
#include <cmath>

#include "platform/application.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/main_window.h"
#include "ui/radiator_lista/radiator_lista.h"

using namespace radiator_grid;

namespace {

bool Upptagen(const plat::StringGrid& grid, int row) {
  return !grid.Cell(kBeteckning, row).empty();
}

// The exponent as the room record can hold it. A catalogue may give more decimals than the
// record has room for; the value is then rounded to the decimals that fit, never cut, since a
// cut number is another number. One that cannot fit even so stays whole, and saving the room
// refuses it by name.
std::string NFaktorText(const std::string& text, char separator) {
  if (plat::Utf8Length(text) <= kNFaktorTecken) return text;
  const plat::Extended n = plat::StrToFloat(text, separator);
  for (int decimaler = kNFaktorTecken - 2; decimaler >= 0; --decimaler) {
    const plat::Extended skala = std::pow(10.0L, decimaler);
    const std::string avrundad =
        plat::FloatToStr(static_cast<plat::Extended>(plat::Round(n * skala)) / skala, separator);
    if (plat::Utf8Length(avrundad) <= kNFaktorTecken) return avrundad;
  }
  return text;
}

}  // namespace

void TForm1::StringGrid5DragOver(plat::Control& Source, int X, int Y, bool& Accept) {
  const plat::StringGrid& lista = Windows().Form2->StringGrid1;
  int col = -1;
  int row = -1;
  StringGrid5.MouseToCell(X, Y, col, row);
  Accept = &Source == &lista && lista.Focused() && row >= kForstaRad;
}

void TForm1::StringGrid5DragDrop(plat::Control&, int X, int Y) {
  TForm2& lista = *Windows().Form2;
  plat::StringGrid& g = StringGrid5;
  int col = -1;
  int r = -1;
  g.MouseToCell(X, Y, col, r);
  const int kalla = lista.SourceRow;
  // The list may have been read again since the press: only a listed radiator is taken.
  if (r < kForstaRad || kalla < 1 || !Upptagen(lista.StringGrid1, kalla)) return;
  const std::string nFaktor = NFaktorText(
      DecimalFormat(lista.StringGrid1.Cell(radiator_lista::kNFaktor, kalla)), Separator());

  const auto dataRader = [&g] { return g.RowCount() - kForstaRad; };
  bool ersatt = false;
  if (!Upptagen(g, r)) {
    if (dataRader() < kMaxRader) g.SetRowCount(g.RowCount() + 1);
  } else {
    const std::string mal = g.Cell(kBeteckning, r);
    const std::string kallNamn = lista.StringGrid1.Cell(radiator_lista::kBeteckning, kalla);
    const std::string fraga = dataRader() == kMaxRader
                                  ? "Det ryms inte fler radiatorer \rskall\r" + mal +
                                        " ersättas med" + "\r" + kallNamn + " ?"
                                  : "Ska " + mal + " ersättas med " + "\r" + kallNamn + "?" + "\r" +
                                        "Tryck NO för att lägga till sist i listan";
    const plat::Answer svar =
        Owner().MessageDlg(fraga, plat::MsgIcon::Warning, plat::MsgButtons::YesNoCancel);
    if (svar == plat::Answer::Cancel) return;
    ersatt = svar == plat::Answer::Yes;
    if (!ersatt) {
      const int sista = g.RowCount() - 1;
      if (r == sista) {
        if (dataRader() == kMaxRader) return;
        g.SetRowCount(g.RowCount() + 1);
        ++r;
      } else {
        while (r < sista && Upptagen(g, r)) ++r;
        if (dataRader() == kMaxRader && Upptagen(g, kMaxRader)) return;
        if (Upptagen(g, r)) {
          g.SetRowCount(g.RowCount() + 1);
          ++r;
        }
      }
    }
  }

  for (const FranLista& c : kFranLista)
    g.SetCell(c.kolumn, r, lista.StringGrid1.Cell(c.listKolumn, kalla));
  g.SetCell(kMaterial, r, lista.ListadMaterial);
  g.SetCell(kNFaktor, r, nFaktor);
  // The room has changed and keeps a free row to drop on, whatever a later step raises.
  Projekt.DataChanges = true;
  const int sista = g.RowCount() - 1;
  const bool nyRad = Upptagen(g, sista) && dataRader() < kMaxRader;
  if (nyRad) g.SetRowCount(g.RowCount() + 1);

  if (ersatt) {
    const std::optional<std::int32_t> vald = falt::Heltal(g.Cell(kEffekt, r));
    const std::optional<std::int32_t> max = falt::Heltal(g.Cell(kMaxEffekt, r));
    if (vald && max && *vald > *max) g.SetCell(kEffekt, r, "");
    StringGrid5SetEditText(kEffekt, r, g.Cell(kEffekt, r));
    g.SetCurrent(kEffekt, nyRad ? g.RowCount() - 1 : r);
  } else {
    g.SetCurrent(kEffekt, g.RowCount() - 1);
  }
  // The list's outputs were converted for this room's temperature.
  const std::string rumsTemp = StringGrid1.Cell(yt_grid::kTempInne, yt_grid::kForstaRad);
  if (!rumsTemp.empty()) Projekt.MomRumsTemp = plat::StrToInt(rumsTemp);
}
