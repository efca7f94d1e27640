// The columns of the radiator list. The exponent column is hidden: it carries the radiator's
// exponent to the room's radiator grid on a drop.
#pragma once

namespace radiator_lista {

enum Kolumn : int { kBeteckning, kHojd, kBredd, kMaxEffekt, kVattenvolym, kNFaktor, kKolumner };

inline constexpr const char* kRubriker[kKolumner] = {"Beteckning",   "Höjd mm",       "Bredd mm",
                                                     "Max Effekt W", "Vattenvolym L", "n-faktor"};

inline constexpr int kForstaRad = 1;

}  // namespace radiator_lista
