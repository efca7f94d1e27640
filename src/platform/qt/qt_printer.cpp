/*
 * QtPrinter draws through its own QPainter on a QPrinter it does not own. The font is kept in
 * font_ and pushed to the painter only while a job runs, so settings made before BeginDoc take
 * effect when it begins. Drawing and NewPage do nothing outside a job. Measurements use the
 * printer's resolution, so widths and heights are in device pixels.
 */
#include "platform/qt/qt_printer.h"

#include <QFontMetrics>
#include <cmath>

#include "platform/errors.h"
#include "platform/qt/qt_convert.h"

namespace plat::qt {

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer), font_(QStringLiteral("Arial"), 10) {}

void QtPrinter::SetTitle(const std::string& title) { printer_.setDocName(ToQ(title)); }

void QtPrinter::BeginDoc() {
  // A second BeginDoc during a job leaves it running rather than restarting it.
  if (painter_.isActive()) return;
  if (!painter_.begin(&printer_)) {
    // The error names the output file when one is set, else the printer.
    const QString fil = printer_.outputFileName();
    throw PlatformError(fil.isEmpty() ? "Utskriften kunde inte påbörjas på skrivaren " +
                                            FromQ(printer_.printerName()) + "."
                                      : "Utskriften kunde inte påbörjas: filen " + FromQ(fil) +
                                            " går inte att skriva.");
  }
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
}

void QtPrinter::NewPage() {
  if (painter_.isActive() && !printer_.newPage())
    throw PlatformError("Skrivaren kunde inte börja en ny sida.");
}

void QtPrinter::EndDoc() {
  if (painter_.isActive()) painter_.end();
}

void QtPrinter::SetFontName(const std::string& name) {
  font_.setFamily(ToQ(name));
  if (painter_.isActive()) painter_.setFont(font_);
}

std::string QtPrinter::FontName() const { return FromQ(font_.family()); }

void QtPrinter::SetFontSize(int points) {
  // Zero or negative sizes become 1 point.
  font_.setPointSize(points > 0 ? points : 1);
  if (painter_.isActive()) painter_.setFont(font_);
}

void QtPrinter::SetFontBold(bool on) {
  font_.setBold(on);
  if (painter_.isActive()) painter_.setFont(font_);
}

void QtPrinter::TextOut(int x, int y, const std::string& text) {
  if (!painter_.isActive()) return;
  const QFontMetrics metrics(font_, &printer_);
  // Callers give the text's top edge. With y = 100 and an ascent of 40, the baseline goes to 140.
  painter_.drawText(x, y + metrics.ascent(), ToQ(text));
}

int QtPrinter::TextWidth(const std::string& text) const {
  return QFontMetrics(font_, &printer_).horizontalAdvance(ToQ(text));
}

int QtPrinter::TextHeight(const std::string&) const {
  // The text is ignored; every string gets the font's line height.
  return QFontMetrics(font_, &printer_).height();
}

int QtPrinter::PageWidthMm() const {
  // The printable area's width, not the paper's, rounded to whole millimetres.
  return static_cast<int>(
      std::lround(printer_.pageLayout().paintRect(QPageLayout::Millimeter).width()));
}

int QtPrinter::PageWidthPx() const { return printer_.width(); }

int QtPrinter::PageHeightPx() const { return printer_.height(); }

}  // namespace plat::qt
