/*
 * Checks the bar chart that two pictures share, each with its own set of constants:
 * kFrequencyBarChart and kConjunctionBarChart. ComputeCountScale is tested first as plain
 * arithmetic on counts. DrawCountBarChart is then run on a RecordingCanvas, and its ticks, labels,
 * bars and guides are compared with positions worked out from that scale. In these positions k is
 * the distance from the lowest count, so a value lies at y 355 - k * barScale and its label 8
 * pixels higher.
 */
#include "pictures/CountBarChart.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/RecordingCanvas.h"
#include "support/TwoYearFixture.h"

namespace numerant {
namespace {

using namespace testing_fixture;

// 4 for number 1, 30 for number 7 and 10 for every other number.
NumberCounts ExampleCounts() {
  NumberCounts counts = AllCounts(10);
  counts[1] = 4;
  counts[7] = 30;
  return counts;
}

// Bars are 3 wide and guides are dotted, so the solid horizontal lines of width 1 are the axis
// ticks.
std::vector<Call> TicksOf(const RecordingCanvas& canvas) {
  std::vector<Call> ticks;
  for (const Call& call : canvas.CallsOf(Op::DrawLine))
    if (call.width == 1 && call.style == LineStyle::Solid && call.y1 == call.y2)
      ticks.push_back(call);
  return ticks;
}

// The axis labels: texts at x 8 apart from the lowest count's label.
std::vector<Call> AxisLabelsOf(const RecordingCanvas& canvas, int lowestLabelY) {
  std::vector<Call> labels;
  for (const Call& call : canvas.Texts())
    if (call.x1 == 8 && call.y1 != lowestLabelY) labels.push_back(call);
  return labels;
}

// An excluded of 0 names no number, so all fifty take part. The last four fields are what
// ComputeCountScale should return.
struct ScaleCase {
  // Becomes the suffix of the test's name, so GoogleTest needs it unique and made of letters and
  // digits.
  const char* name;
  NumberCounts counts;
  int excluded;
  CountBarChart chart;
  int highest, lowest, barScale, labelStep;
};

class CountBarChartScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CountBarChartScale, ComputesHighestLowestAndScale) {
  const ScaleCase& c = GetParam();
  const CountScale scale = ComputeCountScale(c.counts, c.excluded, c.chart, kSixOfFiftyAxis);
  EXPECT_EQ(scale.highest, c.highest);
  EXPECT_EQ(scale.lowest, c.lowest);
  EXPECT_EQ(scale.barScale, c.barScale);
  EXPECT_EQ(scale.labelStep, c.labelStep);
}

// Number 20 holds the highest count and 21 the lowest, so excluding one leaves the other in force:
// without 20 the range is 1 to 8, without 21 it is 5 to 99.
NumberCounts ExcludedHoldsTheExtremes() {
  NumberCounts counts = SpreadCounts(5, 3);
  counts[20] = 99;
  counts[21] = 1;
  return counts;
}

// barScale is 331 or 317, depending on the chart, divided by the spread and rounded down: 331 / 26
// = 12 for Example, 317 / 7 = 45 for ExcludedTakesNoPart. Spreads 19 and 20 sit on either side of
// the change from labelling each value to labelling in steps of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountBarChartScale,
    ::testing::Values(
        ScaleCase{"Example", ExampleCounts(), 0, kFrequencyBarChart, 30, 4, 12, 2},
        ScaleCase{"Spread19", SpreadCounts(15, 19), 0, kFrequencyBarChart, 34, 15, 17, 1},
        ScaleCase{"Spread20", SpreadCounts(15, 20), 0, kFrequencyBarChart, 35, 15, 16, 2},
        ScaleCase{"Spread1", SpreadCounts(10, 1), 0, kFrequencyBarChart, 11, 10, 331, 1},
        ScaleCase{"ConjunctionSpread3", SpreadCounts(0, 3), 0, kConjunctionBarChart, 3, 0, 105, 1},
        // The highest count starts at 1, so all-zero counts still have a spread of 1.
        ScaleCase{"AllZeroFrequency", AllCounts(0), 0, kFrequencyBarChart, 1, 0, 331, 1},
        ScaleCase{"AllZeroConjunction", AllCounts(0), 7, kConjunctionBarChart, 1, 0, 317, 1},
        // Equal counts have no spread: the chart takes a spread of 1.
        ScaleCase{"AllEqual", AllCounts(10), 0, kFrequencyBarChart, 10, 10, 331, 1},
        ScaleCase{"ExcludedTakesNoPart", ExcludedHoldsTheExtremes(), 20, kConjunctionBarChart, 8, 1,
                  45, 1},
        ScaleCase{"ExcludedNumberIgnored", ExcludedHoldsTheExtremes(), 21, kFrequencyBarChart, 99,
                  5, 3, 6}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// The last tick, k = 27, lies one step above the highest count of 30. It is still drawn because 12
// * 27 = 324 is below the drawing limit of 335; k = 28 would give 336.
TEST(CountBarChartTest, ExampleAxisHas27TicksAnd13Labels) {
  RecordingCanvas canvas;
  DrawCountBarChart(canvas, ExampleCounts(), 0, kFrequencyBarChart, kSixOfFiftyAxis);

  const std::vector<Call> ticks = TicksOf(canvas);
  ASSERT_EQ(ticks.size(), 27u);
  int labelled = 0;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    // The lowest count, 4, has a label but no tick, so the first tick stands for 5.
    const int k = static_cast<int>(i) + 1;
    EXPECT_EQ(ticks[i].y1, 355 - 12 * k);
    EXPECT_EQ(ticks[i].x2, 39);
    EXPECT_EQ(ticks[i].color, Color::Purple);
    // Values 4 + k: even ones are labelled and get the long tick.
    EXPECT_EQ(ticks[i].x1, k % 2 == 0 ? 35 : 37) << "k " << k;
    if (ticks[i].x1 == 35) ++labelled;
  }
  EXPECT_EQ(labelled, 13);

  const std::vector<Call> labels = AxisLabelsOf(canvas, 350);
  ASSERT_EQ(labels.size(), 13u);
  EXPECT_EQ(labels.front(), RecordingCanvas::Text(8, 323, "  6", Color::DarkBlue));
  EXPECT_EQ(labels.back(), RecordingCanvas::Text(8, 35, " 30", Color::DarkBlue));
  for (std::size_t i = 0; i < labels.size(); ++i)
    EXPECT_EQ(labels[i].text, FormatNumber(6 + 2 * static_cast<int>(i), 3));

  const Call* lowest = canvas.TextAt(8, 350);
  ASSERT_NE(lowest, nullptr);
  EXPECT_EQ(*lowest, RecordingCanvas::Text(8, 350, "  4", Color::DarkBlue));
}

// At 12 pixels per count, number 7 ends at 355 - 26 * 12 = 43 and a count of 10 at 355 - 6 * 12 =
// 283. Number 1 holds the lowest count, so it gets a stub to 356 and no guide.
TEST(CountBarChartTest, ExampleBarsComeFrom50DownEachBeforeItsGuide) {
  RecordingCanvas canvas;
  DrawCountBarChart(canvas, ExampleCounts(), 0, kFrequencyBarChart, kSixOfFiftyAxis);

  std::vector<Call> expected;
  for (int n = 50; n >= 1; --n) {
    const int x = 11 * n + 54;
    const int top = n == 7 ? 43 : n == 1 ? 356 : 283;
    expected.push_back(RecordingCanvas::Line(x, 355, x, top, LineStyle::Solid, 3, Color::Purple));
    if (n != 1)
      expected.push_back(
          RecordingCanvas::Line(41, top, x, top, LineStyle::Dotted, 1, Color::Magenta));
  }
  const std::vector<Call>& calls = canvas.Calls();
  ASSERT_GE(calls.size(), expected.size());
  // Bars and guides are drawn last, 50 + 49 calls, so the end of the record is compared as a
  // whole, order included.
  const std::vector<Call> tail(calls.end() - static_cast<std::ptrdiff_t>(expected.size()),
                               calls.end());
  EXPECT_EQ(tail, expected);
}

TEST(CountBarChartTest, Spread19StopsAtTheDrawingLimitBeforeTheAxisLimit) {
  RecordingCanvas canvas;
  DrawCountBarChart(canvas, SpreadCounts(15, 19), 0, kFrequencyBarChart, kSixOfFiftyAxis);
  // k = 1 to 19 are drawn; k = 20 (value 35, y 340) lies below 350 but not below 335.
  const std::vector<Call> labels = AxisLabelsOf(canvas, 350);
  ASSERT_EQ(labels.size(), 19u);
  EXPECT_EQ(labels.front(), RecordingCanvas::Text(8, 330, " 16", Color::DarkBlue));
  EXPECT_EQ(labels.back(), RecordingCanvas::Text(8, 24, " 34", Color::DarkBlue));
  EXPECT_EQ(canvas.TextAt(8, 7), nullptr);
  EXPECT_EQ(TicksOf(canvas).size(), 19u);
}

TEST(CountBarChartTest, TickOnTheDrawingLimitIsNotDrawn) {
  // Spread 18 on the Conjunction constants: 317 / 18 gives 17, so k = 20 lands on y 340.
  RecordingCanvas canvas;
  // This chart's limit is 340, and a height equal to it is refused, so k = 19 at height 323 is the
  // last tick.
  DrawCountBarChart(canvas, SpreadCounts(0, 18), 0, kConjunctionBarChart, kSixOfFiftyAxis);
  const std::vector<Call> ticks = TicksOf(canvas);
  ASSERT_EQ(ticks.size(), 19u);
  EXPECT_EQ(ticks.back().y1, 355 - 19 * 17);
  EXPECT_EQ(canvas.TextAt(8, 347 - 340), nullptr);
}

TEST(CountBarChartTest, Spread20LabelsEveryOtherValue) {
  RecordingCanvas canvas;
  DrawCountBarChart(canvas, SpreadCounts(15, 20), 0, kFrequencyBarChart, kSixOfFiftyAxis);
  // Labels fall on even values, not on each second tick from the lowest: 15 is odd, so the first
  // label is one step up, at 355 - 16 - 8 = 331. Unlabelled values keep their ticks, hence 20
  // ticks for 10 labels.
  const std::vector<Call> labels = AxisLabelsOf(canvas, 350);
  ASSERT_EQ(labels.size(), 10u);  // 16, 18, ... 34; 36 (y 336) lies beyond the drawing limit
  EXPECT_EQ(labels.front(), RecordingCanvas::Text(8, 331, " 16", Color::DarkBlue));
  EXPECT_EQ(labels.back(), RecordingCanvas::Text(8, 43, " 34", Color::DarkBlue));
  EXPECT_EQ(TicksOf(canvas).size(), 20u);
}

TEST(CountBarChartTest, Spread1HasOneLabelledTick) {
  RecordingCanvas canvas;
  DrawCountBarChart(canvas, SpreadCounts(10, 1), 0, kFrequencyBarChart, kSixOfFiftyAxis);
  EXPECT_EQ(TicksOf(canvas), std::vector<Call>{RecordingCanvas::Line(
                                 35, 24, 39, 24, LineStyle::Solid, 1, Color::Purple)});
  EXPECT_EQ(AxisLabelsOf(canvas, 350),
            std::vector<Call>{RecordingCanvas::Text(8, 16, " 11", Color::DarkBlue)});
  // Number 50 reaches the full 331 pixels.
  EXPECT_EQ(BarAt(BarsOf(canvas), 604).value().y2, 24);
}

// The assumed spread of 1 still puts a tick and a label at 11, a value no number has, while the
// bars all stay stubs.
TEST(CountBarChartTest, AllEqualCountsDrawOneTickAndOnlyStubs) {
  RecordingCanvas canvas;
  DrawCountBarChart(canvas, AllCounts(10), 0, kFrequencyBarChart, kSixOfFiftyAxis);
  EXPECT_EQ(TicksOf(canvas).size(), 1u);
  EXPECT_NE(canvas.TextAt(8, 16), nullptr);
  EXPECT_EQ(TextCallAt(canvas, 8, 350).value().text, " 10");
  const std::vector<Call> bars = BarsOf(canvas);
  ASSERT_EQ(bars.size(), 50u);
  for (const Call& bar : bars) EXPECT_EQ(bar.y2, 356) << bar;
  EXPECT_TRUE(DottedLinesOf(canvas).empty());
}

TEST(CountBarChartTest, ConjunctionConstantsDrawOnlyLabelledTicksAndLeaveOutTheExcluded) {
  NumberCounts counts = ExampleCounts();
  counts[20] = 200;  // excluded: would otherwise be the highest
  RecordingCanvas canvas;
  // Number 20 is left out of the scale as well as the bars: the spread stays 30 - 4 = 26, not 196,
  // and 317 / 26 gives 12 pixels per count.
  DrawCountBarChart(canvas, counts, 20, kConjunctionBarChart, kSixOfFiftyAxis);

  const std::vector<Call> ticks = TicksOf(canvas);
  // Only the even values 6 to 32: k = 28 (y 336) is still below this chart's drawing limit.
  ASSERT_EQ(ticks.size(), 14u);
  for (const Call& tick : ticks) {
    EXPECT_EQ(tick.x1, 36);
    EXPECT_EQ(tick.x2, 40);
  }
  EXPECT_EQ(TextCallAt(canvas, 8, 348).value().text, "  4");
  EXPECT_EQ(TextCallAt(canvas, 8, 348).value().color, Color::Purple);
  EXPECT_EQ(canvas.TextAt(8, 350), nullptr);

  const std::vector<Call> bars = BarsOf(canvas);
  EXPECT_EQ(bars.size(), 49u);
  EXPECT_FALSE(BarAt(bars, 11 * 20 + 54).has_value());
  for (const Call& bar : bars) EXPECT_EQ(bar.color, Color::DarkBlue);
  EXPECT_EQ(BarAt(bars, 131).value().y2, 355 - 26 * 12);
  const std::vector<Call> guides = DottedLinesOf(canvas);
  EXPECT_EQ(guides.size(), 48u);  // number 1 has the lowest count
  for (const Call& guide : guides) EXPECT_EQ(guide.x1, 44);
}

}  // namespace
}  // namespace numerant
