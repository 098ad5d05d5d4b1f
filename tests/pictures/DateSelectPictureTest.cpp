/*
 * Checks what the date-selection picture draws and the rules that move its calendar. Five tests
 * paint onto a RecordingCanvas and compare the recorded calls, while one paints real pixels
 * through a SurfaceCanvas to see that a panel drawn over an older one leaves nothing behind. The
 * move tests need no canvas: they hand command ids and positions to MoveArchiveCursor and
 * MoveEntryRow and compare the returned positions. The six-of-50 store has 440 built-in draws,
 * indexes 0 to 439, so index 440 stands for the next new draw. The last two tests extend the
 * archive to the game's end, where no next draw exists.
 */
#include "pictures/DateSelectPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

#include "history/DrawStore.h"
#include "pictures/CommandIds.h"
#include "support/RecordingCanvas.h"
#include "support/SixOfFifty.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;
constexpr auto Frame = &RecordingCanvas::Frame;

// Drawing order is part of what is compared here: the three big frames come first, and the grid
// follows as one interleaved sequence, so a painter that drew the same lines in another order
// would fail.
TEST(DateSelectFrame, FramesGridAndWeekdayNamesInTheirOrder) {
  RecordingCanvas canvas;
  PaintDateSelectFrame(canvas, SixOfFifty(), View::FrequencyChartSelect);
  const std::vector<Call>& calls = canvas.Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], Frame(1, 1, 636, 438, 3, Color::Red));
  EXPECT_EQ(calls[1], Frame(5, 5, 313, 434, 3, Color::Magenta));
  EXPECT_EQ(calls[2], Frame(313, 5, 632, 434, 3, Color::Magenta));

  std::vector<Call> expectedGrid;
  // One pass over k builds the whole sequence. k = -1 gives only the horizontal line at 36 * -1 +
  // 50 = 14. k = 0 and k = 7 add the outer verticals at x 20 and 300, which start at 14, while the
  // inner ones start at 50, below the heading row. k = 1 to 6 also add a number box, from x 336
  // for the first to x 576 for the last.
  for (int k = -1; k <= 7; ++k) {
    const int x = 40 * k + 20;
    if (k == 0 || k == 7)
      expectedGrid.push_back(
          RecordingCanvas::Line(x, 14, x, 301, LineStyle::Solid, 2, Color::Blue));
    else if (k >= 1)
      expectedGrid.push_back(
          RecordingCanvas::Line(x, 50, x, 300, LineStyle::Solid, 2, Color::Blue));
    if (k >= 1 && k <= 6)
      expectedGrid.push_back(Frame(48 * k + 288, 158, 48 * k + 323, 194, 3, Color::Magenta));
    expectedGrid.push_back(
        RecordingCanvas::Line(21, 36 * k + 50, 300, 36 * k + 50, LineStyle::Solid, 2, Color::Blue));
  }
  // Comparing addresses works as a position test because the calls lie in one vector: anything
  // after calls[2] belongs to the grid, which keeps the three big frames out.
  std::vector<Call> grid;
  for (const Call& call : calls)
    if ((call.op == Op::DrawLine || call.op == Op::DrawFrame) && &call > &calls[2])
      grid.push_back(call);
  EXPECT_EQ(grid, expectedGrid);
  // The horizontal lines stand at y 14, 50, ..., 302.
  EXPECT_EQ(grid.front().y1, 14);
  EXPECT_EQ(grid.back().y1, 302);

  // Nine texts: the heading, the view's instruction at index 1, which the next test covers, and
  // seven weekday names. The size is asserted first because the lines below index into the list.
  const std::vector<Call> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0], RecordingCanvas::Text(
                          345, 60, "Texas 'Lotto 6/50' Numbers Drawn on:", Color::DarkBlue));
  const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int k = 0; k <= 6; ++k)
    EXPECT_EQ(texts[static_cast<std::size_t>(k + 2)],
              RecordingCanvas::Text(40 * k + 27, 60, days[k], Color::Yellow));
}

// A select view and its follow-on view must give the same text at the same x, so each pair of rows
// differs only in the view. The x varies with the instruction; the y is 276 throughout.
TEST(DateSelectFrame, EachViewWritesItsOwnInstructionAlsoUnderItsFollowOnView) {
  struct Case {
    View view;
    int x;
    const char* text;
  };
  const Case cases[] = {
      {View::FrequencyChartSelect, 330, "Select End-Date for the Chart using Calendar"},
      {View::FrequencyChart, 330, "Select End-Date for the Chart using Calendar"},
      {View::DataEntrySelect, 350, "Please use Calendar to Select the Date"},
      {View::DataEntry, 350, "Please use Calendar to Select the Date"},
      {View::TrendGraphSelect, 324, "Select Start-Date for the Graph using Calendar"},
      {View::TrendGraph, 324, "Select Start-Date for the Graph using Calendar"},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    PaintDateSelectFrame(canvas, SixOfFifty(), c.view);
    EXPECT_EQ(canvas.Texts()[1], RecordingCanvas::Text(c.x, 276, c.text, Color::DarkBlue))
        << c.view;
  }
}

// Index 439 is the last of the 440 draws. The expected texts come in a fixed order: the date line,
// the month title, 42 day cells week by week, then the six numbers.
TEST(DatePanel, TheNewestDrawInItsJanuaryCalendar) {
  const DrawStore store(SixOfFifty());
  RecordingCanvas canvas;
  PaintDatePanel(canvas, SixOfFifty(), 439, store.Draw(439));
  const std::vector<Call> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 2u + 42u + 6u);
  EXPECT_EQ(texts[0],
            RecordingCanvas::Text(
                320, 96, std::string(12, ' ') + "Wednesday January 29, 1997" + std::string(12, ' '),
                Color::Yellow));
  EXPECT_EQ(texts[1],
            RecordingCanvas::Text(
                82, 24, std::string(9, ' ') + "January  1997" + std::string(9, ' '), Color::Black));
  // Week 1 starts on Wednesday; week 5 ends with a blank Saturday; week 6 is blank.
  auto cell = [&](int w, int j) { return texts[static_cast<std::size_t>(2 + 7 * (w - 1) + j)]; };
  // Cell (w, j) stands at x = 40 * j + 28 and y = 36 * w + 60, with w from 1 and j from 0 for
  // Sunday. The 29th is cell (5, 3), which is text 2 + 28 + 3 = 33 at (148, 240). Blank cells are
  // written as spaces rather than skipped, so they overwrite a day left from another month.
  EXPECT_EQ(cell(1, 0), RecordingCanvas::Text(28, 96, "     ", Color::Black));
  EXPECT_EQ(cell(1, 3), RecordingCanvas::Text(148, 96, "  1 ", Color::Black));
  EXPECT_EQ(cell(5, 3), RecordingCanvas::Text(148, 240, " 29 ", Color::Black));
  EXPECT_EQ(cell(5, 6), RecordingCanvas::Text(268, 240, "     ", Color::Black));
  EXPECT_EQ(cell(6, 2), RecordingCanvas::Text(108, 276, "     ", Color::Black));

  // One red frame, on the 29th; 41 light grey frames wipe any red frame of before.
  const std::vector<Call> frames = canvas.CallsOf(Op::DrawFrame);
  ASSERT_EQ(frames.size(), 42u);
  EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                          [](const Call& f) { return f.color == Color::LightGrey; }),
            41);
  // Frames follow the cells' order without the two leading texts, so index 7 * 4 + 3 is Wednesday
  // of week 5. Each frame starts 3 pixels left of its cell's text and 5 above it: 148 - 3 = 145
  // and 240 - 5 = 235.
  EXPECT_EQ(frames[7 * 4 + 3], Frame(145, 235, 174, 260, 3, Color::Red));
  EXPECT_EQ(frames[0], Frame(25, 91, 54, 116, 3, Color::LightGrey));

  // The six numbers in stored order, blue.
  const char* numbers[] = {"  6 ", " 27 ", " 41 ", " 46 ", " 48 ", " 50 "};
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(texts[static_cast<std::size_t>(43 + k)],
              RecordingCanvas::Text(48 * k + 294, 168, numbers[k - 1], Color::Blue));
}

// Cursor 440 is one past the stored draws, so the caller passes an empty DrawRecord instead of
// reading the store. The date must still be worked out for it, and a one-digit day keeps two
// places.
TEST(DatePanel, TheNewDrawRowShowsSixZeros) {
  RecordingCanvas canvas;
  PaintDatePanel(canvas, SixOfFifty(), 440, DrawRecord{});
  const std::vector<Call> texts = canvas.Texts();
  EXPECT_EQ(texts[0].text,
            std::string(12, ' ') + "Saturday February  1, 1997" + std::string(12, ' '));
  // Counted from the end of the list: k = 1 reads the sixth text from last, k = 6 the last one.
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(texts[texts.size() - 7 + static_cast<std::size_t>(k)].text, "  0 ");
}

TEST(DatePanel, OnlyTheDataEntryCalendarShowsTheRowOfTheTwoYearTable) {
  const DrawStore store(SixOfFifty());
  // Row 1 is draw 232; the cursor stands elsewhere, on the first draw.
  const CalendarSelection selection{.cursor = 0, .entryRow = 1};
  // Addresses are compared, not values, so the test shows which stored row was chosen even if two
  // rows held equal numbers.
  EXPECT_EQ(&PanelNumbers(store, View::DataEntrySelect, selection), &store.TwoYearRow(1));
  EXPECT_EQ(&PanelNumbers(store, View::FrequencyChartSelect, selection), &store.Draw(0));
  EXPECT_EQ(&PanelNumbers(store, View::TrendGraphSelect, selection), &store.Draw(0));
  // The row of the next new draw shows its six zeros.
  EXPECT_EQ(PanelNumbers(store, View::DataEntrySelect, {.cursor = 440, .entryRow = 209}),
            DrawRecord{});
}

// Gives the reference image for a cursor: light grey ground, the frame once, then a single panel.
// The surface has to be filled first, since a new QImage holds uninitialised pixels.
QImage FreshPanel(const DrawStore& store, DrawIndex cursor) {
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(QColor(192, 192, 192));
  SurfaceCanvas canvas(surface);
  PaintDateSelectFrame(canvas, SixOfFifty(), View::TrendGraphSelect);
  PaintDatePanel(canvas, SixOfFifty(), cursor, store.Draw(cursor));
  return surface;
}

TEST(DatePanel, APanelDrawnOverAnotherMonthLooksDrawnAfresh) {
  // January 1997 ends on a Friday of week 5; November 1992 starts on a Sunday; July 1994
  // reaches into week 6; the red frame moves within a month and from month to month.
  const DrawStore store(SixOfFifty());
  // One surface is reused through the whole loop and its frame is never repainted, so each panel
  // has to cover the previous one by itself.
  QImage surface = FreshPanel(store, 439);
  for (const DrawIndex cursor : {0, 1, 385, 170, 439, 438, 431}) {
    {
      // The inner block ends this canvas's life before the surface is read for the comparison.
      SurfaceCanvas canvas(surface);
      PaintDatePanel(canvas, SixOfFifty(), cursor, store.Draw(cursor));
    }
    // Asserted rather than expected, because after a first mismatch the leftover pixels would
    // spoil the later cursors too.
    ASSERT_EQ(surface, FreshPanel(store, cursor)) << "draw " << cursor;
  }
}

// The cases sit on both sides of each limit. With 440 draws the newest index is 439: eight ahead
// from 431 lands on it exactly, and from 435 the sum 443 is cut back to it. Ids counted up from
// kGoBackFirst and kGoForwardFirst are menu entries with growing steps, 100 for the first and 200
// for the second.
TEST(CalendarMoves, ArchiveCursorIsClampedToTheStoredDraws) {
  struct Case {
    int id;
    DrawIndex from, to;
  };
  const Case cases[] = {
      {cmd::kOneDrawBack, 0, 0},          {cmd::kOneDrawBack, 5, 4},
      {cmd::kOneDrawAhead, 439, 439},     {cmd::kOneDrawAhead, 435, 436},
      {cmd::kEightDrawsBack, 5, 0},       {cmd::kEightDrawsBack, 8, 0},
      {cmd::kEightDrawsBack, 99, 91},     {cmd::kEightDrawsAhead, 435, 439},
      {cmd::kEightDrawsAhead, 431, 439},  {cmd::kEightDrawsAhead, 430, 438},
      {cmd::kEightDrawsAhead, 0, 8},      {cmd::kFirstEnteredDraw, 100, 0},
      {cmd::kLastEnteredDraw, 5, 439},    {cmd::kGoBackFirst, 99, 0},
      {cmd::kGoBackFirst, 100, 0},        {cmd::kGoBackFirst, 435, 335},
      {cmd::kGoBackFirst + 1, 439, 239},  {cmd::kGoBackFirst + 2, 439, 0},
      {cmd::kGoBackLast, 439, 0},         {cmd::kGoForwardFirst, 0, 100},
      {cmd::kGoForwardFirst, 339, 439},   {cmd::kGoForwardFirst, 340, 439},
      {cmd::kGoForwardFirst, 338, 438},   {cmd::kGoForwardFirst + 1, 5, 205},
      {cmd::kGoForwardFirst + 2, 0, 439}, {cmd::kGoForwardLast, 0, 439},
      {cmd::kGoForwardLast, 439, 439},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MoveArchiveCursor(c.id, c.from, 440), c.to) << "id " << c.id << " from " << c.from;
  // A longer archive lets "Go Forward" 1000 step by the full amount.
  EXPECT_EQ(MoveArchiveCursor(cmd::kGoForwardLast, 0, 2000), 1000);
  // 1500 - 1000 = 500, so the full step is taken when there is room for it.
  EXPECT_EQ(MoveArchiveCursor(cmd::kGoBackLast, 1500, 2000), 500);
}

// Rows 1 to 208 are the newest stored draws and row 209 is the new one. Moves are clamped to 1 and
// 209, except that kLastEnteredDraw goes to 208, the newest draw that already has numbers.
TEST(CalendarMoves, EntryRowWalksTheTwoYearTableAndTheNewDrawRow) {
  struct Case {
    int id;
    int fromRow, toRow;
  };
  const Case cases[] = {
      {cmd::kOneDrawAhead, 208, 209},    {cmd::kOneDrawAhead, 209, 209},
      {cmd::kOneDrawBack, 1, 1},         {cmd::kOneDrawBack, 209, 208},
      {cmd::kEightDrawsAhead, 201, 209}, {cmd::kEightDrawsAhead, 202, 209},
      {cmd::kEightDrawsAhead, 200, 208}, {cmd::kEightDrawsAhead, 209, 209},
      {cmd::kEightDrawsBack, 9, 1},      {cmd::kEightDrawsBack, 8, 1},
      {cmd::kEightDrawsBack, 1, 1},      {cmd::kEightDrawsBack, 209, 201},
      {cmd::kLastEnteredDraw, 209, 208}, {cmd::kLastEnteredDraw, 1, 208},
  };
  for (const Case& c : cases) {
    // Cursor and row describe the same draw and must move together: cursor = draw count - 209 +
    // row. With 440 draws, row 208 is 231 + 208 = 439.
    const CalendarSelection from{440 - 209 + c.fromRow, c.fromRow};
    const CalendarSelection to = MoveEntryRow(c.id, from, 440);
    EXPECT_EQ(to.entryRow, c.toRow) << "id " << c.id << " from row " << c.fromRow;
    EXPECT_EQ(to.cursor, 440 - 209 + c.toRow) << "id " << c.id << " from row " << c.fromRow;
  }
  // Row 1 is draw 232, row 209 the next new draw.
  EXPECT_EQ(MoveEntryRow(cmd::kEightDrawsBack, {239, 8}, 440), (CalendarSelection{232, 1}));
  // From the newest stored draw, one step ahead reaches cursor 440, an index the store does not
  // hold yet.
  EXPECT_EQ(MoveEntryRow(cmd::kOneDrawAhead, {439, 208}, 440), (CalendarSelection{440, 209}));
  // The menus and "First Entered Draw" are not moves of this calendar.
  for (const int id : {cmd::kFirstEnteredDraw, cmd::kGoBackFirst, cmd::kGoForwardLast})
    EXPECT_EQ(MoveEntryRow(id, {300, 69}, 440), (CalendarSelection{300, 69})) << id;
}

// The six-of-50 game's history up to its last draw, Saturday July 15, 2000: draw 800.
DrawStore UpToTheLastDraw(int missing = 0) {
  // Pads the 440 built-in draws by repeating them in order until 801 - missing are there. The
  // modulo keeps the source index within the original draws: at size 440 it copies draw 0, at 441
  // draw 1. The repeated numbers are filler; the tests here depend on how many draws there are.
  std::vector<DrawRecord> archive = DrawStore(SixOfFifty()).DrawArchive();
  while (static_cast<int>(archive.size()) < 801 - missing)
    archive.push_back(archive[archive.size() % 440]);
  return DrawStore(SixOfFifty(), archive);
}

TEST(EndedGame, TheDataEntryCalendarSaysWhyItOffersNoNewDraw) {
  const DrawStore ended = UpToTheLastDraw();
  EXPECT_FALSE(TakesNewDraws(ended));
  EXPECT_EQ(EndedGameText(SixOfFifty()), "Texas 'Lotto 6/50' ended on July 15, 2000: no new draws");
  // The sentence is split over two lines, 22 pixels apart, broken after "on".
  const std::vector<Call> said{
      RecordingCanvas::Text(360, 214, "Texas 'Lotto 6/50' ended on", Color::Red),
      RecordingCanvas::Text(360, 236, "July 15, 2000: no new draws", Color::Red)};
  for (const View view : {View::DataEntrySelect, View::DataEntry}) {
    RecordingCanvas canvas;
    // Cursor 800 with row 208 is the newest stored draw, the furthest this calendar can stand once
    // the game has ended.
    PaintDateSelect(canvas, ended, view, {800, 208});
    const std::vector<Call> texts = canvas.Texts();
    // std::search asks for the two lines next to each other and in order, wherever they fall among
    // the other texts.
    EXPECT_EQ(std::search(texts.begin(), texts.end(), said.begin(), said.end()) != texts.end(),
              true);
  }
  // The other calendars, and the data-entry calendar while a new draw may come, draw no such line.
  struct Case {
    const char* what;
    DrawStore store;
    View view;
  };
  // Each row changes one condition for the message: the number of draws, the view or the game. One
  // draw short of the end is enough to keep the calendar quiet.
  const Case quiet[] = {
      {"the built-in draws", DrawStore(SixOfFifty()), View::DataEntrySelect},
      {"the draw before the last", UpToTheLastDraw(1), View::DataEntrySelect},
      {"the chart's calendar", UpToTheLastDraw(), View::FrequencyChartSelect},
      {"the graph's calendar", UpToTheLastDraw(), View::TrendGraphSelect},
      {"a game that goes on", DrawStore(*GameById("lotto-texas-6-54")), View::DataEntrySelect},
  };
  for (const Case& c : quiet) {
    RecordingCanvas canvas;
    PaintDateSelect(canvas, c.store, c.view, {c.store.DrawCount() - 1, 208});
    for (const Call& text : canvas.Texts())
      EXPECT_EQ(text.text.find("ended"), std::string::npos) << c.what << ": " << text.text;
  }
  EXPECT_TRUE(TakesNewDraws(UpToTheLastDraw(1)));
  EXPECT_TRUE(TakesNewDraws(DrawStore(*GameById("lotto-texas-6-54"))));
}

// The false passed as the last argument says that no new draw is taken, which lowers the upper
// limit from row 209 to row 208. Eight ahead from 200 reaches 208 exactly; from 201 it would be
// 209 and is held at 208.
TEST(EndedGame, TheEntryRowStopsAtTheNewestDraw) {
  struct Case {
    int id;
    int fromRow, toRow;
  };
  const Case cases[] = {
      {cmd::kOneDrawAhead, 208, 208},    {cmd::kOneDrawAhead, 207, 208},
      {cmd::kEightDrawsAhead, 200, 208}, {cmd::kEightDrawsAhead, 201, 208},
      {cmd::kEightDrawsAhead, 199, 207}, {cmd::kEightDrawsBack, 208, 200},
      {cmd::kLastEnteredDraw, 3, 208},   {cmd::kOneDrawBack, 1, 1},
  };
  for (const Case& c : cases) {
    // The offset stays 209 although that row cannot be reached, so row 208 is still the newest
    // draw: 801 - 209 + 208 = 800.
    const CalendarSelection to = MoveEntryRow(c.id, {801 - 209 + c.fromRow, c.fromRow}, 801, false);
    EXPECT_EQ(to, (CalendarSelection{801 - 209 + c.toRow, c.toRow}))
        << "id " << c.id << " from row " << c.fromRow;
  }
}

}  // namespace
}  // namespace numerant
