/*
 * Checks the trend line of one tested number: its points, the count and date texts around it, and
 * the canvas calls that paint it. The line starts at (7, 220) and moves one pixel right per draw,
 * climbing 7.33 when the draw holds the number and sinking 1 when it does not. Some tests call the
 * point and count functions directly; others paint onto a recording canvas and inspect the calls.
 * Built-in draws check real texts and dates, while hand-made histories make the height of every
 * point predictable.
 */
#include "pictures/TrendGraph.h"

#include <gtest/gtest.h>

#include <vector>

#include "history/DrawCalendar.h"
#include "support/RecordingCanvas.h"
#include "support/TwoYearFixture.h"

namespace numerant {

// GoogleTest finds this by the argument's type, so it stays outside the unnamed namespace below,
// where that lookup would miss it. Failures then show points as (x,y).
void PrintTo(const TrendPoint& point, std::ostream* out) {
  *out << "(" << point.x << "," << point.y << ")";
}

namespace {

using namespace testing_fixture;

// A history of `draws` draws of the numbers 1 to 48 in turn, so that 49 and 50 never occur.
DrawStore FillerHistory(int draws) {
  std::vector<DrawRecord> archive;
  // Draws count from 0 but take their rows from 1, so draw 0 is FillerRow(1).
  for (int k = 0; k < draws; ++k) archive.push_back(FillerRow(k + 1));
  return DrawStore(SixOfFifty(), std::move(archive));
}

// Every draw holds 1 to 6.
DrawStore AlwaysOneHistory(int draws) {
  return DrawStore(SixOfFifty(),
                   std::vector<DrawRecord>(static_cast<std::size_t>(draws), Row(1, 2, 3, 4, 5, 6)));
}

// The bound is the full draw count, so only the 600-draw limit can shorten the line. The caller
// supplies the start date text, while the painter works out the end date itself.
RecordingCanvas PaintedFrom(const DrawStore& store, DrawIndex start, int testedNumber) {
  RecordingCanvas canvas;
  PaintTrendGraph(canvas, store, start, store.DrawCount(), testedNumber,
                  SelectedDateText(SixOfFifty(), start));
  return canvas;
}

// The segments of the trend line: solid red lines of width 4.
std::vector<Call> SegmentsOf(const RecordingCanvas& canvas) {
  std::vector<Call> segments;
  // Width and colour separate the trend line from the axis and grid, which have width 1. The calls
  // keep their painting order, which the tests comparing neighbouring segments rely on.
  for (const Call& call : canvas.CallsOf(Op::DrawLine))
    if (call.width == 4 && call.color == Color::Red) segments.push_back(call);
  return segments;
}

TEST(TrendGraphTest, CountTextNamesTheDrawsUpToTheLimit) {
  const struct {
    int drawCount;
    const char* text;
  } cases[] = {{1, "1 Draw"},       {2, "2  Draws"},     {440, "440  Draws"},
               {600, "600  Draws"}, {601, "600  Draws"}, {5000, "600  Draws"}};
  for (const auto& c : cases) EXPECT_EQ(TrendCountText(c.drawCount), c.text) << c.drawCount;
}

// The count is bound - start and is not capped; only the end draw is. From 99 with bound 700 there
// are 601 draws, but the line ends at 99 + 599 = 698, not at 699.
TEST(TrendGraphTest, EndDrawIsTheNewestUnlessMoreThan600Follow) {
  const struct {
    DrawIndex start;
    int bound;
    int drawCount;
    DrawIndex end;
  } cases[] = {{439, 440, 1, 439},  {0, 440, 440, 439}, {100, 700, 600, 699},
               {99, 700, 601, 698}, {0, 700, 700, 599}, {50, 2000, 1950, 649}};
  for (const auto& c : cases) {
    EXPECT_EQ(TrendDrawCount(c.start, c.bound), c.drawCount) << c.start << " " << c.bound;
    EXPECT_EQ(TrendEndDraw(c.start, c.bound), c.end) << c.start << " " << c.bound;
  }
}

TEST(TrendGraphTest, PaintFromTheNewestDrawDrawsTextsGridAndOneSegment) {
  const RecordingCanvas canvas = PaintedFrom(DrawStore(SixOfFifty()), 439, 7);
  // The whole call list is compared in order, colour changes included, so moving any step of the
  // painter fails here. Draw 439 is both start and end, so the two dates differ only in their
  // blanks.
  std::vector<Call> expected = {
      {.op = Op::SetBkColor, .color = Color::LightGrey},
      kRedBorderBox,
      {.op = Op::SetTextColor, .color = Color::DarkBlue},
      RecordingCanvas::Text(500, 5, "Tested Number:", Color::DarkBlue),
      RecordingCanvas::Text(94, 5, "From:", Color::DarkBlue),
      RecordingCanvas::Text(111, 20, "To:", Color::DarkBlue),
      {.op = Op::SetTextColor, .color = Color::Purple},
      RecordingCanvas::Text(10, 5, "1 Draw", Color::Purple),
      RecordingCanvas::Text(140, 5, "Wednesday January 29, 1997", Color::Purple),
      // The end date takes two blanks after its weekday.
      RecordingCanvas::Text(140, 20, "Wednesday  January 29, 1997", Color::Purple),
      {.op = Op::SetTextColor, .color = Color::Blue},
      RecordingCanvas::Text(610, 5, " 7", Color::Blue),
      RecordingCanvas::Line(10, 220, 610, 220, LineStyle::Solid, 1, Color::Blue),
      RecordingCanvas::Text(624, 212, "0", Color::Blue),
  };
  // y grows downward, so the plus labels go with the lines above the axis: for k = 1 the upper
  // line is at 202 and its label at 194. Each label sits 8 pixels above its line.
  for (int k = 1; k <= 9; ++k) {
    expected.push_back(RecordingCanvas::Line(8, 220 + 18 * k, 610, 220 + 18 * k, LineStyle::Dotted,
                                             1, Color::Yellow));
    expected.push_back(RecordingCanvas::Line(8, 220 - 18 * k, 610, 220 - 18 * k, LineStyle::Dotted,
                                             1, Color::Yellow));
    expected.push_back(
        RecordingCanvas::Text(613, 212 - 18 * k, "+ " + std::to_string(k), Color::Blue));
    expected.push_back(
        RecordingCanvas::Text(616, 212 + 18 * k, "- " + std::to_string(k), Color::Blue));
  }
  // 7 is not among 6 27 41 46 48 50: the line sinks one pixel.
  expected.push_back(RecordingCanvas::Line(7, 220, 8, 221, LineStyle::Solid, 4, Color::Red));
  EXPECT_EQ(canvas.Calls(), expected);
  for (const Call& text : canvas.Texts()) EXPECT_EQ(text.bkColor, Color::LightGrey) << text;
}

// 220 - 7.33 = 212.67 is drawn at 212; rounding to the nearest pixel would give 213.
TEST(TrendGraphTest, ANumberOfTheDrawClimbsBy733TruncatedTowardZero) {
  const RecordingCanvas canvas = PaintedFrom(DrawStore(SixOfFifty()), 439, 6);
  EXPECT_EQ(SegmentsOf(canvas), std::vector<Call>{RecordingCanvas::Line(
                                    7, 220, 8, 212, LineStyle::Solid, 4, Color::Red)});
  EXPECT_EQ(TextCallAt(canvas, 610, 5).value().text, " 6");
}

TEST(TrendGraphTest, FromTheFirstDrawTheLineHas440SegmentsEndingAtX447) {
  const RecordingCanvas canvas = PaintedFrom(DrawStore(SixOfFifty()), 0, 13);
  EXPECT_EQ(TextCallAt(canvas, 10, 5).value().text, "440  Draws");
  EXPECT_EQ(TextCallAt(canvas, 140, 5).value().text, "Saturday November 14, 1992");
  EXPECT_EQ(TextCallAt(canvas, 140, 20).value().text, "Wednesday  January 29, 1997");
  const std::vector<Call> segments = SegmentsOf(canvas);
  ASSERT_EQ(segments.size(), 440u);
  // The first draw holds 13: up to 212.67, then down one pixel for each draw of the next four.
  EXPECT_EQ(segments[0], RecordingCanvas::Line(7, 220, 8, 212, LineStyle::Solid, 4, Color::Red));
  // The fraction carries over between draws: 212.67 + 1 = 213.67, drawn at 213.
  EXPECT_EQ(segments[1].y2, 213);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    EXPECT_EQ(segments[i].x1, 7 + static_cast<int>(i));
    EXPECT_EQ(segments[i].x2, 8 + static_cast<int>(i));
    // Each segment starts where the one before it ended, so the line has no gaps.
    if (i > 0) {
      EXPECT_EQ(segments[i].y1, segments[i - 1].y2) << i;
    }
  }
  EXPECT_EQ(segments.back().x2, 447);
}

TEST(TrendGraphTest, ANumberNeverDrawnFallsInAStraightLineToY220PlusN) {
  const DrawStore store = FillerHistory(150);
  for (DrawIndex start : {0, 100, 149}) {
    // n draws give n + 1 points, as point 0 is the starting point before any draw. Start 149
    // leaves one draw and two points.
    const int n = 150 - start;
    const std::vector<TrendPoint> line = TrendLine(store, start, 150, 50);
    ASSERT_EQ(line.size(), static_cast<std::size_t>(n + 1)) << start;
    for (int i = 0; i <= n; ++i)
      EXPECT_EQ(line[static_cast<std::size_t>(i)], (TrendPoint{7 + i, 220 + i})) << start;
  }
}

TEST(TrendGraphTest, MoreThan600DrawsAfterTheStartDrawOnly600Segments) {
  const DrawStore store = FillerHistory(700);
  const RecordingCanvas canvas = PaintedFrom(store, 50, 50);
  EXPECT_EQ(TextCallAt(canvas, 10, 5).value().text, "600  Draws");
  EXPECT_EQ(TextCallAt(canvas, 140, 20).value().text,
            FormatDrawDate(DateOfDraw(SixOfFifty(), 649), 2));
  // Draws 50 to 649 are drawn, so 600 misses end at x = 7 + 600 and y = 220 + 600.
  const std::vector<Call> segments = SegmentsOf(canvas);
  ASSERT_EQ(segments.size(), 600u);
  // Not clipped: the line runs past the drawing area's bottom at y 439.
  EXPECT_EQ(segments.back(),
            RecordingCanvas::Line(606, 819, 607, 820, LineStyle::Solid, 4, Color::Red));

  // Exactly 600 draws from the start are all drawn, with the newest as the end date.
  const RecordingCanvas exact = PaintedFrom(store, 100, 50);
  EXPECT_EQ(TextCallAt(exact, 10, 5).value().text, "600  Draws");
  EXPECT_EQ(TextCallAt(exact, 140, 20).value().text,
            FormatDrawDate(DateOfDraw(SixOfFifty(), 699), 2));
  EXPECT_EQ(SegmentsOf(exact).size(), 600u);
}

TEST(TrendGraphTest, ALineAboveTheTopTruncatesTowardZero) {
  // Drawn every time the line climbs 7.33 a draw: 0.1 after 30 draws, -7.23 after 31.
  const std::vector<TrendPoint> line = TrendLine(AlwaysOneHistory(32), 0, 32, 1);
  ASSERT_EQ(line.size(), 33u);
  EXPECT_EQ(line[1], (TrendPoint{8, 212}));
  EXPECT_EQ(line[30], (TrendPoint{37, 0}));
  // Rounding down would give -8 here and -15 for the next point.
  EXPECT_EQ(line[31], (TrendPoint{38, -7}));
  EXPECT_EQ(line[32], (TrendPoint{39, -14}));
}

// The bound is exclusive: start 5 and bound 8 take draws 5, 6 and 7, giving four points, the last
// at x = 7 + 3.
TEST(TrendGraphTest, TheBoundEndsTheLineBeforeLaterDraws) {
  // A draw stored after the bound was taken is not on the graph.
  const std::vector<TrendPoint> line = TrendLine(AlwaysOneHistory(10), 5, 8, 1);
  EXPECT_EQ(line.size(), 4u);
  EXPECT_EQ(line.back().x, 10);
}

}  // namespace
}  // namespace numerant
