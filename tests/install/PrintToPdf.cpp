// Prints a picture through the print module to a PDF file, as "Print..." does but without its
// dialog, from wherever this program is placed: beside the built program, or in the bin folder
// of an installed tree. Says which module it loaded; ends with 1 unless the file is a PDF.
//
//   print_to_pdf FILE.pdf
#include <QApplication>
#include <QFile>
#include <cstdio>

#include "pictures/Canvas.h"
#include "ui/DrawingArea.h"
#include "ui/PictureActions.h"
#include "ui/PictureFont.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: print_to_pdf FILE.pdf\n");
    return 2;
  }
  const QApplication application(argc, argv);
  numerant::PictureFont font;
  numerant::DrawingArea area(
      font,
      [](numerant::Canvas& canvas) {
        canvas.DrawFrame(10, 10, 630, 430, 2, numerant::Color::Black);
        canvas.TextOut(40, 40, "Printed through the module");
      },
      [](int, int) {}, nullptr);
  const QString module = numerant::PrintModulePath(numerant::RunningProgramFolder());
  std::printf("module: %s\n", qPrintable(module));
  const QString path = QString::fromLocal8Bit(argv[1]);
  if (const std::string why = numerant::PrintToPdf(area, path); !why.empty()) {
    std::fprintf(stderr, "print_to_pdf: not printed: %s\n", why.c_str());
    return 1;
  }
  QFile pdf(path);
  if (!pdf.open(QIODevice::ReadOnly) || !pdf.read(5).startsWith("%PDF-")) {
    std::fprintf(stderr, "print_to_pdf: %s is not a PDF file\n", qPrintable(path));
    return 1;
  }
  std::printf("printed: %s, %lld bytes\n", qPrintable(path), static_cast<long long>(pdf.size()));
  return 0;
}
