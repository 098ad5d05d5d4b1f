#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

#include "pictures/Canvas.h"
#include "ui/PictureFont.h"

namespace numerant {

// Draws on a window's persistent surface (a QImage of 640 x 440 logical pixels) without
// anti-aliasing. Boxes, frames and straight horizontal or vertical lines are filled pixel rows,
// so every end point and edge lands exactly where the picture says. On a surface of one 32-bit
// pixel per drawing-area pixel the canvas writes those rows, the dots and the stamped texts
// itself; slanted lines, bitmaps and every other surface go through QPainter, which the
// written pixels match exactly.
// The pixels of one of the program's bitmaps.
const QImage& BitmapImage(Bitmap bitmap);

class SurfaceCanvas final : public Canvas {
 public:
  // An empty clip region draws everywhere; otherwise only inside the region. The font keeps
  // the texts written for the next canvas on the same window; without one the canvas uses its
  // own.
  explicit SurfaceCanvas(QImage& surface, const QRegion& clip = QRegion(),
                         PictureFont* font = nullptr);
  ~SurfaceCanvas() override;
  SurfaceCanvas(const SurfaceCanvas&) = delete;
  SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

  void SetBkColor(Color color) override;
  void SetTextColor(Color color) override;
  void TextOut(int x, int y, std::string_view text, int count) override;
  void DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Color color) override;
  void DrawFilledBox(int left, int top, int right, int bottom, int width, Color color) override;
  void DrawFrame(int left, int top, int right, int bottom, int width, Color color) override;
  void DrawBitmap(Bitmap bitmap, int x, int y) override;
  using Canvas::TextOut;

  static constexpr int kCellLeading = PictureFont::kCellLeading;
  // The height of one character cell of the picture font: 14 pixels.
  int CellHeight() const;

 private:
  // The pixels from (left, top) to (right, bottom), both included.
  void FillPixels(int left, int top, int right, int bottom, Color color);
  void Fill(const QRect& rect, Color color);
  // Every other pixel of the straight line from (x1, y1), steps pixels along (dx, dy).
  void DrawDots(int x1, int y1, int dx, int dy, int steps, Color color);
  QPainter& Painter();
  // Draws the slanted lines held back, in one call, before anything else is drawn.
  void FlushLines();
  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }

  QImage& surface_;
  QRegion clip_;
  std::unique_ptr<PictureFont> ownFont_;
  PictureFont& font_;
  // Whether the canvas writes the surface's pixels itself.
  bool direct_ = false;
  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  std::vector<QRect> writable_;          // the surface within the clip region, for direct writes
  std::optional<QFontMetrics> metrics_;  // of the surface, when it goes through QPainter
  std::optional<QPainter> painter_;      // begun on the first drawing that needs it
  // Slanted lines of one pen in a row, such as a trend line's segments, drawn as one batch: the
  // same pixels as one call each, without the painter's cost per call.
  std::vector<QLine> pendingLines_;
  QPen pendingPen_;
  Color textColor_ = Color::Black;
  Color bkColor_ = Color::LightGrey;
};

QColor QColorOf(Color color);

}  // namespace numerant
