#include "ui/DrawingArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "ui/SurfaceCanvas.h"

namespace numerant {

DrawingArea::DrawingArea(PictureFont& font, PaintFunction paint, MouseFunction leftButtonDown,
                         QWidget* parent)
    : QWidget(parent),
      paint_(std::move(paint)),
      leftButtonDown_(std::move(leftButtonDown)),
      font_(font) {
  setFixedSize(kWidth, kHeight);
  // The surface holds every pixel, so Qt need not clear the widget before a paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A screen reader user reaches the picture, and what it shows, from the keyboard.
  setFocusPolicy(Qt::StrongFocus);
}

void DrawingArea::EnsureSurface() {
  const qreal ratio = devicePixelRatioF();
  if (!surface_.isNull() && surface_.devicePixelRatio() == ratio) return;
  // Sized in device pixels, so pictures stay crisp on a high-density screen.
  surface_ = QImage(qRound(kWidth * ratio), qRound(kHeight * ratio), QImage::Format_RGB32);
  surface_.setDevicePixelRatio(ratio);
  surface_.fill(QColorOf(Color::LightGrey));
  pending_ = QRegion(rect());
}

void DrawingArea::Invalidate(const QRect& rect) {
  pending_ += rect;
  update(rect);
}

void DrawingArea::PaintPending() {
  EnsureSurface();
  if (pending_.isEmpty()) return;
  const QRegion region = pending_;
  pending_ = QRegion();
  {
    SurfaceCanvas canvas(surface_, region, &font_);
    paint_(canvas);
  }
  emit Painted();
}

void DrawingArea::DrawNow(const PaintFunction& draw) {
  EnsureSurface();
  {
    SurfaceCanvas canvas(surface_, QRegion(), &font_);
    draw(canvas);
  }
  update();
  emit Painted();
}

bool DrawingArea::ShowsFocusFrame() const {
  return hasFocus() && isActiveWindow();
}

void DrawingArea::paintEvent(QPaintEvent* event) {
  PaintPending();
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.drawImage(QPoint(0, 0), surface_);
  // Drawn on the screen only, over the surface: a saved or copied picture never shows it.
  if (!ShowsFocusFrame()) return;
  QPen dotted(QColor(0, 0, 0), 1, Qt::DotLine);
  dotted.setCosmetic(true);
  painter.setPen(dotted);
  painter.setBrush(Qt::NoBrush);
  // A rectangle's outline takes one pixel beyond its right and bottom edges.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (cursor_) {
    const QRect cursor = cursor_();
    if (!cursor.isEmpty()) painter.drawRect(cursor.adjusted(0, 0, -1, -1));
  }
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
  if (keys_ && keys_(*event)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DrawingArea::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void DrawingArea::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  leftButtonDown_(at.x(), at.y());
}

}  // namespace numerant
