#include "pictures/CountBarChart.h"

#include <cstddef>

namespace numerant {

namespace {

constexpr int kAxisRow = 355;
constexpr int kLabelRowOffset = 347;

}  // namespace

int BarTopOfHeight(int h) {
  return h == 0 ? kAxisRow + 1 : kAxisRow - h;
}

void DrawCountBars(Canvas& canvas, const NumberCounts& counts, int lowest, int excluded,
                   Color barColor, int guideStart, const std::function<int(int n)>& heightOf) {
  for (int n = 50; n >= 1; --n) {
    if (n == excluded) continue;
    const int x = 11 * n + 54;
    const int top = BarTopOfHeight(heightOf(n));
    canvas.DrawLine(x, kAxisRow, x, top, LineStyle::Solid, 3, barColor);
    if (counts[static_cast<std::size_t>(n)] != lowest)
      canvas.DrawLine(guideStart, top, x, top, LineStyle::Dotted, 1, Color::Magenta);
  }
}

CountBarChart::CountBarChart(const NumberCounts& counts, int excluded, const Constants& constants)
    : counts_(counts), excluded_(excluded), constants_(constants) {
  for (int n = 1; n <= 50; ++n) {
    if (n == excluded_) continue;
    const int count = counts_[static_cast<std::size_t>(n)];
    if (count > highest_) highest_ = count;
    if (count < lowest_) lowest_ = count;
  }
  // Equal counts leave no spread; a spread of 1 keeps the axis and turns every bar into a stub.
  const int spread = highest_ > lowest_ ? highest_ - lowest_ : 1;
  barScale_ = static_cast<int>(static_cast<double>(constants_.K) / spread);
  if (barScale_ == 0) barScale_ = 1;
  labelStep_ = 16 / barScale_ + 1;
}

int CountBarChart::BarHeight(int n) const {
  return (counts_[static_cast<std::size_t>(n)] - lowest_) * barScale_;
}

int CountBarChart::BarTop(int n) const {
  return BarTopOfHeight(BarHeight(n));
}

void CountBarChart::Draw(Canvas& canvas) const {
  canvas.SetTextColor(constants_.axisTextColor);
  for (int k = 1; k * barScale_ < constants_.axisLimit; ++k) {
    const int y = k * barScale_;
    const int v = lowest_ + k;
    if (y >= constants_.drawingLimit) continue;
    if (v % labelStep_ == 0) {
      canvas.TextOut(8, kLabelRowOffset - y, FormatNumber(v, 3), 3);
      canvas.DrawLine(constants_.labelledTickLeft, kAxisRow - y, constants_.tickEnd, kAxisRow - y,
                      LineStyle::Solid, 1, Color::Purple);
    } else if (constants_.unlabelledTickLeft) {
      canvas.DrawLine(*constants_.unlabelledTickLeft, kAxisRow - y, constants_.tickEnd,
                      kAxisRow - y, LineStyle::Solid, 1, Color::Purple);
    }
  }
  canvas.TextOut(constants_.lowestLabelX, constants_.lowestLabelY, FormatNumber(lowest_, 3), 3);
  DrawCountBars(canvas, counts_, lowest_, excluded_, constants_.barColor, constants_.guideStart,
                [this](int n) { return BarHeight(n); });
}

}  // namespace numerant
