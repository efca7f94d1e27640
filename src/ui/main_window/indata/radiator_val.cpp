// The room page's radiator choice and its link to the radiator list.
#include "ui/main_window/main_window.h"

void TForm1::VisaMaterial() {}
void TForm1::SummaRadiatorEffektClick() {}
