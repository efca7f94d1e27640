// The error list on the "Felmeddelande" page, filled from the project's error file.
#include <vector>

#include "project/fel_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/felmeddelande/fel_rader.h"
#include "ui/main_window/main_window.h"

void TForm1::VisaFel() {
  const std::vector<project::FelPost> poster = ProjektFilen().LasAlla<project::FelPost>();
  std::vector<fel_rader::Fel> fel;
  fel.reserve(poster.size());
  for (const project::FelPost& post : poster)
    fel.push_back({post.Nr(), post.Rumsnamn(), post.Felmeddelande()});
  fel_rader::Tom(StringGrid6);
  fel_rader::LaggTill(StringGrid6, fel);
}
