// A picture part redrawn at once over itself must look exactly as if it were drawn afresh:
// every old count, number and highlight is wiped, whatever the font's glyphs cover.
#include <gtest/gtest.h>

#include <QImage>

#include "history/DrawStore.h"
#include "pictures/PatternsPicture.h"
#include "pictures/SkippingHabit.h"
#include "support/SixOfFifty.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

// Paints the grid and then the number on a newly filled surface, so nothing drawn earlier can be
// in the image the redraws are compared with.
QImage FreshTable(const DrawStore& store, int number, int period) {
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(QColor(192, 192, 192));
  SurfaceCanvas canvas(surface);
  PaintSkippingGrid(canvas);
  ShowSkipping(canvas, store, number, period);
  return surface;
}

TEST(SkippingRedraw, EveryNumberAndPeriodDrawnOverAnotherLooksDrawnAfresh) {
  const DrawStore store(SixOfFifty());
  QImage surface = FreshTable(store, 1, 1);
  // Number 1 of each later period lands on number 50 of the period before, so both values change
  // in one step.
  for (int period : {1, 6, 5, 3}) {
    for (int number = 1; number <= 50; ++number) {
      {
        // Only ShowSkipping runs here, without PaintSkippingGrid, so it must wipe the old content
        // itself and leave the grid whole.
        SurfaceCanvas canvas(surface);
        ShowSkipping(canvas, store, number, period);
      }
      // Stops at the first difference, since the surface carries over and a leftover could show up
      // again in later steps.
      ASSERT_EQ(surface, FreshTable(store, number, period))
          << "number " << number << ", period " << period;
    }
  }
}

QImage FreshPatterns(const DrawStore& store, int number) {
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(QColor(192, 192, 192));
  SurfaceCanvas canvas(surface);
  PaintPatternsFixedParts(canvas, store.PlayedGame());
  ShowPatterns(canvas, store, number);
  return surface;
}

TEST(PatternsRedraw, EveryHighlightDrawnOverAnotherLooksDrawnAfresh) {
  const DrawStore store(SixOfFifty());
  QImage surface = FreshPatterns(store, 1);
  // The jumps go both up and down, and 50 to 9 and 9 to 10 change the count of digits.
  for (int number : {7, 17, 1, 50, 9, 10}) {
    {
      SurfaceCanvas canvas(surface);
      ShowPatterns(canvas, store, number);
    }
    ASSERT_EQ(surface, FreshPatterns(store, number)) << "number " << number;
  }
}

}  // namespace
}  // namespace numerant
