// A picture part redrawn at once over itself must look exactly as if it were drawn afresh:
// every old count, number and highlight is wiped, whatever the font's glyphs cover.
#include <gtest/gtest.h>

#include <QImage>

#include "pictures/PatternsPicture.h"
#include "pictures/SkippingHabit.h"
#include "history/DrawStore.h"
#include "ui/SurfaceCanvas.h"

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

QImage FreshPatterns(const DrawStore& store, SharedState state) {
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(QColor(192, 192, 192));
  SurfaceCanvas canvas(surface);
  int noClick = kNoPatternsClick;
  PaintPatternsFixedParts(canvas);
  ShowPatterns(canvas, store, state, noClick);
  return surface;
}

TEST(PatternsRedraw, EveryHighlightDrawnOverAnotherLooksDrawnAfresh) {
  const DrawStore store;
  SharedState state;
  QImage surface = FreshPatterns(store, state);
  for (int number : {7, 17, 1, 50, 9, 10}) {
    int click = 6 * (number - 1) + 34;  // the top row of the number's band
    {
      SurfaceCanvas canvas(surface);
      ShowPatterns(canvas, store, state, click);
    }
    ASSERT_EQ(state.TestedNumber, number);
    ASSERT_EQ(surface, FreshPatterns(store, state)) << "number " << number;
  }
}

}  // namespace
}  // namespace numerant
