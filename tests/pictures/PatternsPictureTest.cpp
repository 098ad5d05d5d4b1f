/*
 * Checks the patterns picture: which click heights select a number, where each draw's marks go,
 * and the frame, ticks and captions around them. Most tests paint into a RecordingCanvas and
 * compare the recorded calls; one paints into a QImage to check real pixels. The expected
 * positions rest on two formulas: number n has its band at y = 6n + 28, and row r of the two-year
 * table, 1 to 208, has its column at x = 3r + 5. So number 1 starts at y 34 and the newest draw
 * stands at x 629.
 */
#include "pictures/PatternsPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "support/RecordingCanvas.h"
#include "support/SixOfFifty.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using Op = RecordingCanvas::Op;

// Fills the slots in the order given, without sorting or checking. The list must not be longer
// than the record's number array, since the index is not bounded; the callers pass six.
DrawRecord Numbers(std::initializer_list<int> numbers) {
  DrawRecord draw;
  std::size_t i = 0;
  for (int n : numbers) draw.numbers[i++] = static_cast<std::uint8_t>(n);
  return draw;
}

// `count` draws that never hold 50: each is six neighbours from 1 to 49.
std::vector<DrawRecord> HistoryWithoutFifty(int count) {
  std::vector<DrawRecord> draws;
  for (int k = 0; k < count; ++k) {
    // The first number runs from 1 to 44 and then wraps, so the highest sixth number is 44 + 5 =
    // 49. With k = 43 the draw is 44 to 49, with k = 44 it is 1 to 6 again.
    const int first = k % 44 + 1;
    draws.push_back(Numbers({first, first + 1, first + 2, first + 3, first + 4, first + 5}));
  }
  return draws;
}

// Keeps the order in which the boxes were drawn, which lets a test take back() as the last mark
// painted in that colour.
std::vector<RecordingCanvas::Call> MarksIn(const RecordingCanvas& canvas, Color color) {
  std::vector<RecordingCanvas::Call> marks;
  for (const auto& call : canvas.CallsOf(Op::DrawFilledBox))
    if (call.color == color) marks.push_back(call);
  return marks;
}

struct ClickCase {
  int y;
  bool accepted;
  int number;  // the indicated number, when accepted
};

class PatternsClick : public testing::TestWithParam<ClickCase> {};

TEST_P(PatternsClick, OnlyTheFiftyBandsNameANumber) {
  // A click is handled in two steps: AcceptPatternsClick returns the y itself, not a number, and
  // PatternsNumberAt then turns that y into the number. For y 39 that gives (39 - 28) / 6 = 1 in
  // whole numbers, for y 40 it gives 2.
  const ClickCase& c = GetParam();
  const std::optional<int> recorded = AcceptPatternsClick(c.y, kSixOfFiftyAxis);
  ASSERT_EQ(recorded.has_value(), c.accepted);
  // A rejected click leaves the optional empty, so the checks below must not dereference it.
  if (!c.accepted) return;
  EXPECT_EQ(*recorded, c.y);
  EXPECT_EQ(PatternsNumberAt(*recorded, kSixOfFiftyAxis), c.number);
}

INSTANTIATE_TEST_SUITE_P(BandLimits, PatternsClick,
                         testing::Values(ClickCase{-1, false, 0}, ClickCase{0, false, 0},
                                         ClickCase{33, false, 0}, ClickCase{34, true, 1},
                                         ClickCase{39, true, 1}, ClickCase{40, true, 2},
                                         ClickCase{45, true, 2}, ClickCase{46, true, 3},
                                         ClickCase{327, true, 49}, ClickCase{328, true, 50},
                                         ClickCase{333, true, 50}, ClickCase{334, false, 0},
                                         ClickCase{439, false, 0}),
                         [](const testing::TestParamInfo<ClickCase>& info) {
                           // GoogleTest accepts just letters, digits and underscores in these
                           // names, so the minus sign is spelled out: -1 becomes YMinus1.
                           std::string name(info.param.y < 0 ? "YMinus" : "Y");
                           name += std::to_string(info.param.y < 0 ? -info.param.y : info.param.y);
                           return name;
                         });

TEST(ShowPatterns, ShowsTheTestedNumber) {
  const DrawStore store(SixOfFifty());
  RecordingCanvas canvas;
  ShowPatterns(canvas, store, 17);
  // The comparison covers the whole text, so the blank after the number belongs to the expected
  // result.
  EXPECT_EQ(*canvas.TextAt(604, 5), RecordingCanvas::Text(604, 5, "17 ", Color::Yellow));
}

TEST(ShowPatterns, MarksOfTheTestedNumberAreYellowAndAllOthersPurple) {
  const DrawStore store(SixOfFifty());
  RecordingCanvas canvas;
  ShowPatterns(canvas, store, 50);

  const auto boxes = canvas.CallsOf(Op::DrawFilledBox);
  ASSERT_EQ(boxes.size(), 208u * 6u);
  for (const auto& box : boxes) {
    // The far edges lie outside the painted mark: x1 + 1 and y1 + 5 give one pixel by five, as the
    // pixel test further down confirms.
    EXPECT_EQ(box.x2, box.x1 + 1) << box;
    EXPECT_EQ(box.y2, box.y1 + 5) << box;
    EXPECT_EQ(box.width, 1) << box;
    EXPECT_TRUE(box.color == Color::Yellow || box.color == Color::Purple) << box;
    // Band 50 starts at y 328; only its marks may be yellow.
    EXPECT_EQ(box.color == Color::Yellow, box.y1 == 328) << box;
  }

  // 50 is drawn in draws 250 ... 439 of the table's span 232 to 439; draw d is row d - 231,
  // column 3 (d - 231) + 5.
  std::set<int> expectedColumns;
  // Draw 250, for example, is row 19 and so column 3 * 19 + 5 = 62; draw 439 is row 208, column
  // 629.
  for (int d : {250, 257, 264, 265, 268, 272, 311, 313, 316, 322, 335,
                356, 359, 363, 368, 397, 403, 410, 432, 435, 439})
    expectedColumns.insert(3 * (d - 231) + 5);
  std::set<int> yellowColumns;
  for (const auto& mark : MarksIn(canvas, Color::Yellow)) yellowColumns.insert(mark.x1);
  EXPECT_EQ(yellowColumns, expectedColumns);
  // The set above would hide two yellow marks in the same column, so their number is compared as
  // well.
  EXPECT_EQ(MarksIn(canvas, Color::Yellow).size(), expectedColumns.size());
}

TEST(ShowPatterns, TheNewestDrawStandsInTheLastColumn) {
  const DrawStore store(SixOfFifty());  // draw 439: 6 27 41 46 48 50
  RecordingCanvas canvas;
  ShowPatterns(canvas, store, 27);
  std::set<int> bandsAt629;
  for (const auto& box : canvas.CallsOf(Op::DrawFilledBox))
    if (box.x1 == 629) bandsAt629.insert(box.y1);
  EXPECT_EQ(bandsAt629, (std::set<int>{6 * 6 + 28, 6 * 27 + 28, 6 * 41 + 28, 6 * 46 + 28,
                                       6 * 48 + 28, 6 * 50 + 28}));
  // Number 27 has its band at 6 * 27 + 28 = 190. As the marks keep their painting order, the last
  // yellow one being in column 629 also shows that no older draw's yellow mark follows it.
  const auto yellow = MarksIn(canvas, Color::Yellow);
  ASSERT_FALSE(yellow.empty());
  EXPECT_EQ(yellow.back().x1, 629);
  EXPECT_EQ(yellow.back().y1, 190);
}

TEST(ShowPatterns, ANumberNeverDrawnHasNoYellowMark) {
  // With 230 draws all 208 rows are filled, so the full count of 1248 marks is still expected; a
  // shorter history would give fewer.
  const DrawStore store(SixOfFifty(), HistoryWithoutFifty(230));
  RecordingCanvas canvas;
  ShowPatterns(canvas, store, 50);
  EXPECT_EQ(canvas.CallsOf(Op::DrawFilledBox).size(), 208u * 6u);
  EXPECT_TRUE(MarksIn(canvas, Color::Yellow).empty());
  for (const auto& box : canvas.CallsOf(Op::DrawFilledBox)) EXPECT_NE(box.y1, 328) << box;
}

TEST(ShowPatterns, RowsThatHoldNoDrawGetNoMarks) {
  // Five draws fill only rows 204 to 208; the zeros of the rows before stand for no number.
  const DrawStore store(SixOfFifty(), HistoryWithoutFifty(5));
  RecordingCanvas canvas;
  ShowPatterns(canvas, store, 1);
  const auto boxes = canvas.CallsOf(Op::DrawFilledBox);
  EXPECT_EQ(boxes.size(), 5u * 6u);
  for (const auto& box : boxes) {
    EXPECT_GE(box.x1, 3 * 204 + 5) << box;
    // A zero taken for a number would land at 6 * 0 + 28 = 28, above the first band, which this
    // limit rules out.
    EXPECT_GE(box.y1, 34) << box;
  }
}

TEST(ShowPatterns, AChangedDrawShowsAtTheNextRedraw) {
  DrawStore store(SixOfFifty());
  // Here 208 is the row of the two-year table, not a draw index: the change shows up in the last
  // column. Number 6 is left out, so no mark is expected at y 64.
  store.ChangeDraw(208, Numbers({1, 2, 3, 4, 5, 7}));
  RecordingCanvas canvas;
  ShowPatterns(canvas, store, 7);
  std::set<std::pair<int, Color>> lastColumn;
  for (const auto& box : canvas.CallsOf(Op::DrawFilledBox))
    if (box.x1 == 629) lastColumn.insert({box.y1, box.color});
  EXPECT_EQ(lastColumn, (std::set<std::pair<int, Color>>{{34, Color::Purple},
                                                         {40, Color::Purple},
                                                         {46, Color::Purple},
                                                         {52, Color::Purple},
                                                         {58, Color::Purple},
                                                         {70, Color::Yellow}}));
}

TEST(ShowPatterns, AMarkIsAOnePixelLineFivePixelsTall) {
  const DrawStore store(SixOfFifty());  // 50 is drawn in the newest draw, column 629
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(QColor(192, 192, 192));
  {
    // The block ends the canvas before the pixels are read below, so that it is no longer at work
    // on the image.
    SurfaceCanvas canvas(surface);
    ShowPatterns(canvas, store, 50);
  }
  const QColor yellow(255, 255, 0);
  const QColor grey(192, 192, 192);
  // Rows 328 to 332 are painted and 333 stays grey, although a click there still counts as 50:
  // each band is six pixels high, its mark five.
  for (int y = 328; y <= 332; ++y) EXPECT_EQ(surface.pixelColor(629, y), yellow) << "y " << y;
  EXPECT_EQ(surface.pixelColor(629, 327), grey);
  EXPECT_EQ(surface.pixelColor(629, 333), grey);
  EXPECT_EQ(surface.pixelColor(628, 330), grey);
  EXPECT_EQ(surface.pixelColor(630, 330), grey);
  // Number 48 of the same draw is a purple mark one band higher up.
  EXPECT_EQ(surface.pixelColor(629, 316), QColor(127, 0, 127));
}

TEST(PatternsFixedParts, FrameThenTicksThenTheFourTexts) {
  RecordingCanvas canvas;
  PaintPatternsFixedParts(canvas, SixOfFifty());
  const auto& calls = canvas.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().op, Op::DrawFrame);
  EXPECT_EQ(calls.front().x1, 1);
  EXPECT_EQ(calls.front().y1, 1);
  EXPECT_EQ(calls.front().x2, 636);
  EXPECT_EQ(calls.front().y2, 438);
  EXPECT_EQ(calls.front().width, 3);
  EXPECT_EQ(calls.front().color, Color::Violet);

  const auto ticks = canvas.CallsOf(Op::DrawLine);
  ASSERT_EQ(ticks.size(), 208u);
  // The ticks share the formula of the marks, so tick k stands under the column of row k.
  for (int k = 1; k <= 208; ++k)
    EXPECT_EQ(
        ticks[static_cast<std::size_t>(k - 1)],
        RecordingCanvas::Line(3 * k + 5, 337, 3 * k + 5, 343, LineStyle::Solid, 1, Color::DarkRed));
  EXPECT_EQ(ticks.front().x1, 8);
  EXPECT_EQ(ticks.back().x1, 629);

  const std::vector<RecordingCanvas::Call> expectedTexts{
      RecordingCanvas::Text(7, 360, "<-Two Years Back", Color::DarkBlue),
      RecordingCanvas::Text(569, 360, "Present->", Color::DarkBlue),
      RecordingCanvas::Text(270, 360, "Two Year Draws", Color::Blue),
      RecordingCanvas::Text(480, 5, "Indicated Number:", Color::DarkRed),
  };
  EXPECT_EQ(canvas.Texts(), expectedTexts);

  // A game that draws three times a week counts the same 208 draws, in the same places.
  RecordingCanvas counted;
  PaintPatternsFixedParts(counted, *GameById("lotto-texas-6-54"));
  const std::vector<RecordingCanvas::Call> countedTexts{
      RecordingCanvas::Text(7, 360, "<-208 Draws Back", Color::DarkBlue),
      RecordingCanvas::Text(569, 360, "Present->", Color::DarkBlue),
      RecordingCanvas::Text(270, 360, "Past 208 Draws", Color::Blue),
      RecordingCanvas::Text(480, 5, "Indicated Number:", Color::DarkRed),
  };
  EXPECT_EQ(counted.Texts(), countedTexts);
  EXPECT_EQ(counted.CallsOf(Op::DrawLine), ticks);

  // The texts come after the last tick.
  std::size_t lastLine = 0, firstText = calls.size();
  // Starting firstText at calls.size() marks it as not found yet, so the first text is kept and
  // later ones don't replace it. The comparison of Texts() above has already shown that there are
  // texts.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].op == Op::DrawLine) lastLine = i;
    if (calls[i].op == Op::TextOut && firstText == calls.size()) firstText = i;
  }
  EXPECT_LT(lastLine, firstText);
}

}  // namespace
}  // namespace numerant
