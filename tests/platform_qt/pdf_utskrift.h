// Reports printed through Qt's printer into a real PDF file and read back as text, the way a
// reader of the paper would.
#pragma once

#include <QPageSize>
#include <QPrinter>
#include <string>

namespace pdf_utskrift {

// The output of a shell command (pdftotext, pdffonts, pdftoppm).
std::string Kor(const std::string& kommando);

// The PDF's text with its layout kept.
inline std::string Text(const std::string& pdf) { return Kor("pdftotext -layout '" + pdf + "' -"); }

// An A4 printer at high resolution that writes `pdf`.
inline void TillPdf(QPrinter& printer, const std::string& pdf) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(QString::fromStdString(pdf));
}

}  // namespace pdf_utskrift
