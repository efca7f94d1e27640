// The heat loss of the room shown on the room page: transmission of the surface rows, the part
// power of the selected row, supply air, infiltration and the room total. Every input is a
// control's text and every result a whole-number text written into a read-only field.
#include "calc/infiltration.h"
#include "calc/single.h"
#include "calc/tilluft.h"
#include "calc/total.h"
#include "calc/transmission.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/yt_rader.h"
#include "ui/main_window/main_window.h"

using namespace plat;
using namespace yt_grid;
using falt::ArDecimaltal;
using falt::ArHeltal;
using falt::Markera;
using falt::NollOmTom;

// Sums the transmission of the named rows from start to Slut and returns the rounded running sum
// as text, or an empty text when no row in the range is named. Before converting a row, it writes
// back a count of 1 for an empty or "0" count, a surcharge of 0 for an empty one, and
// decimal-formatted width, height and U-value, so the grid keeps these defaults.
std::string TForm1::Kalkylera(int start, int Slut) {
  StringGrid& grid = StringGrid1;
  const char sep = Separator();
  std::string resultat;
  float summa = 0.0f;
  for (int r = start; r <= Slut; ++r) {
    if (!Namngiven(grid, r)) continue;
    if (grid.Cell(kAntal, r).empty() || grid.Cell(kAntal, r) == "0") grid.SetCell(kAntal, r, "1");
    if (grid.Cell(kPaslag, r).empty()) grid.SetCell(kPaslag, r, "0");
    for (int col : {kBredd, kHojd, kUVarde}) grid.SetCell(col, r, DecimalFormat(grid.Cell(col, r)));
    calc::YtRad rad;
    try {
      rad = {StrToFloat(grid.Cell(kAntal, r), sep),    StrToFloat(grid.Cell(kBredd, r), sep),
             StrToFloat(grid.Cell(kHojd, r), sep),     StrToFloat(grid.Cell(kUVarde, r), sep),
             StrToFloat(grid.Cell(kTempInne, r), sep), StrToFloat(grid.Cell(kTempUte, r), sep),
             StrToFloat(grid.Cell(kPaslag, r), sep)};
    } catch (const ConvertError&) {
      // One unconvertible row empties the whole result, so a partial sum over the rows before it
      // is never shown.
      return "";
    }
    summa = calc::LaggTillTransmission(summa, rad);
    resultat = IntToStr(Round(summa));
  }
  return resultat;
}

void TForm1::TransmissionClick() {
  Transmission.SetText(Kalkylera(kForstaRad, StringGrid1.RowCount() - 1));
}

// A header row or an unnamed row clears the part power. Otherwise the same calculation runs over
// that single row.
void TForm1::EffektDelYta(int Row) {
  if (Row >= kForstaRad && Namngiven(StringGrid1, Row)) {
    DelEffekt.SetText(Kalkylera(Row, Row));
  } else {
    DelEffekt.SetText("");
  }
}

// Marks the flow and supply temperature fields, fills a missing room temperature, then writes the
// supply air power.
void TForm1::KalkyleraTilluft() {
  const bool flowGiltigt = !Flow.Text().empty() && ArHeltal(Flow.Text());
  Markera(Flow, flowGiltigt);
  const bool tempGiltig = !TilluftsTempRum.Text().empty() && ArHeltal(TilluftsTempRum.Text());
  Markera(TilluftsTempRum, tempGiltig);

  // Only the first building part stands in for a missing room temperature.
  const std::string delTemp = StringGrid3.Cell(byggdel_grid::kTempInne, byggdel_grid::kForstaRad);
  if (StringGrid1.Cell(kTempInne, kForstaRad).empty() &&
      StringGrid3.RowCount() >= byggdel_grid::kForstaRad && !delTemp.empty()) {
    StringGrid1.SetCell(kTempInne, kForstaRad, delTemp);
    KontrollGrid1();
  }

  try {
    const std::string rumsTemp = StringGrid1.Cell(kTempInne, kForstaRad);
    // The spin edit's system room temperature is used only while the first surface row has none,
    // including when no building part could supply one.
    const std::int32_t ti = rumsTemp.empty() ? RumsTempSpinEdit.Value() : StrToInt(rumsTemp);
    const std::int64_t effekt =
        calc::TilluftsEffekt(StrToInt(Flow.Text()), ti, StrToInt(TilluftsTempRum.Text()));
    TilluftsEffekt.SetText(IntToStr(effekt));
    TilluftsEffekt.SetColor(colors::kButtonFace);
  } catch (const ConvertError&) {
    // If both fields passed their check, the failed conversion is taken to be the room
    // temperature's. The old power text stays, and the yellow marks it as not recomputed.
    Owner().ShowMessage(flowGiltigt && tempGiltig ? "Rumstemperatur saknas"
                                                  : "Fel i tilluftsdatafält");
    TilluftsEffekt.SetColor(colors::kYellow);
  }
}

void TForm1::TilluftsEffektClick() { KalkyleraTilluft(); }

// Checks the room dimensions, or under the facade method derives frame metres, then computes
// infiltration flow and power for the chosen method.
void TForm1::RumsDataGroupBoxExit() {
  if (!Projekt.FilOppen) return;
  const char sep = Separator();
  const int metod = InfiltrationRadioGroup.ItemIndex();
  Edit* const matt[] = {&RumsLangd, &RumsBredd, &RumsHojd};

  // With no infiltration, only dimensions that were entered are checked. Under air changes, all
  // three are required.
  if (metod == static_cast<int>(calc::InfiltrationsMetod::Ingen)) {
    for (Edit* e : matt)
      if (!e->Text().empty()) Markera(*e, ArDecimaltal(e->Text(), sep));
  } else if (metod == static_cast<int>(calc::InfiltrationsMetod::Omsattning)) {
    for (Edit* e : matt) Markera(*e, !e->Text().empty() && ArDecimaltal(e->Text(), sep));
  } else if (metod == static_cast<int>(calc::InfiltrationsMetod::Fasad)) {
    const StringGrid& grid = StringGrid1;
    // Frame metres from every window or door row. The rounded total is shown in the height field,
    // which holds frame metres under this method, as loading and saving of the record also treat
    // it.
    float lopmeter = 0.0f;
    for (int r = kForstaRad; r < grid.RowCount(); ++r) {
      if (!calc::ArFonsterEllerDorr(grid.Cell(kHuvudyta, r), grid.Cell(kDelyta, r))) continue;
      const std::int32_t antal = StrToInt(grid.Cell(kAntal, r));
      const float bredd = calc::ToSingle(StrToFloat(grid.Cell(kBredd, r), sep));
      const float hojd = calc::ToSingle(StrToFloat(grid.Cell(kHojd, r), sep));
      lopmeter = calc::LaggTillKarm(lopmeter, {antal, bredd, hojd});
    }
    RumsHojd.SetText(IntToStr(Round(lopmeter)));
    InfiltrationsFlow.SetText(
        IntToStr(calc::InfiltrationsFlowFasad(StrToFloat(InfiltrationFoD.Text(), sep), lopmeter)));
  }

  // A dimension left red stops the pass before any power is written. Under the facade method, the
  // frame metres and flow above are already written by then.
  for (Edit* e : matt)
    if (e->BackColor() == colors::kRed) return;
  const std::string rumsTemp = StringGrid1.Cell(kTempInne, kForstaRad);
  // Without a room temperature, the previous flow and power texts stay.
  if (rumsTemp.empty()) return;

  if (metod == static_cast<int>(calc::InfiltrationsMetod::Ingen)) {
    InfiltrationsFlow.SetText("0");
    InfiltrationEffekt.SetText("0");
    return;
  }
  if (metod == static_cast<int>(calc::InfiltrationsMetod::Omsattning)) {
    const Extended oms = StrToFloat(Infiltration.Text(), sep);
    const Extended langd = StrToFloat(RumsLangd.Text(), sep);
    const Extended bredd = StrToFloat(RumsBredd.Text(), sep);
    const Extended hojd = StrToFloat(RumsHojd.Text(), sep);
    InfiltrationsFlow.SetText(IntToStr(calc::InfiltrationsFlowOmsattning(oms, langd, bredd, hojd)));
  }
  if (metod == static_cast<int>(calc::InfiltrationsMetod::Omsattning) ||
      metod == static_cast<int>(calc::InfiltrationsMetod::Fasad)) {
    // Under the facade method, this flow is the one written from the frame metres above.
    const Extended flow = StrToFloat(InfiltrationsFlow.Text(), sep);
    const std::int32_t ti = StrToInt(rumsTemp);
    const std::int32_t tu = StrToInt(UteTempEdit.Text());
    InfiltrationEffekt.SetText(IntToStr(calc::InfiltrationEffekt(flow, ti, tu)));
  }
}

void TForm1::InfiltrationEffektClick() { RumsDataGroupBoxExit(); }

// The part results are computed in this order before the total, so the total reads this pass's
// texts.
void TForm1::TotalEffektClick() {
  Transmission.SetText(Kalkylera(kForstaRad, StringGrid1.RowCount() - 1));
  KalkyleraTilluft();
  RumsDataGroupBoxExit();
  NollOmTom(TilluftsEffekt);
  NollOmTom(Transmission);
  NollOmTom(InfiltrationEffekt);

  const auto metod = static_cast<calc::InfiltrationsMetod>(InfiltrationRadioGroup.ItemIndex());
  const std::int32_t tilluft = StrToInt(TilluftsEffekt.Text());
  const std::int32_t transmission = StrToInt(Transmission.Text());
  // Method 0 leaves infiltration out, so its text is never converted then.
  const std::int32_t infiltration =
      metod == calc::InfiltrationsMetod::Ingen ? 0 : StrToInt(InfiltrationEffekt.Text());
  TotalEffekt.SetText(IntToStr(calc::TotalEffekt(metod, tilluft, transmission, infiltration)));
  // Recolours the radiator sum against the total just written.
  SummaRadiatorEffektClick();
}
