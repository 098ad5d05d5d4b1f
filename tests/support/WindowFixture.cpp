/*
 * Builds the application state and main window for a test, then drives them through real mouse
 * clicks and menu actions. Each action ends in Settle, so its events are handled before the test
 * looks at the result.
 */
#include "support/WindowFixture.h"

#include <QAction>
#include <QImage>
#include <QTest>
#include <QtMath>
#include <utility>

#include "app/ViewTable.h"
#include "support/SixOfFifty.h"
#include "ui/DrawingArea.h"
#include "ui/MenuBar.h"

namespace numerant {

WindowFixture::WindowFixture() : WindowFixture(DrawStore(SixOfFifty())) {}

WindowFixture::WindowFixture(DrawStore store)
    : app_(std::move(store), [] { return kClockReading; }) {
  main_ = std::make_unique<MainWindow>(app_);
  main_->show();
  Settle();
}

WindowFixture::~WindowFixture() {
  // The window goes before app_, which it was built on, and its deferred deletions then run while
  // app_ still exists.
  main_.reset();
  Settle();
}

void WindowFixture::Settle() {
  // Sent explicitly, because processEvents alone does not carry out deferred deletions.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

QColor WindowFixture::Pixel(const AnalysisWindow& view, int x, int y) {
  const QImage& surface = view.Area().Surface();
  const qreal ratio = surface.devicePixelRatio();
  // Scales to device pixels: at ratio 1.5, x = 3 reads column 4.
  return surface.pixelColor(qFloor(x * ratio), qFloor(y * ratio));
}

int WindowFixture::CountColour(const AnalysisWindow& view, const QRect& area, QColor colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += Pixel(view, x, y) == colour;
  return count;
}

void WindowFixture::Press(AnalysisWindow& window, int id) {
  QPushButton* button = window.Button(id);
  // A failed ASSERT only leaves this function; the calling test runs on.
  ASSERT_NE(button, nullptr) << "no button " << id;
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
}

void WindowFixture::Choose(AnalysisWindow& window, int id) {
  QAction* item = window.Menu().Item(id);
  ASSERT_NE(item, nullptr) << "no menu item " << id;
  item->trigger();
  Settle();
}

AnalysisWindow& WindowFixture::OpenView(View view) {
  Press(Main(), ViewRowOf(view).openedBy);
  return Top();
}

}  // namespace numerant
