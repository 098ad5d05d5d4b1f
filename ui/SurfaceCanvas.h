#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "pictures/Canvas.h"
#include "ui/PictureFont.h"
#include "ui/WideLines.h"

namespace numerant {

// The pixels of one of the program's bitmaps, opaque; a null image for a name of no bitmap.
const QImage& BitmapImage(Bitmap bitmap);

// Draws on a window's persistent surface (a QImage of 640 x 440 logical pixels) without
// anti-aliasing. On a window's surface (32-bit pixels, a whole number of device pixels per
// drawing-area pixel) the canvas writes boxes, straight lines, dots, bitmaps and the stamped
// texts itself, each drawing-area pixel a square of device pixels, so that every end point and
// edge lands exactly where the picture says, and solid slanted lines of pens two or more device
// pixels wide with the raster engine's own rule (WideLineRaster); QPainter draws only the rest:
// dotted slanted lines, slanted pens of one device pixel and the rare text whose stamp is not
// exact. On any other surface QPainter draws everything, with the same pixels.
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
  struct Text {
    int x, y;
    std::string_view characters;
  };
  struct Line {
    int x1, y1, x2, y2;
    LineStyle style;
    int width;
    Color color;
  };
  struct Box {
    int left, top, right, bottom, width;
    Color color;
  };
  struct Image {
    Bitmap bitmap;
    int x, y;
  };
  using Primitive = std::variant<Text, Line, Box, Image>;

  // Every drawing comes through here, so that it lands in the order the picture drew it:
  // a slanted line joins the batch of those held back, anything else draws the batch first.
  void Draw(const Primitive& primitive);
  void Paint(const Text& text);
  void Paint(const Line& line);
  void Paint(const Box& box);
  void Paint(const Image& image);
  // A solid slanted line whose pen the canvas writes as the raster engine would.
  bool Writable(const Line& line) const;
  void PaintSlanted(const Line& line);
  // Holds a slanted line back for the batch; one of another pen draws the batch first.
  void HoldBack(const Line& line);
  // Draws the slanted lines held back, in one call.
  void FlushLines();

  // The drawing-area pixels from (left, top) to (right, bottom), both included.
  void FillPixels(int left, int top, int right, int bottom, Color color);
  void Fill(const QRect& rect, Color color);
  // The device pixels of a rectangle of drawing-area pixels, in whole numbers (QSize's scaling
  // goes through floating point).
  QRect Device(const QRect& rect) const {
    return QRect(QPoint(rect.left() * ratio_, rect.top() * ratio_),
                 QPoint((rect.right() + 1) * ratio_ - 1, (rect.bottom() + 1) * ratio_ - 1));
  }
  // Device pixels, inside the clip region.
  void FillDevice(const QRect& rect, QRgb pixel);
  // Every other pixel of the straight line from (x1, y1), steps pixels along (dx, dy).
  void DrawDots(int x1, int y1, int dx, int dy, int steps, Color color);
  QPainter& Painter();
  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }

  QImage& surface_;
  QRegion clip_;
  std::unique_ptr<PictureFont> ownFont_;
  PictureFont& font_;
  // Device pixels per drawing-area pixel when the canvas writes the surface's pixels itself,
  // 0 when QPainter draws everything.
  int ratio_ = 0;
  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  std::vector<QRect> writable_;  // the surface within the clip region, in device pixels
  // The clip region's bounding rectangle on the surface, in device pixels, which bounds a
  // slanted line as the painter's clip bounds it.
  QRect lineBounds_;
  std::optional<WideLineRaster> wideLines_;
  std::vector<LineSpan> spans_;          // kept for the next slanted line
  std::optional<QFontMetrics> metrics_;  // of the surface, when a text goes through QPainter
  std::optional<QPainter> painter_;      // begun on the first drawing that needs it
  // Slanted lines left to QPainter, of one pen in a row, such as a dotted diagonal's, drawn as
  // one batch: the same pixels as one call each, without the painter's cost per call.
  std::vector<QLine> pendingLines_;
  QPen pendingPen_;
  Color textColor_ = Color::Black;
  Color bkColor_ = Color::LightGrey;
};

QColor QColorOf(Color color);

}  // namespace numerant
