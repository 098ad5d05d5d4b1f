#pragma once

#include <string_view>

#include "history/DrawRecord.h"
#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/NumberCounts.h"

namespace numerant {

// How often each number was drawn from the first draw up to and including draw lastDraw.
NumberCounts CountDrawsUpTo(const DrawStore& store, DrawIndex lastDraw);

// The whole frequency chart for the draws from the first up to the cursor; the foot line shows
// the selected date with its draw count.
void PaintFrequencyChart(Canvas& canvas, const DrawStore& store, DrawIndex cursor,
                         std::string_view selectedDateCountText);

}  // namespace numerant
