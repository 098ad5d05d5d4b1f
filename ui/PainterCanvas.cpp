#include "ui/PainterCanvas.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <cstddef>

#include "ui/PictureFont.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {

namespace {

QFontMetrics ScreenMetrics() {
  const QImage screen(1, 1, QImage::Format_RGB32);
  return QFontMetrics(PictureFont::Font(), &screen);
}

// Where a pen of the given width is centred across a line through pixel c, in the coordinates
// of pixel edges: the middle of the pixel for an odd width, its low edge for an even one, whose
// extra pixel lies on the low side as on the screen.
qreal Across(int c, int width) {
  return c + (width % 2 != 0 ? 0.5 : 0.0);
}

QPen PenOf(LineStyle style, int width, Color color) {
  QPen pen(QColorOf(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  // A width of 1 in drawing-area pixels, however the painter is scaled.
  pen.setCosmetic(false);
  if (style == LineStyle::Dotted) pen.setDashPattern({1.0, 1.0});
  return pen;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter), metrics_(ScreenMetrics()) {
  painter_.setFont(PictureFont::Font());
}

void PainterCanvas::SetBkColor(Color color) {
  bkColor_ = color;
}

void PainterCanvas::SetTextColor(Color color) {
  textColor_ = color;
}

void PainterCanvas::TextOut(int x, int y, std::string_view text, int count) {
  const std::string_view shown = ShownCharacters(text, count);
  if (shown.empty()) return;
  const QString latin1 = QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size()));
  PictureFont::Write(painter_, metrics_, x, y, latin1, metrics_.horizontalAdvance(latin1),
                     QColorOf(textColor_), QColorOf(bkColor_));
}

void PainterCanvas::DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width,
                             Color color) {
  if (style == LineStyle::Dotted) width = 1;
  if (x1 == x2 && y1 == y2) return;
  QLineF line;
  if (y1 == y2) {
    // From the first pixel's outer edge to the last one's, the end point left out.
    const int shift = x2 < x1 ? 1 : 0;
    const qreal y = Across(y1, width);
    line = QLineF(x1 + shift, y, x2 + shift, y);
  } else if (x1 == x2) {
    const int shift = y2 < y1 ? 1 : 0;
    const qreal x = Across(x1, width);
    line = QLineF(x, y1 + shift, x, y2 + shift);
  } else {
    // As the screen hands it to QPainter, whose pixels of an odd pen lie right of and below
    // the points.
    line = QLineF(Across(x1, width), Across(y1, width), Across(x2, width), Across(y2, width));
  }
  // The screen draws nothing for a straight line without width.
  if (width <= 0 && (x1 == x2 || y1 == y2)) return;
  painter_.setPen(PenOf(style, width, color));
  painter_.drawLine(line);
}

void PainterCanvas::DrawFilledBox(int left, int top, int right, int bottom, int width,
                                  Color color) {
  // The box covers (left, top) up to (right - 1, bottom - 1); its outline is centred on that
  // edge, so the outline's pixels reach width / 2 beyond it on the low side.
  const int low = width / 2;
  const int high = width - 1 - low;
  const int r = right - 1;
  const int b = bottom - 1;
  const QRectF outer(QPointF(left - low, top - low), QPointF(r + high + 1, b + high + 1));
  if (outer.width() <= 0 || outer.height() <= 0) return;
  const bool hollow = r - low - 1 >= left + high + 1 && b - low - 1 >= top + high + 1;
  if (!hollow) {
    // The outline covers the whole box, as with the one-pixel marks of the patterns picture.
    painter_.fillRect(outer, QColorOf(color));
    return;
  }
  if (width <= 0) {
    painter_.fillRect(outer, QColorOf(Color::LightGrey));
    return;
  }
  painter_.setPen(PenOf(LineStyle::Solid, width, color));
  painter_.setBrush(QColorOf(Color::LightGrey));
  painter_.drawRect(QRectF(QPointF(Across(left, width), Across(top, width)),
                           QPointF(Across(r, width), Across(b, width))));
  painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::DrawFrame(int left, int top, int right, int bottom, int width, Color color) {
  DrawLine(left, top, right, top, LineStyle::Solid, width, color);
  DrawLine(right, top, right, bottom, LineStyle::Solid, width, color);
  DrawLine(right, bottom, left, bottom, LineStyle::Solid, width, color);
  DrawLine(left, bottom, left, top, LineStyle::Solid, width, color);
}

void PainterCanvas::DrawBitmap(Bitmap bitmap, int x, int y) {
  const QImage& image = BitmapImage(bitmap);
  painter_.drawImage(QRect(QPoint(x, y), image.size()), image);
}

}  // namespace numerant
