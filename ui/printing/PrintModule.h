#pragma once

// The print dialog lives in a module of its own, which the program loads on the first
// "Print...": Qt's print support, linked into the program, would make every start dearer by a
// quarter of a megabyte for a command that few runs use.

class QPaintDevice;
class QWidget;

extern "C" {

// Draws on the printer's page, as a device of its own resolution.
using NumerantPaintOnDevice = void (*)(void* context, QPaintDevice* device);

// Shows the desktop's print dialog over the parent and, once the user accepts it, has paint draw
// on the chosen printer. True when something was sent to print.
using NumerantPrint = bool (*)(QWidget* parent, NumerantPaintOnDevice paint, void* context);

// Has paint draw on the same printer, sent to a PDF file at the path (UTF-8) with no dialog: to
// check that the module loads and prints where the program is installed. True when printed.
using NumerantPrintToPdf = bool (*)(const char* path, NumerantPaintOnDevice paint, void* context);
}

namespace numerant {

// The module's functions, by their names.
inline constexpr char kPrintFunctionName[] = "numerant_print";
inline constexpr char kPrintToPdfFunctionName[] = "numerant_print_to_pdf";
// The module's file name, beside the program in the build folder, and under the library folder
// when installed.
inline constexpr char kPrintModuleFile[] = "libnumerant_print.so";

}  // namespace numerant
