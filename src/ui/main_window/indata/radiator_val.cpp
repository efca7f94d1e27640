// The room page's link to the radiator list: its catalogue choice, showing and closing it,
// and opening it at a radiator's catalogue.
#include <filesystem>
#include <system_error>

#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/main_window.h"
#include "ui/radiator_lista/radiator_lista.h"

void TForm1::VisaMaterial() {
  plat::ComboBox& val = Windows().Form2->ComboBox1;
  // Every activation of the main window fills the choice again; the catalogue the list shows
  // stays named in it.
  const std::string visad = val.Text();
  val.Clear();
  // A directory that cannot be listed offers no catalogue; start-up and activation go on.
  std::error_code fel;
  for (std::filesystem::directory_iterator it(Projekt.ProgramKatalog, fel), slut;
       !fel && it != slut; it.increment(fel)) {
    const std::filesystem::path& fil = it->path();
    if (fil.extension() == ".krm") val.AddItem(fil.stem().string());
  }
  val.SetText(visad);
}

void TForm1::VisaRadiatorFormClick() {
  TotalEffektClick();
  TForm2& lista = *Windows().Form2;
  if (VisaRadiatorForm.Checked()) {
    StringGrid5.SetCol(radiator_grid::kEffekt);
    lista.Show();
  } else {
    lista.Close();
  }
}

void TForm1::StringGrid5DblClick() {
  const std::string material = StringGrid5.Cell(radiator_grid::kMaterial, StringGrid5.Row());
  if (material.empty()) return;
  TForm2& lista = *Windows().Form2;
  if (material != lista.CurrentMaterial) lista.TopRow = 1;
  lista.CurrentMaterial = material;
  VisaRadiatorForm.SetChecked(true);
}
