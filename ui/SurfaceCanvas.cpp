#include "ui/SurfaceCanvas.h"

#include "ui/BuiltInImages.h"

#include <QImage>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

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

// Device pixels per drawing-area pixel of a surface whose pixels the canvas writes itself: 32
// bits, where an opaque colour is 0xffRRGGBB as QPainter's fills write it, and a whole number
// of device pixels per drawing-area pixel, so that each one is a square of device pixels. 0 for
// any other surface.
int WritableRatio(const QImage& surface) {
  if (surface.isNull() || surface.format() != QImage::Format_RGB32) return 0;
  const qreal ratio = surface.devicePixelRatio();
  const int whole = qRound(ratio);
  return whole >= 1 && ratio == whole ? whole : 0;
}

// Division by a positive divisor, rounded down or up whatever the dividend's sign.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int CeilDiv(int a, int b) {
  return -FloorDiv(-a, b);
}

bool Slanted(int x1, int y1, int x2, int y2) {
  return x1 != x2 && y1 != y2;
}

// From this many pixels on, a fill pays for handing the part to Qt's fill.
constexpr int kLargeFill = 2048;

// Eight pixels at a time, which the compiler writes as wide stores.
void FillRow(QRgb* row, int width, QRgb pixel) {
  if (width >= 8) {
    QRgb eight[8];
    std::fill_n(eight, 8, pixel);
    for (; width >= 8; width -= 8, row += 8) std::memcpy(row, eight, sizeof eight);
  }
  for (; width > 0; --width) *row++ = pixel;
}

QRgb PixelOf(Color color) {
  const Rgb rgb = RgbOf(color);
  return qRgb(rgb.r, rgb.g, rgb.b);
}

}  // namespace

QColor QColorOf(Color color) {
  const Rgb rgb = RgbOf(color);
  return QColor(rgb.r, rgb.g, rgb.b);
}

SurfaceCanvas::SurfaceCanvas(QImage& surface, const QRegion& clip, PictureFont* font)
    : surface_(surface),
      clip_(clip),
      ownFont_(font ? nullptr : std::make_unique<PictureFont>()),
      font_(font ? *font : *ownFont_),
      ratio_(WritableRatio(surface)) {
  if (ratio_ == 0) {
    metrics_.emplace(PictureFont::Font(), &surface_);
    return;
  }
  font_.UseRatio(ratio_);
  // Taken before any painter begins, so that the surface is detached once and stays put.
  bits_ = surface_.bits();
  bytesPerLine_ = surface_.bytesPerLine();
  const QRect whole = surface_.rect();
  lineBounds_ = clip_.isEmpty() ? whole : Device(clip_.boundingRect()) & whole;
  if (!lineBounds_.isEmpty())
    wideLines_.emplace(DeviceRect{lineBounds_.left(), lineBounds_.top(), lineBounds_.right(),
                                  lineBounds_.bottom()});
  if (clip_.isEmpty()) {
    writable_.push_back(whole);
    return;
  }
  for (const QRect& rect : clip_) {
    const QRect part = Device(rect) & whole;
    if (!part.isEmpty()) writable_.push_back(part);
  }
}

SurfaceCanvas::~SurfaceCanvas() {
  FlushLines();
}

QPainter& SurfaceCanvas::Painter() {
  if (!painter_) {
    painter_.emplace(&surface_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->setFont(PictureFont::Font());
    if (!clip_.isEmpty()) painter_->setClipRegion(clip_);
  }
  return *painter_;
}

int SurfaceCanvas::CellHeight() const {
  return ratio_ ? font_.CellHeight() : metrics_->height() + kCellLeading;
}

void SurfaceCanvas::SetBkColor(Color color) {
  bkColor_ = color;
}
void SurfaceCanvas::SetTextColor(Color color) {
  textColor_ = color;
}

void SurfaceCanvas::TextOut(int x, int y, std::string_view text, int count) {
  Draw(Text{x, y, ShownCharacters(text, count)});
}

void SurfaceCanvas::DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width,
                             Color color) {
  Draw(Line{x1, y1, x2, y2, style, style == LineStyle::Dotted ? 1 : width, color});
}

void SurfaceCanvas::DrawFilledBox(int left, int top, int right, int bottom, int width,
                                  Color color) {
  Draw(Box{left, top, right, bottom, width, color});
}

void SurfaceCanvas::DrawFrame(int left, int top, int right, int bottom, int width, Color color) {
  Draw(Line{left, top, right, top, LineStyle::Solid, width, color});
  Draw(Line{right, top, right, bottom, LineStyle::Solid, width, color});
  Draw(Line{right, bottom, left, bottom, LineStyle::Solid, width, color});
  Draw(Line{left, bottom, left, top, LineStyle::Solid, width, color});
}

void SurfaceCanvas::DrawBitmap(Bitmap bitmap, int x, int y) {
  Draw(Image{bitmap, x, y});
}

void SurfaceCanvas::Draw(const Primitive& primitive) {
  if (const auto* line = std::get_if<Line>(&primitive);
      line && Slanted(line->x1, line->y1, line->x2, line->y2)) {
    if (Writable(*line)) {
      FlushLines();
      PaintSlanted(*line);
    } else {
      HoldBack(*line);
    }
    return;
  }
  FlushLines();
  std::visit([this](const auto& part) { Paint(part); }, primitive);
}

bool SurfaceCanvas::Writable(const Line& line) const {
  // A pen of one device pixel goes through Qt's cosmetic stroker, which follows another rule.
  return ratio_ && line.style == LineStyle::Solid && line.width >= 1 && line.width * ratio_ >= 2;
}

void SurfaceCanvas::PaintSlanted(const Line& line) {
  // Nothing of the surface lies within the clip.
  if (!wideLines_) return;
  spans_.clear();
  wideLines_->Spans(line.x1 * ratio_, line.y1 * ratio_, line.x2 * ratio_, line.y2 * ratio_,
                    line.width * ratio_, spans_);
  const QRgb pixel = PixelOf(line.color);
  if (writable_.size() == 1 && writable_.front() == lineBounds_) {
    // Every span lies inside the bounds, here the one writable rectangle.
    for (const LineSpan& span : spans_) FillRow(Row(span.y) + span.x, span.length, pixel);
    return;
  }
  for (const LineSpan& span : spans_) FillDevice(QRect(span.x, span.y, span.length, 1), pixel);
}

void SurfaceCanvas::HoldBack(const Line& line) {
  QPen pen(QColorOf(line.color), line.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  if (line.style == LineStyle::Dotted) pen.setDashPattern({1.0, 1.0});
  if (!pendingLines_.empty() && pen != pendingPen_) FlushLines();
  pendingPen_ = pen;
  pendingLines_.emplace_back(QPoint(line.x1, line.y1), QPoint(line.x2, line.y2));
}

void SurfaceCanvas::FlushLines() {
  if (pendingLines_.empty()) return;
  Painter().setPen(pendingPen_);
  Painter().drawLines(pendingLines_.data(), static_cast<int>(pendingLines_.size()));
  pendingLines_.clear();
}

void SurfaceCanvas::Paint(const Text& text) {
  if (text.characters.empty()) return;
  if (ratio_) {
    const PictureFont::Stamp& stamp = font_.StampOf(text.characters);
    if (stamp.exact) {
      Fill(QRect(text.x, text.y, stamp.width, CellHeight()), bkColor_);
      const QPoint origin(text.x * ratio_, text.y * ratio_);
      const QRgb pixel = PixelOf(textColor_);
      if (writable_.size() == 1 && writable_.front().contains(stamp.ink.translated(origin))) {
        // Every glyph pixel may be written: no run needs clipping.
        for (const PictureFont::Run& run : stamp.runs)
          FillRow(Row(origin.y() + run.dy) + origin.x() + run.dx, run.length, pixel);
        return;
      }
      for (const PictureFont::Run& run : stamp.runs)
        FillDevice(QRect(origin.x() + run.dx, origin.y() + run.dy, run.length, 1), pixel);
      return;
    }
    if (!metrics_) metrics_.emplace(PictureFont::Font(), &surface_);
  }
  const QString latin1 =
      QString::fromLatin1(text.characters.data(), static_cast<qsizetype>(text.characters.size()));
  PictureFont::Write(Painter(), *metrics_, text.x, text.y, latin1,
                     metrics_->horizontalAdvance(latin1), QColorOf(textColor_), QColorOf(bkColor_));
}

// A straight line: the slanted ones are written or held back before they come here.
void SurfaceCanvas::Paint(const Line& line) {
  const auto [x1, y1, x2, y2, style, width, color] = line;
  if (x1 == x2 && y1 == y2) return;
  // Walk from the start point towards the end point, which is not drawn.
  const int dx = (x2 > x1) - (x2 < x1);
  const int dy = (y2 > y1) - (y2 < y1);
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  if (style == LineStyle::Dotted) {
    DrawDots(x1, y1, dx, dy, steps, color);
    return;
  }
  const int xLast = x2 - dx;
  const int yLast = y2 - dy;
  if (dy == 0)
    FillPixels(std::min(x1, xLast), BandLow(y1, width), std::max(x1, xLast), BandHigh(y1, width),
               color);
  else
    FillPixels(BandLow(x1, width), std::min(y1, yLast), BandHigh(x1, width), std::max(y1, yLast),
               color);
}

void SurfaceCanvas::Paint(const Box& box) {
  const auto [left, top, right, bottom, width, color] = box;
  // The box covers (left, top) up to (right - 1, bottom - 1); its outline is centred on that
  // edge.
  const int r = right - 1;
  const int b = bottom - 1;
  const QRect outer(QPoint(BandLow(left, width), BandLow(top, width)),
                    QPoint(BandHigh(r, width), BandHigh(b, width)));
  const QRect inside(QPoint(BandHigh(left, width) + 1, BandHigh(top, width) + 1),
                     QPoint(BandLow(r, width) - 1, BandLow(b, width) - 1));
  if (outer.isEmpty()) return;
  if (inside.isEmpty()) {
    // The outline covers the whole box, as with the one-pixel marks of the patterns picture.
    Fill(outer, color);
    return;
  }
  Fill(inside, Color::LightGrey);
  FillPixels(outer.left(), outer.top(), outer.right(), inside.top() - 1, color);
  FillPixels(outer.left(), inside.bottom() + 1, outer.right(), outer.bottom(), color);
  FillPixels(outer.left(), inside.top(), inside.left() - 1, inside.bottom(), color);
  FillPixels(inside.right() + 1, inside.top(), outer.right(), inside.bottom(), color);
}

void SurfaceCanvas::Paint(const Image& image) {
  const QImage& bitmap = BitmapImage(image.bitmap);
  const QRect area(image.x, image.y, bitmap.width(), bitmap.height());
  if (!ratio_) {
    // Pixel for pixel, whatever the surface's device pixel ratio.
    Painter().drawImage(area, bitmap);
    return;
  }
  const QRect device = Device(area);
  for (const QRect& writable : writable_) {
    const QRect part = device & writable;
    for (int y = part.top(); y <= part.bottom(); ++y) {
      // Both divisions are of device coordinates, never negative, so they round down.
      const auto* source =
          reinterpret_cast<const QRgb*>(bitmap.constScanLine(y / ratio_ - image.y));
      QRgb* const row = Row(y);
      for (int x = part.left(); x <= part.right(); ++x) row[x] = source[x / ratio_ - image.x];
    }
  }
}

void SurfaceCanvas::Fill(const QRect& rect, Color color) {
  if (rect.isEmpty()) return;
  if (!ratio_) {
    Painter().fillRect(rect, QColorOf(color));
    return;
  }
  FillDevice(Device(rect), PixelOf(color));
}

void SurfaceCanvas::FillDevice(const QRect& rect, QRgb pixel) {
  for (const QRect& writable : writable_) {
    const int left = std::max(rect.left(), writable.left());
    const int right = std::min(rect.right(), writable.right());
    const int top = std::max(rect.top(), writable.top());
    const int bottom = std::min(rect.bottom(), writable.bottom());
    if (left > right || top > bottom) continue;
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    if (width * height >= kLargeFill) {
      // Qt's own fill, which uses the widest stores the processor has, on the part in place.
      QImage part(reinterpret_cast<uchar*>(Row(top) + left), width, height, bytesPerLine_,
                  QImage::Format_RGB32);
      part.fill(pixel);
      continue;
    }
    for (int y = top; y <= bottom; ++y) FillRow(Row(y) + left, width, pixel);
  }
}

void SurfaceCanvas::FillPixels(int left, int top, int right, int bottom, Color color) {
  if (right < left || bottom < top) return;
  Fill(QRect(QPoint(left, top), QPoint(right, bottom)), color);
}

void SurfaceCanvas::DrawDots(int x1, int y1, int dx, int dy, int steps, Color color) {
  if (!ratio_) {
    // Drawn as one batch of points.
    QPolygon dots;
    dots.reserve(steps / 2 + 1);
    for (int s = 0; s < steps; s += 2) dots << QPoint(x1 + s * dx, y1 + s * dy);
    Painter().setPen(QPen(QColorOf(color), 1, Qt::SolidLine, Qt::SquareCap));
    Painter().drawPoints(dots);
    return;
  }
  // The dots lie from the start point to the last even step, all of the start point's parity.
  // Each is a square of device pixels centred as QPainter centres a point, the extra pixel of
  // an even ratio on the low side.
  const int last = (steps - 1) & ~1;
  const QRgb pixel = PixelOf(color);
  const int r = ratio_;
  const auto squareLow = [r](int c) { return c * r - r / 2; };
  // The dots from start along delta whose squares reach into device pixels low to high.
  const auto dotsWithin = [&](int start, int delta, int low, int high) {
    int from = std::max(std::min(start, start + last * delta), CeilDiv(low - r + 1 + r / 2, r));
    const int to = std::min(std::max(start, start + last * delta), FloorDiv(high + r / 2, r));
    from += (from - start) & 1;
    return std::pair(from, to);
  };
  // Where the ratio is 1 every such square lies wholly inside, and is one pixel.
  for (const QRect& writable : writable_) {
    if (dy == 0) {
      const int top = std::max(squareLow(y1), writable.top());
      const int bottom = std::min(squareLow(y1) + r - 1, writable.bottom());
      if (top > bottom) continue;
      const auto [from, to] = dotsWithin(x1, dx, writable.left(), writable.right());
      for (int y = top; y <= bottom; ++y) {
        QRgb* const row = Row(y);
        for (int x = from; x <= to; x += 2) {
          if (r == 1) {
            row[x] = pixel;
            continue;
          }
          const int end = std::min(squareLow(x) + r - 1, writable.right());
          for (int column = std::max(squareLow(x), writable.left()); column <= end; ++column)
            row[column] = pixel;
        }
      }
    } else {
      const int left = std::max(squareLow(x1), writable.left());
      const int right = std::min(squareLow(x1) + r - 1, writable.right());
      if (left > right) continue;
      const auto [from, to] = dotsWithin(y1, dy, writable.top(), writable.bottom());
      for (int y = from; y <= to; y += 2) {
        if (r == 1) {
          Row(y)[left] = pixel;
          continue;
        }
        const int end = std::min(squareLow(y) + r - 1, writable.bottom());
        for (int row = std::max(squareLow(y), writable.top()); row <= end; ++row)
          std::fill(Row(row) + left, Row(row) + right + 1, pixel);
      }
    }
  }
}

const QImage& BitmapImage(Bitmap bitmap) {
  return DrawnFlagImage(bitmap);
}

}  // namespace numerant
