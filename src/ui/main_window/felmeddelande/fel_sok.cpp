// "Sök &Fel": both checks over every room, with the errors shown on their page.
#include "platform/application.h"
#include "project/fel_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/main_window.h"

void TForm1::SoekFelSpeedButtonClick() {
  if (!Projekt.FilOppen) return;
  // Only the page shown holds input to save: right after opening, the room page holds no
  // room, and saving it would write an empty room over the last one.
  FragaOmAndradMetod();
  SparaVidAvslut();
  const bool radiatorerRacker = RadiatorEffektKontroll();
  const bool transmissionFinns = FelKontroll();
  // The error page may be shown without its page handler, which would set its print button.
  FelUtskriftSpeedButton.SetEnabled(ProjektFilen().AntalPoster<project::FelPost>() > 0);
  if (radiatorerRacker && transmissionFinns) Owner().ShowMessage("Inga fel funna");
  else PageControl1.SetActivePage(&TabSheet5);
}
