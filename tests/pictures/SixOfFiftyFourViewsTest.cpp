// The number views of a game of six of 1 to 54 beside the six-of-50 ones: the patterns bands,
// the entry grid, the random ticket, the trend line and the main window's flag.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pictures/DataEntryGrid.h"
#include "pictures/MainPicture.h"
#include "pictures/PatternsPicture.h"
#include "pictures/RandomTicket.h"
#include "pictures/RegressionAnalysis.h"
#include "pictures/TrendGraph.h"
#include "support/RecordingCanvas.h"
#include "support/SixOfFiftyFour.h"
#include "support/TwoYearFixture.h"

namespace numerant {
namespace {

using namespace testing_fixture;
using Op = RecordingCanvas::Op;

// Checks that the number views follow the highest number they are given, 54 here, in layout,
// clicks, tickets and percentages. The drawing tests build a store from a function of the 1-based
// row, paint it on a RecordingCanvas, then filter the recorded calls by operation, colour or
// position and compare them with pixel values worked out by hand. The click, ticket and trend
// tests call the underlying functions directly, with no canvas. Tests share nothing but this
// constant axis, so they can run in any order. A change to a view's layout has to be matched by
// the literal coordinates here.
const NumberAxis kAxis54 = NumberAxisOf(54);

// Zero can stand for an ignored click because the game's numbers start at 1.
struct BandClick {
  int y;
  int number;  // 0: ignored
};

class SixOfFiftyFourPatternsClick : public testing::TestWithParam<BandClick> {};

// A click goes through two steps: AcceptPatternsClick filters the height and yields a value to
// record, and PatternsNumberAt turns that value into a number. The assertion ends the test when
// acceptance differs from the table, so the value is read only when there is one.
TEST_P(SixOfFiftyFourPatternsClick, FiveRowBandsFromThirtyFourNameTheNumbers) {
  const BandClick& c = GetParam();
  const std::optional<int> recorded = AcceptPatternsClick(c.y, kAxis54);
  ASSERT_EQ(recorded.has_value(), c.number != 0);
  if (c.number != 0) {
    EXPECT_EQ(PatternsNumberAt(*recorded, kAxis54), c.number);
  }
}

// Number n takes the heights 5n + 29 to 5n + 33: 1 has 34 to 38, 53 ends at 298 and 54 has 299 to
// 303. The cases sit on both sides of these limits, with 33 and 304 the first heights outside.
// Each y may appear once only, as it forms the test's name.
INSTANTIATE_TEST_SUITE_P(BandLimits, SixOfFiftyFourPatternsClick,
                         testing::Values(BandClick{33, 0}, BandClick{34, 1}, BandClick{38, 1},
                                         BandClick{39, 2}, BandClick{43, 2}, BandClick{44, 3},
                                         BandClick{298, 53}, BandClick{299, 54}, BandClick{303, 54},
                                         BandClick{304, 0}, BandClick{333, 0}),
                         [](const auto& info) { return "Y" + std::to_string(info.param.y); });

TEST(SixOfFiftyFourPatterns, MarksAreFourPixelsTallInFivePixelBands) {
  // Row r holds 1 to 6 when r is odd, 49 to 54 when r is even.
  const DrawStore store = SixOfFiftyFourStore(
      [](int r) { return r % 2 == 1 ? Row(1, 2, 3, 4, 5, 6) : Row(49, 50, 51, 52, 53, 54); });
  RecordingCanvas canvas;
  ShowPatterns(canvas, store, 54);
  const std::vector<RecordingCanvas::Call> boxes = canvas.CallsOf(Op::DrawFilledBox);
  // Six marks for each of the 208 rows, 1248 boxes; the assertion also guards the indexing of the
  // first six below.
  ASSERT_EQ(boxes.size(), 208u * 6u);
  // Collecting the tops in a set leaves a single entry only if every yellow mark lies in the same
  // band.
  std::set<int> yellowTops;
  int yellow = 0;
  for (const RecordingCanvas::Call& box : boxes) {
    EXPECT_EQ(box.y2, box.y1 + 4) << box;
    EXPECT_EQ(box.x2, box.x1 + 1) << box;
    if (box.color == Color::Yellow) {
      ++yellow;
      yellowTops.insert(box.y1);
      EXPECT_EQ(box.y2, 303) << box;
      // Row r is drawn at x = 3r + 5, so x 8 gives row 1 and x 11 gives row 2; the remainder is 0
      // for even rows.
      EXPECT_EQ((box.x1 - 5) / 3 % 2, 0) << box;  // only the even rows hold 54
    }
  }
  EXPECT_EQ(yellow, 104);
  // The top of the band of 54 is 5 x 54 + 29 = 299.
  EXPECT_EQ(yellowTops, std::set<int>{299});
  // Row 1's marks: number b from 5b + 29 to 5b + 33.
  for (int b = 1; b <= 6; ++b)
    EXPECT_EQ(boxes[static_cast<std::size_t>(b - 1)],
              (RecordingCanvas::Call{.op = Op::DrawFilledBox,
                                     .x1 = 8,
                                     .y1 = 5 * b + 29,
                                     .x2 = 9,
                                     .y2 = 5 * b + 33,
                                     .width = 1,
                                     .color = Color::Purple}))
        << b;
}

struct GridClick {
  int x, y;
  int number;  // 0: no number
};

class SixOfFiftyFourGrid : public testing::TestWithParam<GridClick> {};

// Cells fill downwards, seven to a column, so columns 0 to 6 hold 1 to 49 and column 7 starts with
// 50. At (306, 300) the click is one pixel left of column 7, in column 6 and row 4: 6 x 7 + 4 + 1
// = 47. Row 4 ends at y 334, and below it column 7 names nothing.
TEST_P(SixOfFiftyFourGrid, TheLastColumnHoldsFiftyToFiftyFour) {
  const GridClick& c = GetParam();
  const std::optional<int> named = EntryNumberAt(c.x, c.y, 54);
  if (c.number == 0) {
    EXPECT_EQ(named, std::nullopt);
  } else {
    EXPECT_EQ(named, c.number);
  }
}

// Column 7 starts at x 20 + 7 x 41 = 307, row i at y 140 + 39 i.
INSTANTIATE_TEST_SUITE_P(Cells, SixOfFiftyFourGrid,
                         testing::Values(GridClick{307, 143, 50}, GridClick{344, 178, 50},
                                         GridClick{320, 179, 51}, GridClick{320, 300, 54},
                                         GridClick{330, 334, 54}, GridClick{330, 335, 0},
                                         GridClick{330, 400, 0}, GridClick{306, 300, 47},
                                         GridClick{21, 143, 1}));

TEST(SixOfFiftyFourGridPicture, DrawsACellForEachOfTheFiftyFourNumbers) {
  RecordingCanvas canvas;
  PaintEntryFixedParts(canvas, "date", 54);
  std::vector<RecordingCanvas::Call> cells;
  for (const RecordingCanvas::Call& frame : canvas.CallsOf(Op::DrawFrame))
    if (frame.color == Color::DarkBlue) cells.push_back(frame);
  // This count is taken before the corners go into a set, so a cell drawn twice would fail here
  // although the set would hide it.
  ASSERT_EQ(cells.size(), 54u);
  // Column 7 holds 50 to 54 in rows 0 to 4; its rows 5 and 6 stay empty.
  std::set<std::pair<int, int>> corners;
  for (const RecordingCanvas::Call& cell : cells) corners.insert({cell.x1, cell.y1});
  std::set<std::pair<int, int>> expected;
  for (int n = 1; n <= 54; ++n) {
    // A frame's corner lies one pixel right of and below the point where its click area starts. 54
    // in column 7, row 4 gives (308, 297).
    const EntryCell at = CellOfNumber(n);
    expected.insert({41 * at.column + 21, 39 * at.row + 141});
  }
  EXPECT_EQ(corners, expected);
  EXPECT_EQ(CellOfNumber(54), (EntryCell{7, 4}));
  EXPECT_TRUE(corners.contains({41 * 7 + 21, 39 * 4 + 141}));
  EXPECT_FALSE(corners.contains({41 * 7 + 21, 39 * 5 + 141}));
  EXPECT_EQ(TextCallAt(canvas, 41 * 7 + 32, 39 * 4 + 151)->text, "54");
  EXPECT_FALSE(TextCallAt(canvas, 41 * 7 + 32, 39 * 5 + 151).has_value());
}

// The return value is the number taken out, so it is empty both when a number is chosen and when
// the click hits no cell. Only the slots tell these two apart, which is why they are compared
// after every click.
TEST(SixOfFiftyFourGridPicture, AClickOnFiftyFourChoosesItAndASecondTakesItOut) {
  DrawRecord slots = Row(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(ApplyEntryClick(slots, 320, 300, 54), std::nullopt);
  EXPECT_EQ(slots, Row(0, 0, 0, 0, 0, 54));
  // The six-of-50 grid has no cell there.
  DrawRecord fifty = Row(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(ApplyEntryClick(fifty, 320, 300, kSixOfFiftyAxis.highest), std::nullopt);
  EXPECT_EQ(fifty, Row(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(ApplyEntryClick(slots, 320, 300, 54), 54);
  EXPECT_EQ(slots, Row(0, 0, 0, 0, 0, 0));
}

// A seed fraction of 0.721 shows how the highest number matters: times 50 it is 36.05, giving 37,
// and times 54 it is 38.9, giving 39.
TEST(SixOfFiftyFourTicket, CandidatesAreTheSeedTimesFiftyFour) {
  // The seed read as a fraction of 2^32, times 54, truncated, plus 1; at 20:15:30.00 the
  // six-of-50 ticket is 37 16 14 33 49 47.
  RandomSeedGenerator generator({20, 15, 30, 0}, 54);
  std::vector<int> candidates;
  for (int i = 0; i < 8; ++i) candidates.push_back(generator.NextCandidate());
  EXPECT_EQ(candidates, (std::vector<int>{39, 17, 16, 35, 53, 15, 51, 9}));
  // The first six candidates all differ, so they make up the ticket in the order they came; 51 and
  // 9 are not needed.
  EXPECT_EQ(DrawRandomSet({20, 15, 30, 0}, 54), (RandomSet{39, 17, 16, 35, 53, 15}));
  EXPECT_EQ(DrawRandomSet({12, 34, 56, 78}, 54), (RandomSet{43, 37, 31, 28, 35, 27}));
}

TEST(SixOfFiftyFourTicket, EveryTicketHoldsSixDifferentNumbersOfOneToFiftyFour) {
  std::set<int> seen;
  for (int second = 0; second < 60; ++second) {
    // Steps of 3 give 34 hundredths in each of 60 seconds, 2040 tickets. The times are fixed, so
    // each run checks the same tickets.
    for (int hundredth = 0; hundredth < 100; hundredth += 3) {
      const RandomSet set = DrawRandomSet({9, 41, second, hundredth}, 54);
      // A repeated number would collapse in the set and leave fewer than six.
      EXPECT_EQ(std::set<int>(set.begin(), set.end()).size(), 6u);
      for (int n : set) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 54);
        seen.insert(n);
      }
    }
  }
  // Over two thousand tickets every number turns up, 51 to 54 too.
  EXPECT_EQ(seen.size(), 54u);
}

// A draw with the number moves the line up 8 pixels, which lowers y, and a draw without it moves
// the line down 1. Six numbers of 54 come up once in nine draws on average, so one climb of 8
// balances eight falls of 1.
TEST(SixOfFiftyFourTrend, ClimbsEightAtADrawWithTheNumber) {
  // 54 in the odd rows, that is in draws 0, 2, 4 ...
  const DrawStore store = SixOfFiftyFourStore(
      [](int r) { return r % 2 == 1 ? Row(49, 50, 51, 52, 53, 54) : Row(1, 2, 3, 4, 5, 6); });
  const std::vector<TrendPoint> line = TrendLine(store, 0, store.DrawCount(), 54);
  // The starting point and one point after each of the 208 draws.
  ASSERT_EQ(line.size(), 209u);
  EXPECT_EQ(line[1], (TrendPoint{8, 212}));
  EXPECT_EQ(line[2], (TrendPoint{9, 213}));
  EXPECT_EQ(line[3], (TrendPoint{10, 205}));
  // 104 climbs of 8 and 104 falls of 1, exact.
  EXPECT_EQ(line.back(), (TrendPoint{215, 220 - 104 * 8 + 104}));
  // A number in one draw of nine, the even rate, stays level.
  const DrawStore even = SixOfFiftyFourStore(
      [](int r) { return r % 9 == 0 ? Row(49, 50, 51, 52, 53, 54) : Row(1, 2, 3, 4, 5, 6); });
  // 207 is 23 x 9, so 23 climbs of 8 meet 184 falls of 1. Taking in the 208th draw would add one
  // more fall and end at 221.
  const std::vector<TrendPoint> level = TrendLine(even, 0, 207, 54);
  EXPECT_EQ(level.back().y, 220);
}

// The percentage is 6 divided by the highest number, with two decimals: 6 / 54 = 11.11%. All five
// period lines show the same value, since it doesn't depend on the period's length.
TEST(SixOfFiftyFourRegression, ExpectedFrequencyIsSixInFiftyFour) {
  EXPECT_EQ(ExpectedFrequencyText(kSixOfFiftyAxis), "{12.00%}");
  EXPECT_EQ(ExpectedFrequencyText(kAxis54), "{11.11%}");
  EXPECT_EQ(ExpectedFrequencyText(NumberAxisOf(40)), "{15.00%}");
  RecordingCanvas canvas;
  PaintRegressionAnalyzer(canvas, TopSixInRows(197, 208), 54);
  for (int period = 1; period <= 5; ++period)
    EXPECT_EQ(TextCallAt(canvas, 570, 15 * period + 3)->text, "{11.11%}") << period;
}

// The axis under the 208 draws names them by their count, where the six-of-50 game says two
// years; the period lines name the game's periods.
TEST(SixOfFiftyFourRegression, TheAxisAndThePeriodsCountDraws) {
  RecordingCanvas canvas;
  PaintRegressionAnalyzer(canvas, TopSixInRows(197, 208), 54);
  ASSERT_TRUE(TextCallAt(canvas, 7, 375).has_value());
  EXPECT_EQ(TextCallAt(canvas, 7, 375)->text, "<-208 Draws Back");
  EXPECT_EQ(TextCallAt(canvas, 7, 375)->color, Color::DarkBlue);
  // Listed in the order of periods 1 to 5, hence the index period - 1 below. Each is half the one
  // before except the last, which is 12 and not 13.
  const char* const periods[] = {"Past 208 Draws", "Past 104 Draws", "Past 52 Draws",
                                 "Past 26 Draws", "Past 12 Draws"};
  for (int period = 1; period <= 5; ++period) {
    ASSERT_TRUE(TextCallAt(canvas, 10, 15 * period + 3).has_value()) << period;
    EXPECT_EQ(TextCallAt(canvas, 10, 15 * period + 3)->text, periods[period - 1]);
  }
  // A canvas of its own, because both axis texts are written at (7, 375) and one recording would
  // hold the two together.
  RecordingCanvas early;
  PaintRegressionAnalyzer(early, StoreOfRows(FillerRow), 7);
  ASSERT_TRUE(TextCallAt(early, 7, 375).has_value());
  EXPECT_EQ(TextCallAt(early, 7, 375)->text, "<-Two Years Back");
}

TEST(MainPicture, ShowsTheFlagOfItsGame) {
  EXPECT_EQ(FlagOfGame(*GameById("lotto-texas-6-50")).name, "MainBitmap");
  EXPECT_EQ(FlagOfGame(SixOfFiftyFour()).name, "MainBitmap654");
  // Gathers the names actually drawn; the set ends up as large as the list of games only if no two
  // games share a flag.
  std::set<std::string> flags;
  for (const Game& game : Games()) {
    SCOPED_TRACE(game.id);
    RecordingCanvas canvas;
    PaintMainPicture(canvas, game);
    // The flag must be the only thing painted, and the checks below rely on there being a first
    // call.
    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].op, Op::DrawBitmap);
    EXPECT_EQ(canvas.Calls()[0].x1, 171);
    EXPECT_EQ(canvas.Calls()[0].y1, 35);
    EXPECT_EQ(canvas.Calls()[0].text, game.flag);
    flags.insert(canvas.Calls()[0].text);
  }
  // Each game shows a flag of its own.
  EXPECT_EQ(flags.size(), Games().size());
}

}  // namespace
}  // namespace numerant
