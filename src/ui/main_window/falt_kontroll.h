// The checks of typed values that the pages' change and leave handlers run, field by field:
// whole-number fields refuse a decimal separator, fields the infiltration method needs are red
// while empty, room sizes are red while they are not numbers, and decimal fields take the
// locale's separator when left. The same handlers run when code sets the fields.
#pragma once

#include "platform/simple_controls.h"

class TForm1;

namespace falt_kontroll {

enum Metod { kIngen = 0, kOmsattning = 1, kFasad = 2 };

void Heltal(TForm1& form, plat::Edit& field);
void KravdAvMetod(TForm1& form, plat::Edit& field, int metod);
void Rumsmatt(TForm1& form, plat::Edit& field);
void Decimal(TForm1& form, plat::Edit& field);

}  // namespace falt_kontroll
