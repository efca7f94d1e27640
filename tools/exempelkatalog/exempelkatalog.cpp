// Writes the example radiator catalogue: invented panel radiators of four types in four
// heights and nine lengths, with outputs at 75/65/20, so that a new installation shows a
// working radiator list. Usage: exempelkatalog <file.krm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

#include "platform/numbers.h"
#include "platform/record_file.h"
#include "project/radiator_post.h"
#include "project/record_io.h"

namespace {

struct Typ {
  const char* namn;
  double effektFaktor;  // against a single panel without fins
  double volymFaktor;
  const char* nFaktor;
};

constexpr Typ kTyper[] = {
    {"EP 11", 1.0, 1.0, "1,28"},
    {"EP 21", 1.45, 2.0, "1,30"},
    {"EP 22", 1.8, 2.0, "1,32"},
    {"EP 33", 2.55, 3.0, "1,34"},
};

struct Hojd {
  int mm;
  double wattPerMeter;  // a single panel at 75/65/20
  double literPerMeter;
};

constexpr Hojd kHojder[] = {{300, 440, 1.4}, {450, 610, 2.0}, {600, 770, 2.6}, {900, 1060, 3.8}};

// One decimal, with the comma the catalogue program writes.
std::string Decimal(double value) { return plat::FloatToStr(std::round(value * 10) / 10, ','); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: exempelkatalog <file.krm>\n";
    return 2;
  }
  try {
    plat::RecordFile fil(argv[1], project::RadiatorPost::kSize);
    fil.Create();
    project::RadiatorPost huvud;
    huvud.SetVersion(1);
    huvud.SetTillopp("75");
    huvud.SetRetur("65");
    huvud.SetRum("20");
    huvud.SetInfo1("Exempelpanel: påhittade panelradiatorer för att prova programmet");
    huvud.SetInfo2("Effekter vid 75/65/20 °C. Ingen verklig produkt.");
    project::WritePost(fil, 0, huvud);

    std::int64_t n = 1;
    for (const Typ& typ : kTyper)
      for (const Hojd& hojd : kHojder)
        for (int langd = 400; langd <= 2000; langd += 200) {
          const double meter = langd / 1000.0;
          project::RadiatorPost r;
          r.SetBeteckning(std::string(typ.namn) + " " + std::to_string(hojd.mm) + "x" +
                          std::to_string(langd));
          r.SetHojd(std::to_string(hojd.mm));
          r.SetBredd(std::to_string(langd));
          r.SetMaxEffekt(std::to_string(std::lround(hojd.wattPerMeter * typ.effektFaktor * meter)));
          r.SetVattenvolym(Decimal(hojd.literPerMeter * typ.volymFaktor * meter));
          r.SetNFaktor(typ.nFaktor);
          project::WritePost(fil, n++, r);
        }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
