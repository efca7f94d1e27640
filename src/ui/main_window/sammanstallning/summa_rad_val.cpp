// Picking a row of the summary: the size or the remark of a room in the input view, and a
// double click that opens the room on the "Indata" page.
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/numbers.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/main_window/main_window.h"

using namespace summa_grid;

namespace {
constexpr int kIndatavy = 0;
}  // namespace

void TForm1::StringGrid2SelectCell(int /*ACol*/, int ARow, bool& /*CanSelect*/) {
  if (VisaResultatRadioGroup.ItemIndex() != kIndatavy) return;
  const bool rummetsRad = !StringGrid2.Cell(kAntalLika, ARow).empty();
  Memo1.SetLine(1, rummetsRad ? StringGrid2.Cell(kRumsmatt, ARow) : "");
}

void TForm1::StringGrid2Click() {
  if (VisaResultatRadioGroup.ItemIndex() != kIndatavy) return;
  const int rad = StringGrid2.Row();
  if (StringGrid2.Col() != kInfo || StringGrid2.Cell(kInfo, rad).empty()) {
    Edit1.SetText("");
    return;
  }
  const int nr = plat::StrToInt(StringGrid2.Cell(kNr, rad));
  Edit1.SetText(ProjektFilen().LasRum(nr).Info());
}

void TForm1::StringGrid2DblClick() {
  const std::string nr = StringGrid2.Cell(kNr, StringGrid2.Row());
  if (nr.empty() || !Projekt.FilOppen) return;
  // The view is a snapshot: a room that is no longer in the file is not opened.
  const std::optional<std::int32_t> n = falt::Heltal(nr);
  if (!n || *n < 1 || *n > ProjektFilen().AntalRum()) {
    Owner().Beep();
    return;
  }
  Nummer.SetText(nr);
  HamtaTransData(*n, false);
  // The room page is shown without its page logic, which would build this list.
  ByggByggdelLista();
  PageControl1.SetActivePage(&TabSheet3);
  // On its own page a room whose totals do not compute can be put right.
  TotalEffektClick();
}
