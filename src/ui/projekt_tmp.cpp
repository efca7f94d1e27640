/*
 * Empty bodies for four main-window members; SparaTest always reports true.
 */
#include "ui/main_window.h"
void TForm1::SparaTransData() {}
void TForm1::NollStaellIndata() {}
bool TForm1::SparaTest() { return true; }
void TForm1::PageControl1Change() {}
