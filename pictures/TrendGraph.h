#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/DrawRecord.h"
#include "history/DrawStore.h"
#include "pictures/Canvas.h"

namespace numerant {

// The graph covers at most this many draws from its start.
inline constexpr int kMostTrendDraws = 600;

// N: the draws from the start up to the newest below bound, inclusive.
int TrendDrawCount(DrawIndex start, int bound);
// E: the last draw on the graph.
DrawIndex TrendEndDraw(DrawIndex start, int bound);
// "1 Draw", "440  Draws", or "600  Draws" when more than 600 draws follow the start.
std::string TrendCountText(int drawCount);

struct TrendPoint {
  int x, y;
  friend bool operator==(const TrendPoint&, const TrendPoint&) = default;
};

// The corners of the trend line: (7,220) and then one point per draw from start to E, one
// pixel to the right each, the game's climb (7.33 pixels for six of 50) up for a draw that holds
// the number and one down for one that does not; not clipped.
std::vector<TrendPoint> TrendLine(const DrawStore& store, DrawIndex start, int bound,
                                  int testedNumber);

// The whole trend graph of the tested number from the start draw; startDateText is the start
// draw's date as the date panel wrote it.
void PaintTrendGraph(Canvas& canvas, const DrawStore& store, DrawIndex start, int bound,
                     int testedNumber, std::string_view startDateText);

}  // namespace numerant
