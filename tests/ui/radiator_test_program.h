// A program whose program directory holds radiator catalogues written before it starts, with
// a new project open at 55/45/20, for the tests of the radiator list and the radiator grid.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.h"
#include "grid_hjalp.h"
#include "platform/scripted_backend.h"
#include "radiator_katalog.h"
#include "support/temp_dir.h"
#include "ui/radiator_lista/radiator_lista.h"

class RadiatorProgram : public ::testing::Test {
 protected:
  // Writes the catalogues, starts the program and sets the system temperatures as a user does.
  void Starta(
      const std::vector<std::pair<std::string, std::vector<radiator_katalog::Radiator>>>& kataloger,
      const radiator_katalog::Huvud& huvud = {}) {
    for (const auto& [namn, radiatorer] : kataloger)
      radiator_katalog::Skriv(Katalog(namn), radiatorer, huvud);
    backend.executablePath = dir.File("kalorvik");
    program = std::make_unique<Program>(backend);
    program->Start({dir.File("Hus.kdi")});
    f().TilloppTempSpinEdit.UserSetValue(55);
    f().ReturTempSpinEdit.UserSetValue(45);
    f().RumsTempSpinEdit.UserSetValue(20);
    f().PageControl1.UserSelectPage(2);
    backend.messages.clear();
  }
  std::string Katalog(const std::string& namn) const { return dir.File(namn + ".krm"); }

  TForm1& f() { return program->Form1(); }
  TForm2& lista() { return *program->Windows().Form2; }

  // Ticks "Radiator lista" and picks a catalogue in the list.
  void Visa(const std::string& namn) {
    if (!f().VisaRadiatorForm.Checked()) f().VisaRadiatorForm.UserToggle();
    const auto& items = lista().ComboBox1.Items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
      if (items[static_cast<std::size_t>(i)] == namn) lista().ComboBox1.UserPick(i);
  }
  // The listed rows: designation, height, width and converted output.
  std::vector<std::vector<std::string>> Listade() {
    std::vector<std::vector<std::string>> rader;
    const plat::StringGrid& g = lista().StringGrid1;
    for (int row = 1; row < g.RowCount(); ++row)
      rader.push_back({g.Cell(0, row), g.Cell(1, row), g.Cell(2, row), g.Cell(3, row)});
    return rader;
  }
  // Presses on a list row and drags it onto a row of the room's radiator grid; false when
  // no drag began or the grid refused it.
  bool Dra(int listRad, int rad) {
    program->App().ClearPendingDrag();
    const auto [lx, ly] = grid_hjalp::Punkt(lista().StringGrid1, 0, listRad);
    lista().StringGrid1.UserMouseDown(plat::MouseButton::Left, lx, ly);
    if (program->App().PendingDrag() != &lista().StringGrid1) return false;
    const auto [x, y] = grid_hjalp::Punkt(f().StringGrid5, 0, rad);
    if (!f().StringGrid5.UserDragOver(lista().StringGrid1, x, y)) return false;
    f().StringGrid5.UserDragDrop(lista().StringGrid1, x, y);
    return true;
  }
  std::vector<std::string> Meddelanden() const {
    std::vector<std::string> texter;
    for (const plat::ShownMessage& m : backend.messages) texter.push_back(m.text);
    return texter;
  }

  TempDir dir;
  plat::ScriptedBackend backend;
  std::unique_ptr<Program> program;
};
