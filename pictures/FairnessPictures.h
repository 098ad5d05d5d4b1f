#pragma once

#include <string>
#include <string_view>

#include "history/Fairness.h"
#include "pictures/Canvas.h"

namespace numerant {

// The two pictures of whether the draws behave as fair draws. Both count from 0 on their
// vertical axis, so that chance differences look as small as they are. Every text reads at
// 4.5:1 or more against the grey it stands on.

// A bar a number, the line of the expected count E, the 95 % band that every number shares and
// the wider band for all N numbers at once; a bar outside the wide band is red, one outside only
// its 95 % band orange. Below, a line tells how many numbers lie outside their 95 % band
// against the 0.05·N that chance puts there; at the top right, in dark red, the numbers outside
// the band for all. Without draws, no band and no bar.
void PaintNumberCounts(Canvas& canvas, const CountsTest& counts, std::string_view title,
                       std::string_view rangeText);

// The observed skips of each class as bars, the counts a fair draw expects as red marks across
// them, and the chi-squared statistic with its degrees of freedom.
void PaintSkips(Canvas& canvas, const SkipsTest& skips, std::string_view title,
                std::string_view rangeText);

// The texts of both pictures. Every text is Latin-1, the pictures' character set.

// A count axis label: the count itself, or "25k" for a whole thousand from 10,000 up, so that
// it fits left of the axis.
std::string CountAxisLabel(int value);
// The labels' step of a count axis from 0 up to at least `highest`: 1, 2 or 5 times a power of
// ten, the least that needs at most `mostSteps` steps.
int CountAxisStep(long long highest, int mostSteps);
// "40 to 67", "1,020 to 1,130".
std::string BandText(const CountBand& band);
// "Outside the band for all: 17 above, 3 below", or, wider than `width` pixels, "Outside the
// band for all: 5 numbers"; empty for none.
std::string OutsideBandAllLabel(const CountsTest& counts, int width);
// A skip class's label below its bar: "7", "5-9" or, for the open last class, "46+".
std::string SkipClassLabel(const SkipClass& skipClass);
// "X² = 31.25 with 30 degrees of freedom, over 2,590 skips", or that one class tests nothing.
std::string SkipsStatisticSentence(const SkipsTest& skips);

}  // namespace numerant
