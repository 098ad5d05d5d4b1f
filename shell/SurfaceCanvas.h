#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include "shell/Canvas.h"

namespace numerant {

// Draws on a window's persistent surface (a QImage of 640 x 440 logical pixels) with QPainter,
// without anti-aliasing. Boxes, frames and straight horizontal or vertical lines are filled
// pixel rows, so every end point and edge lands exactly where the picture says.
class SurfaceCanvas final : public Canvas {
 public:
  // An empty clip region draws everywhere; otherwise only inside the region.
  explicit SurfaceCanvas(QImage& surface, const QRegion& clip = QRegion());

  void SetBkColor(Color color) override;
  void SetTextColor(Color color) override;
  void TextOut(int x, int y, std::string_view text, int count) override;
  void DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Color color) override;
  void DrawFilledBox(int left, int top, int right, int bottom, int width, Color color) override;
  void DrawFrame(int left, int top, int right, int bottom, int width, Color color) override;
  void DrawBitmap(const QImage& bitmap, int x, int y) override;
  using Canvas::TextOut;

  // A character cell holds one row of leading above the font's own height, as the old system
  // font's cells did: the pictures wipe a cell's count from its third row down (the skipping
  // table's cells), which clears every glyph only when the glyphs start below it.
  static constexpr int kCellLeading = 1;
  // The height of one character cell of the picture font: 14 pixels.
  int CellHeight() const { return metrics_.height() + kCellLeading; }

 private:
  void FillPixels(int left, int top, int right, int bottom, const QColor& color);

  QPainter painter_;
  QFontMetrics metrics_;
  QColor textColor_;
  QColor bkColor_;
};

QColor QColorOf(Color color);

}  // namespace numerant
