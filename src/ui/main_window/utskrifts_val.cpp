// What every report takes from the window: the open project and the print settings shown.
#include "ui/main_window/main_window.h"

reports::Utskriftsval TForm1::UtskriftsVal() const {
  return {Projekt.ProjektFilNamn, TextStorlek.Value(), Radavst.Value()};
}
