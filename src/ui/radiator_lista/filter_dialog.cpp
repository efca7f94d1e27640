// The list's filter group opens the filter dialog over it.
#include "ui/filter_och_omvandlare/radiator_filter.h"
#include "ui/radiator_lista/radiator_lista.h"

void TForm2::GroupBox2Click() {
  TForm3& filter = *windows_.Form3;
  filter.SetTop(Top() + 88);
  filter.SetLeft(Left() + 6);
  filter.Show();
}
