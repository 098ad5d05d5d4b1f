/*
 * Checks the regression picture in two stages, first the figures behind it and then the calls that
 * paint it. A draw store becomes one flag per row, the flags become a fitted line per period, and
 * each fitted record becomes four texts and a pixel line. Two drawings near the present, and two
 * mirrored ones at the far end, keep the results small enough to work out by hand. The computed
 * and the painted results are held to the same table of expected values.
 */
#include "pictures/RegressionAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/RecordingCanvas.h"
#include "support/TwoYearFixture.h"

namespace numerant {
namespace {

using namespace testing_fixture;

// Number 50 occurs in rows 198 and 208 only, number 49 in rows 1 and 11 only.
DrawStore MarkedStore() {
  // Rows r and 209 - r are mirror images: 198 pairs with 11 and 208 with 1, so one store gives
  // both a rising and a falling slope. The filler rows must hold neither 49 nor 50, or the worked
  // values below no longer apply.
  return StoreOfRows([](int r) {
    if (r == 198 || r == 208) return Row(50, 1, 2, 3, 4, 5);
    if (r == 1 || r == 11) return Row(49, 1, 2, 3, 4, 5);
    return FillerRow(r);
  });
}

// What one period must show. The texts are padded to a fixed width, so their leading spaces are
// part of the expected value.
struct PeriodExpectation {
  int period;
  Color color;
  const char* label;
  const char* regression;
  const char* correlation;
  const char* percent;
  const char* frequency;
  RegressionLine line;
};

const PeriodExpectation kRows198And208[] = {
    {1,
     Color::Blue,
     "Past 2 Years",
     "   0.26",
     "  0.1616",
     "{ 2.613%}",
     " 0.96%",
     {9, 310, 629, 297}},
    {2,
     Color::DarkGreen,
     "Past Year",
     "   0.99",
     "  0.2169",
     "{ 4.704%}",
     " 1.92%",
     {321, 289, 629, 263}},
    {3,
     Color::Grey,
     "Past 6 Months",
     "   3.50",
     "  0.2732",
     "{ 7.463%}",
     " 3.85%",
     {477, 277, 629, 229}},
    {4,
     Color::Red,
     "Past 3 Months",
     "  10.26",
     "  0.2887",
     "{ 8.333%}",
     " 7.69%",
     {555, 266, 629, 195}},
    {5,
     Color::Magenta,
     "Past 6 Weeks",
     "   6.99",
     "  0.0648",
     "{ 0.420%}",
     "16.67%",
     {597, 184, 629, 161}},
};

TEST(RegressionAnalysisTest, DrawnFlagMarksTheRowsHoldingTheNumber) {
  const DrawnFlag flags = BuildDrawnFlag(MarkedStore(), 50);
  // Rows count from 1, so index 0 belongs to no draw and must stay 0.
  for (int r = 0; r <= 208; ++r)
    EXPECT_EQ(flags[static_cast<std::size_t>(r)], r == 198 || r == 208 ? 1 : 0) << r;
}

TEST(RegressionAnalysisTest, TwoDrawingsNearThePresentGiveTheirTextsAndLines) {
  const auto records = ComputePeriodRegressions(BuildDrawnFlag(MarkedStore(), 50));
  for (const PeriodExpectation& e : kRows198And208) {
    SCOPED_TRACE(e.period);
    const PeriodRegression& record = records[static_cast<std::size_t>(e.period - 1)];
    const RegressionTexts texts = RegressionTextsOf(record);
    EXPECT_EQ(texts.regression, e.regression);
    EXPECT_EQ(texts.correlation, e.correlation);
    EXPECT_EQ(texts.percent, e.percent);
    EXPECT_EQ(texts.frequency, e.frequency);
    EXPECT_EQ(RegressionLineOf(record, e.period), e.line);
  }
}

TEST(RegressionAnalysisTest, LineEndsTruncateTowardZero) {
  // Both ends are scaled by 270 and cut to whole pixels before they are subtracted. The right end
  // is pinned to the base row, so the left end moves by the difference, 9 - (-4) = 13.
  const PeriodRegression record = ComputePeriodRegression(BuildDrawnFlag(MarkedStore(), 50), 1);
  EXPECT_NEAR(record.Intercept * 270, -4.82, 0.005);
  EXPECT_NEAR(record.EndValue * 270, 9.94, 0.005);
  // -4 and 9: the left end 13 rows below the base row; flooring -4.82 to -5 would give 14.
  EXPECT_EQ(RegressionLineOf(record, 1).y1, 297 + 13);
}

TEST(RegressionAnalysisTest, PaintWritesEveryPeriodTextInItsColourAndCount) {
  RecordingCanvas canvas;
  PaintRegressionAnalyzer(canvas, MarkedStore(), 50);

  for (const PeriodExpectation& e : kRows198And208) {
    SCOPED_TRACE(e.period);
    const int y = 15 * e.period + 3;
    // The calls stand in painting order, not from left to right: the correlation is written before
    // the regression factor, though it lies further right. The closing {12.00%} is the expected
    // rate 6 / 50, the same for all five periods.
    const std::vector<Call> expected = {
        RecordingCanvas::Text(10, y, e.label, e.color),
        RecordingCanvas::Text(280, y, "Cor=", e.color),
        RecordingCanvas::Text(310, y, e.correlation, e.color),
        RecordingCanvas::Text(370, y, e.percent, e.color),
        RecordingCanvas::Text(130, y, "Reg.Factor=", e.color),
        RecordingCanvas::Text(205, y, e.regression, e.color),
        RecordingCanvas::Text(470, y, "Freq=", e.color),
        RecordingCanvas::Text(510, y, e.frequency, e.color),
        RecordingCanvas::Text(570, y, "{12.00%}", e.color),
        RecordingCanvas::Line(e.line.x1, e.line.y1, e.line.x2, e.line.y2, LineStyle::Solid, 3,
                              e.color),
    };
    // The period's block: its colour, then its texts in order, then its line.
    const std::vector<Call>& calls = canvas.Calls();
    // The label text differs from period to period, so the first match is the start of this
    // period's block. The distance checks that follow must come before the reads at label - 1 and
    // up to label + 10, which could otherwise leave the vector.
    const auto label = std::find(calls.begin(), calls.end(), expected.front());
    ASSERT_NE(label, calls.end());
    ASSERT_GE(label - calls.begin(), 1);
    EXPECT_EQ(*(label - 1), (Call{.op = Op::SetTextColor, .color = e.color}));
    ASSERT_GE(calls.end() - label, static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(std::vector<Call>(label, label + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
  }
}

TEST(RegressionAnalysisTest, PaintDrawsTheFixedPartsAndOneMarkPerDrawing) {
  RecordingCanvas canvas;
  PaintRegressionAnalyzer(canvas, MarkedStore(), 50);
  const std::vector<Call>& calls = canvas.Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], (Call{.op = Op::SetBkColor, .color = Color::LightGrey}));
  EXPECT_EQ(calls[1], kRedBorderBox);
  EXPECT_EQ(TextCallAt(canvas, 230, 375),
            RecordingCanvas::Text(230, 375, "Frequency and Regression Chart", Color::DarkRed));
  EXPECT_EQ(TextCallAt(canvas, 10, 3),
            RecordingCanvas::Text(10, 3, "Tested Time-Period", Color::DarkBlue));
  EXPECT_EQ(TextCallAt(canvas, 7, 375),
            RecordingCanvas::Text(7, 375, "<-Two Years Back", Color::DarkBlue));
  EXPECT_EQ(TextCallAt(canvas, 569, 375),
            RecordingCanvas::Text(569, 375, "Present->", Color::DarkBlue));
  EXPECT_EQ(TextCallAt(canvas, 500, 3),
            RecordingCanvas::Text(500, 3, "Tested Number:", Color::DarkBlue));
  EXPECT_EQ(TextCallAt(canvas, 610, 3), RecordingCanvas::Text(610, 3, "50", Color::Yellow));

  std::vector<Call> timeTicks, marks;
  for (const Call& line : canvas.CallsOf(Op::DrawLine)) {
    // Width 2 leaves out the regression lines, which are 3 wide; the starting y then tells time
    // ticks from drawing marks.
    if (line.width != 2) continue;
    if (line.y1 == 368) timeTicks.push_back(line);
    if (line.y1 == 365) marks.push_back(line);
  }
  ASSERT_EQ(timeTicks.size(), 208u);
  EXPECT_EQ(timeTicks.front(),
            RecordingCanvas::Line(9, 368, 9, 371, LineStyle::Solid, 2, Color::DarkBlue));
  EXPECT_EQ(timeTicks.back(),
            RecordingCanvas::Line(630, 368, 630, 371, LineStyle::Solid, 2, Color::DarkBlue));
  // Row r stands at x = 3r + 6, so row 198 is at 600 and row 208 at 630. A mark runs from 365 up
  // to 95, which is 270 pixels, the same factor that scales the line ends.
  EXPECT_EQ(marks, (std::vector<Call>{
                       RecordingCanvas::Line(600, 365, 600, 95, LineStyle::Solid, 2, Color::Purple),
                       RecordingCanvas::Line(630, 365, 630, 95, LineStyle::Solid, 2, Color::Purple),
                   }));
}

TEST(RegressionAnalysisTest, PeriodWithoutTheNumberHasNoCorrelationAndALevelLine) {
  // Number 49 lies in rows 1 and 11 only: periods 2 to 5 do not contain it.
  const auto records = ComputePeriodRegressions(BuildDrawnFlag(MarkedStore(), 49));
  // Base rows lie 34 pixels apart, and a period starts at 3 x its first row + 6: period 5 begins
  // at row 197, so at x 597.
  const int baseRows[] = {297, 263, 229, 195, 161};
  const int startX[] = {9, 321, 477, 555, 597};
  for (int period = 2; period <= 5; ++period) {
    SCOPED_TRACE(period);
    const PeriodRegression& record = records[static_cast<std::size_t>(period - 1)];
    // With all flags 0 the values have no spread and a correlation would divide by zero, so it
    // stays empty and is shown as dashes. Slope and frequency are still defined and print as plain
    // zeros.
    EXPECT_FALSE(record.Correlation.has_value());
    const RegressionTexts texts = RegressionTextsOf(record);
    EXPECT_EQ(texts.correlation, "  --.---");
    EXPECT_EQ(texts.percent, "{--.---%}");
    EXPECT_EQ(texts.regression, "   0.00");
    EXPECT_EQ(texts.frequency, " 0.00%");
    const int base = baseRows[period - 1];
    EXPECT_EQ(RegressionLineOf(record, period),
              (RegressionLine{startX[period - 1], base, 629, base}));
  }
  // Period 1 mirrors the drawings in rows 198 and 208: the same size of slope, falling.
  const RegressionTexts first = RegressionTextsOf(records[0]);
  EXPECT_EQ(first.regression, "  -0.26");
  EXPECT_EQ(first.correlation, " -0.1616");
  // Squaring drops the sign, so the percent equals that of the rising case.
  EXPECT_EQ(first.percent, "{ 2.613%}");
}

TEST(RegressionAnalysisTest, TextsOfValuesThatRoundToZeroOrOverflowTheField) {
  PeriodRegression nearZero;
  nearZero.Length = 12;
  nearZero.Intercept = 0.5;
  nearZero.EndValue = 0.5 - 1e-12;
  // Tiny negative values must lose their minus sign when they round to zero, so neither -0.00 nor
  // -0.0000 may appear.
  nearZero.Correlation = -1e-9;
  nearZero.MeanY = 0.5;
  const RegressionTexts zero = RegressionTextsOf(nearZero);
  EXPECT_EQ(zero.regression, "   0.00");
  EXPECT_EQ(zero.correlation, "  0.0000");
  EXPECT_EQ(zero.percent, "{ 0.000%}");
  EXPECT_EQ(zero.frequency, "50.00%");

  PeriodRegression steep;
  steep.Length = 12;
  // The slope is the rise divided by Length, and the text shows it times 1000. Here that is
  // 10000.00, eight characters for a field of seven, so dashes replace it; 119.9 / 12 gives
  // 9991.67, which just fits.
  steep.EndValue = 120;  // a slope of 10 per draw
  EXPECT_EQ(RegressionTextsOf(steep).regression, " ---.--");
  steep.EndValue = 119.9;
  EXPECT_EQ(RegressionTextsOf(steep).regression, "9991.67");
}

TEST(RegressionAnalysisTest, BuiltInHistoryMarksEveryDrawingOfTheNumber) {
  const DrawStore store(SixOfFifty());
  RecordingCanvas canvas;
  PaintRegressionAnalyzer(canvas, store, 27);  // in the newest draw, row 208
  int drawn = 0;
  // The expected count comes from the store itself, so the test holds whatever the built-in
  // history contains, as long as 27 occurs in it.
  for (int r = 1; r <= 208; ++r) drawn += store.TwoYearRow(r).Holds(27) ? 1 : 0;
  int marks = 0;
  for (const Call& line : canvas.CallsOf(Op::DrawLine))
    if (line.y1 == 365 && line.y2 == 95) ++marks;
  EXPECT_EQ(marks, drawn);
  EXPECT_GT(marks, 0);
  EXPECT_NE(canvas.TextAt(610, 3), nullptr);
  EXPECT_EQ(TextCallAt(canvas, 610, 3).value().text, "27");
  // Five regression lines, all ending on their base rows at x 629.
  int lines = 0;
  for (const Call& line : canvas.CallsOf(Op::DrawLine))
    if (line.width == 3 && line.x2 == 629) ++lines;
  EXPECT_EQ(lines, 5);
}

}  // namespace
}  // namespace numerant
