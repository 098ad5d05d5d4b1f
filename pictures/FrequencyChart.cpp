#include "pictures/FrequencyChart.h"

#include <cstddef>

#include "pictures/ChartParts.h"
#include "pictures/CountBarChart.h"

namespace numerant {

namespace {

constexpr int kAxisRow = 355;

// Ticks rise by a running sum of the real scale, so that their spacing keeps its fraction.
void DrawCountAxis(Canvas& canvas, const FrequencyChartScale& scale) {
  int pos = 0;
  int value = scale.Min;
  double sum = 0;
  while (pos + scale.BarScale < 350) {
    sum += scale.BarScale;
    pos = static_cast<int>(sum);
    ++value;
    // Higher labels would run into the top border; the count goes on without them.
    if (pos >= 335) continue;
    if (value % scale.LabelStep == 0) {
      canvas.TextOut(3, 347 - pos, FormatNumber(value, 4), 4);
      canvas.DrawLine(35, kAxisRow - pos, 39, kAxisRow - pos, LineStyle::Solid, 1, Color::Purple);
    } else {
      canvas.DrawLine(37, kAxisRow - pos, 39, kAxisRow - pos, LineStyle::Solid, 1, Color::Purple);
    }
  }
  canvas.TextOut(3, 355, FormatNumber(scale.Min, 4), 4);
}

}  // namespace

NumberCounts CountDrawsUpTo(const DrawStore& store, DrawIndex lastDraw) {
  NumberCounts counts{};
  for (DrawIndex k = 0; k <= lastDraw; ++k)
    for (int i = 1; i <= 6; ++i) ++counts[static_cast<std::size_t>(store.ArchiveNumber(k, i))];
  return counts;
}

FrequencyChartScale ComputeFrequencyChartScale(const NumberCounts& counts) {
  FrequencyChartScale scale;
  for (int n = 1; n <= 50; ++n) {
    const int count = counts[static_cast<std::size_t>(n)];
    if (count > scale.Max) scale.Max = count;
    if (count < scale.Min) scale.Min = count;
  }
  // Fifty equal counts leave no spread: a spread of 1 keeps the axis and its one labelled tick
  // and turns every bar into a stub, as the frequency analyzer's chart does.
  const int spread = scale.Max > scale.Min ? scale.Max - scale.Min : 1;
  scale.BarScale = 331.0 / spread;
  if (scale.BarScale < 0.1) scale.BarScale = 0.1;
  scale.LabelStep = static_cast<int>(16 / scale.BarScale) + 1;
  return scale;
}

int FrequencyBarHeight(const FrequencyChartScale& scale, int count) {
  return static_cast<int>((count - scale.Min) * scale.BarScale);
}

void PaintFrequencyChart(Canvas& canvas, const DrawStore& store, DrawIndex cursor,
                         std::string_view selectedDateCountText) {
  canvas.SetBkColor(Color::LightGrey);
  DrawPictureBorder(canvas);
  DrawHorizontalAxis(canvas);
  canvas.SetTextColor(Color::Yellow);
  for (int n = 1; n <= 50; ++n) DrawNumberLabel(canvas, n);
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(50, 5, "Number of Times Numbers Drawn");
  canvas.TextOut(5, 395, "From:");
  canvas.TextOut(22, 415, "To:");
  canvas.SetTextColor(Color::Blue);
  canvas.TextOut(51, 395, "Saturday November 14, 1992");
  canvas.TextOut(51, 415, selectedDateCountText);
  DrawVerticalAxis(canvas);
  canvas.SetTextColor(Color::Purple);

  const NumberCounts counts = CountDrawsUpTo(store, cursor);
  const FrequencyChartScale scale = ComputeFrequencyChartScale(counts);
  DrawCountAxis(canvas, scale);
  DrawCountBars(canvas, counts, scale.Min, 0, Color::Purple, 41, [&](int n) {
    return FrequencyBarHeight(scale, counts[static_cast<std::size_t>(n)]);
  });
}

}  // namespace numerant
