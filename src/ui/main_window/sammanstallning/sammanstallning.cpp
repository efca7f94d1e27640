// The summary page's views of every room's input and results.
#include "ui/main_window/main_window.h"

void TForm1::VisaIndata() {}

void TForm1::VisaResultat() {}
