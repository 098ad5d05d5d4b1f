#include "pictures/CountBarChart.h"

#include <cstddef>

namespace numerant {

namespace {

constexpr int kAxisRow = 355;
constexpr int kLabelRowOffset = 347;

int BarHeight(const CountScale& scale, int count) {
  return static_cast<int>((count - scale.lowest) * scale.barScale);
}

// The row where a bar of h pixels ends: 356, a one-pixel stub into the axis, when h is 0.
int BarTopOfHeight(int h) {
  return h == 0 ? kAxisRow + 1 : kAxisRow - h;
}

// Ticks rise by a running sum of the scale, so that a fractional spacing keeps its fraction;
// for a whole-pixel scale the sum is exact.
void DrawCountAxis(Canvas& canvas, const CountScale& scale, const CountBarChart& chart) {
  canvas.SetTextColor(chart.axisTextColor);
  int pos = 0;
  int value = scale.lowest;
  double sum = 0;
  while (pos + scale.barScale < chart.axisLimit) {
    sum += scale.barScale;
    pos = static_cast<int>(sum);
    ++value;
    // Higher labels would run into the top border; the count goes on without them.
    if (pos >= chart.drawingLimit) continue;
    if (value % scale.labelStep == 0) {
      canvas.TextOut(chart.labelX, kLabelRowOffset - pos, FormatNumber(value, chart.labelWidth),
                     chart.labelWidth);
      canvas.DrawLine(chart.labelledTickLeft, kAxisRow - pos, chart.tickEnd, kAxisRow - pos,
                      LineStyle::Solid, 1, Color::Purple);
    } else if (chart.unlabelledTickLeft) {
      canvas.DrawLine(*chart.unlabelledTickLeft, kAxisRow - pos, chart.tickEnd, kAxisRow - pos,
                      LineStyle::Solid, 1, Color::Purple);
    }
  }
  canvas.TextOut(chart.lowestLabelX, chart.lowestLabelY,
                 FormatNumber(scale.lowest, chart.labelWidth), chart.labelWidth);
}

}  // namespace

CountScale ComputeCountScale(const NumberCounts& counts, int excluded, const CountBarChart& chart,
                             const NumberAxis& axis) {
  CountScale scale;
  for (int n = 1; n <= axis.highest; ++n) {
    if (n == excluded) continue;
    const int count = counts[static_cast<std::size_t>(n)];
    if (count > scale.highest) scale.highest = count;
    if (count < scale.lowest) scale.lowest = count;
  }
  // Equal counts leave no spread; a spread of 1 keeps the axis and turns every bar into a stub.
  const int spread = scale.highest > scale.lowest ? scale.highest - scale.lowest : 1;
  const double exact = static_cast<double>(chart.K) / spread;
  if (chart.wholePixels) {
    scale.barScale = static_cast<int>(exact);
    if (scale.barScale < 1) scale.barScale = 1;
  } else {
    scale.barScale = exact < 0.1 ? 0.1 : exact;
  }
  scale.labelStep = static_cast<int>(16 / scale.barScale) + 1;
  return scale;
}

void DrawCountBarChart(Canvas& canvas, const NumberCounts& counts, int excluded,
                       const CountBarChart& chart, const NumberAxis& axis) {
  const CountScale scale = ComputeCountScale(counts, excluded, chart, axis);
  DrawCountAxis(canvas, scale, chart);
  for (int n = axis.highest; n >= 1; --n) {
    if (n == excluded) continue;
    const int count = counts[static_cast<std::size_t>(n)];
    const int x = axis.BarX(n);
    const int top = BarTopOfHeight(BarHeight(scale, count));
    canvas.DrawLine(x, kAxisRow, x, top, LineStyle::Solid, 3, chart.barColor);
    if (count != scale.lowest)
      canvas.DrawLine(chart.guideStart, top, x, top, LineStyle::Dotted, 1, Color::Magenta);
  }
}

}  // namespace numerant
