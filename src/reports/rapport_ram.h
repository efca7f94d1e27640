// The frame every printed report runs on: the printer's metrics and the page geometry in
// printer pixels worked out from millimetres, one font, the page header, the general-data
// block from record 0 of the project file, the fitted text, the page break and the end of the
// print job.
//
// A report builds one frame, names and checks its files before the job begins (Ramstart,
// OppnaProjektFil, OppnaSidoFil), then ForstaSida begins the job and prints the first page's
// header and block; its body prints through Skriv and moves with RadNer; SlutaUtskrift ends
// the job. When anything fails on the way, the error goes on up to the handler's dispatcher,
// which shows it; the frame's destructor ends a job still running, so the pages printed so
// far come out, and no file is ever left open (each read opens and closes its file).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/printer.h"
#include "project/fel_post.h"
#include "project/mangd_post.h"
#include "project/projekt_fil.h"
#include "reports/utskriftsval.h"

namespace reports {

class RapportRam {
 public:
  static constexpr const char* kFont = "Arial";
  static constexpr const char* kBaner = "KALORVIK";
  static constexpr int kKolumner = 13;
  static constexpr int kRubriker = 32;

  RapportRam(plat::Printer& printer, Utskriftsval val);
  ~RapportRam();
  RapportRam(const RapportRam&) = delete;
  RapportRam& operator=(const RapportRam&) = delete;

  // ---- Report start, in this order ----
  // The printer's metrics and the caption table; the project file's path into Sokvag.
  void Ramstart();
  void HamtaSkrivarData();
  void InitRubriker();
  // The project file must be there and readable before anything is sent to the printer.
  void OppnaProjektFil();
  // A side file (FelPost, MangdPost) likewise; its path becomes the one the block shows.
  template <class Post>
  void OppnaSidoFil() {
    Sokvag = projekt_.FilNamn<Post>();
    projekt_.AntalPoster<Post>();
  }
  // Geometry from the metrics, the job begun under the project's name, the font, the line
  // height and step, the columns from `kolumnMm` (12 or 13 entries), then the page header and
  // the general-data block; Ypos is left on the block's path line. A printer that gives no
  // usable geometry fails here, before the job begins.
  void ForstaSida(const std::string& titel, std::span<const float> kolumnMm);

  // ---- Printing ----
  // The page header on the line at Ypos: the banner, the title and the page number.
  void SkrivSidhuvud();
  // The banner and the title alone, for a report that repeats them beside the page number
  // that the page break printed.
  void SkrivBaner();
  // The general-data block from record 0, from the line at Ypos; Ypos ends on the path line.
  void SkrivAllmannaData(const project::IndataPost& post0);
  // `text` at x on the line at Ypos, as large as it fits from Kolumn[1] to the right edge of
  // the printable area (down to 6 points); the font goes back to TextStorlek after it.
  void SkrivAnpassadText(std::int32_t x, const std::string& text);
  // `text` at column `kolumn` on the line at Ypos; an empty text prints nothing.
  void Skriv(int kolumn, const std::string& text);
  void SkrivVid(std::int32_t x, std::int32_t y, const std::string& text);
  void RadNer(int rader = 1) { Ypos += rader * RadHojd; }
  // Whether the line at Ypos leaves fewer than `reserv` lines to the bottom of the page.
  bool SidanFull(int reserv) const;
  // A new page with only its page number at Kolumn[11], on the line at RadHojd.
  void SidBrytning();
  // Ends the print job of a report that ran to its end.
  void SlutaUtskrift();

  plat::Printer& Skrivare() const { return printer_; }
  const project::ProjektFil& Projekt() const { return projekt_; }
  const Utskriftsval& Val() const { return val_; }

  // ---- The frame's state, set afresh by each report ----
  std::int32_t BreddMm = 0;   // printable width in millimetres
  std::int32_t BreddPix = 0;  // printable width in pixels; the right limit of fitted texts
  std::int32_t HojdPix = 0;   // printable height in pixels; the base of the page test
  float PixPerMm = 0;         // for horizontal and vertical distances alike
  float RadFaktor = 0;        // Radavst / 10
  std::int32_t RadHojd = 0;   // line height in pixels
  std::int32_t RadSteg = 0;   // spacing step between rooms in pixels
  std::array<std::int32_t, kKolumner> Kolumn{};
  std::int32_t Ypos = 0;  // top of the current line
  std::int32_t SidNr = 0;
  std::string Sokvag;
  std::array<std::string, kRubriker> Rubrik;
  std::string Titel;
  // The size the canvas reported back for TextStorlek.
  std::int32_t StartStorlek = 0;

 private:
  void KontrolleraGeometri() const;

  plat::Printer& printer_;
  Utskriftsval val_;
  project::ProjektFil projekt_;
};

}  // namespace reports
