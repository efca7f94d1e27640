// Projects for the summary page: rooms with stored powers, sizes and radiators, opened and
// looked at on the "Sammanställning" page in the view the user picks.
#pragma once

#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"

namespace summa_projekt {

using projekt_fil::Bytes;

// A room with its stored powers: transmission, infiltration and supply air.
inline Bytes Rum(const std::string& namn, const std::string& transmission,
                 const std::string& infiltration = "0", const std::string& tilluft = "0") {
  Bytes rum = rums_fil::EnkeltRum(namn);
  projekt_fil::Put(rum, rums_fil::kTransmission, transmission);
  projekt_fil::Put(rum, rums_fil::kInfiltrationEffekt, infiltration);
  projekt_fil::Put(rum, rums_fil::kTilluftsEffekt, tilluft);
  return rum;
}

inline void Storlek(Bytes& rum, const std::string& langd, const std::string& bredd,
                    const std::string& hojd = "2,5") {
  projekt_fil::Put(rum, rums_fil::kRumsLangd, langd);
  projekt_fil::Put(rum, rums_fil::kRumsBredd, bredd);
  projekt_fil::Put(rum, rums_fil::kRumsHojd, hojd);
}

// Radiator slot k: designation, chosen output (may be empty) and max output.
inline void Radiator(Bytes& rum, int k, const std::string& beteckning, const std::string& vald,
                     const std::string& max) {
  rums_fil::PutRadiator(rum, k, {beteckning, "600", "800", vald, max, "", "", "", "Panel", "1,3"},
                        0.0f);
}

inline void Uteluftdon(Bytes& rum) { rum[rums_fil::kUteluftdon] = 1; }

// Record 0 of rums_fil (method 1, total floor area 250) with the given total floor area.
inline Bytes Allmant(std::int32_t totalYta = 250) {
  Bytes p = rums_fil::Allmant();
  projekt_fil::PutInt(p, projekt_fil::kTotalYta, totalYta);
  return p;
}

struct Summa : OppetProjekt {
  explicit Summa(const std::vector<Bytes>& poster) : OppetProjekt(poster) {}
  // Turns to the summary page and picks a view: 0 input, 1 results.
  void Visa(int vy) {
    EXPECT_TRUE(f().PageControl1.UserSelectPage(sidor::kSammanstallning));
    f().VisaResultatRadioGroup.UserSelect(vy);
  }
  std::string Cell(int col, int row) { return f().StringGrid2.Cell(col, row); }
};

}  // namespace summa_projekt
