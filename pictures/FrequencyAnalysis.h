#pragma once

#include <string_view>

#include "pictures/NumberCounts.h"
#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/SharedState.h"

namespace numerant {

// Occurrences of each number in TwoYearTable rows PeriodStartRow to 208 (none for period 6).
NumberCounts CountPeriodNumbers(const DrawStore& store, int period);

// "Past 2 Years - 208 Draws" to "Past 6 Weeks - 12 Draws" for periods 1 to 5; empty otherwise.
std::string_view PeriodHeading(int period);

// The whole Frequency Analyzer picture for the SelectedPeriod.
void PaintFrequencyAnalyzer(Canvas& canvas, const DrawStore& store, const SharedState& state);

}  // namespace numerant
