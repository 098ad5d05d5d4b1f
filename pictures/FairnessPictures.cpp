#include "pictures/FairnessPictures.h"

#include "history/FairnessReport.h"
#include "history/NumberTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "pictures/ChartParts.h"
#include "pictures/NumberAxis.h"

namespace numerant {

namespace {

// Count 0 sits on the axis's top row; the highest label of the count axis 310 rows above it.
constexpr int kZeroRow = 356;
constexpr int kPlotHeight = 310;
// Lines across the chart end where the number axis ends.
constexpr int kPlotRight = 630;
// The digits of the picture font are 8 pixels wide, so a count can be set flush right.
constexpr int kDigitWidth = 8;
constexpr int kLabelRight = 35;
constexpr int kMostAxisSteps = 8;

// The vertical scale of a chart: 0 at the axis, top at the highest label.
struct ZeroBasedScale {
  int step = 1;
  long long top = 1;

  int RowOf(double value) const {
    return kZeroRow - static_cast<int>(std::lround(value * kPlotHeight / static_cast<double>(top)));
  }
};

ZeroBasedScale ScaleUpTo(double highest) {
  const auto ceiling = static_cast<long long>(std::ceil(std::max(highest, 0.0)));
  ZeroBasedScale scale;
  scale.step = CountAxisStep(ceiling, kMostAxisSteps);
  const long long steps = std::max(1LL, (ceiling + scale.step - 1) / scale.step);
  scale.top = steps * scale.step;
  return scale;
}

// Labels and ticks every step from 0 to the top, left of the vertical axis.
void DrawCountAxis(Canvas& canvas, const ZeroBasedScale& scale) {
  canvas.SetTextColor(Color::Purple);
  for (long long value = 0; value <= scale.top; value += scale.step) {
    const int row = scale.RowOf(static_cast<double>(value));
    const std::string label = CountAxisLabel(static_cast<int>(value));
    canvas.TextOut(kLabelRight - kDigitWidth * static_cast<int>(label.size()), row - 7, label);
    canvas.DrawLine(36, row, 40, row, LineStyle::Solid, 1, Color::Purple);
  }
}

// A bar from the axis up to and including the row of its count.
void DrawBar(Canvas& canvas, int x, int row, int width, Color color) {
  canvas.DrawLine(x, kZeroRow, x, row - 1, LineStyle::Solid, width, color);
}

void DrawTitleAndRange(Canvas& canvas, std::string_view title, std::string_view rangeText) {
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(50, 5, title);
  canvas.SetTextColor(Color::Blue);
  canvas.TextOut(50, 21, rangeText);
}

// A short piece of a chart's line in front of its text, on the text's middle row. The text takes
// a darker colour where the line's is too light to read on the grey (4.5:1 at least).
void DrawLegendEntry(Canvas& canvas, int x, int y, LineStyle style, int width, Color color,
                     Color textColor, std::string_view text) {
  canvas.DrawLine(x, y + 7, x + 20, y + 7, style, width, color);
  canvas.SetTextColor(textColor);
  canvas.TextOut(x + 24, y, text);
}

Color BarColorOf(const NumberCount& number) {
  if (number.OutsideBandAll()) return Color::Red;
  if (number.OutsideBand95()) return Color::Orange;
  return Color::Purple;
}

// The skips' classes stand side by side between these columns, however many there are.
constexpr int kClassesLeft = 48;
constexpr int kClassesRight = 620;

}  // namespace

std::string CountAxisLabel(int value) {
  if (value >= 10000 && value % 1000 == 0) return std::to_string(value / 1000) + "k";
  return std::to_string(value);
}

int CountAxisStep(long long highest, int mostSteps) {
  static constexpr int kFactors[] = {1, 2, 5};
  mostSteps = std::max(mostSteps, 1);
  for (long long power = 1;; power *= 10) {
    for (int factor : kFactors) {
      const long long step = factor * power;
      if ((highest + step - 1) / step <= mostSteps) return static_cast<int>(step);
    }
  }
}

std::string BandText(const CountBand& band) {
  return Thousands(band.lo) + " to " + Thousands(band.hi);
}

std::string OutsideBandAllLabel(const CountsTest& counts, int width) {
  const std::vector<NumberCount> outside = OutsideBandAll(counts);
  if (outside.empty()) return {};
  std::string named = "Outside the band for all: ";
  for (std::size_t i = 0; i < outside.size(); ++i) {
    const NumberCount& number = outside[i];
    named += (i > 0 ? ", " : "") + std::to_string(number.number) + ' ' + number.SideOfBandAll();
  }
  if (kDigitWidth * static_cast<int>(named.size()) <= width) return named;
  return "Outside the band for all: " +
         CountedText(static_cast<long long>(outside.size()), "number");
}

std::string SkipClassLabel(const SkipClass& skipClass) {
  if (!skipClass.to) return std::to_string(skipClass.from) + "+";
  if (*skipClass.to == skipClass.from) return std::to_string(skipClass.from);
  return std::to_string(skipClass.from) + "-" + std::to_string(*skipClass.to);
}

std::string SkipsStatisticSentence(const SkipsTest& skips) {
  if (!skips.CanReject())
    return "One class of skips: too few draws to test, over " + CountedText(skips.skips, "skip");
  return "X\xB2 = " + GroupedFixed(skips.chi2, 2) + " with " + CountedText(skips.df, "degree") +
         " of freedom, over " + CountedText(skips.skips, "skip");
}

void PaintNumberCounts(Canvas& canvas, const CountsTest& counts, std::string_view title,
                       std::string_view rangeText) {
  const NumberAxis axis = NumberAxisOf(counts.highest);
  canvas.SetBkColor(Color::LightGrey);
  DrawPictureBorder(canvas);
  DrawHorizontalAxis(canvas);
  // In the count axis's colour: yellow on the grey would be hard to read.
  canvas.SetTextColor(Color::Purple);
  DrawNumberLabels(canvas, axis);
  DrawTitleAndRange(canvas, title, rangeText);
  DrawVerticalAxis(canvas);

  // Every number shares one band of each level: the same draws and the same chance.
  const CountBand band95 = counts.numbers.empty() ? CountBand{} : counts.numbers.front().band95;
  const CountBand bandAll = counts.numbers.empty() ? CountBand{} : counts.numbers.front().bandAll;
  double highest = std::max(counts.expected, static_cast<double>(bandAll.hi));
  for (const NumberCount& number : counts.numbers)
    highest = std::max(highest, static_cast<double>(number.count));
  const ZeroBasedScale scale = ScaleUpTo(highest);
  DrawCountAxis(canvas, scale);

  // No draw has no band to show.
  if (counts.draws <= 0) {
    canvas.SetTextColor(Color::DarkBlue);
    canvas.TextOut(8, 415, "No draw: nothing to test");
    return;
  }

  // The lines first, so that the bars stand in front of them.
  for (int value : {bandAll.lo, bandAll.hi}) {
    const int row = scale.RowOf(value);
    canvas.DrawLine(42, row, kPlotRight, row, LineStyle::Dotted, 1, Color::Red);
  }
  for (int value : {band95.lo, band95.hi}) {
    const int row = scale.RowOf(value);
    canvas.DrawLine(42, row, kPlotRight, row, LineStyle::Solid, 1, Color::Orange);
  }
  const int expectedRow = scale.RowOf(counts.expected);
  canvas.DrawLine(42, expectedRow, kPlotRight, expectedRow, LineStyle::Solid, 1, Color::Black);

  for (const NumberCount& number : counts.numbers) {
    if (number.number < 1 || number.number > counts.highest) continue;
    DrawBar(canvas, axis.BarX(number.number), scale.RowOf(number.count), 5, BarColorOf(number));
  }

  DrawLegendEntry(canvas, 8, 395, LineStyle::Solid, 1, Color::Black, Color::Black,
                  "expected " + GroupedFixed(counts.expected, 2));
  DrawLegendEntry(canvas, 180, 395, LineStyle::Solid, 1, Color::Orange, Color::Black,
                  "95 % band: " + BandText(band95));
  DrawLegendEntry(canvas, 372, 395, LineStyle::Dotted, 1, Color::Red, Color::DarkRed,
                  "band for all " + std::to_string(counts.highest) + ": " + BandText(bandAll));
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(8, 415, OutsideBand95Sentence(counts));

  // The numbers outside the band for all, in dark red at the top right, beside the title.
  const std::string outside = OutsideBandAllLabel(
      counts, kPlotRight - 50 - kDigitWidth * static_cast<int>(title.size() + 2));
  if (!outside.empty()) {
    canvas.SetTextColor(Color::DarkRed);
    canvas.TextOut(kPlotRight - kDigitWidth * static_cast<int>(outside.size()), 5, outside);
  }
}

void PaintSkips(Canvas& canvas, const SkipsTest& skips, std::string_view title,
                std::string_view rangeText) {
  canvas.SetBkColor(Color::LightGrey);
  DrawPictureBorder(canvas);
  DrawHorizontalAxis(canvas);
  DrawTitleAndRange(canvas, title, rangeText);
  DrawVerticalAxis(canvas);

  double highest = 0;
  for (const SkipClass& skipClass : skips.classes)
    highest = std::max({highest, static_cast<double>(skipClass.observed), skipClass.expected});
  const ZeroBasedScale scale = ScaleUpTo(highest);
  DrawCountAxis(canvas, scale);

  const int classCount = static_cast<int>(skips.classes.size());
  const double pitch =
      classCount == 0 ? 0 : static_cast<double>(kClassesRight - kClassesLeft) / classCount;
  const auto centreOf = [&](int i) { return kClassesLeft + static_cast<int>(pitch * (i + 0.5)); };
  // Odd widths, so that a bar stands centred on its column.
  const int barWidth = std::clamp(static_cast<int>(pitch * 0.55), 1, 21) | 1;
  const int markHalf = std::max(1, static_cast<int>(pitch * 0.4));

  for (int i = 0; i < classCount; ++i) {
    const SkipClass& skipClass = skips.classes[static_cast<std::size_t>(i)];
    DrawBar(canvas, centreOf(i), scale.RowOf(static_cast<double>(skipClass.observed)), barWidth,
            Color::Purple);
  }
  for (int i = 0; i < classCount; ++i) {
    const int row = scale.RowOf(skips.classes[static_cast<std::size_t>(i)].expected);
    canvas.DrawLine(centreOf(i) - markHalf, row, centreOf(i) + markHalf + 1, row, LineStyle::Solid,
                    3, Color::Red);
  }

  // Labels a round step apart, wide enough apart not to touch; the open last class always. In
  // the bars' colour, which reads on the grey.
  canvas.SetTextColor(Color::Purple);
  if (classCount > 0) {
    const std::string last = SkipClassLabel(skips.classes.back());
    const int lastWidth = kDigitWidth * static_cast<int>(last.size());
    // Under its bar, but never past the border when the classes are many.
    const int lastLeft = std::min(centreOf(classCount - 1) - lastWidth / 2, 630 - lastWidth);
    const int step = CountAxisStep(
        static_cast<long long>(std::ceil((lastWidth + 6) / std::max(pitch, 0.01))), 1);
    for (int i = 0; i + 1 < classCount; ++i) {
      const SkipClass& skipClass = skips.classes[static_cast<std::size_t>(i)];
      if (skipClass.from % step != 0) continue;
      const std::string label = SkipClassLabel(skipClass);
      const int width = kDigitWidth * static_cast<int>(label.size());
      const int left = centreOf(i) - width / 2;
      if (left + width + 6 > lastLeft) break;
      canvas.TextOut(left, 363, label);
    }
    canvas.TextOut(lastLeft, 363, last);
  }
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(50, 379, "Skip: the draws between two draws of a number");

  DrawLegendEntry(canvas, 8, 397, LineStyle::Solid, 7, Color::Purple, Color::Purple,
                  "skips observed");
  DrawLegendEntry(canvas, 180, 397, LineStyle::Solid, 3, Color::Red, Color::DarkRed,
                  "expected of a fair draw");
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(8, 415, SkipsStatisticSentence(skips));
}

}  // namespace numerant
