// Radiator catalogue files written for the tests, as the catalogue program writes them: a
// header record, then one record per radiator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "project/radiator_post.h"
#include "project/record_io.h"

namespace radiator_katalog {

// One catalogue radiator as texts, handed unchanged to the matching RadiatorPost setters by Post.
struct Radiator {
  std::string beteckning, hojd, bredd, effekt, volym, n;
};

// Header values used when a test passes none to Skriv.
struct Huvud {
  std::int16_t version = 1;
  std::string tillopp = "75", retur = "65", rum = "20";
  std::string info1 = "Exempelfabrikat, panelradiatorer", info2 = "Effekter vid 75/65/20";
};

inline project::RadiatorPost Post(const Radiator& r) {
  project::RadiatorPost p;
  p.SetBeteckning(r.beteckning);
  p.SetHojd(r.hojd);
  p.SetBredd(r.bredd);
  p.SetMaxEffekt(r.effekt);
  p.SetVattenvolym(r.volym);
  p.SetNFaktor(r.n);
  return p;
}

// Writes the header and then each radiator as a record of RadiatorPost::kSize bytes.
inline void Skriv(const std::string& path, const std::vector<Radiator>& radiatorer,
                  const Huvud& h = {}) {
  project::RadiatorPost huvud;
  huvud.SetVersion(h.version);
  huvud.SetTillopp(h.tillopp);
  huvud.SetRetur(h.retur);
  huvud.SetRum(h.rum);
  huvud.SetInfo1(h.info1);
  huvud.SetInfo2(h.info2);
  plat::RecordFile fil(path, project::RadiatorPost::kSize);
  // Create comes before any WritePost on this file.
  fil.Create();
  // The header takes record 0, so radiator i goes to record i + 1; with an empty list only the
  // header record is written.
  project::WritePost(fil, 0, huvud);
  for (std::size_t i = 0; i < radiatorer.size(); ++i)
    project::WritePost(fil, static_cast<std::int64_t>(i + 1), Post(radiatorer[i]));
}

}  // namespace radiator_katalog
