#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "history/DrawStore.h"
#include "pictures/Canvas.h"

namespace numerant {

// Entry g counts the skips of g draws (0 to 98) between two drawings; entry 99 every skip of 99
// draws or more.
using SkipCounts = std::array<std::int16_t, 100>;

// How many of the latest draws the period (1 to 6) tallies: 208, 104, 52, 26, 12, and for
// period 6 every draw after the first.
int SkipWindowLength(int period, int drawCount);

// The skips of the number between its drawings in DrawArchive, counted when the drawing that
// ends a skip lies in the period's window, plus the run since its last drawing.
SkipCounts TallySkips(const DrawStore& store, int number, int period);

// The text written after the draw count for each period, 1 to 6: the period's heading between
// blanks that let each label cover the one before it.
std::string SkipPeriodLabel(const Game& game, int period);

// The fixed table: frame, headings, grid lines, heavy rules and the "Tested Number:" text.
void PaintSkippingGrid(Canvas& canvas);

// The cmShowSkipping redraw: tallies the tested number in the selected period and writes the
// number, the hundred cells and the period label.
void ShowSkipping(Canvas& canvas, const DrawStore& store, int testedNumber, int period);

}  // namespace numerant
