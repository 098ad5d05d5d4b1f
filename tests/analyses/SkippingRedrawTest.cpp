// The skipping table redrawn over itself must look exactly as if it were drawn afresh: every
// cell's old count is wiped, whatever the font's glyphs cover.
#include <gtest/gtest.h>

#include <QImage>

#include "analyses/SkippingHabit.h"
#include "history/DrawStore.h"
#include "shell/SurfaceCanvas.h"

namespace numerant {
namespace {

QImage FreshTable(const DrawStore& store, const SharedState& state) {
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(QColor(192, 192, 192));
  SurfaceCanvas canvas(surface);
  PaintSkippingGrid(canvas);
  ShowSkipping(canvas, store, state);
  return surface;
}

TEST(SkippingRedraw, EveryNumberAndPeriodDrawnOverAnotherLooksDrawnAfresh) {
  const DrawStore store;
  SharedState state;
  QImage surface = FreshTable(store, state);
  for (int period : {1, 6, 5, 3}) {
    state.SelectedPeriod = static_cast<std::int16_t>(period);
    for (int number = 1; number <= 50; ++number) {
      state.TestedNumber = static_cast<std::int16_t>(number);
      {
        SurfaceCanvas canvas(surface);
        ShowSkipping(canvas, store, state);
      }
      ASSERT_EQ(surface, FreshTable(store, state)) << "number " << number << ", period " << period;
    }
  }
}

}  // namespace
}  // namespace numerant
