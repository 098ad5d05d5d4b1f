/*
 * Fits a straight line to the drawings of one number in each of five periods and paints the
 * result. BuildDrawnFlag reduces the store to a 0 or 1 for each row, ComputePeriodRegression does
 * the least-squares fit on those flags, and RegressionTextsOf and RegressionLineOf turn a fit into
 * fixed-width texts and pixel ends. The painter runs these steps in that order.
 */
#include "pictures/RegressionAnalysis.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>

#include "history/TimePeriod.h"
#include "pictures/ChartParts.h"

namespace numerant {

namespace {

// The colour of each period's texts and regression line.
constexpr std::array<Color, 5> kPeriodColors{
    Color::Blue, Color::DarkGreen, Color::Grey, Color::Red, Color::Magenta,
};

// The height of a drawing mark, and the pixels per unit of a fitted value.
constexpr int kMarkHeight = 270;

// Uses the same 3 * row + 6 as the drawing marks, so a line starts at the mark position of its
// period's first row.
int LineStartX(int period) {
  return 3 * PeriodStartRow(period) + 6;
}
// Stacks the lines' right ends 34 pixels apart, from 297 for period 1 up to 161 for period 5.
int BaseRow(int period) {
  return 365 - 34 * (period + 1);
}

// A value that rounds to zero is not negative, so it carries no minus sign.
std::string FixedText(double value, int decimals) {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
  std::string text = buffer.data();
  // Tests the rounded text, not the value: "-0.00" loses its sign, while "-0.01" has another digit
  // and keeps it.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

// Pads on the left only; text already wider than the width is not cut.
std::string Widened(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

DrawnFlag BuildDrawnFlag(const DrawStore& store, int testedNumber) {
  // Slot 0 stays 0 and unused, so flags are indexed by the row number itself.
  DrawnFlag flags{};
  for (int r = 1; r <= 208; ++r)
    for (int i = 1; i <= 6; ++i)
      if (store.TwoYearNumber(r, i) == testedNumber) flags[static_cast<std::size_t>(r)] = 1;
  return flags;
}

PeriodRegression ComputePeriodRegression(const DrawnFlag& flags, int period) {
  const int start = PeriodStartRow(period);
  const int length = PeriodLength(period);
  // Maps the fit's x, which runs from 1 to length, to a row: k = 1 is the period's first row.
  const auto y = [&](int k) {
    return static_cast<double>(flags[static_cast<std::size_t>(start + k - 1)]);
  };

  PeriodRegression p;
  p.Length = length;
  double sumX = 0;
  double sumY = 0;
  for (int k = 1; k <= length; ++k) {
    sumX += k;
    sumY += y(k);
  }
  p.MeanX = sumX / length;
  p.MeanY = sumY / length;
  for (int k = 1; k <= length; ++k) {
    const double dx = k - p.MeanX;
    const double dy = y(k) - p.MeanY;
    p.SumXY += dx * dy;
    p.SumXX += dx * dx;
    p.SumYY += dy * dy;
  }
  // Needs a period of at least two rows; with one row SumXX is 0 and the division has no finite
  // result.
  p.Slope = p.SumXY / p.SumXX;
  p.Intercept = p.MeanY - p.Slope * p.MeanX;
  p.EndValue = length * p.Slope + p.Intercept;
  p.Covariance = p.SumXY / length;
  p.DevX = std::sqrt(p.SumXX / length);
  p.DevY = std::sqrt(p.SumYY / length);
  // DevY is 0 when the number was drawn in none or in all of the period's draws. Correlation then
  // stays unset, and the texts show dashes.
  if (p.DevX != 0 && p.DevY != 0) p.Correlation = p.Covariance / p.DevX / p.DevY;
  return p;
}

std::array<PeriodRegression, 5> ComputePeriodRegressions(const DrawnFlag& flags) {
  std::array<PeriodRegression, 5> records;
  for (int period = 1; period <= 5; ++period)
    records[static_cast<std::size_t>(period - 1)] = ComputePeriodRegression(flags, period);
  return records;
}

RegressionTexts RegressionTextsOf(const PeriodRegression& regression) {
  std::string correlation = "--.---";
  std::string percent = "--.---";
  if (regression.Correlation) {
    const double c = *regression.Correlation;
    correlation = FixedText(c, 4);
    percent = FixedText(c * c * 100, 3);
  }
  // EndValue minus Intercept is length times the slope, so dividing by Length gives the slope
  // back. A slope of 0.00123 is written as "1.23".
  const double rise = regression.EndValue - regression.Intercept;
  const std::string factor = std::abs(rise) / regression.Length >= 10
                                 ? std::string(" ---.--")
                                 : FixedText(rise / regression.Length * 1000, 2);
  // Appended in order rather than prefixed: inserting in front of a temporary gives GCC 12 a
  // false -Wrestrict at -O3.
  std::string braced = "{";
  braced += Widened(percent, 6);
  braced += "%}";
  // The widths match the character counts the painter passes to TextOut: 8, 9, 7 and 6, the braces
  // and percent signs included.
  return {.correlation = Widened(correlation, 8),
          .percent = std::move(braced),
          .regression = Widened(factor, 7),
          .frequency = Widened(FixedText(regression.MeanY * 100, 2), 5) + "%"};
}

RegressionLine RegressionLineOf(const PeriodRegression& regression, int period) {
  // Truncated toward zero, as every conversion to pixels.
  const int yA = static_cast<int>(regression.Intercept * kMarkHeight);
  const int yE = static_cast<int>(regression.EndValue * kMarkHeight);
  const int base = BaseRow(period);
  // The right end is fixed at the base row and the left end moves, so a rising fit starts lower on
  // the screen. For period 1, Intercept 0.25 and EndValue 0.5 give 67 and 135, and the line runs
  // from y = 365 to 297.
  return {LineStartX(period), base + yE - yA, 629, base};
}

std::string ExpectedFrequencyText(const NumberAxis& axis) {
  return "{" + Widened(FixedText(axis.evenRate * 100, 2), 5) + "%}";
}

void PaintRegressionAnalyzer(Canvas& canvas, const DrawStore& store, int testedNumber) {
  const std::string expectedFrequency = ExpectedFrequencyText(NumberAxisOf(store.PlayedGame()));
  canvas.SetBkColor(Color::LightGrey);
  DrawPictureBorder(canvas);
  canvas.SetTextColor(Color::DarkRed);
  canvas.TextOut(230, 375, "Frequency and Regression Chart");
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(10, 3, "Tested Time-Period");
  canvas.TextOut(7, 375, TimePeriodOf(store.PlayedGame(), 1).axisStart);
  canvas.TextOut(569, 375, "Present->");
  canvas.TextOut(500, 3, "Tested Number:");
  for (int r = 1; r <= 208; ++r)
    canvas.DrawLine(3 * r + 6, 368, 3 * r + 6, 371, LineStyle::Solid, 2, Color::DarkBlue);
  canvas.SetTextColor(Color::Yellow);
  canvas.TextOut(610, 3, FormatNumber(testedNumber, 2), 2);

  const DrawnFlag flags = BuildDrawnFlag(store, testedNumber);
  // Marks are drawn before the regression lines, which therefore lie on top of them.
  for (int r = 1; r <= 208; ++r)
    if (flags[static_cast<std::size_t>(r)] == 1)
      canvas.DrawLine(3 * r + 6, 365, 3 * r + 6, 365 - kMarkHeight, LineStyle::Solid, 2,
                      Color::Purple);

  const std::array<PeriodRegression, 5> regressions = ComputePeriodRegressions(flags);
  for (int period = 1; period <= 5; ++period) {
    const int y = 15 * period + 3;
    const Color color = kPeriodColors[static_cast<std::size_t>(period - 1)];
    canvas.SetTextColor(color);
    canvas.TextOut(10, y, TimePeriodOf(store.PlayedGame(), period).menuText);
    const PeriodRegression& regression = regressions[static_cast<std::size_t>(period - 1)];
    const RegressionTexts texts = RegressionTextsOf(regression);
    canvas.TextOut(280, y, "Cor=", 4);
    canvas.TextOut(310, y, texts.correlation, 8);
    canvas.TextOut(370, y, texts.percent, 9);
    canvas.TextOut(130, y, "Reg.Factor=", 11);
    canvas.TextOut(205, y, texts.regression, 7);
    canvas.TextOut(470, y, "Freq=", 5);
    canvas.TextOut(510, y, texts.frequency, 6);
    canvas.TextOut(570, y, expectedFrequency, 8);
    const RegressionLine line = RegressionLineOf(regression, period);
    canvas.DrawLine(line.x1, line.y1, line.x2, line.y2, LineStyle::Solid, 3, color);
  }
}

}  // namespace numerant
