#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/NumberAxis.h"

namespace numerant {

// Entry r (1 to 208) is 1 when TwoYearTable row r holds the number; entry 0 is not used.
using DrawnFlag = std::array<std::uint8_t, 209>;

DrawnFlag BuildDrawnFlag(const DrawStore& store, int testedNumber);

// The least-squares line through a period's flags; position k = 1 is row PeriodStartRow.
struct PeriodRegression {
  int Length = 0;
  double MeanX = 0;
  double MeanY = 0;  // the observed frequency
  double SumXY = 0;
  double SumXX = 0;
  double SumYY = 0;
  double Slope = 0;
  double Intercept = 0;  // the fitted value at position 0
  double EndValue = 0;   // the fitted value at the newest draw
  double Covariance = 0;
  double DevX = 0;
  double DevY = 0;
  std::optional<double> Correlation;  // none when DevX or DevY is 0
};

// Period 1 to 5.
PeriodRegression ComputePeriodRegression(const DrawnFlag& flags, int period);
// The records of periods 1 to 5, in that order.
std::array<PeriodRegression, 5> ComputePeriodRegressions(const DrawnFlag& flags);

// The texts of one period as they are written, each already widened.
struct RegressionTexts {
  std::string correlation;  // 8 characters written
  std::string percent;      // "{" ... "%}", 9 characters written
  std::string regression;   // 7 characters written
  std::string frequency;    // 6 characters written
};

RegressionTexts RegressionTextsOf(const PeriodRegression& regression);

// The frequency that an even lottery gives every number, 6 in N, in per cent with two decimals
// between braces, 8 characters: "{12.00%}" for six of 50, "{11.11%}" for six of 54.
std::string ExpectedFrequencyText(const NumberAxis& axis);

struct RegressionLine {
  int x1, y1, x2, y2;
  friend bool operator==(const RegressionLine&, const RegressionLine&) = default;
};

// The regression line ends on the period's base row; its left end shows the fitted rise.
RegressionLine RegressionLineOf(const PeriodRegression& regression, int period);

// The whole Regression Analyzer picture for the tested number.
void PaintRegressionAnalyzer(Canvas& canvas, const DrawStore& store, int testedNumber);

}  // namespace numerant
