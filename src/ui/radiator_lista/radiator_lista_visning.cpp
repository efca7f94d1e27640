// The radiator list's window events: what each showing reads, what closing and losing the
// activation keep, the column widths, and the press that starts a drag.
#include "platform/application.h"
#include "platform/numbers.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/main_window.h"
#include "ui/radiator_lista/radiator_lista.h"
#include "ui/radiator_lista/radiator_lista_kolumner.h"

using namespace radiator_lista;

void TForm2::FormActivate() {
  if (TopRow == 0) TopRow = 1;
  StringGrid1.SetColCount(kKolumner);
  for (int col = 0; col < kKolumner; ++col) StringGrid1.SetCell(col, 0, kRubriker[col]);
  KolumnBredd();
  ComboBox1.SetText(CurrentMaterial);

  const TForm1& f = *windows_.Form1;
  TilloppsTemp.SetText(plat::IntToStr(f.TilloppTempSpinEdit.Value()));
  ReturTemp.SetText(plat::IntToStr(f.ReturTempSpinEdit.Value()));
  // The room shown may be warmer or colder than the system's room temperature.
  const std::string rumsTemp = f.StringGrid1.Cell(yt_grid::kTempInne, yt_grid::kForstaRad);
  RumsTemp.SetText(rumsTemp.empty() ? plat::IntToStr(f.RumsTempSpinEdit.Value()) : rumsTemp);

  iAktivering_ = true;
  try {
    ComboBox1Click();
  } catch (...) {
    iAktivering_ = false;
    throw;
  }
  iAktivering_ = false;
  StringGrid1.SetTopRow(TopRow);
}

void TForm2::FormClose(plat::CloseAction& action) {
  action = plat::CloseAction::Hide;
  // The room total that unticking computes may fail; the list closes all the same, so the
  // box and the list never disagree.
  Owner().Dispatch([this] { windows_.Form1->VisaRadiatorForm.SetChecked(false); });
}

void TForm2::FormDeactivate() {
  if (!ComboBox1.Text().empty()) TopRow = static_cast<std::int16_t>(StringGrid1.TopRow());
}

void TForm2::FormConstrainedResize(int&, int&, int&, int&) { KolumnBredd(); }

void TForm2::KolumnBredd() {
  plat::StringGrid& g = StringGrid1;
  g.SetColWidth(kNFaktor, 0);
  const int bredd = g.TextWidth(g.Cell(kBredd, 0)) + 10;
  g.SetColWidth(kBredd, bredd);
  g.SetColWidth(kHojd, bredd);
  g.SetColWidth(kMaxEffekt, g.TextWidth(g.Cell(kMaxEffekt, 0)) + 5);
  g.SetColWidth(kVattenvolym, g.TextWidth(g.Cell(kVattenvolym, 0)) + 5);
  int ovriga = 0;
  for (int col = kHojd; col < kKolumner; ++col) ovriga += g.ColWidth(col);
  const int linjer = kKolumner * g.gridLineWidth;
  g.SetColWidth(kBeteckning,
                g.clientWidth - ovriga - linjer - Owner().GetBackend().ScrollBarWidth() - 3);
}

void TForm2::StringGrid1MouseDown(plat::MouseButton, int X, int Y) {
  StringGrid1.MouseToCell(X, Y, SourceCol, SourceRow);
  // Only a listed radiator can be dropped: not the heading, nor the empty row of an empty list.
  if (SourceRow > 0 && !StringGrid1.Cell(kBeteckning, SourceRow).empty()) StringGrid1.BeginDrag();
}
