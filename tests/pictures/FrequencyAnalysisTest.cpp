/*
 * Checks the counting of drawn numbers within one period and the chart painted from those counts.
 * A draw store goes either to CountPeriodNumbers, whose counts are compared directly, or to
 * PaintFrequencyAnalyzer, which draws on a RecordingCanvas whose list of calls is then compared
 * with the expected ones. The built-in history serves for sums, headings and limits, while a store
 * with twelve identical rows gives counts that can be worked out by hand.
 */
#include "pictures/FrequencyAnalysis.h"

#include <gtest/gtest.h>

#include <numeric>

#include "history/TimePeriod.h"
#include "support/RecordingCanvas.h"
#include "support/TwoYearFixture.h"

namespace numerant {
namespace {

using namespace testing_fixture;

// The built-in history with every row of period 5 (rows 197 to 208) holding 1 to 6.
DrawStore OneToSixInPeriod5() {
  DrawStore store(SixOfFifty());
  // Both bounds belong to the period, so 12 rows change and each of 1 to 6 counts exactly 12
  // there. Earlier rows keep their built-in draws, which would show up as wrong counts if they
  // were included.
  for (int r = 197; r <= 208; ++r) store.ChangeDraw(r, Row(1, 2, 3, 4, 5, 6));
  return store;
}

TEST(FrequencyAnalysisTest, CountsOnlyTheRowsOfThePeriod) {
  const NumberCounts counts = CountPeriodNumbers(OneToSixInPeriod5(), 5);
  for (int n = 1; n <= 50; ++n)
    EXPECT_EQ(counts[static_cast<std::size_t>(n)], n <= 6 ? 12 : 0) << n;
  // Numbers start at 1 and index the array directly, so slot 0 must stay empty.
  EXPECT_EQ(counts[0], 0);
}

TEST(FrequencyAnalysisTest, BuiltInCountsCoverSixNumbersPerDrawOfEachPeriod) {
  const DrawStore store(SixOfFifty());
  for (int period = 1; period <= 5; ++period) {
    const NumberCounts counts = CountPeriodNumbers(store, period);
    EXPECT_EQ(counts[0], 0);
    // Each draw adds six counts: the 12 draws of period 5 must sum to 72.
    EXPECT_EQ(std::accumulate(counts.begin() + 1, counts.end(), 0), 6 * PeriodLength(period))
        << "period " << period;
  }
  // Row 208 is the newest draw, 6 27 41 46 48 50: in period 5 each of them counts at least once.
  const NumberCounts latest = CountPeriodNumbers(store, 5);
  // The count may be higher than 1, because other rows of the period can hold the same number.
  for (int n : {6, 27, 41, 46, 48, 50}) EXPECT_GE(latest[static_cast<std::size_t>(n)], 1) << n;
}

TEST(FrequencyAnalysisTest, PeriodSixCountsNothing) {
  const NumberCounts counts = CountPeriodNumbers(DrawStore(SixOfFifty()), 6);
  // This sum starts at slot 0, so a stray count there would fail the test too.
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 0);
}

TEST(FrequencyAnalysisTest, PaintStartsWithBorderAxisLabelsAxisAndHeading) {
  RecordingCanvas canvas;
  PaintFrequencyAnalyzer(canvas, DrawStore(SixOfFifty()), 1);
  const std::vector<Call>& calls = canvas.Calls();
  // The assertion stops the test before the indexing below could read past the end; the last index
  // used is 106.
  ASSERT_GT(calls.size(), 106u);
  EXPECT_EQ(calls[0], (Call{.op = Op::SetBkColor, .color = Color::LightGrey}));
  EXPECT_EQ(calls[1], kRedBorderBox);
  EXPECT_EQ(calls[2],
            RecordingCanvas::Line(38, 357, 630, 357, LineStyle::Solid, 3, Color::DarkGreen));
  EXPECT_EQ(calls[3], (Call{.op = Op::SetTextColor, .color = Color::Yellow}));
  // Tens above units; 1 to 9 show a blank above their digit.
  EXPECT_EQ(calls[4], RecordingCanvas::Text(61, 363, " ", Color::Yellow));
  EXPECT_EQ(calls[5], RecordingCanvas::Text(61, 376, "1", Color::Yellow));
  // Each number takes two calls, so the label of n starts at call 4 + 2(n - 1) and at x 11n + 50.
  // For 9 that is call 20 and x 149.
  EXPECT_EQ(calls[20], RecordingCanvas::Text(149, 363, " ", Color::Yellow));
  EXPECT_EQ(calls[21], RecordingCanvas::Text(149, 376, "9", Color::Yellow));
  EXPECT_EQ(calls[22], RecordingCanvas::Text(160, 363, "1", Color::Yellow));
  EXPECT_EQ(calls[23], RecordingCanvas::Text(160, 376, "0", Color::Yellow));
  EXPECT_EQ(calls[102], RecordingCanvas::Text(600, 363, "5", Color::Yellow));
  EXPECT_EQ(calls[103], RecordingCanvas::Text(600, 376, "0", Color::Yellow));
  EXPECT_EQ(calls[104],
            RecordingCanvas::Line(40, 5, 40, 356, LineStyle::Solid, 3, Color::DarkGreen));
  EXPECT_EQ(calls[106], RecordingCanvas::Text(450, 5, "Past 2 Years - 208 Draws", Color::DarkRed));
}

struct HeadingCase {
  int period;
  const char* heading;
};

class FrequencyHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(FrequencyHeading, ShowsTheSelectedPeriod) {
  RecordingCanvas canvas;
  PaintFrequencyAnalyzer(canvas, DrawStore(SixOfFifty()), GetParam().period);
  // The heading is found by its position, so this test does not depend on how many calls come
  // before it.
  const Call* heading = canvas.TextAt(450, 5);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(*heading, RecordingCanvas::Text(450, 5, GetParam().heading, Color::DarkRed));
}

INSTANTIATE_TEST_SUITE_P(Periods, FrequencyHeading,
                         ::testing::Values(HeadingCase{1, "Past 2 Years - 208 Draws"},
                                           HeadingCase{2, "Past Year - 104 Draws"},
                                           HeadingCase{3, "Past 6 Months - 52 Draws"},
                                           HeadingCase{4, "Past 3 Months - 26 Draws"},
                                           HeadingCase{5, "Past 6 Weeks - 12 Draws"}));

TEST(FrequencyAnalysisTest, PeriodFiveOfOneToSixScalesTo27PixelsPerCount) {
  RecordingCanvas canvas;
  // The 331 pixels of the scale divided by the highest count, 12, give 27.58, truncated to 27
  // pixels per count.
  PaintFrequencyAnalyzer(canvas, OneToSixInPeriod5(), 5);

  // Labels 1 to 12, one per tick, from (8,320) up to (8,23); the lowest count 0 at (8,350).
  std::vector<Call> labels;
  for (const Call& text : canvas.Texts())
    if (text.x1 == 8 && text.y1 != 350) labels.push_back(text);
  ASSERT_EQ(labels.size(), 12u);
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(labels[static_cast<std::size_t>(k - 1)],
              RecordingCanvas::Text(8, 347 - 27 * k, FormatNumber(k, 3), Color::DarkBlue));
  EXPECT_EQ(labels.front().y1, 320);
  EXPECT_EQ(labels.back().y1, 23);
  EXPECT_EQ(TextCallAt(canvas, 8, 350).value().text, "  0");

  const std::vector<Call> bars = BarsOf(canvas);
  ASSERT_EQ(bars.size(), 50u);
  for (int n = 1; n <= 50; ++n) {
    const std::optional<Call> bar = BarAt(bars, 11 * n + 54);
    ASSERT_TRUE(bar.has_value()) << n;
    // A count of 12 is 324 pixels high and ends at y 31. A zero count ends at 356, one pixel below
    // the start of the bar, as a stub.
    EXPECT_EQ(bar->y2, n <= 6 ? 355 - 12 * 27 : 356) << n;
    EXPECT_EQ(bar->color, Color::Purple);
  }
  const std::vector<Call> guides = DottedLinesOf(canvas);
  ASSERT_EQ(guides.size(), 6u);  // the 44 numbers never drawn get none
  for (const Call& guide : guides) {
    EXPECT_EQ(guide.x1, 41);
    EXPECT_EQ(guide.y1, 31);
  }
}

TEST(FrequencyAnalysisTest, BuiltInHistoryDrawsFiftyBarsInsideTheChart) {
  RecordingCanvas canvas;
  PaintFrequencyAnalyzer(canvas, DrawStore(SixOfFifty()), 1);
  const std::vector<Call> bars = BarsOf(canvas);
  ASSERT_EQ(bars.size(), 50u);
  for (int n = 50; n >= 1; --n) {
    // Bars are recorded from 50 down to 1, so number n is at index 50 - n.
    const Call& bar = bars[static_cast<std::size_t>(50 - n)];
    EXPECT_EQ(bar.x1, 11 * n + 54);
    EXPECT_GE(bar.y2, 24);
    EXPECT_LE(bar.y2, 356);
  }
  // The lowest count's bar is a stub and the highest reaches within a tick of the top.
  const auto [lowest, highest] = std::minmax_element(
      bars.begin(), bars.end(), [](const Call& a, const Call& b) { return a.y2 > b.y2; });
  // Since y grows downwards, the comparison is reversed: the largest y2 is the shortest bar.
  EXPECT_EQ(lowest->y2, 356);
  EXPECT_LT(highest->y2, 60);
}

}  // namespace
}  // namespace numerant
