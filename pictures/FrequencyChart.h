#pragma once

#include <string_view>

#include "pictures/NumberCounts.h"
#include "history/DrawRecord.h"
#include "history/DrawStore.h"
#include "pictures/Canvas.h"

namespace numerant {

// How often each number was drawn from the first draw up to and including draw lastDraw.
NumberCounts CountDrawsUpTo(const DrawStore& store, DrawIndex lastDraw);

// The count axis of the frequency chart: the spread from Min to Max fills 331 pixels.
struct FrequencyChartScale {
  int Max = 1;  // at least 1
  int Min = 32000;
  double BarScale = 0;  // pixels per count, never below 0.1
  int LabelStep = 1;    // every how many counts the axis gets a label
};

FrequencyChartScale ComputeFrequencyChartScale(const NumberCounts& counts);

// The bar height in pixels of a number drawn count times.
int FrequencyBarHeight(const FrequencyChartScale& scale, int count);

// The whole frequency chart for the draws from the first up to the cursor; the foot line shows
// the selected date with its draw count.
void PaintFrequencyChart(Canvas& canvas, const DrawStore& store, DrawIndex cursor,
                         std::string_view selectedDateCountText);

}  // namespace numerant
