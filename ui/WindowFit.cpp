#include "ui/WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace numerant {

namespace {

// Writes the window's geometry through its keeper when it is hidden, as a close hides it too.
class PlaceKeeper : public QObject {
 public:
  PlaceKeeper(QWidget& window, KeptPlace kept)
      : QObject(&window), window_(&window), kept_(std::move(kept)) {
    setObjectName(QStringLiteral("placeKeeper"));
  }

  void Keep() const {
    if (kept_.write) kept_.write(window_->saveGeometry());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Hide) Keep();
    return false;
  }

 private:
  QWidget* window_;
  KeptPlace kept_;
};

QScreen* ScreenOf(const QWidget& window) {
  const QWidget* owner =
      window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
  QScreen* screen = owner != nullptr ? owner->screen() : window.screen();
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// The frame's room for the window's own area: the real frame once shown, else the allowance.
QMargins FrameOf(const QWidget& window) {
  if (!window.isVisible()) return kFrameAllowance;
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// Places the window's own area so that, with its frame, it lies inside the available area.
void PlaceInside(QWidget& window, QRect inner) {
  const QRect area = AvailableArea(window);
  if (!area.isValid()) return;
  const QMargins frame = FrameOf(window);
  const QRect room = area.marginsRemoved(frame);
  inner.setSize(inner.size().boundedTo(room.size()).expandedTo(window.minimumSize()));
  const QRect placed = ClampInto(inner.marginsAdded(frame), area).marginsRemoved(frame);
  // Already on the screen as it is: left exactly where the user put it.
  if (placed == window.geometry()) return;
  window.resize(placed.size());
  // A window's move() places its frame.
  window.move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

}  // namespace

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = ScreenOf(window);
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

QRect ClampInto(const QRect& frame, const QRect& area) {
  QRect clamped(frame.topLeft(), frame.size().boundedTo(area.size()));
  clamped.moveLeft(std::clamp(clamped.left(), area.left(), area.right() - clamped.width() + 1));
  clamped.moveTop(std::clamp(clamped.top(), area.top(), area.bottom() - clamped.height() + 1));
  return clamped;
}

void FitOnScreen(QWidget& window, QSize wanted) {
  const QRect area = AvailableArea(window);
  if (!area.isValid()) {
    window.resize(wanted);
    return;
  }
  const QMargins frame = FrameOf(window);
  const QSize inner =
      wanted.boundedTo(area.marginsRemoved(frame).size()).expandedTo(window.minimumSize());
  QRect centred(QPoint(), inner.grownBy(frame));
  centred.moveCenter(area.center());
  PlaceInside(window, centred.marginsRemoved(frame));
}

void RestorePlace(QWidget& window, QSize wanted, KeptPlace kept) {
  const QByteArray saved = kept.read ? kept.read() : QByteArray();
  auto* keeper = new PlaceKeeper(window, std::move(kept));
  window.installEventFilter(keeper);
  if (saved.isEmpty() || !window.restoreGeometry(saved)) {
    FitOnScreen(window, wanted);
    return;
  }
  // Kept on another screen, or a larger one, it comes back whole on this one.
  PlaceInside(window, window.geometry());
}

void KeepPlaceNow(QWidget& window) {
  // Found by name: the keeper has no meta-object of its own to be cast by.
  if (auto* keeper =
          window.findChild<QObject*>(QStringLiteral("placeKeeper"), Qt::FindDirectChildrenOnly))
    static_cast<const PlaceKeeper*>(keeper)->Keep();
}

}  // namespace numerant
