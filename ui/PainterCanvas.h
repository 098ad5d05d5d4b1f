#pragma once

#include <QFontMetrics>
#include <string_view>

#include "pictures/Canvas.h"

class QPainter;

namespace numerant {

// Draws a picture through any QPainter as shapes and text instead of pixels: for SVG, PDF and
// the printer. Coordinates are drawing-area pixels; the caller scales the painter to its device.
// Every call becomes one drawing of the painter, in the order the picture makes it, each placed
// so that a pixel renderer covers the very pixels the screen's canvas writes: texts through
// PictureFont::Write with the screen's metrics, lines as strokes with flat caps, boxes as
// rectangles, frames as four lines, bitmaps as images.
class PainterCanvas final : public Canvas {
 public:
  // The painter must stay active while the canvas draws; the canvas sets its pen, brush and
  // font as each drawing needs them.
  explicit PainterCanvas(QPainter& painter);

  void SetBkColor(Color color) override;
  void SetTextColor(Color color) override;
  void TextOut(int x, int y, std::string_view text, int count) override;
  void DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Color color) override;
  void DrawFilledBox(int left, int top, int right, int bottom, int width, Color color) override;
  void DrawFrame(int left, int top, int right, int bottom, int width, Color color) override;
  void DrawBitmap(Bitmap bitmap, int x, int y) override;
  using Canvas::TextOut;

 private:
  QPainter& painter_;
  // Of a surface like the window's at one device pixel per drawing-area pixel, whatever the
  // painter's device: the cells and the baseline land where the screen has them.
  QFontMetrics metrics_;
  Color textColor_ = Color::Black;
  Color bkColor_ = Color::LightGrey;
};

}  // namespace numerant
