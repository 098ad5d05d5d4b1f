#pragma once

#include <QImage>
#include <QKeyEvent>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "pictures/PictureTable.h"

namespace numerant {

class Canvas;
class PictureFont;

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
  using TableFunction = std::function<PictureTable()>;
  // A key pressed while the area or one of its buttons holds the focus; true when taken.
  using KeyFunction = std::function<bool(QKeyEvent& event)>;
  // Where the window's keyboard cursor stands on the picture; an empty rectangle when nowhere.
  using CursorFunction = std::function<QRect()>;

  // The font keeps the texts' stamps for every window of the program, and outlives the area.
  DrawingArea(PictureFont& font, PaintFunction paint, MouseFunction leftButtonDown,
              QWidget* parent);

  // Marks a rectangle for the paint operation; the repaint follows from the event loop.
  void Invalidate(const QRect& rect);
  void InvalidateAll() { Invalidate(rect()); }
  // Runs the paint operation now for whatever is marked.
  void PaintPending();
  // Draws on the surface at once, outside the paint cycle, and has the result shown.
  void DrawNow(const PaintFunction& draw);

  const QImage& Surface() const { return surface_; }
  QRegion PendingRegion() const { return pending_; }

  // The whole picture as the area shows it now, drawn on another canvas: to copy, save or print.
  void PaintOn(Canvas& canvas) const { paint_(canvas); }
  // What the picture shows, as a table; an area without one shows an empty table.
  void SetTable(TableFunction table) { table_ = std::move(table); }
  PictureTable Table() const { return table_ ? table_() : PictureTable{}; }

  void SetKeys(KeyFunction keys) { keys_ = std::move(keys); }
  void SetKeyboardCursor(CursorFunction cursor) { cursor_ = std::move(cursor); }
  // The keyboard cursor moved: its dotted frame is drawn anew.
  void KeyboardCursorMoved() { update(); }
  // True while the dotted focus frame shows: the area holds the focus in the active window.
  bool ShowsFocusFrame() const;

 signals:
  // After every paint and every immediate drawing: the picture may show something new.
  void Painted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void EnsureSurface();

  PaintFunction paint_;
  MouseFunction leftButtonDown_;
  QImage surface_;
  QRegion pending_;
  // Keeps the texts of every paint, so that a repaint copies them instead of laying them out.
  PictureFont& font_;
  TableFunction table_;
  KeyFunction keys_;
  CursorFunction cursor_;
};

}  // namespace numerant
