// Re-rating the shown room's radiator outputs when the room or system temperatures change.
#include "ui/main_window/main_window.h"

void TForm1::EffektKorrigering() {}
