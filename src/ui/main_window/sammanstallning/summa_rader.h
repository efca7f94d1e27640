// A summary view built in memory as the views count their rows, then put into the grid in one
// go: the grid of a large project is never redrawn or resized row by row while it fills.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid_rows.h"
#include "platform/short_text_copy.h"
#include "platform/string_grid.h"

class SummaRader {
 public:
  // Runs `bygg` on a view of `kolumner` columns (1 to 64, else std::invalid_argument) and puts what
  // it built into `grid`, also when it ends by an error, so the rooms before the failing one stay
  // shown.
  static void Bygg(plat::StringGrid& grid, int kolumner,
                   const std::function<void(SummaRader&)>& bygg);
  // The same for a view of the rooms `forsta` <= n < `slut`, built in parts on threads side by
  // side: `del` builds the rows of the rooms it is given, and as it runs for several parts at
  // once it changes nothing but its own locals and the SummaRader it gets. A part counts its
  // rows (Rad()) from the view's first data row; in the grid the parts' rows follow one
  // another as one build over every room would have left them. A part that fails ends the view
  // after its rows, the parts before it shown whole, and its error is raised.
  static void Bygg(
      plat::StringGrid& grid, int kolumner, std::int64_t forsta, std::int64_t slut,
      const std::function<void(SummaRader&, std::int64_t forsta, std::int64_t slut)>& del);

  int Rad() const { return rad_; }
  // The counter moves on and the view gets one more row, so it always has a row below the
  // counter.
  void NastaRad();
  // Writes the row at the counter whole, a text a column (as many as the view has, else
  // std::invalid_argument), an empty text leaving its cell empty. The counter stays.
  void SkrivRad(std::span<const std::string_view> celler);
  // Writes a cell of a data row the view has.
  void Skriv(int kolumn, int rad, std::string_view text) {
    // Inline: the views write millions of cells, nearly all into the open rows.
    if (rad >= forstaOppna_ && kolumn >= 0 && kolumn < kolumner_ &&
        static_cast<std::size_t>(rad - forstaOppna_) < fyllda_.size()) {
      const auto oppen = static_cast<std::size_t>(rad - forstaOppna_);
      const std::uint64_t bit = std::uint64_t{1} << kolumn;
      if (text.empty()) {
        fyllda_[oppen] &= ~bit;
        return;
      }
      fyllda_[oppen] |= bit;
      // A rewritten cell leaves its old text behind until the next packing.
      if (text.size() > text_.Ledigt()) text_.Vaxa(text.size());
      oppna_[oppen * static_cast<std::size_t>(kolumner_) + static_cast<std::size_t>(kolumn)] = {
          text_.storlek, text.size()};
      text_.LaggTill(text);
    } else {
      SkrivUtanforOppna(kolumn, rad, text);
    }
  }

 private:
  // The build's start: the first data row, empty, with the counter on the row above it.
  explicit SummaRader(int kolumner);
  // A cell of a packed row, rewritten in place, or one outside the view: an error.
  void SkrivUtanforOppna(int kolumn, int rad, std::string_view text);
  // Packs the open rows before the last `kvar` of them.
  void Packa(int kvar);
  // The rows as built so far, from the first data row on, the row below the counter with them
  // or not; the builder starts anew, its buffers kept.
  plat::GridRows Rader(bool medRadenUnder);

  // Where an open cell's text lies in `text_`.
  struct Cell {
    std::size_t at = 0;
    std::size_t size = 0;
  };
  // Texts one after another.
  struct Texter {
    std::size_t Ledigt() const { return kapacitet - storlek; }
    // Room for `mer` bytes more, the texts kept.
    void Vaxa(std::size_t mer);
    // `text` at the end; there is room for it.
    void LaggTill(std::string_view text) {
      plat::CopyShortText(data.get() + storlek, text);
      storlek += text.size();
    }
    std::unique_ptr<char[]> data;
    std::size_t storlek = 0;
    std::size_t kapacitet = 0;
  };

  int kolumner_;  // at most 64: an open row marks its written cells in one word
  int rad_;
  int forstaOppna_;  // the row of the first open cells
  // The rows written lately are open, at least a room's rows behind the counter; the rows
  // before them are packed (a cell written there later is rewritten in place, only slower).
  // The open cells' texts follow one another in one buffer, so a cell costs no allocation of
  // its own, and a packed row costs only its written cells.
  plat::GridRows packade_;
  std::vector<std::uint64_t> fyllda_;  // an open row's written cells, bit c for column c
  std::vector<Cell> oppna_;            // the open rows' cells, a row's columns side by side
  Texter text_;
  Texter kvarText_;  // the texts of the rows left open, gathered while packing
  std::vector<std::string_view> radensTexter_;  // one row's texts on their way to the packing
};
