// The checks of the typed values of the "Indata" page.
#include "ui/main_window/falt_kontroll.h"
#include "ui/main_window/main_window.h"

using namespace falt_kontroll;

// The flow and the supply-air temperature take the whole-number check; the room sizes below take
// their own check instead.
void TForm1::FlowChange() { Heltal(*this, Flow); }
void TForm1::TilluftsTempRumChange() { Heltal(*this, TilluftsTempRum); }

// Each room size is checked by Rumsmatt at every change and given to Decimal only when its field
// is left.
void TForm1::RumsLangdChange() { Rumsmatt(*this, RumsLangd); }
void TForm1::RumsBreddChange() { Rumsmatt(*this, RumsBredd); }
void TForm1::RumsHojdChange() { Rumsmatt(*this, RumsHojd); }
void TForm1::RumsLangdExit() { Decimal(*this, RumsLangd); }
void TForm1::RumsBreddExit() { Decimal(*this, RumsBredd); }
void TForm1::RumsHojdExit() { Decimal(*this, RumsHojd); }

// No check runs on this count: it only marks the project changed, and saving the page turns an
// empty count into "0".
void TForm1::AntalLikaRumChange() { Projekt.DataChanges = true; }
