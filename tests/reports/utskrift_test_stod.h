// What the report tests share: a project in a temporary directory, a recording printer with
// the metrics of a 4800-pixel, 203-millimetre printable area, and lookups in what it printed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scripted_printer.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "reports/utskriftsval.h"
#include "support/temp_dir.h"

namespace utskrift_test {

// 4800 / 203 = 23.645321 pixels per millimetre; 10 points make a line of 95 pixels.
inline void Matt(plat::ScriptedPrinter& p) {
  p.widthMm = 203;
  p.widthPx = 4800;
  p.heightPx = 6800;
}

inline project::IndataPost Allmant() {
  project::IndataPost post;
  post.SetVersion("1");
  post.SetAnl1("Kv. Lärkan 4");
  post.SetSignatur("EK");
  post.SetDatum("2026-11-02");
  post.SetRevDatum("2026-12-01");
  post.SetTextStorlek("10");
  post.SetRadavst("10");
  return post;
}

struct Projekt {
  explicit Projekt(const std::string& namn = "hus") : projektFilNamn(dir.File(namn)) {}
  void Skriv(const std::vector<project::IndataPost>& poster) const {
    project::ProjektFil(projektFilNamn).Skapa(poster);
  }
  reports::Utskriftsval Val(int textStorlek = 10, int radavst = 10) const {
    return {projektFilNamn, textStorlek, radavst};
  }

  TempDir dir;
  std::string projektFilNamn;
};

// Every text printed exactly as `text`, in order.
inline std::vector<plat::PrintedText> Alla(const plat::ScriptedPrinter& p,
                                           const std::string& text) {
  std::vector<plat::PrintedText> hittade;
  for (const plat::PrintedText& t : p.printed)
    if (t.text == text) hittade.push_back(t);
  return hittade;
}

// The first text printed exactly as `text`.
inline std::optional<plat::PrintedText> Forsta(const plat::ScriptedPrinter& p,
                                               const std::string& text) {
  for (const plat::PrintedText& t : p.printed)
    if (t.text == text) return t;
  return std::nullopt;
}

// Every text printed on the line at y of page `sida`, left to right by x.
std::vector<plat::PrintedText> Rad(const plat::ScriptedPrinter& p, int sida, int y);

}  // namespace utskrift_test
