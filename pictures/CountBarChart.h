#pragma once

#include <optional>

#include "pictures/Canvas.h"
#include "pictures/NumberAxis.h"
#include "pictures/NumberCounts.h"

namespace numerant {

// Where a chart of one count bar per number puts its count axis, its labels and its bars: the
// frequency analyzer's, the conjunction analyzer's and the frequency chart's differ only here.
struct CountBarChart {
  int K;                // pixels that the spread from lowest to highest may take
  bool wholePixels;     // a scale of whole pixels per count, at least 1; else at least 0.1
  Color axisTextColor;  // the labels' colour
  int axisLimit;        // ticks continue while the next one lies below this height
  int drawingLimit;     // a tick is drawn while its height is below this
  int labelX;
  int labelWidth;                         // characters of every count label
  int labelledTickLeft;                   // a labelled tick runs from here to tickEnd
  std::optional<int> unlabelledTickLeft;  // none: only labelled ticks are drawn
  int tickEnd;
  int lowestLabelX;
  int lowestLabelY;
  Color barColor;
  int guideStart;  // the x where a bar's dotted guide line starts
};

// The count axis of a chart: the spread from lowest to highest count fills K pixels.
struct CountScale {
  int highest = 1;  // at least 1
  int lowest = 32000;
  double barScale = 1;  // pixels per count
  int labelStep = 1;    // every how many counts the axis gets a label
};

// The scale of the counts of the numbers 1 to N of the axis; the excluded number (0 for none)
// takes no part.
CountScale ComputeCountScale(const NumberCounts& counts, int excluded, const CountBarChart& chart,
                             const NumberAxis& axis);

// The count axis with its labels, then the bars from N down to 1 in the columns of the number
// axis, the excluded number (0 for none) left out, each followed by its dotted guide line from
// guideStart to its top, so that a guide runs under the bars of the lower numbers; a number at
// the lowest count gets no guide.
void DrawCountBarChart(Canvas& canvas, const NumberCounts& counts, int excluded,
                       const CountBarChart& chart, const NumberAxis& axis);

inline constexpr CountBarChart kFrequencyBarChart{
    .K = 331,
    .wholePixels = true,
    .axisTextColor = Color::DarkBlue,
    .axisLimit = 350,
    .drawingLimit = 335,
    .labelX = 8,
    .labelWidth = 3,
    .labelledTickLeft = 35,
    .unlabelledTickLeft = 37,
    .tickEnd = 39,
    .lowestLabelX = 8,
    .lowestLabelY = 350,
    .barColor = Color::Purple,
    .guideStart = 41,
};

inline constexpr CountBarChart kConjunctionBarChart{
    .K = 317,
    .wholePixels = true,
    .axisTextColor = Color::Purple,
    .axisLimit = 360,
    .drawingLimit = 340,
    .labelX = 8,
    .labelWidth = 3,
    .labelledTickLeft = 36,
    .unlabelledTickLeft = std::nullopt,
    .tickEnd = 40,
    .lowestLabelX = 8,
    .lowestLabelY = 348,
    .barColor = Color::DarkBlue,
    .guideStart = 44,
};

// The frequency chart's axis keeps the fraction of its scale, so that the archive's counts of
// many hundreds still fit.
inline constexpr CountBarChart kFrequencyChartBars{
    .K = 331,
    .wholePixels = false,
    .axisTextColor = Color::Purple,
    .axisLimit = 350,
    .drawingLimit = 335,
    .labelX = 3,
    .labelWidth = 4,
    .labelledTickLeft = 35,
    .unlabelledTickLeft = 37,
    .tickEnd = 39,
    .lowestLabelX = 3,
    .lowestLabelY = 355,
    .barColor = Color::Purple,
    .guideStart = 41,
};

}  // namespace numerant
