/*
 * Checks how the highest number of a game sets the column layout of the pictures, and that the
 * charts follow it. The first tests compare the values of NumberAxisOf, the bar and label
 * positions and the selection by click with tables. The later ones paint charts for a game of 54
 * numbers on a recording canvas, using rows filled with 49 to 54 so that heights can be worked out
 * by hand. The last one paints on a real image and reads its pixels.
 */
#include "pictures/NumberAxis.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>

#include "pictures/ConjunctionAnalysis.h"
#include "pictures/FrequencyAnalysis.h"
#include "pictures/FrequencyChart.h"
#include "pictures/OverdueAnalysis.h"
#include "support/RecordingCanvas.h"
#include "support/SixOfFiftyFour.h"
#include "support/TwoYearFixture.h"
#include "ui/PictureFont.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using namespace testing_fixture;

struct AxisCase {
  int highest;
  // Distance between neighbouring columns in pixels: 11 in the cases up to 50 numbers, 10 from 51
  // on, where the wider pitch would need more room.
  int pitch;
  int bandHeight;
  // The share of draws expected to hold a given number, 6 / highest: 6 / 54 is 1/9.
  double evenRate;
  // Follows (highest - 6) / 6, so 54 gives 48 / 6 = 8. Fifty is the exception with its rounded
  // 7.33.
  double trendClimb;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// AxisCase; without it a failure would show the raw bytes of the case.
void PrintTo(const AxisCase& c, std::ostream* out) {
  *out << "six of " << c.highest;
}

class GameAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(GameAxis, PitchBandRateAndClimbFollowTheHighestNumber) {
  const AxisCase& c = GetParam();
  const NumberAxis axis = NumberAxisOf(c.highest);
  EXPECT_EQ(axis.highest, c.highest);
  EXPECT_EQ(axis.pitch, c.pitch);
  EXPECT_EQ(axis.bandHeight, c.bandHeight);
  EXPECT_DOUBLE_EQ(axis.evenRate, c.evenRate);
  EXPECT_DOUBLE_EQ(axis.trendClimb, c.trendClimb);
}

// The cases 50 and 51 stand on either side of the change from pitch 11 to 10.
INSTANTIATE_TEST_SUITE_P(Games, GameAxis,
                         testing::Values(AxisCase{40, 11, 6, 0.15, 34.0 / 6},
                                         AxisCase{50, 11, 6, 0.12, 7.33},
                                         AxisCase{51, 10, 5, 6.0 / 51, 7.5},
                                         AxisCase{54, 10, 5, 1.0 / 9, 8.0},
                                         AxisCase{56, 10, 5, 6.0 / 56, 50.0 / 6}),
                         [](const auto& info) { return "N" + std::to_string(info.param.highest); });

TEST(GameAxis, SixOfFiftyKeepsItsOwnRateAndClimbExactly) {
  // Compared exactly, so a rate that differs from the literal even in the last bit fails.
  EXPECT_EQ(kSixOfFiftyAxis.evenRate, 0.12);
  EXPECT_EQ(kSixOfFiftyAxis.trendClimb, 7.33);  // not 44 / 6
  EXPECT_EQ(NumberAxisOf(SixOfFiftyFour()).trendClimb, 8.0);
  EXPECT_EQ(NumberAxisOf(*GameById("lotto-texas-6-50")).pitch, 11);
  EXPECT_EQ(NumberAxisOf(SixOfFiftyFour()).pitch, 10);
}

// A bar stands at pitch x n + 54 and its label starts 4 pixels to the left, which centres an
// 8-pixel glyph on the bar. Number 54 at pitch 10 gives 594 and 590.
struct ColumnCase {
  int highest;
  int n;
  int barX;
  int labelX;
};

class AxisColumns : public testing::TestWithParam<ColumnCase> {};

TEST_P(AxisColumns, BarAndLabelStandOnTheNumbersColumn) {
  const ColumnCase& c = GetParam();
  const NumberAxis axis = NumberAxisOf(c.highest);
  EXPECT_EQ(axis.BarX(c.n), c.barX) << "bar of " << c.n << " in six of " << c.highest;
  EXPECT_EQ(axis.LabelX(c.n), c.labelX) << "label of " << c.n << " in six of " << c.highest;
}

INSTANTIATE_TEST_SUITE_P(PitchElevenAndTen, AxisColumns,
                         testing::Values(ColumnCase{50, 1, 65, 61}, ColumnCase{50, 50, 604, 600},
                                         ColumnCase{54, 1, 64, 60}, ColumnCase{54, 50, 554, 550},
                                         ColumnCase{54, 54, 594, 590},
                                         ColumnCase{56, 56, 614, 610}));

struct ClickCase {
  int highest;
  int x, y;
  int selects;  // 0: refused
};

void PrintTo(const ClickCase& c, std::ostream* out) {
  *out << "six of " << c.highest << ", click at (" << c.x << "," << c.y << ")";
}

class ConjunctionColumns : public testing::TestWithParam<ClickCase> {};

// Runs a click through its three stages: whether it is accepted, what is kept as pending, and
// which number that stands for. All three must agree on a refusal.
TEST_P(ConjunctionColumns, ClickSelectsTheColumnUnderItWithinTheGamesColumns) {
  const ClickCase& c = GetParam();
  const NumberAxis axis = NumberAxisOf(c.highest);
  EXPECT_EQ(IsConjunctionClickAccepted(c.x, c.y, axis), c.selects != 0);
  const int pending = ConjunctionClickAfter(c.x, c.y, axis);
  if (c.selects == 0) {
    EXPECT_EQ(pending, kNoConjunctionClick);
    // The value for no click must not be taken for a column, so it selects nothing.
    EXPECT_EQ(SelectedNumberOfClick(pending, axis), std::nullopt);
  } else {
    // Only x is kept, because y matters for acceptance alone.
    EXPECT_EQ(pending, c.x);
    EXPECT_EQ(SelectedNumberOfClick(pending, axis), c.selects);
  }
}

// Clicks count from y 31 to 392. With 45 numbers the pitch is 11, so x 554 gives trunc(505 / 11) =
// 45, while 555 gives 46 and is refused.
INSTANTIATE_TEST_SUITE_P(Edges, ConjunctionColumns,
                         testing::Values(
                             // Six of 54: columns of 10 from x 59; trunc((x - 49) / 10).
                             ClickCase{54, 58, 200, 0}, ClickCase{54, 59, 200, 1},
                             ClickCase{54, 68, 200, 1}, ClickCase{54, 69, 200, 2},
                             ClickCase{54, 594, 200, 54}, ClickCase{54, 598, 200, 54},
                             ClickCase{54, 599, 200, 0}, ClickCase{54, 300, 30, 0},
                             ClickCase{54, 300, 31, 25}, ClickCase{54, 300, 392, 25},
                             ClickCase{54, 300, 393, 0},
                             // Six of 56 still ends inside the axis, which runs to x 630.
                             ClickCase{56, 618, 200, 56}, ClickCase{56, 619, 200, 0},
                             // A game of fewer numbers refuses the columns it has not.
                             ClickCase{45, 554, 200, 45}, ClickCase{45, 555, 200, 0}));

// The frequency analyzer of six of 54 over period 5, where every row holds 49 to 54: those count
// 12 and all others 0.
TEST(SixOfFiftyFourCharts, FrequencyAnalyzerDrawsFiftyFourBarsAndLabelsTenApart) {
  RecordingCanvas canvas;
  PaintFrequencyAnalyzer(canvas, TopSixInRows(197, 208), 5);
  const std::vector<RecordingCanvas::Call> bars = BarsOf(canvas);
  // Ends the test on a wrong number of bars, since the checks below depend on them.
  ASSERT_EQ(bars.size(), 54u);
  // From 54 down to 1.
  for (std::size_t i = 0; i < bars.size(); ++i)
    EXPECT_EQ(bars[i].x1, 10 * (54 - static_cast<int>(i)) + 54) << i;
  // BarScale 331 / 12 = 27: the six drawn numbers reach row 355 - 324.
  EXPECT_EQ(BarAt(bars, 594)->y2, 31);
  EXPECT_EQ(BarAt(bars, 544)->y2, 31);   // 49
  EXPECT_EQ(BarAt(bars, 534)->y2, 356);  // 48, a stub
  // The label of 54 is split over two rows, tens above units, at x 10 x 54 + 50.
  EXPECT_EQ(TextCallAt(canvas, 590, 363)->text, "5");
  EXPECT_EQ(TextCallAt(canvas, 590, 376)->text, "4");
  EXPECT_EQ(TextCallAt(canvas, 60, 363)->text, " ");
  EXPECT_EQ(TextCallAt(canvas, 60, 376)->text, "1");
  EXPECT_FALSE(TextCallAt(canvas, 600, 376).has_value());  // no 55
  // The guides of 49 to 54 run from the count axis to their bars.
  const std::vector<RecordingCanvas::Call> guides = DottedLinesOf(canvas);
  // Also makes sure that front() below has an element to return.
  ASSERT_EQ(guides.size(), 6u);
  // Bars are painted from the highest number down, so the first guide belongs to 54 at x 594.
  EXPECT_EQ(guides.front(),
            RecordingCanvas::Line(41, 31, 594, 31, LineStyle::Dotted, 1, Color::Magenta));
}

TEST(SixOfFiftyFourCharts, ConjunctionLeavesOutFiftyFourAndMarksItsLabel) {
  RecordingCanvas canvas;
  PaintConjunctionAnalyzer(canvas, TopSixInRows(197, 208), 5, 54);
  const std::vector<RecordingCanvas::Call> bars = BarsOf(canvas);
  // The selected number gets no bar of its own, which leaves 53 of the 54.
  ASSERT_EQ(bars.size(), 53u);
  EXPECT_FALSE(BarAt(bars, 594).has_value());
  // 49 to 53 were drawn with 54 in all 12 rows: BarScale 317 / 12 = 26.
  EXPECT_EQ(BarAt(bars, 584)->y2, 355 - 12 * 26);
  // A height of 12 x 26 = 312 pixels puts the top at y 43.
  EXPECT_EQ(BarAt(bars, 544)->y2, 355 - 12 * 26);
  EXPECT_EQ(BarAt(bars, 64)->y2, 356);
  // The selected number's label is yellow and the others dark red, the reverse of marking it with
  // a darker colour.
  EXPECT_EQ(TextCallAt(canvas, 590, 376)->color, Color::Yellow);
  EXPECT_EQ(TextCallAt(canvas, 580, 376)->color, Color::DarkRed);
  EXPECT_EQ(TextCallAt(canvas, 558, 5)->text, " 12");
}

TEST(SixOfFiftyFourCharts, OverdueRatesAgainstSixInFiftyFour) {
  // 49 to 54 never drawn: 6/54 x (1 + 2 + 3 + 4 + 5).
  const OverdueScore absent = ScoreOverdue(TopSixInRows(0, 0));
  // The scores are sums of rounded fractions, so they are compared within a small tolerance.
  for (std::size_t n = 49; n <= 54; ++n) EXPECT_NEAR(absent[n], 15.0 / 9, 1e-12) << n;
  // 49 to 54 in every row of block 5: 12 rows over 6.
  const OverdueScore recent = ScoreOverdue(TopSixInRows(197, 208));
  // Blocks 1 to 4 add 1/9 x 10, and block 5 adds 5 x (1/9 - 12/6), about -9.44. The total is about
  // -8.33.
  EXPECT_NEAR(recent[54], 10.0 / 9 + 5 * (1.0 / 9 - 2), 1e-12);
  // Numbers past the game's highest take no part.
  const OverdueRating rating = RateOverdue(recent, 54);
  EXPECT_EQ(rating.heights[54], 0);  // the lowest score, shifted to 0
  EXPECT_GT(rating.heights[1], 0);
}

TEST(SixOfFiftyFourCharts, OverdueChartDrawsABarInEveryColumnOfTheGame) {
  RecordingCanvas canvas;
  PaintOverdueChart(canvas, TopSixInRows(197, 208));
  // A set drops order and repeats, so this test is only about which columns have a bar.
  std::set<int> columns;
  for (const RecordingCanvas::Call& bar : BarsOf(canvas)) columns.insert(bar.x1);
  std::set<int> expected;
  for (int n = 1; n <= 54; ++n) expected.insert(10 * n + 54);
  EXPECT_EQ(columns, expected);
  EXPECT_EQ(TextCallAt(canvas, 590, 363)->text, "5");
}

// The widest picture on a real surface: every label glyph stays in its own column, the last one
// and the last bar well inside the axis, and nothing is drawn past the border.
TEST(SixOfFiftyFourCharts, FrequencyChartLabelsDoNotTouchAndStayInsideTheArea) {
  const DrawStore store(SixOfFiftyFour());
  QImage surface(640, 440, QImage::Format_RGB32);
  // A new QImage has undefined pixels; filling it grey makes sure that no leftover value passes
  // for yellow or purple.
  surface.fill(QColor(192, 192, 192));
  {
    // The font is declared first so that it outlives the canvas, which is given its address. The
    // block ends both before the pixels are read.
    PictureFont font;
    SurfaceCanvas canvas(surface, QRegion(), &font);
    // The cursor counts from 0, so the newest draw is one less than the number of draws.
    PaintFrequencyChart(canvas, store, store.DrawCount() - 1, "newest");
  }
  const QColor yellow(255, 255, 0);
  const QColor purple(127, 0, 127);
  std::set<int> labelled;
  // These rows take in both label rows, which start at y 363 and 376.
  for (int y = 360; y < 392; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (surface.pixelColor(x, y) != yellow) continue;
      // The label of n starts at x 10n + 50, so x 590 to 599 all belong to 54.
      const int n = (x - 50) / 10;
      ASSERT_GE(x, 60) << y;
      ASSERT_LE(n, 54) << x << "," << y;
      // A glyph is 8 pixels wide: two columns of blank stand between neighbours.
      EXPECT_LT(x - (10 * n + 50), 8) << "label of " << n << " at " << x << "," << y;
      labelled.insert(n);
    }
  }
  // Each number has left at least one yellow pixel, so no label is missing.
  EXPECT_EQ(labelled.size(), 54u);
  // The last bar is centred on x 594 and 3 wide, so from 597 on no purple may appear.
  for (int y = 5; y < 356; ++y)
    for (int x = 597; x < 636; ++x)
      ASSERT_NE(surface.pixelColor(x, y), purple) << "bar pixel at " << x << "," << y;
}

}  // namespace
}  // namespace numerant
