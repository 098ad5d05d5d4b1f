#include "shell/SurfaceCanvas.h"

#include <QImage>
#include <QPen>
#include <QPolygon>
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
  painter_.fillRect(QRect(x, y, metrics_.horizontalAdvance(characters), CellHeight()), bkColor_);
  painter_.setPen(textColor_);
  painter_.drawText(QPoint(x, y + kCellLeading + metrics_.ascent()), characters);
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
      // Every other pixel from the start point, drawn as one batch of points.
      QPolygon dots;
      dots.reserve(steps / 2 + 1);
      for (int s = 0; s < steps; s += 2) dots << QPoint(x1 + s * dx, y1 + s * dy);
      painter_.setPen(QPen(pen, 1, Qt::SolidLine, Qt::SquareCap));
      painter_.drawPoints(dots);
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
  const QColor pen = QColorOf(color);
  const QRect outer(QPoint(BandLow(left, width), BandLow(top, width)),
                    QPoint(BandHigh(r, width), BandHigh(b, width)));
  const QRect inside(QPoint(BandHigh(left, width) + 1, BandHigh(top, width) + 1),
                     QPoint(BandLow(r, width) - 1, BandLow(b, width) - 1));
  if (outer.isEmpty()) return;
  if (inside.isEmpty()) {
    // The outline covers the whole box, as with the one-pixel marks of the patterns picture.
    painter_.fillRect(outer, pen);
    return;
  }
  painter_.fillRect(inside, QColorOf(Color::LightGrey));
  FillPixels(outer.left(), outer.top(), outer.right(), inside.top() - 1, pen);
  FillPixels(outer.left(), inside.bottom() + 1, outer.right(), outer.bottom(), pen);
  FillPixels(outer.left(), inside.top(), inside.left() - 1, inside.bottom(), pen);
  FillPixels(inside.right() + 1, inside.top(), outer.right(), inside.bottom(), pen);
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
