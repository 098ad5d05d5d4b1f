/*
 * Checks the chart of how often each number was drawn together with a tested number, and the rule
 * that turns a click into a new tested number. The painting tests run the painter on a
 * RecordingCanvas, over chosen rows in period 5 or over the built-in history, and then look up the
 * recorded texts, bars and guides by position. Expected heights follow from a base line at y 355
 * and 317 pixels divided by the spread of the counts.
 */
#include "pictures/ConjunctionAnalysis.h"

#include <gtest/gtest.h>

#include "support/RecordingCanvas.h"
#include "support/TwoYearFixture.h"

namespace numerant {
namespace {

using namespace testing_fixture;

// The built-in history with period 5 (rows 197 to 208) replaced: the given rows first, then
// rows without a 7.
DrawStore Period5With(const std::vector<DrawRecord>& first) {
  // The loop overwrites all twelve rows of the period, so no built-in draw can add to its counts.
  // Entries of first beyond the twelfth are ignored.
  DrawStore store(SixOfFifty());
  for (int r = 197; r <= 208; ++r) {
    const auto i = static_cast<std::size_t>(r - 197);
    store.ChangeDraw(r, i < first.size() ? first[i] : Row(20, 21, 22, 23, 24, 25));
  }
  return store;
}

// With 7 tested, number 1 comes up three times, 2, 3 and 4 twice, and 5, 6 and 8 to 11 once. The
// tests below rely on these counts.
DrawStore ThreeRowsWithSeven() {
  return Period5With({Row(7, 1, 2, 3, 4, 5), Row(7, 1, 2, 3, 4, 6), Row(7, 1, 8, 9, 10, 11)});
}

struct ClickCase {
  int x, y;
  bool accepted;
  int selects;  // the number chosen when accepted
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClickCase.
void PrintTo(const ClickCase& c, std::ostream* out) {
  *out << "click at (" << c.x << "," << c.y << ")";
}

class ConjunctionClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ConjunctionClick, AcceptsOnlyClicksInsideTheColumns) {
  const ClickCase& c = GetParam();
  EXPECT_EQ(IsConjunctionClickAccepted(c.x, c.y, kSixOfFiftyAxis), c.accepted);
  // An accepted click is kept as its x alone and turned into a number later; a refused one becomes
  // kNoConjunctionClick, which must map to no number.
  const int pending = ConjunctionClickAfter(c.x, c.y, kSixOfFiftyAxis);
  if (c.accepted) {
    EXPECT_EQ(pending, c.x);
    EXPECT_EQ(SelectedNumberOfClick(pending, kSixOfFiftyAxis), c.selects);
  } else {
    EXPECT_EQ(pending, kNoConjunctionClick);
    EXPECT_EQ(SelectedNumberOfClick(pending, kSixOfFiftyAxis), std::nullopt);
  }
}

// Columns are 11 pixels wide: x 60 to 70 is number 1, 71 starts 2 and 609 ends 50. In y, 31 and
// 392 are the outermost accepted values. The 0 in refused cases is not read.
INSTANTIATE_TEST_SUITE_P(
    Limits, ConjunctionClick,
    ::testing::Values(ClickCase{60, 200, true, 1}, ClickCase{70, 200, true, 1},
                      ClickCase{71, 200, true, 2}, ClickCase{131, 200, true, 7},
                      ClickCase{609, 200, true, 50}, ClickCase{59, 200, false, 0},
                      ClickCase{610, 200, false, 0}, ClickCase{300, 30, false, 0},
                      ClickCase{300, 393, false, 0}, ClickCase{300, 31, true, 22},
                      ClickCase{300, 392, true, 22}));

TEST(ConjunctionAnalysisTest, CountsEachRowHoldingTheTestedNumberOnce) {
  const ConjunctionCounts counted = CountConjunctions(ThreeRowsWithSeven(), 5, 7);
  EXPECT_EQ(counted.TestedNumberDraws, 3);
  // Zero-filled, so the comparison also demands 0 for the tested number 7 itself and for 20 to 25,
  // whose rows hold no 7.
  NumberCounts expected{};
  expected[1] = 3;
  expected[2] = expected[3] = expected[4] = 2;
  for (int n : {5, 6, 8, 9, 10, 11}) expected[static_cast<std::size_t>(n)] = 1;
  EXPECT_EQ(counted.counts, expected);
}

// 317 / 3 gives 105 pixels per draw, and a label sits 8 above its tick: 355 - 105 - 8 = 242, then
// 137 and 32.
TEST(ConjunctionAnalysisTest, ThreeRowsScaleTo105PixelsPerDraw) {
  RecordingCanvas canvas;
  PaintConjunctionAnalyzer(canvas, ThreeRowsWithSeven(), 5, 7);

  std::vector<Call> labels;
  for (const Call& text : canvas.Texts())
    if (text.x1 == 8 && text.y1 != 348) labels.push_back(text);
  EXPECT_EQ(labels, (std::vector<Call>{RecordingCanvas::Text(8, 242, "  1", Color::Purple),
                                       RecordingCanvas::Text(8, 137, "  2", Color::Purple),
                                       RecordingCanvas::Text(8, 32, "  3", Color::Purple)}));
  EXPECT_EQ(TextCallAt(canvas, 8, 348), RecordingCanvas::Text(8, 348, "  0", Color::Purple));

  EXPECT_EQ(TextCallAt(canvas, 480, 5), RecordingCanvas::Text(480, 5, " 7", Color::Yellow));
  EXPECT_EQ(TextCallAt(canvas, 558, 5), RecordingCanvas::Text(558, 5, "  3", Color::Yellow));
  EXPECT_EQ(TextCallAt(canvas, 420, 5), RecordingCanvas::Text(420, 5, "Number:", Color::Purple));
  EXPECT_EQ(TextCallAt(canvas, 510, 5), RecordingCanvas::Text(510, 5, "Drawn:", Color::Purple));
  EXPECT_EQ(TextCallAt(canvas, 590, 5), RecordingCanvas::Text(590, 5, "Times", Color::Purple));
  EXPECT_EQ(TextCallAt(canvas, 230, 5),
            RecordingCanvas::Text(230, 5, "Past 6 Weeks - 12 Draws", Color::DarkRed));

  // Number 7's label is yellow, every other one dark red.
  for (int n = 1; n <= 50; ++n) {
    const Call* tens = canvas.TextAt(11 * n + 50, 363);
    const Call* units = canvas.TextAt(11 * n + 50, 376);
    ASSERT_TRUE(tens && units) << n;
    const Color expected = n == 7 ? Color::Yellow : Color::DarkRed;
    EXPECT_EQ(tens->color, expected) << n;
    EXPECT_EQ(units->color, expected) << n;
  }

  // A bar stands at x 11 * n + 54, so 65, 76, 109 and 604 are numbers 1, 2, 5 and 50. A zero count
  // leaves a stub ending at 356. The ten guides belong to the ten numbers with a count above 0.
  const std::vector<Call> bars = BarsOf(canvas);
  ASSERT_EQ(bars.size(), 49u);
  EXPECT_FALSE(BarAt(bars, 11 * 7 + 54).has_value());
  EXPECT_EQ(BarAt(bars, 65).value().y2, 355 - 3 * 105);
  EXPECT_EQ(BarAt(bars, 76).value().y2, 355 - 2 * 105);
  EXPECT_EQ(BarAt(bars, 109).value().y2, 355 - 105);
  EXPECT_EQ(BarAt(bars, 604).value().y2, 356);
  EXPECT_EQ(DottedLinesOf(canvas).size(), 10u);
}

// A highest count of 1 gets the full 317 pixels, so the five companions of 7 end at 355 - 317 =
// 38.
TEST(ConjunctionAnalysisTest, OneDrawingSaysTimeAndFiveBarsReachRow38) {
  RecordingCanvas canvas;
  PaintConjunctionAnalyzer(canvas, Period5With({Row(12, 7, 30, 31, 32, 33)}), 5, 7);
  EXPECT_EQ(TextCallAt(canvas, 590, 5), RecordingCanvas::Text(590, 5, "Time", Color::Purple));
  EXPECT_EQ(TextCallAt(canvas, 558, 5).value().text, "  1");
  std::vector<int> tall;
  for (const Call& bar : BarsOf(canvas))
    if (bar.y2 == 38) tall.push_back((bar.x1 - 54) / 11);
  EXPECT_EQ(tall, (std::vector<int>{33, 32, 31, 30, 12}));
  const std::vector<Call> guides = DottedLinesOf(canvas);
  ASSERT_EQ(guides.size(), 5u);
  for (const Call& guide : guides) EXPECT_EQ(guide.y1, 38);
}

TEST(ConjunctionAnalysisTest, NumberNotDrawnInThePeriodShowsOneLabelAndOnlyStubs) {
  RecordingCanvas canvas;
  // With no row holding 7 all counts are 0, yet the scale takes a highest of 1, hence one tick at
  // y 38 and its label at 30.
  PaintConjunctionAnalyzer(canvas, Period5With({}), 5, 7);
  EXPECT_EQ(TextCallAt(canvas, 558, 5).value().text, "  0");
  EXPECT_EQ(TextCallAt(canvas, 590, 5).value().text, "Times");
  EXPECT_EQ(TextCallAt(canvas, 8, 30), RecordingCanvas::Text(8, 30, "  1", Color::Purple));
  std::vector<Call> ticks;
  for (const Call& line : canvas.CallsOf(Op::DrawLine))
    if (line.width == 1 && line.style == LineStyle::Solid) ticks.push_back(line);
  EXPECT_EQ(ticks, (std::vector<Call>{
                       RecordingCanvas::Line(36, 38, 40, 38, LineStyle::Solid, 1, Color::Purple)}));
  const std::vector<Call> bars = BarsOf(canvas);
  ASSERT_EQ(bars.size(), 49u);
  for (const Call& bar : bars) EXPECT_EQ(bar.y2, 356) << bar;
  EXPECT_TRUE(DottedLinesOf(canvas).empty());
}

TEST(ConjunctionAnalysisTest, HeadingIsThePeriodsAndTheNumberIsTheTestedOne) {
  const DrawStore store(SixOfFifty());
  RecordingCanvas canvas;
  PaintConjunctionAnalyzer(canvas, store, 3, 33);
  EXPECT_EQ(TextCallAt(canvas, 480, 5).value().text, "33");
  EXPECT_EQ(TextCallAt(canvas, 230, 5).value().text, "Past 6 Months - 52 Draws");
  EXPECT_EQ(TextCallAt(canvas, 11 * 33 + 50, 376).value().color, Color::Yellow);
}

TEST(ConjunctionAnalysisTest, BuiltInHistoryStartsWithTheBorderAndDraws49Bars) {
  const DrawStore store(SixOfFifty());
  RecordingCanvas canvas;
  PaintConjunctionAnalyzer(canvas, store, 1, 27);
  const std::vector<Call>& calls = canvas.Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], (Call{.op = Op::SetBkColor, .color = Color::LightGrey}));
  EXPECT_EQ(calls[1], kRedBorderBox);
  EXPECT_EQ(BarsOf(canvas).size(), 49u);
  int draws = 0;
  // Counted straight from the store, independent of CountConjunctions, over the 208 rows that
  // period 1 spans.
  for (int r = 1; r <= 208; ++r) draws += store.TwoYearRow(r).Holds(27) ? 1 : 0;
  EXPECT_EQ(TextCallAt(canvas, 558, 5).value().text, FormatNumber(draws, 3));
}

}  // namespace
}  // namespace numerant
