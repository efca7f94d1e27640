// The room search behind the search dialog: by number first, else by name, exactly or by a
// part of it; more than one room found shows the dialog again to pick one.
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/projekt_fil.h"
#include "ui/main_window/main_window.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

namespace {

constexpr std::size_t kSoktRumNrLangd = 5;

// A room of the file by a typed number: a whole number from 1 to the last room.
std::optional<int> Rumsnummer(const std::string& text, std::int64_t antalRum) {
  try {
    const std::int32_t nr = plat::StrToInt(text);
    if (nr >= 1 && nr <= antalRum) return nr;
  } catch (const plat::ConvertError&) {
  }
  return std::nullopt;
}

void FinnsEj(plat::Application& app) {
  app.Beep();
  app.ShowMessage("Sökt löpnummer finns ej");
}

}  // namespace

bool TForm1::DialogBoxRutin() {
  TStrakDlg& d = *Windows().StrakDlg;
  if (d.ShowModal() != plat::ModalResult::Ok) return false;
  if (d.StrackNr.Text().empty() && d.RumsNamn.Text().empty()) return false;

  const project::ProjektFil fil = ProjektFilen();
  if (!d.StrackNr.Text().empty()) {
    const std::string text = d.StrackNr.Text();
    const std::optional<int> nr = Rumsnummer(text, fil.AntalRum());
    if (!nr) {
      FinnsEj(Owner());
      return false;
    }
    const std::string namn = fil.LasRum(*nr).Rumsnamn();
    d.RumsNamn.SetText(namn);
    d.StrackNr.AddItem(text);
    d.RumsNamnFunnet.AddItem(namn);
    SoktRumNr = text.substr(0, kSoktRumNrLangd);
  } else {
    const plat::Locale& locale = Owner().GetLocale();
    const std::string sokt = d.RumsNamn.Text();
    const bool delAvNamn = d.SoekStrangarCheckBox.Checked();
    const std::string soktLiten = locale.ToLower(sokt);
    fil.LasVarjeRum([&](std::int64_t n, const project::IndataPost& rum) {
      const std::string namn = rum.Rumsnamn();
      if (namn == sokt ||
          (delAvNamn && locale.ToLower(namn).find(soktLiten) != std::string::npos)) {
        d.StrackNr.AddItem(plat::IntToStr(n));
        d.RumsNamnFunnet.AddItem(namn);
      }
    });
  }

  if (d.StrackNr.ItemCount() == 0) {
    Owner().Beep();
    Owner().ShowMessage("Hittade inget");
    return false;
  }
  if (d.StrackNr.ItemCount() == 1) {
    d.StrackNr.SetText(d.StrackNr.Item(0));
    d.RumsNamnFunnet.SetText(d.RumsNamnFunnet.Item(0));
    return true;
  }
  d.VisaTraffar();
  if (d.ShowModal() != plat::ModalResult::Ok) return false;
  const std::string valt = d.StrackNr.Text();
  SoktRumNr = valt.substr(0, kSoktRumNrLangd);
  if (valt.empty()) return false;
  // A number typed here is checked as the first one is, so no caller loads a room that is
  // not there or empties anything before a read that must fail.
  if (!Rumsnummer(valt, fil.AntalRum())) {
    FinnsEj(Owner());
    return false;
  }
  return true;
}
