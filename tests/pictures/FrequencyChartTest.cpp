/*
 * Checks the chart of how often each number was drawn from the first draw up to a cursor.
 * CountDrawsUpTo turns a store and a cursor into counts, ComputeCountScale turns counts into a
 * pixel scale and label step, and PaintFrequencyChart draws the result. The painting tests record
 * the calls on a canvas, then either compare stretches of the list in order or filter out ticks,
 * labels, bars and guides. The cursor counts from 0, so 439 stands for all 440 draws.
 */
#include "pictures/FrequencyChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "history/DrawCalendar.h"
#include "pictures/CountBarChart.h"
#include "support/RecordingCanvas.h"
#include "support/TwoYearFixture.h"

namespace numerant {
namespace {

using namespace testing_fixture;

// The six numbers of the first draw.
constexpr int kFirstDraw[] = {13, 16, 22, 29, 32, 36};

// 25 draws that hold each of the fifty numbers three times: 1-6, 7-12, ... wrapping past 50.
DrawStore EvenlyDrawnHistory() {
  std::vector<DrawRecord> archive;
  for (int k = 0; k < 25; ++k) {
    DrawRecord draw;
    // The 25 draws take 150 consecutive values, which is three full rounds of fifty. Draw k = 8
    // wraps in the middle and holds 49, 50, 1, 2, 3, 4, so no draw repeats a number.
    for (int i = 0; i < 6; ++i)
      draw.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((6 * k + i) % 50 + 1);
    archive.push_back(draw);
  }
  return DrawStore(SixOfFifty(), std::move(archive));
}

RecordingCanvas PaintedAt(const DrawStore& store, DrawIndex cursor) {
  RecordingCanvas canvas;
  // The caption is built from the same cursor as the chart; with another cursor the text and the
  // bars would describe different ranges.
  PaintFrequencyChart(canvas, store, cursor, SelectedDateCountText(SixOfFifty(), cursor));
  return canvas;
}

// The axis ticks: solid width-1 lines that end at x 39.
std::vector<Call> TicksOf(const RecordingCanvas& canvas) {
  // Bars are solid too but 3 wide, and guides are 1 wide but dotted, so it takes width, style and
  // right end together to single out the ticks.
  std::vector<Call> ticks;
  for (const Call& call : canvas.CallsOf(Op::DrawLine))
    if (call.width == 1 && call.style == LineStyle::Solid && call.x2 == 39) ticks.push_back(call);
  return ticks;
}

// The axis labels above the foot label: texts at x 3 and above y 355.
std::vector<Call> AxisLabelsOf(const RecordingCanvas& canvas) {
  // The foot label sits at y 355 exactly, and the strict comparison leaves it out so that tests
  // can check it separately.
  std::vector<Call> labels;
  for (const Call& call : canvas.Texts())
    if (call.x1 == 3 && call.y1 < 355) labels.push_back(call);
  return labels;
}

TEST(FrequencyChartTest, CountsEveryDrawFromTheFirstUpToTheCursor) {
  const DrawStore store(SixOfFifty());
  const NumberCounts first = CountDrawsUpTo(store, 0);
  for (int n = 1; n <= 50; ++n) {
    const bool drawn =
        std::find(std::begin(kFirstDraw), std::end(kFirstDraw), n) != std::end(kFirstDraw);
    EXPECT_EQ(first[static_cast<std::size_t>(n)], drawn ? 1 : 0) << n;
  }
  // The cursor's own draw is included, hence cursor + 1 draws: cursor 1 gives 12 counts and cursor
  // 439 gives 2640.
  for (DrawIndex cursor : {1, 207, 439}) {
    const NumberCounts counts = CountDrawsUpTo(store, cursor);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 6 * (cursor + 1)) << cursor;
  }
  // Up to the newest draw 39 is the most drawn number and 18, 34, 44 and 50 the least.
  const NumberCounts all = CountDrawsUpTo(store, 439);
  EXPECT_EQ(all[39], 65);
  for (int n : {18, 34, 44, 50}) EXPECT_EQ(all[static_cast<std::size_t>(n)], 40) << n;
}

// One set of counts with the scale expected from it. The name becomes the suffix of the test name,
// so it has to be unique and fit for a test name.
struct ScaleCase {
  const char* name;
  NumberCounts counts;
  int max, min;
  // Pixels per count: 331 divided by the spread between highest and lowest.
  double barScale;
  // Every labelStep-th value gets a label. The step is 16 / barScale truncated, plus 1, which
  // keeps labels at least 16 pixels apart: a scale of 0.1 gives 160 + 1 = 161.
  int labelStep;
};

class FrequencyChartScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FrequencyChartScaleTest, ComputesMaxMinScaleAndLabelStep) {
  const ScaleCase& c = GetParam();
  const CountScale scale = ComputeCountScale(c.counts, 0, kFrequencyChartBars, kSixOfFiftyAxis);
  EXPECT_EQ(scale.highest, c.max);
  EXPECT_EQ(scale.lowest, c.min);
  // Scales such as 331 / 21 have no exact binary form, so the comparison allows a few units in the
  // last place.
  EXPECT_DOUBLE_EQ(scale.barScale, c.barScale);
  EXPECT_EQ(scale.labelStep, c.labelStep);
}

// Spreads of 20 and 21 lie on either side of a step change: 16.55 pixels per count leave room to
// label every value, 15.76 do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrequencyChartScaleTest,
    ::testing::Values(
        ScaleCase{"FirstDraw", CountDrawsUpTo(DrawStore(SixOfFifty()), 0), 1, 0, 331, 1},
        // The real scale is not truncated: 331 / 25 is 13.24, and 16 / 13.24 gives step 2.
        ScaleCase{"NewestDraw", CountDrawsUpTo(DrawStore(SixOfFifty()), 439), 65, 40, 13.24, 2},
        ScaleCase{"Spread20", SpreadCounts(10, 20), 30, 10, 16.55, 1},
        ScaleCase{"Spread21", SpreadCounts(10, 21), 31, 10, 331.0 / 21, 2},
        // Max starts from 1, so fifty zero counts still have a spread of 1.
        ScaleCase{"AllZero", AllCounts(0), 1, 0, 331, 1},
        // Equal counts have no spread: the chart takes a spread of 1.
        ScaleCase{"AllEqual", AllCounts(3), 3, 3, 331, 1},
        // A spread beyond 3310 holds the scale at 0.1 pixels per count.
        ScaleCase{"HeldAtATenth", SpreadCounts(0, 5000), 5000, 0, 0.1, 161}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(FrequencyChartTest, PaintDrawsTheFixedPartsInOrder) {
  const RecordingCanvas canvas = PaintedAt(DrawStore(SixOfFifty()), 439);
  const std::vector<Call>& calls = canvas.Calls();
  // Guards the fixed indexes and the slice below, which would otherwise run past the end of a
  // short list.
  ASSERT_GT(calls.size(), 116u);
  EXPECT_EQ(calls[0], (Call{.op = Op::SetBkColor, .color = Color::LightGrey}));
  EXPECT_EQ(calls[1], kRedBorderBox);
  EXPECT_EQ(calls[2],
            RecordingCanvas::Line(38, 357, 630, 357, LineStyle::Solid, 3, Color::DarkGreen));
  EXPECT_EQ(calls[3], (Call{.op = Op::SetTextColor, .color = Color::Yellow}));
  // The column numbers run downwards, tens above units: " " over "1", "5" over "0".
  EXPECT_EQ(calls[4], RecordingCanvas::Text(61, 363, " ", Color::Yellow));
  EXPECT_EQ(calls[5], RecordingCanvas::Text(61, 376, "1", Color::Yellow));
  EXPECT_EQ(calls[102], RecordingCanvas::Text(600, 363, "5", Color::Yellow));
  EXPECT_EQ(calls[103], RecordingCanvas::Text(600, 376, "0", Color::Yellow));
  const std::vector<Call> expected = {
      {.op = Op::SetTextColor, .color = Color::DarkBlue},
      RecordingCanvas::Text(50, 5, "Number of Times Numbers Drawn", Color::DarkBlue),
      RecordingCanvas::Text(5, 395, "From:", Color::DarkBlue),
      RecordingCanvas::Text(22, 415, "To:", Color::DarkBlue),
      {.op = Op::SetTextColor, .color = Color::Blue},
      RecordingCanvas::Text(51, 395, "Saturday November 14, 1992", Color::Blue),
      RecordingCanvas::Text(51, 415, "Wednesday January 29, 1997    (440 Draws)", Color::Blue),
      RecordingCanvas::Line(40, 5, 40, 356, LineStyle::Solid, 3, Color::DarkGreen),
      {.op = Op::SetTextColor, .color = Color::Purple},
  };
  // Calls 4 to 103 are the fifty two-part labels; the nine calls that follow must match in content
  // and order.
  EXPECT_EQ(std::vector<Call>(calls.begin() + 104, calls.begin() + 113), expected);
  // The background colour is set once at the start and has to hold for every text painted later.
  for (const Call& text : canvas.Texts()) EXPECT_EQ(text.bkColor, Color::LightGrey) << text;
}

TEST(FrequencyChartTest, FirstDrawHasOneLabelledTickAndSixFullBars) {
  const RecordingCanvas canvas = PaintedAt(DrawStore(SixOfFifty()), 0);
  // Counts of 0 and 1 have a spread of 1, so one count is 331 pixels and the only tick falls at
  // 355 - 331 = 24.
  EXPECT_EQ(TicksOf(canvas), std::vector<Call>{RecordingCanvas::Line(
                                 35, 24, 39, 24, LineStyle::Solid, 1, Color::Purple)});
  EXPECT_EQ(AxisLabelsOf(canvas),
            std::vector<Call>{RecordingCanvas::Text(3, 16, "   1", Color::Purple)});
  EXPECT_EQ(TextCallAt(canvas, 3, 355), RecordingCanvas::Text(3, 355, "   0", Color::Purple));
  // A single draw takes the singular form, unlike the caption with 440 draws.
  EXPECT_EQ(TextCallAt(canvas, 51, 415).value().text, "Saturday November 14, 1992    (1 Draw)");

  // From 50 down to 1, each bar before its guide; the 44 numbers not drawn are stubs alone.
  std::vector<Call> expected;
  for (int n = 50; n >= 1; --n) {
    const int x = 11 * n + 54;
    const bool drawn =
        std::find(std::begin(kFirstDraw), std::end(kFirstDraw), n) != std::end(kFirstDraw);
    expected.push_back(
        RecordingCanvas::Line(x, 355, x, drawn ? 24 : 356, LineStyle::Solid, 3, Color::Purple));
    if (drawn)
      expected.push_back(
          RecordingCanvas::Line(41, 24, x, 24, LineStyle::Dotted, 1, Color::Magenta));
  }
  const std::vector<Call>& calls = canvas.Calls();
  // Without this check the iterator arithmetic below could step before the beginning of the list.
  ASSERT_GE(calls.size(), expected.size());
  // Comparing the tail of the list also proves that nothing is painted after the last bar. The 50
  // bars and 6 guides make 56 calls.
  EXPECT_EQ(
      std::vector<Call>(calls.end() - static_cast<std::ptrdiff_t>(expected.size()), calls.end()),
      expected);
}

TEST(FrequencyChartTest, NewestDrawTicksFollowTheRunningSumOfTheRealScale) {
  const RecordingCanvas canvas = PaintedAt(DrawStore(SixOfFifty()), 439);
  // trunc of k x 13.24 summed, for the values 41 to 65; 66 falls at 344 and is not drawn.
  const int positions[] = {13,  26,  39,  52,  66,  79,  92,  105, 119, 132, 145, 158, 172,
                           185, 198, 211, 225, 238, 251, 264, 278, 291, 304, 317, 331};
  const std::vector<Call> ticks = TicksOf(canvas);
  // Must stop here on a mismatch, because the loop indexes positions by tick.
  ASSERT_EQ(ticks.size(), std::size(positions));
  std::vector<Call> labels;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const int value = 41 + static_cast<int>(i);
    const int pos = positions[i];
    // The label step is 2, so even values get a label and a longer tick starting at 35; odd ones
    // start at 37.
    const int left = value % 2 == 0 ? 35 : 37;
    // For value 42 the position is 26, which puts the tick at y 329 and its label at 321.
    EXPECT_EQ(ticks[i], RecordingCanvas::Line(left, 355 - pos, 39, 355 - pos, LineStyle::Solid, 1,
                                              Color::Purple))
        << "value " << value;
    if (value % 2 == 0)
      labels.push_back(RecordingCanvas::Text(3, 347 - pos, FormatNumber(value, 4), Color::Purple));
  }
  // The even values 42 to 64, four characters each, 8 pixels above their ticks.
  ASSERT_EQ(labels.size(), 12u);
  EXPECT_EQ(labels.front().text, "  42");
  EXPECT_EQ(labels.back().text, "  64");
  EXPECT_EQ(AxisLabelsOf(canvas), labels);
  EXPECT_EQ(TextCallAt(canvas, 3, 355), RecordingCanvas::Text(3, 355, "  40", Color::Purple));
  // The next even value, 66, would have its label here, above the top of the scale.
  EXPECT_FALSE(TextCallAt(canvas, 3, 347 - 344).has_value());
}

TEST(FrequencyChartTest, NewestDrawBarsRunFromTheLeastToTheMostDrawn) {
  const RecordingCanvas canvas = PaintedAt(DrawStore(SixOfFifty()), 439);
  const std::vector<Call> bars = BarsOf(canvas);
  ASSERT_EQ(bars.size(), 50u);
  for (const Call& bar : bars) EXPECT_EQ(bar.color, Color::Purple) << bar;
  // 39 was drawn 65 times and reaches the top of the scale; 18, 34, 44 and 50 are stubs.
  EXPECT_EQ(BarAt(bars, 11 * 39 + 54).value().y2, 24);
  // These have the lowest count, 40, and bars show the difference from the lowest, so nothing is
  // left to draw but the stub.
  for (int n : {18, 34, 44, 50}) EXPECT_EQ(BarAt(bars, 11 * n + 54).value().y2, 356) << n;
  // 37, drawn 44 times, stands trunc(4 x 13.24) = 52 pixels high; 25, drawn 45 times, 66.
  EXPECT_EQ(BarAt(bars, 11 * 37 + 54).value().y2, 355 - 52);
  EXPECT_EQ(BarAt(bars, 11 * 25 + 54).value().y2, 355 - 66);
  const std::vector<Call> guides = DottedLinesOf(canvas);
  // One guide for each bar except the four stubs.
  EXPECT_EQ(guides.size(), 46u);
  for (const Call& guide : guides) {
    EXPECT_EQ(guide.x1, 41);
    EXPECT_EQ(guide.y1, guide.y2);
    // A guide ends at the x of its bar and runs level with the bar's top.
    EXPECT_EQ(BarAt(bars, guide.x2).value().y2, guide.y1) << guide;
  }
}

TEST(FrequencyChartTest, EqualCountsDrawTheAxisOfASpreadOfOneAndOnlyStubs) {
  const DrawStore store = EvenlyDrawnHistory();
  const NumberCounts counts = CountDrawsUpTo(store, 24);
  // The rest of the test only means something if all counts are equal, so a difference ends it
  // here.
  for (int n = 1; n <= 50; ++n) ASSERT_EQ(counts[static_cast<std::size_t>(n)], 3) << n;

  RecordingCanvas canvas;
  PaintFrequencyChart(canvas, store, 24, SelectedDateCountText(SixOfFifty(), 24));
  EXPECT_EQ(TicksOf(canvas), std::vector<Call>{RecordingCanvas::Line(
                                 35, 24, 39, 24, LineStyle::Solid, 1, Color::Purple)});
  // The axis still shows 4, one above the common count of 3, although no number was drawn that
  // often.
  EXPECT_EQ(AxisLabelsOf(canvas),
            std::vector<Call>{RecordingCanvas::Text(3, 16, "   4", Color::Purple)});
  EXPECT_EQ(TextCallAt(canvas, 3, 355).value().text, "   3");
  const std::vector<Call> bars = BarsOf(canvas);
  ASSERT_EQ(bars.size(), 50u);
  // Each count equals the lowest, so the height is (3 - 3) x 331 = 0.
  for (const Call& bar : bars) EXPECT_EQ(bar.y2, 356) << bar;
  EXPECT_TRUE(DottedLinesOf(canvas).empty());
}

}  // namespace
}  // namespace numerant
