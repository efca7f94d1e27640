// "Sök &Fel": both checks over every room, with the errors shown on their page.
#include <vector>

#include "platform/application.h"
#include "project/fel_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/felmeddelande/fel_rader.h"
#include "ui/main_window/main_window.h"

void TForm1::SoekFelSpeedButtonClick() {
  if (!Projekt.FilOppen) return;
  // Only the page shown holds input to save: right after opening, the room page holds no
  // room, and saving it would write an empty room over the last one.
  FragaOmAndradMetod();
  SparaVidAvslut();
  // Both checks are done before anything is written, and their errors replace the error file
  // in one piece: a check that stops, or a program ended while the file is written, leaves the
  // list of the last search whole, never a part of this one that reads as complete.
  std::vector<fel_rader::Fel> fel;
  const bool radiatorerRacker = RadiatorEffektKontroll(fel);
  const bool transmissionFinns = FelKontroll(fel);
  const std::vector<project::FelPost> poster = fel_rader::Poster(fel);
  ProjektFilen().Skapa(poster);
  fel_rader::Tom(StringGrid6);
  fel_rader::LaggTill(StringGrid6, fel);
  // The error page may be shown without its page handler, which would set its print button.
  FelUtskriftSpeedButton.SetEnabled(!poster.empty());
  if (radiatorerRacker && transmissionFinns) Owner().ShowMessage("Inga fel funna");
  else PageControl1.SetActivePage(&TabSheet5);
}
