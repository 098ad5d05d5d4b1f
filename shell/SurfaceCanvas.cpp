#include "shell/SurfaceCanvas.h"

#include <QImage>
#include <QPen>
#include <algorithm>
#include <cstdlib>

#include "shell/PictureFont.h"

namespace numerant {

namespace {

// The pixels a pen of the given width covers across a line through pixel c: centred, the
// extra pixel of an even width on the low side.
int BandLow(int c, int width) {
  return c - width / 2;
}
int BandHigh(int c, int width) {
  return c - width / 2 + width - 1;
}

}  // namespace

QColor QColorOf(Color color) {
  const Rgb rgb = RgbOf(color);
  return QColor(rgb.r, rgb.g, rgb.b);
}

SurfaceCanvas::SurfaceCanvas(QImage& surface, const QRegion& clip)
    : painter_(&surface),
      metrics_(PictureFont(), &surface),
      textColor_(QColorOf(Color::Black)),
      bkColor_(QColorOf(Color::LightGrey)) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setFont(PictureFont());
  if (!clip.isEmpty()) painter_.setClipRegion(clip);
}

void SurfaceCanvas::SetBkColor(Color color) {
  bkColor_ = QColorOf(color);
}
void SurfaceCanvas::SetTextColor(Color color) {
  textColor_ = QColorOf(color);
}

void SurfaceCanvas::FillPixels(int left, int top, int right, int bottom, const QColor& color) {
  if (right < left || bottom < top) return;
  painter_.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), color);
}

void SurfaceCanvas::TextOut(int x, int y, std::string_view text, int count) {
  const auto shown = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(text.size())));
  if (shown == 0) return;
  const QString characters = QString::fromLatin1(text.data(), static_cast<qsizetype>(shown));
  // Opaque text: the cells are filled with the background colour before the glyphs.
  painter_.fillRect(QRect(x, y, metrics_.horizontalAdvance(characters), metrics_.height()),
                    bkColor_);
  painter_.setPen(textColor_);
  painter_.drawText(QPoint(x, y + metrics_.ascent()), characters);
}

void SurfaceCanvas::DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width,
                             Color color) {
  const QColor pen = QColorOf(color);
  if (style == LineStyle::Dotted) width = 1;
  if (x1 == x2 && y1 == y2) return;
  if (x1 == x2 || y1 == y2) {
    // Walk from the start point towards the end point, which is not drawn.
    const int dx = (x2 > x1) - (x2 < x1);
    const int dy = (y2 > y1) - (y2 < y1);
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    if (style == LineStyle::Dotted) {
      for (int s = 0; s < steps; s += 2)
        FillPixels(x1 + s * dx, y1 + s * dy, x1 + s * dx, y1 + s * dy, pen);
      return;
    }
    const int xLast = x2 - dx;
    const int yLast = y2 - dy;
    if (dy == 0)
      FillPixels(std::min(x1, xLast), BandLow(y1, width), std::max(x1, xLast), BandHigh(y1, width),
                 pen);
    else
      FillPixels(BandLow(x1, width), std::min(y1, yLast), BandHigh(x1, width), std::max(y1, yLast),
                 pen);
    return;
  }
  QPen qpen(pen, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  if (style == LineStyle::Dotted) qpen.setDashPattern({1.0, 1.0});
  painter_.setPen(qpen);
  painter_.drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

void SurfaceCanvas::DrawFilledBox(int left, int top, int right, int bottom, int width,
                                  Color color) {
  // The box covers (left, top) up to (right - 1, bottom - 1); its outline is centred on that
  // edge.
  const int r = right - 1;
  const int b = bottom - 1;
  FillPixels(left, top, r, b, QColorOf(Color::LightGrey));
  const QColor pen = QColorOf(color);
  const int x0 = BandLow(left, width), x1 = BandHigh(r, width);
  const int y0 = BandLow(top, width), y1 = BandHigh(b, width);
  FillPixels(x0, BandLow(top, width), x1, BandHigh(top, width), pen);
  FillPixels(x0, BandLow(b, width), x1, BandHigh(b, width), pen);
  FillPixels(BandLow(left, width), y0, BandHigh(left, width), y1, pen);
  FillPixels(BandLow(r, width), y0, BandHigh(r, width), y1, pen);
}

void SurfaceCanvas::DrawFrame(int left, int top, int right, int bottom, int width, Color color) {
  DrawLine(left, top, right, top, LineStyle::Solid, width, color);
  DrawLine(right, top, right, bottom, LineStyle::Solid, width, color);
  DrawLine(right, bottom, left, bottom, LineStyle::Solid, width, color);
  DrawLine(left, bottom, left, top, LineStyle::Solid, width, color);
}

void SurfaceCanvas::DrawBitmap(const QImage& bitmap, int x, int y) {
  // Pixel for pixel, whatever the surface's device pixel ratio.
  painter_.drawImage(QRect(x, y, bitmap.width(), bitmap.height()), bitmap);
}

}  // namespace numerant
