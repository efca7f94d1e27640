// The real printer: a QPainter on one shared QPrinter (a system printer or a PDF file, as
// the printer set-up dialog chose). Coordinates are device pixels; text is placed by its
// top-left corner, so it is drawn at y + ascent. A job that cannot begin (no printer, a PDF
// file that cannot be written) and a page that cannot be started raise PlatformError.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>

#include "platform/printer.h"

namespace plat::qt {

class QtPrinter : public Printer {
 public:
  explicit QtPrinter(QPrinter& printer);

  void SetTitle(const std::string& title) override;
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  bool Printing() const override { return painter_.isActive(); }

  void SetFontName(const std::string& name) override;
  std::string FontName() const override;
  void SetFontSize(int points) override;
  int FontSize() const override { return font_.pointSize(); }
  void SetFontBold(bool on) override;
  bool FontBold() const override { return font_.bold(); }

  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;

  int PageWidthMm() const override;
  int PageWidthPx() const override;
  int PageHeightPx() const override;

 private:
  QPrinter& printer_;
  QPainter painter_;
  QFont font_;
};

}  // namespace plat::qt
