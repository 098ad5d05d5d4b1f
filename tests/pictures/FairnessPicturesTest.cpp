/*
 * Paints two charts, the counts of the numbers and the skips between draws, onto a canvas that
 * records its calls, and then reads the recorded lines and texts back. CountsOf, FiftyCounts and
 * SkipsOf build the statistics by hand, so that a test can place a count exactly on a band's end.
 * PaintedCounts and PaintedSkips paint them. The canvas does not know what a line stands for, so
 * BarsOf, MarksOf, RowsOfLines and CountLabelsOf recognise the parts by position, length, style
 * and colour; a change in the charts' layout has to be followed there. Smaller tests check the
 * texts and the axis steps without painting.
 */
#include "pictures/FairnessPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/NumberTexts.h"
#include "pictures/NumberAxis.h"
#include "pictures/PictureTables.h"
#include "support/RecordingCanvas.h"
#include "support/TwoYearFixture.h"

namespace numerant {
namespace {

using testing_fixture::Call;
using testing_fixture::Op;

// Rows grow downwards, so a bar starts here and ends at a smaller row. Both charts share this row,
// which is why the same finders serve the counts and the skips.
constexpr int kZeroRow = 356;

// The six-of-50 game's bands over 440 draws: 95 % [40, 67], for all fifty [32, 76].
constexpr CountBand kBand95{40, 67};
// Both ends belong to a band: the colour test below takes 40 and 67 as inside and 39 and 68 as
// outside, and likewise 32 and 76 against 31 and 77.
constexpr CountBand kBandAll{32, 76};

// Gives all numbers the same two bands. The counts must hold at least `highest` entries, and they
// need not add up to six times the draws: nothing here checks or corrects the sum.
CountsTest CountsOf(int highest, int draws, CountBand band95, CountBand bandAll,
                    const std::vector<int>& counts) {
  CountsTest test;
  test.highest = highest;
  test.draws = draws;
  // Six numbers a draw, spread evenly: 440 draws of 50 give 440 * 6.0 / 50 = 52.8. The 6.0 keeps
  // the division from dropping the fraction.
  test.expected = draws * 6.0 / highest;
  test.df = highest - 1;
  for (int n = 1; n <= highest; ++n) {
    NumberCount number;
    number.number = n;
    // The counts start at index 0 and the numbers at 1, so number n reads entry n - 1.
    number.count = counts[static_cast<std::size_t>(n - 1)];
    number.band95 = band95;
    number.bandAll = bandAll;
    // Asked only once the count and the band are filled in, since the answer rests on both. The
    // total ends up in the sentence under the chart.
    if (number.OutsideBand95()) ++test.outsideBand95;
    test.numbers.push_back(number);
  }
  return test;
}

// Fifty counts from 40 to 65 and back, as a fair history of 440 draws gives, except the ones set.
CountsTest FiftyCounts(const std::map<int, int>& set = {}) {
  std::vector<int> counts;
  // Number 1 gets 41, number 25 gets 65, number 26 falls back to 40 and number 50 gets 64. All of
  // these lie inside [40, 67], so only the numbers in `set` can count as outside.
  for (int n = 1; n <= 50; ++n) counts.push_back(set.contains(n) ? set.at(n) : 40 + n % 26);
  return CountsOf(50, 440, kBand95, kBandAll, counts);
}

// The title and the range are fixed here, and the tests that read the texts back expect exactly
// these two.
RecordingCanvas PaintedCounts(const CountsTest& counts) {
  RecordingCanvas canvas;
  PaintNumberCounts(canvas, counts, "Each number's count", "All 440 draws");
  return canvas;
}

// The bars: vertical lines that rise from row 356, the axis's top row.
std::vector<Call> BarsOf(const RecordingCanvas& canvas) {
  std::vector<Call> bars;
  // A bar for the count 0 is still a line, from row 356 to row 355, so it is found too. The bars
  // come in the order of painting, which the skips tests use to match bar i with class i.
  for (const Call& call : canvas.CallsOf(Op::DrawLine))
    if (call.x1 == call.x2 && call.y1 == kZeroRow && call.y2 < kZeroRow) bars.push_back(call);
  return bars;
}

std::optional<Call> BarAt(const RecordingCanvas& canvas, int x) {
  // Empty when no bar stands at the column. A caller that dereferences the result at once relies
  // on a bar having been painted there, as for the numbers 1 to 50 of the counts chart.
  for (const Call& bar : BarsOf(canvas))
    if (bar.x1 == x) return bar;
  return std::nullopt;
}

// Rows above the axis that a bar covers: it runs up to and including the row after its end.
int HeightOf(const Call& bar) {
  // A bar that ends at row 355 has the height 0, and one that ends at row 255 has 356 - 256 = 100.
  return kZeroRow - (bar.y2 + 1);
}

// The horizontal lines across the chart of the style and colour.
std::vector<int> RowsOfLines(const RecordingCanvas& canvas, LineStyle style, Color color) {
  std::vector<int> rows;
  // The length over 500 keeps out short lines such as the legend's samples, which share style and
  // colour with the lines across the chart but are only 20 pixels long.
  for (const Call& call : canvas.CallsOf(Op::DrawLine))
    if (call.y1 == call.y2 && call.x2 - call.x1 > 500 && call.style == style && call.color == color)
      rows.push_back(call.y1);
  // Sorted from the top down, so the line of the higher count comes first: the row for 76 before
  // the row for 32.
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Pixels per count, from the tallest bar.
double ScaleOf(const RecordingCanvas& canvas, const CountsTest& counts) {
  // The tallest bar gives the finest measure, because rounding to whole rows weighs least on it.
  // Its count must be above 0, as it is the divisor below, and the axis used is that of fifty
  // numbers.
  const auto tallest = std::max_element(
      counts.numbers.begin(), counts.numbers.end(),
      [](const NumberCount& a, const NumberCount& b) { return a.count < b.count; });
  const std::optional<Call> bar = BarAt(canvas, NumberAxisOf(50).BarX(tallest->number));
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
  // in a function that gives one back. A missing bar yields the scale 0 instead.
  EXPECT_TRUE(bar);
  return bar ? static_cast<double>(HeightOf(*bar)) / tallest->count : 0;
}

// The axis labels left of the vertical axis.
std::vector<Call> CountLabelsOf(const RecordingCanvas& canvas) {
  std::vector<Call> labels;
  // A character is 8 pixels wide, so a label counts when its right end is at column 36 or before.
  // The limit of row 360 leaves out the number labels, which start at row 363.
  for (const Call& text : canvas.Texts())
    if (text.x1 + 8 * static_cast<int>(text.text.size()) <= 36 && text.y1 < 360)
      labels.push_back(text);
  return labels;
}

TEST(NumberCountsPictureTest, BarsRiseFromZeroInProportionToTheirCounts) {
  // 40 would stand on the axis if the axis began at the lowest count.
  const CountsTest counts = FiftyCounts({{1, 0}, {2, 40}, {3, 20}, {4, 80}});
  const RecordingCanvas canvas = PaintedCounts(counts);
  const NumberAxis axis = NumberAxisOf(50);
  const double scale = ScaleOf(canvas, counts);
  // With more than 3 pixels to a count, the tolerance of one pixel below is less than a third of a
  // count. This also stops the test when ScaleOf found no bar and returned 0.
  ASSERT_GT(scale, 3.0);
  for (const NumberCount& number : counts.numbers) {
    SCOPED_TRACE(number.number);
    const std::optional<Call> bar = BarAt(canvas, axis.BarX(number.number));
    ASSERT_TRUE(bar);
    // The one pixel allows for a height rounded to whole rows.
    EXPECT_NEAR(HeightOf(*bar), number.count * scale, 1.0);
  }
  EXPECT_EQ(HeightOf(*BarAt(canvas, axis.BarX(1))), 0);
  EXPECT_NEAR(HeightOf(*BarAt(canvas, axis.BarX(2))), 2 * HeightOf(*BarAt(canvas, axis.BarX(3))),
              1);
  // The lowest label is 0, on the axis.
  const std::vector<Call> labels = CountLabelsOf(canvas);
  ASSERT_FALSE(labels.empty());
  // The lowest label on the screen has the greatest row, hence the maximum.
  const auto lowest = std::max_element(labels.begin(), labels.end(),
                                       [](const Call& a, const Call& b) { return a.y1 < b.y1; });
  EXPECT_EQ(lowest->text, "0");
  // A text's row is its top; its middle is 7 rows further down, and that is what has to meet the
  // axis.
  EXPECT_EQ(lowest->y1 + 7, kZeroRow);
}

TEST(NumberCountsPictureTest, ExpectedLineAndBandsStandAtTheirCounts) {
  // Numbers at each band's ends, so that their bars end exactly on the band's lines.
  const CountsTest counts = FiftyCounts({{1, 32}, {2, 76}, {3, 40}, {4, 67}});
  const RecordingCanvas canvas = PaintedCounts(counts);
  const NumberAxis axis = NumberAxisOf(50);
  // The top row a bar covers. The bars of the counts 32, 76, 40 and 67 thus serve as the ruler for
  // the band lines, without any knowledge of the chart's scale.
  const auto topRowOf = [&](int n) { return BarAt(canvas, axis.BarX(n))->y2 + 1; };
  EXPECT_EQ(RowsOfLines(canvas, LineStyle::Dotted, Color::Red),
            (std::vector<int>{topRowOf(2), topRowOf(1)}));
  EXPECT_EQ(RowsOfLines(canvas, LineStyle::Solid, Color::Orange),
            (std::vector<int>{topRowOf(4), topRowOf(3)}));
  // Exactly one solid black line of this length may exist, so the horizontal axis must not be
  // drawn as another one.
  const std::vector<int> expected = RowsOfLines(canvas, LineStyle::Solid, Color::Black);
  ASSERT_EQ(expected.size(), 1u);
  // 52.8 is 440 * 6 / 50. No bar can have that count, so the line is compared through the scale
  // instead of with a bar's top.
  EXPECT_NEAR(kZeroRow - expected[0], 52.8 * ScaleOf(canvas, counts), 1.0);
  // The lines lie behind the bars.
  const std::vector<Call>& calls = canvas.Calls();
  // Number 1's bar marks where the bars begin, which holds as long as they are painted from number
  // 1 upwards. From that call on no long horizontal line may follow, or it would cut through the
  // bars.
  const auto firstBar = std::find(calls.begin(), calls.end(), *BarAt(canvas, axis.BarX(1)));
  for (auto call = firstBar; call != calls.end(); ++call)
    EXPECT_FALSE(call->op == Op::DrawLine && call->y1 == call->y2 && call->x2 - call->x1 > 500)
        << *call;
}

struct BarColorCase {
  int count;
  Color color;
};

TEST(NumberCountsPictureTest, NumbersOutsideTheirBandsStandOutInColour) {
  // The cases stand on both sides of each band's ends: purple from 40 to 67, orange outside that
  // but still within 32 to 76, red from 31 down and from 77 up.
  const std::vector<BarColorCase> cases = {
      {52, Color::Purple}, {40, Color::Purple}, {67, Color::Purple}, {39, Color::Orange},
      {68, Color::Orange}, {32, Color::Orange}, {76, Color::Orange}, {31, Color::Red},
      {77, Color::Red},    {0, Color::Red},
  };
  std::map<int, int> set;
  // Case i becomes the count of number i + 1, so all ten cases are tested in a single picture
  // while the other forty numbers keep fair counts.
  for (std::size_t i = 0; i < cases.size(); ++i) set[static_cast<int>(i) + 1] = cases[i].count;
  const CountsTest counts = FiftyCounts(set);
  const RecordingCanvas canvas = PaintedCounts(counts);
  std::vector<Call> bars = canvas.CallsOf(Op::DrawLine);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].count);
    const int x = NumberAxisOf(50).BarX(static_cast<int>(i) + 1);
    const auto bar = std::find_if(bars.begin(), bars.end(), [x](const Call& call) {
      return call.x1 == x && call.x2 == x && call.y1 == kZeroRow;
    });
    ASSERT_NE(bar, bars.end());
    EXPECT_EQ(bar->color, cases[i].color);
  }
}

TEST(NumberCountsPictureTest, WritesTheTitleTheRangeTheLegendAndTheCountOutside) {
  const CountsTest counts = FiftyCounts({{7, 39}, {9, 80}});
  // 39 lies just below 40, and 80 lies above 67. This is asserted first because the sentence
  // wanted at row 415 quotes the number 2.
  ASSERT_EQ(counts.outsideBand95, 2);
  const RecordingCanvas canvas = PaintedCounts(counts);
  const std::vector<Call> wanted = {
      RecordingCanvas::Text(50, 5, "Each number's count", Color::DarkBlue),
      RecordingCanvas::Text(50, 21, "All 440 draws", Color::Blue),
      RecordingCanvas::Text(32, 395, "expected 52.80", Color::Black),
      RecordingCanvas::Text(204, 395, "95 % band: 40 to 67", Color::Black),
      RecordingCanvas::Text(396, 395, "band for all 50: 32 to 76", Color::DarkRed),
      // The exact share a fair draw puts outside the band, as the report beside it says.
      RecordingCanvas::Text(8, 415,
                            "2 numbers lie outside their own 95 % band; chance puts about "
                            "2.0 there.",
                            Color::DarkBlue),
  };
  for (const Call& text : wanted) {
    const Call* found = canvas.TextAt(text.x1, text.y1);
    ASSERT_NE(found, nullptr) << text;
    EXPECT_EQ(*found, text);
  }
  // The numbers under their bars.
  const NumberAxis axis = NumberAxisOf(50);
  // A number's digits stand one above the other: for 50 the 5 is at row 363 and the 0 at row 376,
  // so two-digit labels fit under narrow bars.
  EXPECT_EQ(canvas.TextAt(axis.LabelX(50), 363)->text, "5");
  EXPECT_EQ(canvas.TextAt(axis.LabelX(50), 376)->text, "0");
}

TEST(NumberCountsPictureTest, SixOfFiftyFourFitsItsBarsAndLabels) {
  std::vector<int> counts;
  // Number 1 gets 167 and number 53 gets 219. With the 240 set below for number 54, the counts
  // 218, 219 and 240 exceed 217, which makes the 3 numbers the sentence names.
  for (int n = 1; n <= 54; ++n) counts.push_back(166 + n);
  counts[53] = 240;  // above the wide band's top: the axis must still reach it
  const CountsTest test = CountsOf(54, 1720, {166, 217}, {149, 236}, counts);
  RecordingCanvas canvas;
  PaintNumberCounts(canvas, test, "Each number's count", "");
  const NumberAxis axis = NumberAxisOf(54);
  const std::vector<Call> bars = BarsOf(canvas);
  ASSERT_EQ(bars.size(), 54u);
  for (int n = 1; n <= 54; ++n) {
    const std::optional<Call> bar = BarAt(canvas, axis.BarX(n));
    ASSERT_TRUE(bar) << n;
    EXPECT_LT(bar->x1 + bar->width / 2, 630) << n;
    EXPECT_GE(bar->y2 + 1, 46) << "bar " << n << " above the axis's top";
  }
  // 240 is above 236, the top of the band for all, and not only above 217, so the bar is red and
  // not orange.
  EXPECT_EQ(BarAt(canvas, axis.BarX(54))->color, Color::Red);
  EXPECT_EQ(canvas.TextAt(axis.LabelX(54), 376)->text, "4");
  // Only the first 45 characters are compared, which leaves the share that chance puts outside out
  // of this test.
  EXPECT_EQ(canvas.TextAt(8, 415)->text.substr(0, 45),
            "3 numbers lie outside their own 95 % band; ch");
  EXPECT_NE(canvas.TextAt(396, 395), nullptr);
  EXPECT_EQ(canvas.TextAt(396, 395)->text, "band for all 54: 149 to 236");
  // Every drawing inside the drawing area.
  for (const Call& call : canvas.Calls()) {
    // These two calls only set a colour and have no place in the picture.
    if (call.op == Op::SetBkColor || call.op == Op::SetTextColor) continue;
    EXPECT_TRUE(call.x1 >= 0 && call.x1 < 640 && call.y1 >= 0 && call.y1 < 440) << call;
    // An end may equal 640 or 440, unlike a start, because a line stops just before its end point
    // and so covers no pixel there.
    EXPECT_TRUE(call.x2 >= 0 && call.x2 <= 640 && call.y2 >= 0 && call.y2 <= 440) << call;
  }
}

// The count axis's labels stand at least a text's height apart and below the range's line,
// whatever the counts.
TEST(NumberCountsPictureTest, CountLabelsNeitherTouchNorClimbIntoTheRangeLine) {
  for (int draws : {0, 1, 10, 440, 1720, 32000}) {
    SCOPED_TRACE(draws);
    const double expected = draws * 6.0 / 50;
    const int band = static_cast<int>(3 * std::sqrt(expected));
    // Three square roots of the expected count on each side make a rough band. 440 draws give 31
    // to 74, and 0 draws give 0 to 1: the added 1 keeps the top above zero even then.
    const CountBand bandAll{std::max(0, static_cast<int>(expected) - band),
                            static_cast<int>(expected) + band + 1};
    const std::vector<int> counts(50, static_cast<int>(expected));
    RecordingCanvas canvas;
    PaintNumberCounts(canvas, CountsOf(50, draws, bandAll, bandAll, counts), "", "");
    std::vector<Call> labels = CountLabelsOf(canvas);
    ASSERT_GE(labels.size(), 2u);
    std::sort(labels.begin(), labels.end(),
              [](const Call& a, const Call& b) { return a.y1 < b.y1; });
    // The range is written from row 21 and a text is 14 rows high, so row 35 is the first one free
    // below it.
    EXPECT_GE(labels.front().y1, 35) << labels.front();
    EXPECT_GE(labels.front().x1, 3) << labels.front();
    for (std::size_t i = 1; i < labels.size(); ++i)
      EXPECT_GE(labels[i].y1 - labels[i - 1].y1, 14) << labels[i];
    // Turns the top label back into a number, so that 10k is read as 10000.
    const int top =
        std::stoi(labels.front().text.back() == 'k'
                      ? labels.front().text.substr(0, labels.front().text.size() - 1) + "000"
                      : labels.front().text);
    // The axis has to reach the band's upper end, or the band's line would lie above its top
    // label.
    EXPECT_GE(top, bandAll.hi);
  }
}

// Skip classes 0 to 29 and 30 or more, observed counts as given, expected ones a geometric law.
SkipsTest SkipsOf(int classCount, const std::vector<long long>& observed = {}) {
  SkipsTest test;
  for (int s = 0; s < classCount; ++s) {
    SkipClass skipClass;
    skipClass.from = s;
    // The last class gets no upper end, which makes it the open one: with 31 classes it is 30 or
    // more.
    if (s + 1 < classCount) skipClass.to = s;
    // Classes beyond the given counts take the rounded expected count, for example 232 for class
    // 2, where 300 * 0.88 * 0.88 is 232.32. A test that wants empty classes must therefore pass
    // zeros.
    skipClass.observed = s < static_cast<int>(observed.size())
                             ? observed[static_cast<std::size_t>(s)]
                             : std::llround(300 * std::pow(0.88, s));
    skipClass.expected = 300 * std::pow(0.88, s);
    test.skips += skipClass.observed;
    test.classes.push_back(skipClass);
  }
  test.df = classCount - 1;
  // A fixed value, not computed from the classes; its third decimal shows that the text rounds to
  // 31.25.
  test.chi2 = 31.254;
  return test;
}

RecordingCanvas PaintedSkips(const SkipsTest& skips) {
  RecordingCanvas canvas;
  PaintSkips(canvas, skips, "Skips against the geometric law", "All 440 draws");
  return canvas;
}

// The expected counts' marks: short solid red lines across the bars.
std::vector<Call> MarksOf(const RecordingCanvas& canvas) {
  std::vector<Call> marks;
  // The legend's sample has the same red and the same width of 3 as the marks; the limits on row
  // and column keep it out.
  for (const Call& call : canvas.CallsOf(Op::DrawLine))
    if (call.y1 == call.y2 && call.color == Color::Red && call.width == 3 && call.y1 < kZeroRow &&
        call.x1 > 40)
      marks.push_back(call);
  return marks;
}

TEST(SkipsPictureTest, BarsRiseFromZeroInProportionWithTheExpectedMarksAcrossThem) {
  // All 31 classes are given, so classes 3 to 29 really are 0 and their bars have no height, while
  // their expected marks still stand above the axis.
  std::vector<long long> observed(31, 0);
  observed[0] = 320;
  observed[1] = 160;
  observed[2] = 80;
  observed[30] = 40;
  const SkipsTest skips = SkipsOf(31, observed);
  const RecordingCanvas canvas = PaintedSkips(skips);
  const std::vector<Call> bars = BarsOf(canvas);
  const std::vector<Call> marks = MarksOf(canvas);
  ASSERT_EQ(bars.size(), 31u);
  ASSERT_EQ(marks.size(), 31u);
  // 320 is the largest value in the picture, above the largest expected count of 300, so it gives
  // the finest scale.
  const double scale = static_cast<double>(HeightOf(bars[0])) / 320;
  ASSERT_GT(scale, 0.5);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      EXPECT_GT(bars[i].x1, bars[i - 1].x1);
    }
    EXPECT_NEAR(HeightOf(bars[i]), skips.classes[i].observed * scale, 1.0);
    // Each mark is centred on its bar, wider than it, at the expected count's height.
    EXPECT_EQ(marks[i].x1 + marks[i].x2 - 1, 2 * bars[i].x1) << marks[i];
    EXPECT_GT(marks[i].x2 - marks[i].x1, bars[i].width) << marks[i];
    EXPECT_NEAR(kZeroRow - marks[i].y1, skips.classes[i].expected * scale, 1.0);
  }
  EXPECT_EQ(HeightOf(bars[3]), 0);
  EXPECT_NEAR(HeightOf(bars[1]) * 2, HeightOf(bars[0]), 1);
}

TEST(SkipsPictureTest, LabelsTheClassesWithoutTouchingAndTheOpenClassLast) {
  // From two classes, the fewest with a closed and an open one, to 200, where labels for all
  // classes would not fit side by side.
  for (int classCount : {2, 12, 31, 47, 90, 200}) {
    SCOPED_TRACE(classCount);
    const RecordingCanvas canvas = PaintedSkips(SkipsOf(classCount));
    const std::vector<Call> bars = BarsOf(canvas);
    std::vector<Call> labels;
    for (const Call& text : canvas.Texts())
      if (text.y1 == 363) labels.push_back(text);
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels.front().text, "0");
    EXPECT_EQ(labels.back().text, std::to_string(classCount - 1) + "+");
    for (std::size_t i = 1; i < labels.size(); ++i)
      EXPECT_GE(labels[i].x1,
                labels[i - 1].x1 + 8 * static_cast<int>(labels[i - 1].text.size()) + 4)
          << labels[i - 1] << " touches " << labels[i];
    // The last label stands under its bar, inside the border: digits are 8 pixels wide.
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(classCount));
    const int width = 8 * static_cast<int>(labels.back().text.size());
    // Half the label's width is allowed, so a wide last label may move to the left to stay inside
    // the border as long as its bar is still above it.
    EXPECT_NEAR(labels.back().x1 + width / 2, bars.back().x1, width / 2);
    EXPECT_LE(labels.back().x1 + width, 632);
    for (const Call& bar : bars) {
      EXPECT_GE(bar.x1 - bar.width / 2, 42) << bar;
      EXPECT_LE(bar.x1 + bar.width / 2, 630) << bar;
    }
    // A mark is wider than its bar, so it may reach one pixel further on either side than the
    // bars' limits of 42 and 630.
    for (const Call& mark : MarksOf(canvas)) {
      EXPECT_GE(mark.x1, 41);
      EXPECT_LE(mark.x2, 631);
    }
  }
}

TEST(SkipsPictureTest, WritesTheTitleTheRangeAndTheStatistic) {
  const SkipsTest skips = SkipsOf(31);
  const RecordingCanvas canvas = PaintedSkips(skips);
  EXPECT_EQ(*canvas.TextAt(50, 5),
            RecordingCanvas::Text(50, 5, "Skips against the geometric law", Color::DarkBlue));
  EXPECT_EQ(*canvas.TextAt(50, 21), RecordingCanvas::Text(50, 21, "All 440 draws", Color::Blue));
  EXPECT_EQ(canvas.TextAt(8, 415)->text,
            "X\xB2 = 31.25 with 30 degrees of freedom, over " + Thousands(skips.skips) + " skips");
}

TEST(SkipsPictureTest, NoSkipsLeaveTheAxesAndNoBars) {
  // A result with no classes at all: painting must cope without a largest count to scale by, and
  // the sentence must say why there is nothing to see.
  SkipsTest skips;
  const RecordingCanvas canvas = PaintedSkips(skips);
  EXPECT_TRUE(BarsOf(canvas).empty());
  EXPECT_TRUE(MarksOf(canvas).empty());
  EXPECT_EQ(canvas.TextAt(8, 415)->text, "One class of skips: too few draws to test, over 0 skips");
}

// No draw: the counts picture shows no band, no expected line and no bar.
TEST(NumberCountsPictureTest, AnEmptyRangeShowsNoBand) {
  // Uses the real counting on an empty list, not a result built by hand, so the picture is tested
  // with what an empty range gives.
  const CountsTest counts = TestCounts(50, {});
  const RecordingCanvas canvas = PaintedCounts(counts);
  EXPECT_TRUE(BarsOf(canvas).empty());
  EXPECT_TRUE(RowsOfLines(canvas, LineStyle::Dotted, Color::Red).empty());
  EXPECT_TRUE(RowsOfLines(canvas, LineStyle::Solid, Color::Orange).empty());
  EXPECT_TRUE(RowsOfLines(canvas, LineStyle::Solid, Color::Black).empty());
  for (const Call& text : canvas.Texts())
    EXPECT_EQ(text.text.find("band"), std::string::npos) << text;
  EXPECT_EQ(canvas.TextAt(8, 415)->text, "No draw: nothing to test");
}

// The numbers outside the band for all are named at the top right, in red, and the picture's
// table says so too.
TEST(NumberCountsPictureTest, NamesTheNumbersOutsideTheBandForAll) {
  const CountsTest counts = FiftyCounts({{7, 20}, {9, 90}});
  const RecordingCanvas canvas = PaintedCounts(counts);
  const std::string named = "Outside the band for all: 7 below, 9 above";
  // The text ends at column 630: its 42 characters take 336 pixels, so it starts at column 294.
  const Call* text = canvas.TextAt(630 - 8 * static_cast<int>(named.size()), 5);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, named);
  EXPECT_EQ(text->color, Color::DarkRed);
  // The full text needs 336 pixels, so a room of 160 makes the label fall back to how many numbers
  // there are.
  EXPECT_EQ(OutsideBandAllLabel(counts, 8 * 20), "Outside the band for all: 2 numbers");
  // With no number outside the band there is no label, not one that says 0.
  EXPECT_EQ(OutsideBandAllLabel(FiftyCounts(), 600), "");
  const PictureTable table = NumberCountsTable(counts, "Each number's count", "All 440 draws");
  EXPECT_NE(table.description.find(
                "Numbers 7 and 9 lie outside the band for all 50: 7 below and 9 above"),
            std::string::npos)
      << table.description;
}

TEST(FairnessTextsTest, CountAxisLabelShortensWholeThousandsFromTenThousand) {
  // Only whole thousands from 10000 on are shortened: 9000 is too small and 10500 is not whole, so
  // both stay in full.
  EXPECT_EQ(CountAxisLabel(0), "0");
  EXPECT_EQ(CountAxisLabel(9000), "9000");
  EXPECT_EQ(CountAxisLabel(10000), "10k");
  EXPECT_EQ(CountAxisLabel(25000), "25k");
  EXPECT_EQ(CountAxisLabel(10500), "10500");
}

TEST(FairnessTextsTest, CountAxisStepIsTheLeastRoundStepThatFits) {
  struct Case {
    long long highest;
    int step;
  };
  // The steps are 1, 2 or 5 times a power of ten, and the least one is taken with which 8 steps
  // reach the highest count. 80 fits 8 steps of 10, while 81 needs steps of 20.
  const Case cases[] = {{0, 1},      {1, 1},        {8, 1},        {9, 2},    {76, 10},
                        {80, 10},    {81, 20},      {236, 50},     {317, 50}, {401, 100},
                        {1140, 200}, {23000, 5000}, {40001, 10000}};
  for (const Case& c : cases) EXPECT_EQ(CountAxisStep(c.highest, 8), c.step) << c.highest;
  EXPECT_EQ(CountAxisStep(21, 1), 50);
  EXPECT_EQ(CountAxisStep(20, 1), 20);
  EXPECT_EQ(CountAxisStep(20, 0), 20) << "a single step at the least";
}

// Each legend text keeps the line sample of its own colour in front of it, on its middle row,
// though a light line's text is written in a darker colour that reads on the grey.
TEST(FairnessPicturesTest, LegendTextsStandBehindSamplesOfTheirLines) {
  struct LegendCase {
    // The text, its line's style, width and colour, and the colour of the writing, which differs
    // from the line's for orange and red.
    const char* text;
    LineStyle style;
    int width;
    Color line;
    Color written;
  };
  const CountsTest counts = FiftyCounts();
  const RecordingCanvas countsCanvas = PaintedCounts(counts);
  const RecordingCanvas skipsCanvas = PaintedSkips(SkipsOf(31));
  const struct {
    const RecordingCanvas& canvas;
    LegendCase legend;
  } cases[] = {
      {countsCanvas, {"expected 52.80", LineStyle::Solid, 1, Color::Black, Color::Black}},
      {countsCanvas, {"95 % band: 40 to 67", LineStyle::Solid, 1, Color::Orange, Color::Black}},
      {countsCanvas,
       {"band for all 50: 32 to 76", LineStyle::Dotted, 1, Color::Red, Color::DarkRed}},
      {skipsCanvas, {"skips observed", LineStyle::Solid, 7, Color::Purple, Color::Purple}},
      {skipsCanvas, {"expected of a fair draw", LineStyle::Solid, 3, Color::Red, Color::DarkRed}},
  };
  for (const auto& [canvas, legend] : cases) {
    SCOPED_TRACE(legend.text);
    const std::vector<Call> texts = canvas.Texts();
    const auto text = std::find_if(texts.begin(), texts.end(),
                                   [&](const Call& call) { return call.text == legend.text; });
    ASSERT_NE(text, texts.end());
    EXPECT_EQ(text->color, legend.written);
    // The sample is 20 pixels long and ends 4 pixels before the text. Comparing the whole call
    // checks place, style, width and colour at once.
    const Call sample =
        RecordingCanvas::Line(text->x1 - 24, text->y1 + 7, text->x1 - 4, text->y1 + 7, legend.style,
                              legend.width, legend.line);
    const std::vector<Call> lines = canvas.CallsOf(Op::DrawLine);
    EXPECT_NE(std::find(lines.begin(), lines.end(), sample), lines.end()) << sample;
  }
}

// The number labels of the counts and the class labels of the skips are purple, as the count
// axis: yellow on the grey would not read.
TEST(FairnessPicturesTest, AxisLabelsArePurple) {
  for (const RecordingCanvas& canvas : {PaintedCounts(FiftyCounts()), PaintedSkips(SkipsOf(31))}) {
    int below = 0;
    for (const Call& text : canvas.Texts()) {
      // Covers the row of the skips' class labels and of the numbers' first digits, 363, and the
      // row of the second digits, 376.
      if (text.y1 < 363 || text.y1 > 376) continue;
      ++below;
      EXPECT_EQ(text.color, Color::Purple) << text;
    }
    // Without this the test would pass if no label had been painted at all.
    EXPECT_GT(below, 1);
  }
}

TEST(FairnessTextsTest, SkipClassLabelsAndStatistic) {
  EXPECT_EQ(SkipClassLabel({.from = 0, .to = 0}), "0");
  EXPECT_EQ(SkipClassLabel({.from = 5, .to = 9}), "5-9");
  EXPECT_EQ(SkipClassLabel({.from = 46, .to = std::nullopt}), "46+");
  SkipsTest skips;
  // Two classes make this a result that was tested; the empty one above reads as too few draws
  // instead.
  skips.classes.resize(2);
  skips.chi2 = 3.14159;
  skips.df = 1;
  skips.skips = 1;
  // One degree of freedom and one skip ask for the singular of both words; the calls below ask for
  // the plural and for the comma in the thousands.
  EXPECT_EQ(SkipsStatisticSentence(skips), "X\xB2 = 3.14 with 1 degree of freedom, over 1 skip");
  skips.df = 45;
  skips.skips = 10266;
  EXPECT_EQ(SkipsStatisticSentence(skips),
            "X\xB2 = 3.14 with 45 degrees of freedom, over 10,266 skips");
  skips.chi2 = 1234.5;
  EXPECT_EQ(SkipsStatisticSentence(skips),
            "X\xB2 = 1,234.50 with 45 degrees of freedom, over 10,266 skips");
}

}  // namespace
}  // namespace numerant
