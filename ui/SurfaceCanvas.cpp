#include "ui/SurfaceCanvas.h"

#include <QImage>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <cstring>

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

// A window's surface at one pixel per drawing-area pixel, whose pixels an opaque colour sets
// to 0xffRRGGBB, as QPainter's fills do.
bool IsWritable(const QImage& surface) {
  return !surface.isNull() && surface.devicePixelRatio() == 1.0 &&
         surface.format() == QImage::Format_RGB32;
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
      direct_(IsWritable(surface)) {
  if (!direct_) {
    metrics_.emplace(PictureFont::Font(), &surface_);
    return;
  }
  // Taken before any painter begins, so that the surface is detached once and stays put.
  bits_ = surface_.bits();
  bytesPerLine_ = surface_.bytesPerLine();
  const QRect whole = surface_.rect();
  if (clip_.isEmpty()) {
    writable_.push_back(whole);
    return;
  }
  for (const QRect& rect : clip_) {
    const QRect part = rect & whole;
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
  return metrics_ ? metrics_->height() + kCellLeading : font_.CellHeight();
}

void SurfaceCanvas::SetBkColor(Color color) {
  bkColor_ = color;
}
void SurfaceCanvas::SetTextColor(Color color) {
  textColor_ = color;
}

void SurfaceCanvas::Fill(const QRect& rect, Color color) {
  if (rect.isEmpty()) return;
  if (!direct_) {
    Painter().fillRect(rect, QColorOf(color));
    return;
  }
  const QRgb pixel = PixelOf(color);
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
  if (!direct_) {
    // Drawn as one batch of points.
    QPolygon dots;
    dots.reserve(steps / 2 + 1);
    for (int s = 0; s < steps; s += 2) dots << QPoint(x1 + s * dx, y1 + s * dy);
    Painter().setPen(QPen(QColorOf(color), 1, Qt::SolidLine, Qt::SquareCap));
    Painter().drawPoints(dots);
    return;
  }
  // The dots lie from the start point to the last even step, all of the start point's parity.
  const int last = (steps - 1) & ~1;
  const QRgb pixel = PixelOf(color);
  for (const QRect& writable : writable_) {
    if (dy == 0) {
      if (y1 < writable.top() || y1 > writable.bottom()) continue;
      int from = std::max(std::min(x1, x1 + last * dx), writable.left());
      const int to = std::min(std::max(x1, x1 + last * dx), writable.right());
      from += (from - x1) & 1;
      QRgb* const row = Row(y1);
      for (int x = from; x <= to; x += 2) row[x] = pixel;
    } else {
      if (x1 < writable.left() || x1 > writable.right()) continue;
      int from = std::max(std::min(y1, y1 + last * dy), writable.top());
      const int to = std::min(std::max(y1, y1 + last * dy), writable.bottom());
      from += (from - y1) & 1;
      for (int y = from; y <= to; y += 2) Row(y)[x1] = pixel;
    }
  }
}

void SurfaceCanvas::TextOut(int x, int y, std::string_view text, int count) {
  FlushLines();
  const auto shown = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(text.size())));
  if (shown == 0) return;
  const std::string_view characters = text.substr(0, shown);
  if (direct_) {
    const PictureFont::Stamp& stamp = font_.StampOf(characters);
    if (stamp.exact) {
      Fill(QRect(x, y, stamp.width, CellHeight()), bkColor_);
      if (writable_.size() == 1 && writable_.front().contains(stamp.ink.translated(x, y))) {
        // Every glyph pixel may be written: no run needs clipping.
        const QRgb pixel = PixelOf(textColor_);
        for (const PictureFont::Run& run : stamp.runs)
          FillRow(Row(y + run.dy) + x + run.dx, run.length, pixel);
        return;
      }
      for (const PictureFont::Run& run : stamp.runs)
        Fill(QRect(x + run.dx, y + run.dy, run.length, 1), textColor_);
      return;
    }
    if (!metrics_) metrics_.emplace(PictureFont::Font(), &surface_);
  }
  const QString latin1 = QString::fromLatin1(characters.data(), static_cast<qsizetype>(shown));
  PictureFont::Write(Painter(), *metrics_, x, y, latin1, metrics_->horizontalAdvance(latin1),
                     QColorOf(textColor_), QColorOf(bkColor_));
}

void SurfaceCanvas::DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width,
                             Color color) {
  if (style == LineStyle::Dotted) width = 1;
  if (x1 == x2 && y1 == y2) return;
  if (x1 == x2 || y1 == y2) {
    FlushLines();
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
    return;
  }
  QPen qpen(QColorOf(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  if (style == LineStyle::Dotted) qpen.setDashPattern({1.0, 1.0});
  if (!pendingLines_.empty() && qpen != pendingPen_) FlushLines();
  pendingPen_ = qpen;
  pendingLines_.emplace_back(QPoint(x1, y1), QPoint(x2, y2));
}

void SurfaceCanvas::FlushLines() {
  if (pendingLines_.empty()) return;
  Painter().setPen(pendingPen_);
  Painter().drawLines(pendingLines_.data(), static_cast<int>(pendingLines_.size()));
  pendingLines_.clear();
}

void SurfaceCanvas::DrawFilledBox(int left, int top, int right, int bottom, int width,
                                  Color color) {
  FlushLines();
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

void SurfaceCanvas::DrawFrame(int left, int top, int right, int bottom, int width, Color color) {
  DrawLine(left, top, right, top, LineStyle::Solid, width, color);
  DrawLine(right, top, right, bottom, LineStyle::Solid, width, color);
  DrawLine(right, bottom, left, bottom, LineStyle::Solid, width, color);
  DrawLine(left, bottom, left, top, LineStyle::Solid, width, color);
}

const QImage& BitmapImage(Bitmap bitmap) {
  // Read once from the program's resources and never changed: constant data, not state.
  static const QImage mainFlag(QStringLiteral(":/MainBitmap.xpm"));
  switch (bitmap) {
    case Bitmap::MainFlag:
      break;
  }
  return mainFlag;
}

void SurfaceCanvas::DrawBitmap(Bitmap id, int x, int y) {
  FlushLines();
  const QImage& bitmap = BitmapImage(id);
  // Pixel for pixel, whatever the surface's device pixel ratio.
  Painter().drawImage(QRect(x, y, bitmap.width(), bitmap.height()), bitmap);
}

}  // namespace numerant
