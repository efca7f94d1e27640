// A printer for tests: fixed metrics (300 dpi on 190 mm of printable width unless a test sets
// others) and a log of every call, so a test can read what was printed where.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace plat {

struct PrintedText {
  int page;
  int x;
  int y;
  std::string text;
  std::string font;
  int size;
  bool bold;
};

class ScriptedPrinter : public Printer {
 public:
  void SetTitle(const std::string& title) override { this->title = title; }
  void BeginDoc() override;
  void NewPage() override { ++page; }
  void EndDoc() override;
  bool Printing() const override { return printing; }

  void SetFontName(const std::string& name) override { font = name; }
  std::string FontName() const override { return font; }
  void SetFontSize(int points) override { size = points; }
  int FontSize() const override { return size; }
  void SetFontBold(bool on) override { bold = on; }
  bool FontBold() const override { return bold; }

  void TextOut(int x, int y, const std::string& text) override;
  // A character is size * 2 pixels wide, a line size * 4 high (300 dpi, rounded).
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string&) const override { return size * 4; }

  int PageWidthMm() const override { return widthMm; }
  int PageWidthPx() const override { return widthPx; }
  int PageHeightPx() const override { return heightPx; }

  std::string title;
  bool printing = false;
  int page = 0;
  int jobs = 0;
  std::string font = "Arial";
  int size = 10;
  bool bold = false;
  std::vector<PrintedText> printed;
  int widthMm = 190;
  int widthPx = 2244;
  int heightPx = 3300;
  // A printer that cannot begin a job raises PlatformError from BeginDoc.
  bool refusesJob = false;
};

}  // namespace plat
