#include "pictures/FrequencyAnalysis.h"

#include <array>
#include <cstddef>

#include "pictures/ChartParts.h"
#include "pictures/CountBarChart.h"
#include "history/TimePeriod.h"

namespace numerant {

NumberCounts CountPeriodNumbers(const DrawStore& store, int period) {
  return CountTableRows(store, PeriodStartRow(period), 208);
}

std::string_view PeriodHeading(int period) {
  static constexpr std::array<std::string_view, 5> kHeadings{
      "Past 2 Years - 208 Draws", "Past Year - 104 Draws", "Past 6 Months - 52 Draws",
      "Past 3 Months - 26 Draws", "Past 6 Weeks - 12 Draws"};
  // Only views 1 and 3 show a heading, and they offer periods 1 to 5 alone.
  if (period < 1 || period > 5) return {};
  return kHeadings[static_cast<std::size_t>(period - 1)];
}

void PaintFrequencyAnalyzer(Canvas& canvas, const DrawStore& store, const SharedState& state) {
  canvas.SetBkColor(Color::LightGrey);
  DrawPictureBorder(canvas);
  DrawHorizontalAxis(canvas);
  canvas.SetTextColor(Color::Yellow);
  for (int n = 1; n <= 50; ++n) DrawNumberLabel(canvas, n);
  DrawVerticalAxis(canvas);
  canvas.SetTextColor(Color::DarkRed);
  canvas.TextOut(450, 5, PeriodHeading(state.SelectedPeriod));
  const NumberCounts counts = CountPeriodNumbers(store, state.SelectedPeriod);
  CountBarChart(counts, 0, kFrequencyBarChart).Draw(canvas);
}

}  // namespace numerant
