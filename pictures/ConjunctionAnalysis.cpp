/*
 * Counts how often the other numbers were drawn together with one tested number and paints the
 * result as a bar chart. PaintConjunctionAnalyzer lays down border, axes, labels and heading, then
 * passes the counts to the shared bar chart. Clicks run separately: one is reduced to an x or the
 * no-click value, and that x is later turned into its column's number.
 */
#include "pictures/ConjunctionAnalysis.h"

#include <cstddef>

#include "history/TimePeriod.h"
#include "pictures/ChartParts.h"
#include "pictures/CountBarChart.h"

namespace numerant {

bool IsConjunctionClickAccepted(int x, int y, const NumberAxis& axis) {
  return x >= axis.FirstColumnX() && x <= axis.LastColumnX() && y >= 31 && y <= 392;
}

int ConjunctionClickAfter(int x, int y, const NumberAxis& axis) {
  return IsConjunctionClickAccepted(x, y, axis) ? x : kNoConjunctionClick;
}

std::optional<int> SelectedNumberOfClick(int conjunctionClickX, const NumberAxis& axis) {
  // Only an accepted x is ever pending; anything else outside the columns selects nothing.
  if (conjunctionClickX < axis.FirstColumnX() || conjunctionClickX > axis.LastColumnX())
    return std::nullopt;
  return axis.NumberOfColumnAt(conjunctionClickX);
}

ConjunctionCounts CountConjunctions(const DrawStore& store, int period, int testedNumber) {
  ConjunctionCounts result;
  for (int r = PeriodStartRow(period); r <= 208; ++r) {
    const DrawRecord& row = store.TwoYearRow(r);
    if (!row.Holds(testedNumber)) continue;
    // The tested number counts itself in every row that holds it, so its own entry ends up as the
    // number of those draws.
    for (int i = 1; i <= 6; ++i) ++result.counts[row.At(i)];
  }
  auto& own = result.counts[static_cast<std::size_t>(testedNumber)];
  // own is a reference into counts, so the total has to be copied out before the entry is cleared.
  result.TestedNumberDraws = own;
  own = 0;
  return result;
}

void PaintConjunctionAnalyzer(Canvas& canvas, const DrawStore& store, int period,
                              int testedNumber) {
  const NumberAxis axis = NumberAxisOf(store.PlayedGame());
  canvas.SetBkColor(Color::LightGrey);
  DrawPictureBorder(canvas);
  DrawHorizontalAxis(canvas);
  const int tested = testedNumber;

  for (int n = 1; n <= axis.highest; ++n) {
    canvas.SetTextColor(n == tested ? Color::Yellow : Color::DarkRed);
    DrawNumberLabel(canvas, n, axis);
  }
  DrawVerticalAxis(canvas);
  canvas.SetTextColor(Color::DarkRed);
  canvas.TextOut(230, 5, TimePeriodOf(store.PlayedGame(), period).heading);

  const ConjunctionCounts counted = CountConjunctions(store, period, tested);

  canvas.SetTextColor(Color::Yellow);
  canvas.TextOut(480, 5, FormatNumber(tested, 2), 2);
  canvas.TextOut(558, 5, FormatNumber(counted.TestedNumberDraws, 3), 3);
  canvas.SetTextColor(Color::Purple);
  canvas.TextOut(420, 5, "Number:");
  canvas.TextOut(510, 5, "Drawn:");
  canvas.TextOut(590, 5, counted.TestedNumberDraws == 1 ? "Time" : "Times");

  // Passing tested as the excluded number keeps its zero entry from pulling the lowest count of
  // the scale down to 0.
  DrawCountBarChart(canvas, counted.counts, tested, kConjunctionBarChart, axis);
}

}  // namespace numerant
