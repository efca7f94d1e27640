// The radiator list reading a catalogue of 20000 radiators and listing them at the project's
// temperatures, against the floor of reading the catalogue file once in blocks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/record_file.h"
#include "platform/scripted_backend.h"
#include "project/radiator_post.h"
#include "project/record_io.h"

namespace {

using project::RadiatorPost;

// The number of radiator records, written after the header in record 0, so the file holds 20001
// records.
constexpr int kRadiatorer = 20000;

// A program directory holding one large catalogue "Stor", written once per run.
class StorKatalog {
 public:
  // Creates a fresh directory and writes the catalogue into it: a header with version 1 and
  // 75/65/20 as its temperatures, then radiators 1 to kRadiatorer.
  StorKatalog() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kalorvik-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place in `pattern`, so the string then names the created
    // directory.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    plat::RecordFile fil(Fil(), RadiatorPost::kSize);
    fil.Create();
    RadiatorPost huvud;
    huvud.SetVersion(1);
    huvud.SetTillopp("75");
    huvud.SetRetur("65");
    huvud.SetRum("20");
    project::WritePost(fil, 0, huvud);
    for (int i = 1; i <= kRadiatorer; ++i) {
      RadiatorPost r;
      r.SetBeteckning("Panel " + std::to_string(i));
      // Heights cycle 300, 450, 600, 750, 900 as i % 5 runs 0 to 4; widths run from 400 to 2000 in
      // steps of 100 over i % 17.
      r.SetHojd(std::to_string(300 + 150 * (i % 5)));
      r.SetBredd(std::to_string(400 + 100 * (i % 17)));
      // The maximum powers range from 200 to 3199.
      r.SetMaxEffekt(std::to_string(200 + i % 3000));
      r.SetVattenvolym("2,5");
      // Odd radiators use the comma and even ones the point, so both decimal separators are read.
      r.SetNFaktor(i % 2 ? "1,3" : "1.28");
      project::WritePost(fil, i, r);
    }
  }
  // Removal errors are ignored; the directory goes with everything in it.
  ~StorKatalog() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string Fil() const { return (dir_ / "Stor.krm").string(); }
  // A path inside the directory, given as the executable's path so that the program takes this
  // directory as its own.
  std::string Program() const { return (dir_ / "kalorvik").string(); }
  std::string Projekt() const { return (dir_ / "hus.kdi").string(); }

 private:
  std::filesystem::path dir_;
};

// Built on the first call and removed by static destruction when the program ends.
const StorKatalog& Katalog() {
  static const StorKatalog katalog;
  return katalog;
}

void LasaKatalogen(benchmark::State& state) {
  constexpr std::size_t kBlock = 1024;
  std::vector<std::uint8_t> block(kBlock * RadiatorPost::kSize);
  for (auto _ : state) {
    plat::RecordFile fil(Katalog().Fil(), RadiatorPost::kSize);
    fil.OpenReadOnly();
    const std::int64_t poster = fil.Size();
    for (std::int64_t forsta = 0; forsta < poster; forsta += kBlock) {
      // The last block is shorter: 20001 records give 19 full blocks of 1024 and one of 545.
      const auto antal = static_cast<std::size_t>(std::min<std::int64_t>(kBlock, poster - forsta));
      fil.ReadRecords(std::span(block).first(antal * RadiatorPost::kSize));
      benchmark::DoNotOptimize(block.data());
    }
  }
  // Counts only the radiators, not the header record that was read with them.
  state.SetItemsProcessed(state.iterations() * kRadiatorer);
}

// Picking the catalogue in the shown list, as the user does: read, filter, convert, fill.
void ListaKatalogen(benchmark::State& state) {
  plat::ScriptedBackend backend;
  backend.executablePath = Katalog().Program();
  Program program(backend);
  // The main window's radiator toggle then shows the list window, which the loop drives.
  program.Start({Katalog().Projekt()});
  program.Form1().VisaRadiatorForm.UserToggle();
  TForm2& lista = *program.Windows().Form2;
  for (auto _ : state) {
    // Each iteration picks the first entry again, so each one does the whole read, filter, convert
    // and fill.
    lista.ComboBox1.UserPick(0);
  }
  if (!backend.messages.empty()) state.SkipWithError(backend.messages.front().text.c_str());
  // The caption must read "20000 st" when every radiator was listed.
  if (lista.Antal.Caption() != std::to_string(kRadiatorer) + " st")
    state.SkipWithError("not all listed");
  state.SetItemsProcessed(state.iterations() * kRadiatorer);
}

}  // namespace

BENCHMARK(LasaKatalogen)->Unit(benchmark::kMillisecond);
BENCHMARK(ListaKatalogen)->Unit(benchmark::kMillisecond);
