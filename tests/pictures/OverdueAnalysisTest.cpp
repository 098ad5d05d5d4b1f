/*
 * Checks the rating of how overdue each number is, from rows to painted bars. OverdueBlocks splits
 * the rows into weighted blocks, ScoreOverdue sums a score per number over them, and RateOverdue
 * shifts and scales the scores into bar heights that PaintOverdueChart draws. Each stage is tested
 * with input whose result can be worked out by hand, and the painting is compared with heights
 * calculated from the same store.
 */
#include "pictures/OverdueAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/RecordingCanvas.h"
#include "support/TwoYearFixture.h"

namespace numerant {
namespace {

using namespace testing_fixture;

// Filler rows everywhere (49 and 50 never drawn), except that 49 is drawn in every row of one
// block.
DrawStore FortyNineInEveryRowOf(int firstRow, int lastRow) {
  // Both bounds are inclusive. Rows start at 1, so passing 0, 0 matches none of them and leaves 49
  // undrawn.
  return StoreOfRows(
      [=](int r) { return r >= firstRow && r <= lastRow ? Row(49, 1, 2, 3, 4, 5) : FillerRow(r); });
}

TEST(OverdueAnalysisTest, BlocksFollowThePeriodStartRowsAndHalves) {
  // Each entry is first row, last row, divisor and weight. The blocks join without gaps from 1 to
  // 208. The divisor equals the number of rows in the first three, but is 13 for the 14 rows of
  // block 4 and 6 for the 12 rows of block 5.
  const std::array<OverdueBlock, 5> expected{{
      {1, 104, 104, 1},
      {105, 156, 52, 2},
      {157, 182, 26, 3},
      {183, 196, 13, 4},
      {197, 208, 6, 5},
  }};
  EXPECT_EQ(OverdueBlocks(), expected);
}

TEST(OverdueAnalysisTest, NumberAbsentFromAllBlocksScoresOnePointEight) {
  const OverdueScore scores = ScoreOverdue(FortyNineInEveryRowOf(0, 0));
  // A block adds weight x (0.12 - drawings / divisor). With no drawings the sum is 0.12 x (1 + 2 +
  // 3 + 4 + 5) = 1.8.
  EXPECT_NEAR(scores[49], 1.8, 1e-12);
  EXPECT_NEAR(scores[50], 1.8, 1e-12);
}

TEST(OverdueAnalysisTest, EveryRowOfBlockFiveContributesMinusNinePointFour) {
  const OverdueScore scores = ScoreOverdue(FortyNineInEveryRowOf(197, 208));
  // Absent from blocks 1 to 4: 0.12 x (1 + 2 + 3 + 4); 12 rows over 6 in block 5.
  EXPECT_NEAR(scores[49], 0.12 * 10 - 9.4, 1e-12);
}

TEST(OverdueAnalysisTest, BlockFourDividesItsFourteenRowsByThirteen) {
  const OverdueScore scores = ScoreOverdue(FortyNineInEveryRowOf(183, 196));
  // The other weights 1, 2, 3 and 5 sum to 11. Fourteen drawings over 13 exceed a full share, and
  // the total comes to about -2.51.
  EXPECT_NEAR(scores[49], 0.12 * 11 + 4 * (0.12 - 14.0 / 13.0), 1e-12);
}

// The number with the lowest score, 1 to 50.
std::size_t LowestOf(const OverdueScore& scores) {
  // The search skips slot 0, which belongs to no number, but the distance is taken from begin(),
  // so the result is the number itself. On a tie it is the smaller number.
  return static_cast<std::size_t>(std::min_element(scores.begin() + 1, scores.end()) -
                                  scores.begin());
}

TEST(OverdueAnalysisTest, NegativeScoresShiftTheLowestToZero) {
  const OverdueScore raw = ScoreOverdue(FortyNineInEveryRowOf(197, 208));
  const std::size_t lowest = LowestOf(raw);
  // Scores are only shifted when the lowest is negative, so without this the test would not reach
  // the case it is about.
  ASSERT_LT(raw[lowest], 0);
  const OverdueRating rating = RateOverdue(raw, SixOfFifty().highest);
  EXPECT_DOUBLE_EQ(rating.minimum, 0);
  for (std::size_t n = 1; n <= 50; ++n) EXPECT_NEAR(rating.scores[n], raw[n] - raw[lowest], 1e-12);
  EXPECT_DOUBLE_EQ(rating.scores[lowest], 0);
  // 50 is never drawn, so it has the highest score, 1.8 before the shift.
  EXPECT_NEAR(rating.maximum, 1.8 - raw[lowest], 1e-12);
  // The spread between highest and lowest is fitted into 331 pixels and the scale truncated to a
  // whole number.
  EXPECT_EQ(rating.ScoreScale, static_cast<int>(331 / (1.8 - raw[lowest])));
  EXPECT_EQ(rating.heights[lowest], 0);
  EXPECT_EQ(rating.heights[50], 4 * static_cast<int>((1.8 - raw[lowest]) * rating.ScoreScale / 4));
  // Scale and height are both rounded down, so the tallest bar cannot pass the top.
  EXPECT_LE(rating.heights[50], 331);
}

TEST(OverdueAnalysisTest, NonNegativeScoresAreNotShifted) {
  OverdueScore raw{};
  // Runs from 0.51 for number 1 to 1.0 for number 50.
  for (std::size_t n = 1; n <= 50; ++n) raw[n] = 0.5 + 0.01 * static_cast<double>(n);
  const OverdueRating rating = RateOverdue(raw, SixOfFifty().highest);
  // The lowest score is 0.51, yet the minimum is reported as 0: bars of positive scores are
  // measured from zero, not from the lowest score.
  EXPECT_DOUBLE_EQ(rating.minimum, 0);
  EXPECT_DOUBLE_EQ(rating.maximum, 1.0);
  EXPECT_EQ(rating.scores, raw);
  EXPECT_EQ(rating.ScoreScale, 331);
  // The shortest bar stands above 0: 0.51 x 331 = 168.81, down to 168.
  EXPECT_EQ(rating.heights[1], 168);
  // 1.0 x 331 is cut down to the nearest multiple of four, 328.
  EXPECT_EQ(rating.heights[50], 328);
}

struct EqualCase {
  const char* name;
  double score;
};

class OverdueEqualScores : public ::testing::TestWithParam<EqualCase> {};

TEST_P(OverdueEqualScores, HaveScaleOneAndNoBars) {
  OverdueScore raw{};
  for (std::size_t n = 1; n <= 50; ++n) raw[n] = GetParam().score;
  const OverdueRating rating = RateOverdue(raw, SixOfFifty().highest);
  // Without a spread there is nothing to divide 331 by, so the scale falls back to 1.
  EXPECT_EQ(rating.ScoreScale, 1);
  for (std::size_t n = 1; n <= 50; ++n) EXPECT_EQ(rating.heights[n], 0) << n;
}

INSTANTIATE_TEST_SUITE_P(Cases, OverdueEqualScores,
                         ::testing::Values(EqualCase{"AllNegative", -0.3},
                                           EqualCase{"AllZero", 0.0},
                                           // Rounding noise between equal scores is no spread.
                                           EqualCase{"AllNegativeThirds", -1.0 / 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OverdueAnalysisTest, AllButRoundingNoiseEqualHasScaleOne) {
  OverdueScore raw{};
  for (std::size_t n = 1; n <= 50; ++n) raw[n] = -0.3;
  // The difference is real in a double. Dividing 331 by it would give about 3.3e17, far beyond a
  // 32-bit int, so such a spread has to count as none.
  raw[17] = -0.3 + 1e-15;
  EXPECT_EQ(RateOverdue(raw, SixOfFifty().highest).ScoreScale, 1);
}

TEST(OverdueAnalysisTest, SmallestRealSpreadScalesBeyondSixteenBits) {
  // One drawing more in the first block (divisor 104) is the smallest spread real scores have;
  // 331 / (1/104) is 34424 pixels per unit, more than a 16-bit scale can hold.
  OverdueScore raw{};
  raw[9] = 1.0 / 104.0;
  const OverdueRating rating = RateOverdue(raw, SixOfFifty().highest);
  EXPECT_EQ(rating.ScoreScale, 34424);
  EXPECT_EQ(rating.heights[9], 328);  // 4 x trunc(34424 / 104 / 4)
  EXPECT_EQ(rating.heights[10], 0);
}

struct HeightCase {
  double score;
  int scale;
  int height;
};

class OverdueBarHeights : public ::testing::TestWithParam<HeightCase> {};

TEST_P(OverdueBarHeights, TruncateToMultiplesOfFour) {
  // The product is cut down to a multiple of four, never rounded up: 1.8 x 183 = 329.4 gives 328.
  EXPECT_EQ(OverdueBarHeight(GetParam().score, GetParam().scale), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverdueBarHeights,
                         ::testing::Values(HeightCase{1.0, 33, 32}, HeightCase{10.0, 33, 328},
                                           HeightCase{0.12, 33, 0},  // 3.96 pixels: no bar
                                           HeightCase{0.13, 33, 4}, HeightCase{0.0, 33, 0},
                                           HeightCase{1.8, 183, 328}));

TEST(OverdueAnalysisTest, PaintDrawsScaleBarsAndGuidesInOrder) {
  const DrawStore store = FortyNineInEveryRowOf(197, 208);
  // The expected heights come from the same store through the rating functions, so this test
  // checks the drawing and not the arithmetic.
  const OverdueRating rating = RateOverdue(ScoreOverdue(store), SixOfFifty().highest);
  RecordingCanvas canvas;
  PaintOverdueChart(canvas, store);
  const std::vector<Call>& calls = canvas.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], kRedBorderBox);
  for (const Call& text : canvas.Texts()) EXPECT_EQ(text.bkColor, Color::LightGrey) << text;

  for (int k = 0; k <= 10; ++k) {
    // Labels stand 33 pixels apart, a tenth of 331 truncated, from y 347 for 0 up to y 17 for 10.
    const Call* label = canvas.TextAt(18, 347 - 33 * k);
    ASSERT_NE(label, nullptr) << k;
    EXPECT_EQ(*label, RecordingCanvas::Text(18, 347 - 33 * k, FormatNumber(k, 2), Color::DarkBlue));
  }
  std::vector<Call> ticks;
  // Colour tells the ticks from the other lines: they alone are expected to be blue.
  for (const Call& line : canvas.CallsOf(Op::DrawLine))
    if (line.color == Color::Blue) ticks.push_back(line);
  // The value 0 has a label but no tick, so there are ten ticks for eleven labels.
  ASSERT_EQ(ticks.size(), 10u);
  EXPECT_EQ(ticks.front(),
            RecordingCanvas::Line(36, 322, 39, 322, LineStyle::Solid, 1, Color::Blue));
  EXPECT_EQ(ticks.back(), RecordingCanvas::Line(36, 25, 39, 25, LineStyle::Solid, 1, Color::Blue));

  std::vector<Call> expected;
  for (int n = 50; n >= 1; --n) {
    const int h = rating.heights[static_cast<std::size_t>(n)];
    ASSERT_EQ(h % 4, 0);
    const int x = 11 * n + 54;
    // A height of 0 ends one pixel below the start of the bar. A height of 328 ends at y 27, with
    // its guide one pixel higher at 26.
    const int top = h == 0 ? 356 : 355 - h;
    expected.push_back(RecordingCanvas::Line(x, 355, x, top, LineStyle::Solid, 3, Color::DarkRed));
    if (h > 0)
      expected.push_back(
          RecordingCanvas::Line(45, top - 1, x, top - 1, LineStyle::Dotted, 1, Color::Magenta));
  }
  // Keeps the iterator arithmetic below from stepping before the beginning of the list.
  ASSERT_GE(calls.size(), expected.size());
  EXPECT_EQ(
      std::vector<Call>(calls.end() - static_cast<std::ptrdiff_t>(expected.size()), calls.end()),
      expected);
  // The lowest-scored number is shifted to 0: a stub without a guide.
  const int lowest = static_cast<int>(LowestOf(ScoreOverdue(store)));
  EXPECT_EQ(BarAt(BarsOf(canvas), 11 * lowest + 54).value().y2, 356);
}

TEST(OverdueAnalysisTest, BuiltInHistoryDrawsFiftyBarsUpToTheTopOfTheScale) {
  RecordingCanvas canvas;
  PaintOverdueChart(canvas, DrawStore(SixOfFifty()));
  ASSERT_FALSE(canvas.Calls().empty());
  EXPECT_EQ(canvas.Calls().front().op, Op::DrawFilledBox);
  const std::vector<Call> bars = BarsOf(canvas);
  ASSERT_EQ(bars.size(), 50u);
  int stubs = 0;
  int tallest = 0;
  for (const Call& bar : bars) {
    EXPECT_EQ(bar.color, Color::DarkRed);
    // A stub ends at 356, which would give -1 by the plain formula, so it is turned back into 0.
    const int h = bar.y2 == 356 ? 0 : 355 - bar.y2;
    EXPECT_EQ(h % 4, 0) << bar;
    if (h == 0) ++stubs;
    tallest = std::max(tallest, h);
  }
  // Real draws leave some score below 0, so the lowest is shifted to a zero bar.
  EXPECT_GE(stubs, 1);
  EXPECT_LE(tallest, 331);
  // The limit is 294. Cutting to a multiple of four costs less than 4 pixels, and truncating the
  // scale costs less than one pixel per unit of score, for which 33 are allowed.
  EXPECT_GT(tallest, 331 - 4 - 331 / 10);
}

}  // namespace
}  // namespace numerant
