#pragma once

#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/NumberCounts.h"

namespace numerant {

// Occurrences of each number in TwoYearTable rows PeriodStartRow to 208 (none for period 6).
NumberCounts CountPeriodNumbers(const DrawStore& store, int period);

// The whole Frequency Analyzer picture for the period, 1 to 5.
void PaintFrequencyAnalyzer(Canvas& canvas, const DrawStore& store, int period);

}  // namespace numerant
