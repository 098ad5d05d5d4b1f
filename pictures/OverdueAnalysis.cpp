#include "pictures/OverdueAnalysis.h"

#include <algorithm>
#include <cstddef>

#include "history/TimePeriod.h"
#include "pictures/ChartParts.h"
#include "pictures/NumberCounts.h"

namespace numerant {

namespace {

constexpr int kScoreRange = 331;
// Different scores lie at least 1/104 apart: below this is rounding noise, and 331/spread fits.
constexpr double kNoSpread = 1e-6;

}  // namespace

std::array<OverdueBlock, 5> OverdueBlocks() {
  std::array<OverdueBlock, 5> blocks{};
  for (int p = 1; p <= 5; ++p)
    blocks[static_cast<std::size_t>(p - 1)] = {PeriodStartRow(p), PeriodStartRow(p + 1) - 1,
                                               PeriodHalf(p), p};
  return blocks;
}

OverdueScore ScoreOverdue(const DrawStore& store) {
  // An even lottery draws each number 6 times in N.
  const NumberAxis axis = NumberAxisOf(store.PlayedGame());
  const auto highest = static_cast<std::size_t>(axis.highest);
  OverdueScore scores{};
  for (const OverdueBlock& block : OverdueBlocks()) {
    const NumberCounts counts = CountTableRows(store, block.firstRow, block.lastRow);
    for (std::size_t n = 1; n <= highest; ++n)
      scores[n] -= block.weight * (static_cast<double>(counts[n]) / block.divisor - axis.evenRate);
  }
  return scores;
}

int OverdueBarHeight(double score, int scoreScale) {
  return 4 * static_cast<int>(score * scoreScale * 0.25);
}

OverdueRating RateOverdue(const OverdueScore& rawScores, int highest) {
  const auto last = static_cast<std::size_t>(highest);
  OverdueRating rating;
  rating.scores = rawScores;
  rating.minimum = 0;
  rating.maximum = -200;
  for (std::size_t n = 1; n <= last; ++n) {
    rating.minimum = std::min(rating.minimum, rating.scores[n]);
    rating.maximum = std::max(rating.maximum, rating.scores[n]);
  }
  if (rating.minimum < 0) {
    rating.maximum -= rating.minimum;
    for (std::size_t n = 1; n <= last; ++n) rating.scores[n] -= rating.minimum;
    rating.minimum = 0;
  }
  const double spread = rating.maximum - rating.minimum;
  // Equal scores leave no spread to scale: scale 1, and every bar is a stub.
  rating.ScoreScale = spread > kNoSpread ? std::max(1, static_cast<int>(kScoreRange / spread)) : 1;
  for (std::size_t n = 1; n <= last; ++n)
    rating.heights[n] = OverdueBarHeight(rating.scores[n], rating.ScoreScale);
  return rating;
}

void PaintOverdueChart(Canvas& canvas, const DrawStore& store) {
  const NumberAxis axis = NumberAxisOf(store.PlayedGame());
  const OverdueRating rating = RateOverdue(ScoreOverdue(store), axis.highest);

  DrawPictureBorder(canvas);
  // Every text is written on light grey; the border comes first as on every chart.
  canvas.SetBkColor(Color::LightGrey);
  DrawHorizontalAxis(canvas);
  canvas.SetTextColor(Color::Yellow);
  DrawNumberLabels(canvas, axis);
  DrawVerticalAxis(canvas);
  canvas.SetTextColor(Color::DarkBlue);
  for (int k = 0; k <= 10; ++k) canvas.TextOut(18, 347 - 33 * k, FormatNumber(k, 2), 2);
  for (int k = 1; k <= 10; ++k)
    canvas.DrawLine(36, 355 - 33 * k, 39, 355 - 33 * k, LineStyle::Solid, 1, Color::Blue);

  // From N down, so that a bar covers the guides of the bars to its right.
  for (int n = axis.highest; n >= 1; --n) {
    const int h = rating.heights[static_cast<std::size_t>(n)];
    const int x = axis.BarX(n);
    const int top = h == 0 ? 356 : 355 - h;
    canvas.DrawLine(x, 355, x, top, LineStyle::Solid, 3, Color::DarkRed);
    if (h > 0) canvas.DrawLine(45, top - 1, x, top - 1, LineStyle::Dotted, 1, Color::Magenta);
  }
}

}  // namespace numerant
