#pragma once

#include <QByteArray>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace numerant {

// Room left around a window that is not shown yet for the frame a window manager adds: a title
// bar above, thin borders elsewhere.
inline constexpr QMargins kFrameAllowance(8, 32, 8, 8);

// The part of the screen a window may use, without panels and docks: that of the screen it
// opens on, its owner's when it has one.
QRect AvailableArea(const QWidget& window);

// The frame `frame` moved and shrunk so that it lies wholly inside `area`.
QRect ClampInto(const QRect& frame, const QRect& area);

// Sizes the window to `wanted`, or less where the screen is smaller, never below its minimum
// size, and centres it on the screen's available area.
void FitOnScreen(QWidget& window, QSize wanted);

// Where a window's size and place are kept between runs; the owner in the application reads and
// writes them, so that the window knows nothing of the settings file.
struct KeptPlace {
  std::function<QByteArray()> read;              // empty when nothing is kept yet
  std::function<void(const QByteArray&)> write;  // QWidget::saveGeometry's bytes
};

// Opens the window where it was last, clamped to the screen's available area, else fitted to
// `wanted`; keeps its size and place whenever it is hidden or closed, and at KeepPlaceNow.
void RestorePlace(QWidget& window, QSize wanted, KeptPlace kept);
// Writes the size and place of a window given to RestorePlace now, as before it is deleted.
void KeepPlaceNow(QWidget& window);

}  // namespace numerant
