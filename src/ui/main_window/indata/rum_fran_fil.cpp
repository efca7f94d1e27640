// "Kopiera rum från fil": the room-copy dialog, beside the main window.
#include "ui/main_window/main_window.h"
#include "ui/sok_och_kopiera/kop_rum.h"

void TForm1::KopieraFilBitBtn1Click() { windows_.KopRum->Show(); }
