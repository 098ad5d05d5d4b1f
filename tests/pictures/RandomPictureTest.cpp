#include "pictures/RandomPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "pictures/RandomTicket.h"
#include "support/RecordingCanvas.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using Op = RecordingCanvas::Op;

// The dot patterns of the digits, top row first: # a lit cell, . a dark one.
const std::array<std::array<const char*, 7>, 10> kDigitPatterns{{
    {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"},
    {".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#."},
    {"###", "#.#", "..#", ".#.", "#..", "#..", "###"},
    {"###", "#.#", "..#", ".##", "..#", "#.#", "###"},
    {"#..", "#.#", "#.#", "###", "..#", "..#", "..#"},
    {"###", "#..", "#..", "###", "..#", "#.#", "###"},
    {"###", "#.#", "#..", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", ".#.", ".#.", "#..", "#.."},
    {"###", "#.#", "###", ".#.", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "..#", "#.#", "###"},
}};

std::string CellsOf(int rowCode) {
  std::string cells;
  for (int q = 0; q < 3; ++q) cells += GlyphCellLit(rowCode, q) ? '#' : '.';
  return cells;
}

TEST(DigitGlyphs, RowCodesStandForTheBitsOfCodePlusOne) {
  const std::array<const char*, 7> byCode{"..#", ".#.", ".##", "#..", "#.#", "##.", "###"};
  for (int m = 0; m < 7; ++m) EXPECT_EQ(CellsOf(m), byCode[static_cast<std::size_t>(m)]) << m;
}

TEST(DigitGlyphs, EveryDigitMatchesItsDotPattern) {
  for (std::size_t digit = 0; digit < 10; ++digit) {
    for (std::size_t r = 0; r < 7; ++r) {
      const int code = DigitGlyphs[digit][r];
      ASSERT_GE(code, 0);
      ASSERT_LE(code, 6);
      EXPECT_EQ(CellsOf(code), kDigitPatterns[digit][r]) << "digit " << digit << " row " << r;
    }
  }
}

TEST(SortRandomSet, PutsTheTicketInAscendingOrder) {
  RandomSet set{42, 7, 19, 3, 50, 28};
  SortRandomSet(set);
  EXPECT_EQ(set, (RandomSet{3, 7, 19, 28, 42, 50}));
  SortRandomSet(set);
  EXPECT_EQ(set, (RandomSet{3, 7, 19, 28, 42, 50}));
}

TEST(SortRandomSet, TheSetsDrawnAtTwoClockReadings) {
  RandomSet noon = DrawRandomSet({12, 34, 56, 78}, kSixOfFiftyAxis.highest);
  ASSERT_EQ(noon, (RandomSet{40, 34, 28, 26, 33, 25}));
  SortRandomSet(noon);
  EXPECT_EQ(noon, (RandomSet{25, 26, 28, 33, 34, 40}));

  RandomSet evening = DrawRandomSet({20, 15, 30, 0}, kSixOfFiftyAxis.highest);
  ASSERT_EQ(evening, (RandomSet{37, 16, 14, 33, 49, 47}));
  SortRandomSet(evening);
  EXPECT_EQ(evening, (RandomSet{14, 16, 33, 37, 47, 49}));
}

// One box of the recorded picture: its outline and the lit cells of its figure.
struct RecordedBox {
  RecordingCanvas::Call outline;
  std::vector<RecordingCanvas::Call> lines;
};

std::vector<RecordedBox> BoxesOf(const RecordingCanvas& canvas) {
  std::vector<RecordedBox> boxes;
  for (const auto& call : canvas.Calls()) {
    if (call.op == Op::DrawFilledBox) boxes.push_back({call, {}});
    if (call.op == Op::DrawLine && !boxes.empty()) boxes.back().lines.push_back(call);
  }
  return boxes;
}

struct Cell {
  int x, y;  // the cell centre
  friend bool operator==(const Cell&, const Cell&) = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << "(" << cell.x << "," << cell.y << ")";
}

// Reads the lit cells back from the lines: each must be ten one-pixel columns x - 3 to x + 6
// from y - 10 to y + 10, in the digit colour.
std::vector<Cell> CellsDrawn(const RecordedBox& box, Color digit) {
  std::vector<Cell> cells;
  EXPECT_EQ(box.lines.size() % 10, 0u);
  for (std::size_t first = 0; first + 10 <= box.lines.size(); first += 10) {
    const auto& start = box.lines[first];
    const Cell cell{start.x1 + 3, start.y1 + 10};
    for (int d = -3; d <= 6; ++d)
      EXPECT_EQ(box.lines[first + static_cast<std::size_t>(d + 3)],
                RecordingCanvas::Line(cell.x + d, cell.y - 10, cell.x + d, cell.y + 10,
                                      LineStyle::Solid, 1, digit));
    cells.push_back(cell);
  }
  return cells;
}

// The cells a figure should light, from the dot patterns, row by row and column by column,
// the tens cell before the units cell.
std::vector<Cell> ExpectedCells(int k, int yOffset, int value) {
  std::vector<Cell> cells;
  for (std::size_t r = 0; r < 7; ++r) {
    const int y = 19 * (static_cast<int>(r) + 2) + yOffset;
    for (std::size_t q = 0; q < 3; ++q) {
      const int column = static_cast<int>(q);
      if (value >= 10 && kDigitPatterns[static_cast<std::size_t>(value / 10)][r][q] == '#')
        cells.push_back({100 * k + 37 + 10 * column, y});
      if (kDigitPatterns[static_cast<std::size_t>(value % 10)][r][q] == '#')
        cells.push_back({100 * k + 80 + 10 * column, y});
    }
  }
  return cells;
}

struct BoxLook {
  Color outline;
  Color digit;
};

const std::array<BoxLook, 6> kBoxLooks{{
    {Color::Yellow, Color::Blue},
    {Color::Green, Color::Orange},
    {Color::Cyan, Color::Magenta},
    {Color::Magenta, Color::Yellow},
    {Color::Red, Color::Green},
    {Color::Blue, Color::Red},
}};

void ExpectPicture(const RecordingCanvas& canvas, const RandomSet& shown) {
  const auto& calls = canvas.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().op, Op::DrawFrame);
  EXPECT_EQ(calls.front().color, Color::Magenta);
  EXPECT_EQ(calls.front().width, 3);
  EXPECT_EQ(std::tie(calls.front().x1, calls.front().y1, calls.front().x2, calls.front().y2),
            std::make_tuple(1, 1, 636, 438));
  EXPECT_TRUE(canvas.Texts().empty());

  const auto boxes = BoxesOf(canvas);
  ASSERT_EQ(boxes.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    const auto& box = boxes[static_cast<std::size_t>(k)];
    const BoxLook& look = kBoxLooks[static_cast<std::size_t>(k)];
    const int yOffset = k % 2 == 0 ? 0 : 198;
    EXPECT_EQ(std::tie(box.outline.x1, box.outline.y1, box.outline.x2, box.outline.y2),
              std::make_tuple(100 * k + 8, yOffset + 10, 100 * k + 130, yOffset + 180))
        << "box " << k;
    EXPECT_EQ(box.outline.width, 5) << "box " << k;
    EXPECT_EQ(box.outline.color, look.outline) << "box " << k;
    EXPECT_EQ(CellsDrawn(box, look.digit),
              ExpectedCells(k, yOffset, shown[static_cast<std::size_t>(k)]))
        << "box " << k << " showing " << int{shown[static_cast<std::size_t>(k)]};
  }
}

TEST(PaintRandomGenerator, ShowsTheTicketInItsOwnOrderInTheZigzag) {
  // The window sorts the ticket before it paints; the picture shows whatever order it is given.
  const RandomSet set{42, 7, 19, 3, 50, 28};
  RecordingCanvas canvas;
  PaintRandomGenerator(canvas, set);
  ExpectPicture(canvas, set);

  // A repaint without a new ticket draws the same picture.
  RecordingCanvas again;
  PaintRandomGenerator(again, set);
  EXPECT_EQ(again.Calls(), canvas.Calls());
}

TEST(PaintRandomGenerator, SingleDigitsAndRoundTens) {
  RandomSet set{1, 9, 10, 20, 40, 50};
  RecordingCanvas canvas;
  PaintRandomGenerator(canvas, set);
  ExpectPicture(canvas, set);

  const auto boxes = BoxesOf(canvas);
  // 1 alone: seven cells in the middle column of the units place, none at the tens place.
  const std::vector<Cell> one = CellsDrawn(boxes[0], Color::Blue);
  ASSERT_EQ(one.size(), 7u);
  for (const Cell& cell : one) EXPECT_EQ(cell.x, 90);
  // 10: a 1 at the tens place, a 0 (16 cells) at the units place.
  const std::vector<Cell> ten = CellsDrawn(boxes[2], Color::Magenta);
  int tensCells = 0, unitsCells = 0;
  for (const Cell& cell : ten) (cell.x < 280 ? tensCells : unitsCells)++;
  EXPECT_EQ(tensCells, 7);
  EXPECT_EQ(unitsCells, 16);
}

TEST(PaintRandomGenerator, ALitCellIsABlockOfTenByTwentyPixels) {
  RandomSet set{1, 2, 3, 4, 5, 6};
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(QColor(192, 192, 192));
  {
    SurfaceCanvas canvas(surface);
    PaintRandomGenerator(canvas, set);
  }
  const QColor blue(0, 0, 255), grey(192, 192, 192);
  // The 1 in box 0: the middle column, centre x 90, rows 0 to 6 at y 38 to 152, blocks of
  // x 87 to 96 and y - 10 to y + 9 that touch from row to row.
  for (int x = 87; x <= 96; ++x) EXPECT_EQ(surface.pixelColor(x, 38), blue) << "x " << x;
  EXPECT_EQ(surface.pixelColor(86, 38), grey);
  EXPECT_EQ(surface.pixelColor(97, 38), grey);
  EXPECT_EQ(surface.pixelColor(90, 27), grey);
  for (int y = 28; y <= 161; ++y) EXPECT_EQ(surface.pixelColor(90, y), blue) << "y " << y;
  EXPECT_EQ(surface.pixelColor(90, 162), grey);
  // No tens digit: the tens place of box 0 stays empty.
  EXPECT_EQ(surface.pixelColor(47, 95), grey);
  // Box 0's yellow outline and box 1's green one in the lower row.
  EXPECT_EQ(surface.pixelColor(8, 100), QColor(255, 255, 0));
  EXPECT_EQ(surface.pixelColor(108, 300), QColor(0, 255, 0));
}

}  // namespace
}  // namespace numerant
