#include "ui/main_window.h"
void TForm1::FilValKontroll() {}
void TForm1::SparaAllmIndata() {}
void TForm1::SparaTransData() {}
