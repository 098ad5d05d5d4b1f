#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QPaintDevice;

namespace numerant {

class Canvas;

enum class PictureFormat { Png, Svg, Pdf };

// The format a picture is saved in, by the file name's extension in any case: .png, .svg or
// .pdf; none for any other name.
std::optional<PictureFormat> PictureFormatOf(const QString& fileName);

// A picture's paint operation: the whole picture, drawn on the canvas it is given.
using PicturePaint = std::function<void(Canvas&)>;

// The fewest and most device pixels per drawing-area pixel of a saved image: a whole number, so
// that the screen's canvas writes each drawing-area pixel as a square of them.
inline constexpr int kLeastPictureScale = 1;
inline constexpr int kMostPictureScale = 4;

// The picture drawn at scale device pixels per drawing-area pixel (1 to 4) by the screen's
// canvas, on a light grey surface as a fresh window's: at scale 1 the very pixels of the window.
// A null image for a scale outside 1 to 4.
QImage PictureImage(const PicturePaint& paint, int scale);

// The bytes of the picture's file: a PNG of PictureImage at the scale, or an SVG or a PDF of
// shapes and text, 640 x 440 drawing-area pixels, with the title (the scale does not apply to
// them). A PDF is one page of the picture's own size, 480 x 330 points (the picture at the
// screen's 96 pixels per inch), without margins: a picture to place in another document, where
// a page of paper would only add white around it; printing fits it to the paper instead. Empty
// when the file cannot be made, such as a PNG at a scale outside 1 to 4.
QByteArray PictureFileBytes(PictureFormat format, const PicturePaint& paint, int scale,
                            const QString& title);

// Prints the picture on one page of the printer (any paint device: the print dialog's printer is
// one, so this floor needs none of Qt's print support), fitted to the page's printable area,
// centred, its aspect kept. False when the printer cannot begin, such as a PDF printer whose
// output file cannot be written.
bool PrintPicture(QPaintDevice& printer, const PicturePaint& paint);

}  // namespace numerant
