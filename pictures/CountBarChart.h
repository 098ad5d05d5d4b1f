#pragma once

#include <functional>
#include <optional>

#include "pictures/NumberCounts.h"
#include "pictures/Canvas.h"

namespace numerant {

// The row where a bar of h pixels ends: 356, a one-pixel stub into the axis, when h is 0.
int BarTopOfHeight(int h);

// The bars over the axis row 355 from 50 down to 1, the excluded number (0 for none) left out,
// each followed by its dotted guide from guideStart to its top, so that a guide runs under the
// bars of the lower numbers; a number at the lowest count gets no guide.
void DrawCountBars(Canvas& canvas, const NumberCounts& counts, int lowest, int excluded,
                   Color barColor, int guideStart, const std::function<int(int n)>& heightOf);

// Fifty count bars on an axis that scales itself to the spread from lowest to highest count.
class CountBarChart {
 public:
  struct Constants {
    int K;  // pixels that the spread from lowest to highest may take
    Color axisTextColor;
    int axisLimit;                          // ticks continue while k x BarScale is below this
    int drawingLimit;                       // a tick is drawn while its height is below this
    int labelledTickLeft;                   // a labelled tick runs from here to tickEnd
    std::optional<int> unlabelledTickLeft;  // none: only labelled ticks are drawn
    int tickEnd;
    int lowestLabelX;
    int lowestLabelY;
    Color barColor;
    int guideStart;  // the x where a bar's dotted guide line starts
  };

  // Computes the scale; the excluded number (0 for none) takes no part and gets no bar.
  CountBarChart(const NumberCounts& counts, int excluded, const Constants& constants);

  int Highest() const { return highest_; }
  int Lowest() const { return lowest_; }
  int BarScale() const { return barScale_; }
  int LabelStep() const { return labelStep_; }
  // The row where the bar of number n ends: 356 (a stub into the axis) for a zero bar.
  int BarTop(int n) const;

  // The count axis with its labels, then the bars from 50 down to 1 with their guide lines.
  void Draw(Canvas& canvas) const;

 private:
  int BarHeight(int n) const;

  NumberCounts counts_;
  int excluded_;
  Constants constants_;
  int highest_ = 1;
  int lowest_ = 32000;
  int barScale_ = 1;
  int labelStep_ = 1;
};

inline constexpr CountBarChart::Constants kFrequencyBarChart{
    .K = 331,
    .axisTextColor = Color::DarkBlue,
    .axisLimit = 350,
    .drawingLimit = 335,
    .labelledTickLeft = 35,
    .unlabelledTickLeft = 37,
    .tickEnd = 39,
    .lowestLabelX = 8,
    .lowestLabelY = 350,
    .barColor = Color::Purple,
    .guideStart = 41,
};

inline constexpr CountBarChart::Constants kConjunctionBarChart{
    .K = 317,
    .axisTextColor = Color::Purple,
    .axisLimit = 360,
    .drawingLimit = 340,
    .labelledTickLeft = 36,
    .unlabelledTickLeft = std::nullopt,
    .tickEnd = 40,
    .lowestLabelX = 8,
    .lowestLabelY = 348,
    .barColor = Color::DarkBlue,
    .guideStart = 44,
};

}  // namespace numerant
