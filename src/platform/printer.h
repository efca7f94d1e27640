// The printer and its canvas, in device pixels. Text is placed by its top-left corner.
#pragma once

#include <string>

namespace plat {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual bool Printing() const = 0;

  virtual void SetFontName(const std::string& name) = 0;
  virtual std::string FontName() const = 0;
  virtual void SetFontSize(int points) = 0;
  virtual int FontSize() const = 0;
  virtual void SetFontBold(bool on) = 0;
  virtual bool FontBold() const = 0;

  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int TextHeight(const std::string& text) const = 0;

  virtual int PageWidthMm() const = 0;  // printable width
  virtual int PageWidthPx() const = 0;
  virtual int PageHeightPx() const = 0;
};

}  // namespace plat
