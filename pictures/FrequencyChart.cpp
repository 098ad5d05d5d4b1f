/*
 * Tallies the archive's draws from draw 0 through the cursor and paints one bar per number with
 * the date range below. The tally is rebuilt from the store on every paint, so no running count
 * has to follow the cursor.
 */
#include "pictures/FrequencyChart.h"

#include <cstddef>

#include "history/DrawCalendar.h"
#include "pictures/ChartParts.h"
#include "pictures/CountBarChart.h"

namespace numerant {

NumberCounts CountDrawsUpTo(const DrawStore& store, DrawIndex lastDraw) {
  NumberCounts counts{};
  // The bound is inclusive: lastDraw 0 still counts one draw, six numbers, and a negative one
  // leaves every counter at 0.
  for (DrawIndex k = 0; k <= lastDraw; ++k)
    for (int i = 1; i <= 6; ++i) ++counts[static_cast<std::size_t>(store.ArchiveNumber(k, i))];
  return counts;
}

void PaintFrequencyChart(Canvas& canvas, const DrawStore& store, DrawIndex cursor,
                         std::string_view selectedDateCountText) {
  const NumberAxis axis = NumberAxisOf(store.PlayedGame());
  canvas.SetBkColor(Color::LightGrey);
  DrawPictureBorder(canvas);
  DrawHorizontalAxis(canvas);
  canvas.SetTextColor(Color::Yellow);
  DrawNumberLabels(canvas, axis);
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(50, 5, "Number of Times Numbers Drawn");
  canvas.TextOut(5, 395, "From:");
  canvas.TextOut(22, 415, "To:");
  canvas.SetTextColor(Color::Blue);
  canvas.TextOut(51, 395, FormatDrawDate(FirstDrawDate(store.PlayedGame())));
  // Shown as passed in, so the caller must build it for the same cursor that the bars count to.
  canvas.TextOut(51, 415, selectedDateCountText);
  DrawVerticalAxis(canvas);
  DrawCountBarChart(canvas, CountDrawsUpTo(store, cursor), 0, kFrequencyChartBars, axis);
}

}  // namespace numerant
