// The infiltration method of the project: what the window shows for each method, the question
// when the user leaves the method group after changing it, and the pass that recomputes the
// stored infiltration of every room under the new method.
#include <optional>
#include <string>

#include "calc/infiltration.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/main_window.h"

using namespace plat;
using falt::Markera;

void TForm1::InfiltrationRadioGroupClick() {
  switch (InfiltrationRadioGroup.ItemIndex()) {
    case 0:
      InfiltrationRadioGroup.SetHint(
          "Beräknar ingen infiltration\rrummets mått behöver ej vara angivna");
      Infiltration.SetColor(colors::kWindow);
      InfiltrationFoD.SetColor(colors::kWindow);
      break;
    case 1:
      InfiltrationFoD.SetColor(colors::kWindow);
      GroupBox28.SetCaption("Omsättningar");
      Label7.SetCaption("Höjd");
      Label7.SetHint("Rumshöjd");
      RumsHojd.SetEnabled(true);
      InfiltrationRadioGroup.SetHint(
          "Beräknar infiltration på omsättning i rum\rmed rummets längd x bredd x höjd angivna");
      Markera(Infiltration, !Infiltration.Text().empty());
      break;
    case 2:
      Infiltration.SetColor(colors::kWindow);
      GroupBox28.SetCaption("l/s per löpmeter");
      Label7.SetCaption("Löpm");
      Label7.SetHint("Löpmeter karm runt fönster och dörrar");
      RumsHojd.SetEnabled(false);
      InfiltrationRadioGroup.SetHint(
          "Beräknar infiltration på fönster och dörrar\ri fasad med flöde per löpmeter karm\r"
          "rummets mått behöver ej vara angivna");
      Markera(InfiltrationFoD, !InfiltrationFoD.Text().empty());
      break;
    default:
      break;
  }
  RumsLangd.SetEnabled(true);
  RumsBredd.SetEnabled(true);
  for (Edit* e : {&RumsLangd, &RumsBredd, &RumsHojd}) e->SetColor(colors::kWindow);
  Projekt.DataChanges = true;
}

// Entering the method group changes nothing; the question comes when it is left.
void TForm1::InfiltrationRadioGroupEnter() {}

void TForm1::InfiltrationRadioGroupExit() {
  // Going from the method to its value field is part of choosing the method.
  const Control* mot = FocusedControl();
  if (mot == &Infiltration || mot == &InfiltrationFoD) return;
  const int metod = InfiltrationRadioGroup.ItemIndex();
  if (metod == Projekt.BefInfiltrationTyp || !Projekt.FilOppen) return;

  // A single room is recomputed on its own page. Counted as for writing, as the pass writes.
  if (ProjektFilen().AntalRum(project::Atkomst::LasOchSkriv) < 2) {
    Projekt.BefInfiltrationTyp = metod;
    return;
  }

  Edit* prov = metod == 1 ? &Infiltration : metod == 2 ? &InfiltrationFoD : nullptr;
  if (prov && !falt::ArDecimaltal(DecimalFormat(prov->Text()), Separator())) {
    Markera(*prov, false);
    Owner().ShowMessage("Fyll i rött fält");
    return;
  }

  const Answer svar = Owner().MessageDlg(
      "Förändring av beräkning av infiltration\rför omsättning och för beräkning av infiltration\r"
      "runt dörr- och fönsterkarmar\rförändrar effekter för infiltration som inte återställs\r"
      "Ska effekter räknas om?",
      MsgIcon::Warning, MsgButtons::YesNo);
  if (svar == Answer::Yes) {
    Projekt.BefInfiltrationTyp = metod;
    InfiltrationTypChange();
  } else {
    InfiltrationRadioGroup.SetItemIndex(Projekt.BefInfiltrationTyp);
  }
}

void TForm1::InfiltrationTypChange() {
  if (!Projekt.FilOppen) return;
  const int metod = InfiltrationRadioGroup.ItemIndex();
  if (metod != 1 && metod != 2) return;
  const char sep = Separator();

  // The method's value and the outdoor temperature are converted where the first room needs
  // them, so a failure shows the message it would show there.
  std::optional<Extended> varde;
  std::optional<std::int32_t> uteTemp;
  const auto omsattning = [&](project::IndataPost& rum) {
    if (!varde) varde = StrToFloat(DecimalFormat(Infiltration.Text()), sep);
    const Extended langd = StrToFloat(DecimalFormat(rum.RumsLangd()), sep);
    const Extended bredd = StrToFloat(DecimalFormat(rum.RumsBredd()), sep);
    const Extended hojd = StrToFloat(DecimalFormat(rum.RumsHojd()), sep);
    const std::string flowText =
        IntToStr(calc::InfiltrationsFlowOmsattning(*varde, langd, bredd, hojd));
    const Extended flow = StrToFloat(DecimalFormat(flowText), sep);
    const std::int32_t ti = StrToInt(rum.TempInne(1));
    if (!uteTemp) uteTemp = StrToInt(UteTempEdit.Text());
    const std::string effekt = IntToStr(calc::InfiltrationEffekt(flow, ti, *uteTemp));
    rum.SetInfiltrationsFlow(flowText);
    rum.SetInfiltrationEffekt(effekt);
  };
  const auto fasad = [&](project::IndataPost& rum) {
    const float lopmeter = LopmeterKarm(rum);
    const auto lopmeterKarm = static_cast<std::int32_t>(Round(lopmeter));
    if (!varde) varde = StrToFloat(DecimalFormat(InfiltrationFoD.Text()), sep);
    const std::string flow = IntToStr(calc::InfiltrationsFlowFasad(*varde, lopmeter));
    const std::string effekt = InfiltrationEffektChange(flow, rum.TempInne(1), UteTempEdit.Text());
    rum.SetLopmeterKarm(lopmeterKarm);
    rum.SetInfiltrationsFlow(flow);
    rum.SetInfiltrationEffekt(effekt);
  };

  const project::ProjektFil fil = ProjektFilen();
  if (metod == 2) {
    fil.RaknaOmAllaRum(fasad);
    return;
  }
  // A room without its sizes stops the air-change method before any value that does not
  // convert does, wherever the two rooms lie.
  struct SaknarMatt {};
  try {
    fil.RaknaOmAllaRum(
        [](const project::IndataPost& rum) {
          if (rum.RumsHojd().empty() || rum.RumsBredd().empty() || rum.RumsLangd().empty())
            throw SaknarMatt();
        },
        omsattning);
  } catch (const SaknarMatt&) {
    Owner().ShowMessage(
        "Det finns rum där inte rummets bredd, höjd och längd är angivna\r"
        "Ingen beräkning av nytt infiltrationsflöde utförs\r"
        "Redigera varje rum som saknar uppgifterna så sker\rberäkning av infiltration rumsvis");
  }
}

std::string TForm1::InfiltrationEffektChange(const std::string& Flow, const std::string& TempInne,
                                             const std::string& TempUte) {
  const char sep = Separator();
  return IntToStr(calc::InfiltrationEffekt(StrToFloat(Flow, sep), StrToFloat(TempInne, sep),
                                           StrToFloat(TempUte, sep)));
}
