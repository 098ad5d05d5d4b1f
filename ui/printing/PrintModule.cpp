/*
 * Lets the user choose a printer and has the caller's paint callback draw on it, passing context
 * through untouched.
 */
#include "PrintModule.h"

#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

extern "C" Q_DECL_EXPORT bool numerant_print(QWidget* parent, NumerantPaintOnDevice paint,
                                             void* context) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  paint(context, &printer);
  // False covers a printer error as well as a cancelled dialog.
  return printer.printerState() != QPrinter::Error;
}

// The loader checks the type it resolves against the header's.
static_assert(std::is_same_v<decltype(&numerant_print), NumerantPrint>);
