/*
 * Runs the caller's paint function on a printer, either one chosen in a dialog or a PDF file, and
 * reports the outcome. Each call makes its own printer, so the device handed to paint is valid
 * only until that call returns.
 */
#include "PrintModule.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

extern "C" Q_DECL_EXPORT bool numerant_print(QWidget* parent, NumerantPaintOnDevice paint,
                                             void* context) {
  QPrinter printer(QPrinter::HighResolution);
  // The dialog writes the user's choices into this printer.
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  paint(context, &printer);
  // The callback returns nothing, so a failure shows only in the printer's state.
  return printer.printerState() != QPrinter::Error;
}

extern "C" Q_DECL_EXPORT bool numerant_print_to_pdf(const char* path, NumerantPaintOnDevice paint,
                                                    void* context) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The path as the loader encoded it, QFile::encodeName.
  printer.setOutputFileName(QFile::decodeName(path));
  paint(context, &printer);
  return printer.printerState() != QPrinter::Error;
}

// The loader checks the type it resolves against the header's.
static_assert(std::is_same_v<decltype(&numerant_print), NumerantPrint>);
static_assert(std::is_same_v<decltype(&numerant_print_to_pdf), NumerantPrintToPdf>);
