/*
 * Checks the entry screen on which a draw's six numbers are chosen by clicking a grid. A click
 * passes AcceptEntryClick, is mapped to a number by EntryNumberAt and changes the six slots
 * through ToggleEntryNumber; ApplyEntryClick joins these steps and reports a number that was taken
 * out. ShowEntry needs that report to erase the number's frame from a picture that is updated in
 * place. The drawing is checked as recorded calls first, and then as real pixels, by comparing an
 * updated surface with a fresh one.
 */
#include "pictures/DataEntryGrid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/RecordingCanvas.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;

// Numbers go in as given, unsorted, with 0 for an empty slot. The index is not checked, so a list
// must not be longer than the record's array; the lists here hold six.
DrawRecord Slots(std::initializer_list<int> numbers) {
  DrawRecord draw;
  std::size_t i = 0;
  for (int n : numbers) draw.numbers[i++] = static_cast<std::uint8_t>(n);
  return draw;
}

// Row 1 of the built-in two-year table, in stored order.
const DrawRecord kRowOne = Slots({21, 47, 4, 36, 8, 20});

// What a left click at a drawing-area point does: nothing, or the number it names.
std::optional<int> Clicked(int x, int y) {
  // The click rule has to come first, because the mapping alone still names a number for points
  // just outside the accepted area.
  if (!AcceptEntryClick(x, y)) return std::nullopt;
  return EntryNumberAt(x, y, kSixOfFiftyAxis.highest);
}

// Number n sits in column (n - 1) / 7 and row (n - 1) % 7, so 50 lands in column 49 / 7 = 7, row
// 0.
TEST(EntryGrid, NumbersRunDownTheColumnsAndTheLastColumnHoldsOnlyFifty) {
  struct Case {
    int number;
    EntryCell cell;
  };
  const Case cases[] = {{1, {0, 0}},  {2, {0, 1}},  {7, {0, 6}},  {8, {1, 0}}, {14, {1, 6}},
                        {22, {3, 0}}, {43, {6, 0}}, {49, {6, 6}}, {50, {7, 0}}};
  for (const Case& c : cases) EXPECT_EQ(CellOfNumber(c.number), c.cell) << c.number;
}

// Every point of the drawing area names the number of the 41 by 39 hit area from (20,140)
// that holds it, and every pixel of a visible cell, its pen included, names the cell's number;
// the click rule cuts the top edge at y 143, the bottom at 410 and the right edge at x 344.
TEST(EntryGrid, EveryPointOfTheAreaNamesTheNumberOfItsHitArea) {
  // Indexed by number, with entry 0 unused. The range checks in the loop come before the increment
  // and keep it inside the array.
  int named[51] = {};
  for (int y = 0; y < 440; ++y) {
    for (int x = 0; x < 640; ++x) {
      const std::optional<int> number = Clicked(x, y);
      if (!number) continue;
      ASSERT_GE(*number, 1);
      ASSERT_LE(*number, 50);
      const EntryCell cell = CellOfNumber(*number);
      ASSERT_GE(x, 41 * cell.column + 20) << x << "," << y;
      ASSERT_LE(x, 41 * cell.column + 60) << x << "," << y;
      ASSERT_GE(y, 39 * cell.row + 140) << x << "," << y;
      ASSERT_LE(y, 39 * cell.row + 178) << x << "," << y;
      ++named[*number];
    }
  }
  for (int n = 1; n <= 50; ++n) {
    const EntryCell cell = CellOfNumber(n);
    // Each accepted pixel was found inside its number's hit area, so an equal pixel count shows
    // that no part of the area is missing. The last column keeps 38 of its 41 pixels, row 0 loses
    // y 140 to 142, and row 6 ends at 410 rather than 412.
    const int width = cell.column == 7 ? 38 : 41;                     // x 307 to 344
    const int height = cell.row == 0 ? 36 : cell.row == 6 ? 37 : 39;  // y 143.. and ..410
    EXPECT_EQ(named[n], width * height) << n;
    // The cell frame (41j + 21, 39i + 141) to (41j + 58, 39i + 176) with its pen of 3.
    for (int y = 39 * cell.row + 140; y <= 39 * cell.row + 177; ++y)
      for (int x = 41 * cell.column + 20; x <= 41 * cell.column + 59; ++x) {
        // The pen reaches past the accepted area in row 0, row 6 and the last column, so those
        // pixels are skipped.
        if (!AcceptEntryClick(x, y)) continue;
        ASSERT_EQ(Clicked(x, y), n) << x << "," << y;
      }
  }
}

struct ClickCase {
  const char* what;
  int x, y;
  std::optional<int> number;
};

TEST(EntryGrid, ClicksAtTheEdgesOfTheGrid) {
  // Several cases sit in pairs on either side of an edge. The empty cells of the last column count
  // past the highest number: row 1 gives 7 * 7 + 1 + 1 = 51, so the click names nothing.
  const ClickCase cases[] = {
      {"first cell, top left of its hit area", 20, 143, 1},
      {"top edge of the first row", 30, 141, std::nullopt},
      {"top edge of the first row", 30, 142, std::nullopt},
      {"left of x 20", 19, 150, std::nullopt},
      {"left of x 20, far", 0, 150, std::nullopt},
      {"right end of 1's hit area", 60, 150, 1},
      {"start of 8's hit area", 61, 150, 8},
      {"bottom of 1's hit area", 30, 178, 1},
      {"top of 2's hit area", 30, 179, 2},
      {"bottom row, lowest accepted y", 30, 410, 7},
      {"below the grid", 30, 411, std::nullopt},
      {"right end of 43's hit area", 306, 150, 43},
      {"start of 50's hit area", 307, 150, 50},
      {"right end of 50's hit area", 344, 150, 50},
      {"right of the click rule", 345, 150, std::nullopt},
      {"empty cell of the last column, row 1", 320, 190, std::nullopt},
      {"empty cell of the last column, row 3", 330, 280, std::nullopt},
      {"empty cell of the last column, row 6", 320, 400, std::nullopt},
      {"cell of 49", 280, 400, 49},
      {"centre of 25", 41 * 3 + 40, 39 * 3 + 158, 25},
  };
  for (const ClickCase& c : cases)
    EXPECT_EQ(Clicked(c.x, c.y), c.number) << c.what << " (" << c.x << "," << c.y << ")";
}

// Integer division drops the fraction: (19 - 20) / 41 is 0, the column of number 1, whereas (-30 -
// 20) / 41 is -1 and names nothing.
TEST(EntryGrid, TheMappingAloneTruncatesTowardZeroSoTheClickRuleFiltersFirst) {
  // Just left of and above the grid the quotients are 0: only the click rule stops them.
  EXPECT_EQ(EntryNumberAt(19, 150, kSixOfFiftyAxis.highest), 1);
  EXPECT_EQ(EntryNumberAt(30, 141, kSixOfFiftyAxis.highest), 1);
  EXPECT_FALSE(AcceptEntryClick(19, 150));
  EXPECT_FALSE(AcceptEntryClick(30, 141));
  // The position a paint stores, and points far off, name nothing.
  EXPECT_EQ(EntryNumberAt(kNoEntryClickX, 150, kSixOfFiftyAxis.highest), std::nullopt);
  EXPECT_EQ(EntryNumberAt(-30, 150, kSixOfFiftyAxis.highest), std::nullopt);
  EXPECT_EQ(EntryNumberAt(30, 100, kSixOfFiftyAxis.highest), std::nullopt);
  EXPECT_EQ(EntryNumberAt(0, 0, kSixOfFiftyAxis.highest), std::nullopt);
}

// takenOut is the expected return value: true when the number was chosen and has left, false when
// it was added or the slots were full.
struct ToggleCase {
  const char* what;
  DrawRecord before;
  int number;
  DrawRecord after;
  bool takenOut;
};

TEST(EntrySlots, AClickTakesOutOrFillsTheFirstEmptySlotThenSorts) {
  // Zeros sort to the front, so after a removal the empty slot comes first. In the unsorted case,
  // 4 replaces the first 0 of 9 0 2 0 7 1 and sorting then gives 0 1 2 4 7 9, with the second 0
  // still empty.
  const ToggleCase cases[] = {
      {"full slots: a seventh number only sorts them", kRowOne, 1, Slots({4, 8, 20, 21, 36, 47}),
       false},
      {"a chosen number leaves, its empty slot sorts first", kRowOne, 21,
       Slots({0, 4, 8, 20, 36, 47}), true},
      {"the empty slot takes the next number", Slots({0, 4, 8, 20, 36, 47}), 50,
       Slots({4, 8, 20, 36, 47, 50}), false},
      {"new draw: the first number", Slots({0, 0, 0, 0, 0, 0}), 5, Slots({0, 0, 0, 0, 0, 5}),
       false},
      {"new draw: a smaller number sorts in", Slots({0, 0, 0, 0, 0, 5}), 3,
       Slots({0, 0, 0, 0, 3, 5}), false},
      {"the only number leaves", Slots({0, 0, 0, 0, 0, 5}), 5, Slots({0, 0, 0, 0, 0, 0}), true},
      {"unsorted slots with an empty one", Slots({9, 0, 2, 0, 7, 1}), 4, Slots({0, 1, 2, 4, 7, 9}),
       false},
  };
  for (const ToggleCase& c : cases) {
    DrawRecord entry = c.before;
    EXPECT_EQ(ToggleEntryNumber(entry, c.number), c.takenOut) << c.what;
    EXPECT_EQ(entry, c.after) << c.what;
  }
}

TEST(EntrySlots, AClickThatNamesNoNumberLeavesTheSlotsInStoredOrder) {
  // A seventh number sorts full slots, but a click that names nothing must leave even an unsorted
  // record as it is.
  DrawRecord entry = kRowOne;
  for (auto [x, y] : {std::pair{kNoEntryClickX, 0}, {320, 190}, {0, 0}})
    EXPECT_EQ(ApplyEntryClick(entry, x, y, kSixOfFiftyAxis.highest), std::nullopt);
  EXPECT_EQ(entry, kRowOne);
  // A click on 21's cell takes it out and reports it, so that its frame is erased.
  EXPECT_EQ(ApplyEntryClick(entry, 41 * 2 + 40, 39 * 6 + 158, kSixOfFiftyAxis.highest), 21);
  // The next click builds on this record: (30,160) names 1, which fills the empty first slot.
  // Nothing is reported, since no frame has to go.
  EXPECT_EQ(entry, Slots({0, 4, 8, 20, 36, 47}));
  // A click on an unchosen number erases nothing.
  EXPECT_EQ(ApplyEntryClick(entry, 30, 160, kSixOfFiftyAxis.highest), std::nullopt);
  EXPECT_EQ(entry, Slots({1, 4, 8, 20, 36, 47}));
}

// A single 0 in any place makes the entry invalid. Order does not matter, as the unsorted kRowOne
// is valid.
TEST(EntrySlots, OnlySixNumbersMakeAValidEntry) {
  EXPECT_TRUE(EntryValid(kRowOne));
  EXPECT_FALSE(EntryValid(Slots({0, 0, 0, 0, 0, 0})));
  EXPECT_FALSE(EntryValid(Slots({0, 4, 8, 20, 36, 47})));
  EXPECT_FALSE(EntryValid(Slots({4, 8, 20, 36, 47, 0})));
}

TEST(EntryPicture, FixedPartsDrawFramePanelTextsSlotBoxesAndTheGrid) {
  RecordingCanvas canvas;
  PaintEntryFixedParts(canvas, "Saturday January 28, 1995", kSixOfFiftyAxis.highest);
  const std::vector<Call>& calls = canvas.Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, Op::DrawFrame);
  EXPECT_EQ(calls[0], RecordingCanvas::Frame(1, 1, 636, 438, 3, Color::Red));
  EXPECT_EQ(calls[1], (Call{.op = Op::DrawFilledBox,
                            .x1 = 355,
                            .y1 = 244,
                            .x2 = 630,
                            .y2 = 332,
                            .width = 5,
                            .color = Color::Red}));

  const std::vector<Call> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 5u + 50u);
  const Call expected[] = {
      RecordingCanvas::Text(373, 260, "Use  Left Mouse Button  to  Select  or", Color::DarkBlue),
      RecordingCanvas::Text(373, 280, "Deselect  Numbers.    Unwanted  Old", Color::DarkBlue),
      RecordingCanvas::Text(373, 300, "Numbers Should be First Deselected.", Color::DarkBlue),
      RecordingCanvas::Text(41, 7, "Enter New Data for:", Color::DarkBlue),
      RecordingCanvas::Text(80, 33, "Saturday January 28, 1995", Color::Yellow),
  };
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(texts[k], expected[k]);
  // These widths equal the character counts of the three strings, double spaces included.
  EXPECT_EQ(texts[0].width, 38);
  EXPECT_EQ(texts[1].width, 35);
  EXPECT_EQ(texts[2].width, 35);
  for (const Call& text : texts) EXPECT_EQ(text.bkColor, Color::LightGrey) << text;

  const std::vector<Call> boxes = canvas.CallsOf(Op::DrawFilledBox);
  // Box 0 is the text panel, so slot s is found at index s, each 48 pixels to the right of the one
  // before.
  ASSERT_EQ(boxes.size(), 7u);
  for (int s = 1; s <= 6; ++s)
    EXPECT_EQ(boxes[static_cast<std::size_t>(s)], (Call{.op = Op::DrawFilledBox,
                                                        .x1 = 48 * s - 4,
                                                        .y1 = 67,
                                                        .x2 = 48 * s + 34,
                                                        .y2 = 103,
                                                        .width = 3,
                                                        .color = Color::Red}));
}

TEST(EntryPicture, GridCellsAreDrawnRowByRowEachFrameFollowedByItsNumber) {
  RecordingCanvas canvas;
  PaintEntryFixedParts(canvas, "", kSixOfFiftyAxis.highest);
  // The grid follows the last slot box.
  const std::vector<Call>& calls = canvas.Calls();
  // Ends up just past the last filled box, where the grid begins. This leaves out the earlier
  // frame and texts, which would otherwise shift the pairs compared below.
  std::size_t start = 0;
  for (std::size_t k = 0; k < calls.size(); ++k)
    if (calls[k].op == Op::DrawFilledBox) start = k + 1;
  std::vector<Call> grid;
  for (std::size_t k = start; k < calls.size(); ++k)
    if (calls[k].op == Op::DrawFrame || calls[k].op == Op::TextOut) grid.push_back(calls[k]);
  ASSERT_EQ(grid.size(), 100u);
  // Row 0 holds 1, 8, 15, 22, 29, 36, 43 and 50; the rows below hold seven numbers each.
  const int order[] = {1, 8, 15, 22, 29, 36, 43, 50, 2, 9, 16};
  // Cell k takes calls 2k and 2k + 1. For 9, j and i are both 1, so its frame starts at (62,180)
  // and its text at (73,190).
  for (std::size_t k = 0; k < std::size(order); ++k) {
    const int n = order[k];
    const int j = (n - 1) / 7, i = (n - 1) % 7;
    EXPECT_EQ(grid[2 * k], RecordingCanvas::Frame(41 * j + 21, 39 * i + 141, 41 * j + 58,
                                                  39 * i + 176, 3, Color::DarkBlue))
        << n;
    EXPECT_EQ(grid[2 * k + 1],
              RecordingCanvas::Text(41 * j + 32, 39 * i + 151, FormatNumber(n, 2), Color::DarkBlue))
        << n;
  }
  EXPECT_EQ(grid[1].text, " 1");
  EXPECT_EQ(grid.back(), RecordingCanvas::Text(41 * 6 + 32, 39 * 6 + 151, "49", Color::DarkBlue));
  // Nothing is drawn in the six empty cells of the last column.
  for (const Call& call : grid) {
    if (call.op == Op::DrawFrame) {
      // Column 7 has its frames at x 308, and the one allowed there is that of 50, at y 141.
      EXPECT_FALSE(call.x1 == 41 * 7 + 21 && call.y1 > 141) << call;
    }
  }
}

TEST(EntryPicture, AValidEntryShowsItsSlotsInOrderTheirRedFramesAndTheBlueMessage) {
  RecordingCanvas canvas;
  ShowEntry(canvas, kRowOne, std::nullopt);
  const std::vector<Call> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 7u);
  const char* const slotTexts[] = {" 21 ", " 47 ", "  4 ", " 36 ", "  8 ", " 20 "};
  // Slot texts keep the stored order. A number takes two places with a blank on each side, so 4 is
  // shown as two blanks, the digit and one more blank.
  for (int s = 1; s <= 6; ++s)
    EXPECT_EQ(texts[static_cast<std::size_t>(s - 1)],
              RecordingCanvas::Text(48 * s + 3, 77, slotTexts[s - 1], Color::Blue));
  EXPECT_EQ(texts[6],
            RecordingCanvas::Text(62, 114, "    Data is VALID and CAN be Saved   ", Color::Blue));
  EXPECT_EQ(texts[6].width, 37);

  const std::vector<Call> frames = canvas.CallsOf(Op::DrawFrame);
  ASSERT_EQ(frames.size(), 6u);
  // The red frame lies inside the cell's own frame, 6 pixels in from its left edge and 5 from its
  // right. Having exactly six frames also shows that nothing is erased when no number was taken
  // out.
  for (std::size_t k = 0; k < 6; ++k) {
    const EntryCell cell = CellOfNumber(kRowOne.numbers[k]);
    EXPECT_EQ(frames[k],
              RecordingCanvas::Frame(41 * cell.column + 27, 39 * cell.row + 146,
                                     41 * cell.column + 53, 39 * cell.row + 172, 4, Color::Red));
  }
}

TEST(EntryPicture, ANumberTakenOutLosesItsFrameFirstAndTheMessageTurnsRed) {
  RecordingCanvas canvas;
  // The record no longer holds 21, so ShowEntry must be told whose frame to erase. It repaints
  // that frame in the background grey, from x 41 * 2 + 27 = 109 and y 39 * 6 + 146 = 380.
  ShowEntry(canvas, Slots({0, 4, 8, 20, 36, 47}), 21);
  const std::vector<Call>& calls = canvas.Calls();
  ASSERT_FALSE(calls.empty());
  // 21 sits in column 2, row 6.
  EXPECT_EQ(calls[0], RecordingCanvas::Frame(109, 380, 135, 406, 4, Color::LightGrey));
  const std::vector<Call> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[0], RecordingCanvas::Text(51, 77, "  0 ", Color::Blue));
  EXPECT_EQ(texts[6],
            RecordingCanvas::Text(65, 114, "Data is INVALID and CAN'T be Saved", Color::Red));
  EXPECT_EQ(texts[6].width, 34);
  // Five red frames, none for the empty slot.
  int red = 0;
  for (const Call& frame : canvas.CallsOf(Op::DrawFrame)) red += frame.color == Color::Red;
  EXPECT_EQ(red, 5);
}

// An empty slot is shown as 0 and has no cell to frame.
TEST(EntryPicture, ANewDrawShowsSixZerosAndNoFrame) {
  RecordingCanvas canvas;
  ShowEntry(canvas, Slots({0, 0, 0, 0, 0, 0}), std::nullopt);
  EXPECT_TRUE(canvas.CallsOf(Op::DrawFrame).empty());
  const std::vector<Call> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 7u);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(texts[k].text, "  0 ");
  EXPECT_EQ(texts[6].color, Color::Red);
}

// Real pixels: the surface that clicks leave behind is the picture drawn afresh.
QImage FreshEntry(const DrawRecord& entry) {
  QImage surface(640, 440, QImage::Format_RGB32);
  // This grey must equal the canvas's LightGrey, or an erased frame would stand out from the
  // surface and differ from a fresh picture.
  surface.fill(QColor(192, 192, 192));
  SurfaceCanvas canvas(surface);
  PaintEntryFixedParts(canvas, "Saturday January 28, 1995", kSixOfFiftyAxis.highest);
  ShowEntry(canvas, entry, std::nullopt);
  return surface;
}

TEST(EntryRedraw, EveryClickDrawnOverThePictureLooksDrawnAfresh) {
  DrawRecord entry = kRowOne;
  QImage surface = FreshEntry(entry);
  // Deselect and reselect across columns and rows, through valid and invalid entries, with
  // one- and two-digit numbers replacing each other in every slot.
  const int numbers[] = {21, 1, 47, 4, 50, 9, 36, 8, 20, 7, 10, 44, 5, 2, 3, 50, 1, 49};
  // The slots are full after 1, 9 and 44, so the clicks on 5, 2 and 3 change nothing. Clicks such
  // as 21, 47 and 36 are removals, which move the remaining numbers to other slots. Each click is
  // aimed near the middle of the number's cell.
  for (int n : numbers) {
    const EntryCell cell = CellOfNumber(n);
    const std::optional<int> takenOut =
        ApplyEntryClick(entry, 41 * cell.column + 40, 39 * cell.row + 158, kSixOfFiftyAxis.highest);
    {
      // The canvas lives in its own block, so it is gone before the image is compared.
      SurfaceCanvas canvas(surface);
      ShowEntry(canvas, entry, takenOut);
    }
    // The surface carries over from click to click, so a mismatch ends the test at the click that
    // caused it.
    ASSERT_EQ(surface, FreshEntry(entry)) << "after a click on " << n;
  }
}

// The valid message has 37 characters from x 62, the invalid one 34 from x 65. Each must cover the
// other completely for the pictures to match.
TEST(EntryRedraw, EachMessageWipesOutTheOther) {
  const DrawRecord valid = kRowOne;
  // The same numbers without 21, so the step back to this record has to erase 21's frame, while
  // the step to the valid one erases nothing.
  const DrawRecord invalid = Slots({0, 4, 8, 20, 36, 47});
  QImage surface = FreshEntry(invalid);
  {
    SurfaceCanvas canvas(surface);
    ShowEntry(canvas, valid, std::nullopt);
  }
  EXPECT_EQ(surface, FreshEntry(valid));
  {
    SurfaceCanvas canvas(surface);
    ShowEntry(canvas, invalid, 21);
  }
  EXPECT_EQ(surface, FreshEntry(invalid));
}

}  // namespace
}  // namespace numerant
