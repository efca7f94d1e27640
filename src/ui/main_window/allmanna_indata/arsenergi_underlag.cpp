// The basis of the annual energy on the general page: the annual mean outdoor temperature and
// the outdoor temperature up to which the heating runs. A change is saved with the page; the
// energy shown is worked out again only when asked for.
#include "ui/main_window/main_window.h"

void TForm1::e() { Projekt.DataChanges = true; }
