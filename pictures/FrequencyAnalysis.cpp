/*
 * Counts the drawn numbers from a period's first table row through row 208 and draws the counts as
 * bars over axes and heading laid out for the store's game.
 */
#include "pictures/FrequencyAnalysis.h"

#include "history/TimePeriod.h"
#include "pictures/ChartParts.h"
#include "pictures/CountBarChart.h"

namespace numerant {

NumberCounts CountPeriodNumbers(const DrawStore& store, int period) {
  // Each period ends at row 208, so only the start moves: period 5 begins at row 197 and counts 12
  // rows.
  return CountTableRows(store, PeriodStartRow(period), 208);
}

void PaintFrequencyAnalyzer(Canvas& canvas, const DrawStore& store, int period) {
  const NumberAxis axis = NumberAxisOf(store.PlayedGame());
  canvas.SetBkColor(Color::LightGrey);
  DrawPictureBorder(canvas);
  DrawHorizontalAxis(canvas);
  canvas.SetTextColor(Color::Yellow);
  DrawNumberLabels(canvas, axis);
  DrawVerticalAxis(canvas);
  canvas.SetTextColor(Color::DarkRed);
  canvas.TextOut(450, 5, TimePeriodOf(store.PlayedGame(), period).heading);
  const NumberCounts counts = CountPeriodNumbers(store, period);
  DrawCountBarChart(canvas, counts, 0, kFrequencyBarChart, axis);
}

}  // namespace numerant
