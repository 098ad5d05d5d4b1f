#pragma once

#include <array>

#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/NumberAxis.h"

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

// Entry n (1 to N) is the score of n; entry 0 and the entries past N are not used.
using OverdueScore = std::array<double, kNumberSlots>;

// Sum of weight x (6/N - count / divisor) over the blocks, N the highest number of the store's
// game: positive when drawn below 6 in N (0.12 for six of 50).
OverdueScore ScoreOverdue(const DrawStore& store);

struct OverdueRating {
  OverdueScore scores{};  // shifted so that none is below 0
  double minimum = 0;
  double maximum = 0;
  int ScoreScale = 1;                       // pixels per score unit, at least 1
  std::array<int, kNumberSlots> heights{};  // bar height of n in pixels, a multiple of 4
};

// Shifts the scores of 1 to highest up to 0 when any is negative and scales the highest to at
// most 331 pixels.
OverdueRating RateOverdue(const OverdueScore& rawScores, int highest);

// The scaled score truncated down to a multiple of 4 pixels.
int OverdueBarHeight(double score, int scoreScale);

// The whole 'OVERDUE' Chart picture.
void PaintOverdueChart(Canvas& canvas, const DrawStore& store);

}  // namespace numerant
