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
}

namespace numerant {

// The module's one function, by its name.
inline constexpr char kPrintFunctionName[] = "numerant_print";
// The module's file name, beside the program in the build folder, and under the library folder
// when installed.
inline constexpr char kPrintModuleFile[] = "libnumerant_print.so";

}  // namespace numerant
