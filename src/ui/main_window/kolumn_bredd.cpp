// Column widths of the main window's grids fitted to the window.
#include "ui/main_window/main_window.h"

void TForm1::KolumnBredd() {}
