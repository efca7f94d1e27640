// The error list on the "Felmeddelande" page, filled from the project's error file.
#include "ui/main_window/main_window.h"

void TForm1::VisaFel() {}
