#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "ui/PictureFont.h"

namespace numerant {

class Canvas;

// The 640 x 440 drawing area of a window and its persistent surface, the window's pixels.
// Invalidated parts are painted on the surface by the window's paint operation, clipped to
// them; the surface is then copied to the screen. Immediate drawing writes on the surface at
// once and only asks for the copy.
class DrawingArea final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 440;

  using PaintFunction = std::function<void(Canvas&)>;
  using MouseFunction = std::function<void(int x, int y)>;

  DrawingArea(PaintFunction paint, MouseFunction leftButtonDown, QWidget* parent);

  // Marks a rectangle for the paint operation; the repaint follows from the event loop.
  void Invalidate(const QRect& rect);
  void InvalidateAll() { Invalidate(rect()); }
  // Runs the paint operation now for whatever is marked.
  void PaintPending();
  // Draws on the surface at once, outside the paint cycle, and has the result shown.
  void DrawNow(const PaintFunction& draw);

  const QImage& Surface() const { return surface_; }
  QRegion PendingRegion() const { return pending_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void EnsureSurface();

  PaintFunction paint_;
  MouseFunction leftButtonDown_;
  QImage surface_;
  QRegion pending_;
  // Keeps the texts of every paint, so that a repaint copies them instead of laying them out.
  PictureFont font_;
};

}  // namespace numerant
