#pragma once

#include <array>

#include "history/DrawStore.h"
#include "pictures/Canvas.h"

namespace numerant {

// A stretch of TwoYearTable rows that the rating weighs, the most recent weighing most.
struct OverdueBlock {
  int firstRow;
  int lastRow;
  int divisor;
  int weight;
  friend bool operator==(const OverdueBlock&, const OverdueBlock&) = default;
};

// Blocks 1 to 5: rows 1-104, 105-156, 157-182, 183-196, 197-208.
std::array<OverdueBlock, 5> OverdueBlocks();

// Entry n (1 to 50) is the score of n; entry 0 is not used.
using OverdueScore = std::array<double, 51>;

// Sum of weight x (0.12 - count / divisor) over the blocks: positive when drawn below 6 in 50.
OverdueScore ScoreOverdue(const DrawStore& store);

struct OverdueRating {
  OverdueScore scores{};  // shifted so that none is below 0
  double minimum = 0;
  double maximum = 0;
  int ScoreScale = 1;             // pixels per score unit, at least 1
  std::array<int, 51> heights{};  // bar height of n in pixels, a multiple of 4
};

// Shifts the scores up to 0 when any is negative and scales the highest to at most 331 pixels.
OverdueRating RateOverdue(const OverdueScore& rawScores);

// The scaled score truncated down to a multiple of 4 pixels.
int OverdueBarHeight(double score, int scoreScale);

// The whole 'OVERDUE' Chart picture.
void PaintOverdueChart(Canvas& canvas, const DrawStore& store);

}  // namespace numerant
