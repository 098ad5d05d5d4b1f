#include "pictures/SkippingHabit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "support/RecordingCanvas.h"
#include "support/SixOfFifty.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using Op = RecordingCanvas::Op;

DrawRecord Numbers(std::array<std::uint8_t, 6> numbers) {
  return DrawRecord{numbers};
}

// A hand-made history of `count` draws in which 7 is drawn exactly in the draws `drawn`.
DrawStore HistoryWithSevenAt(int count, const std::vector<int>& drawn) {
  std::vector<DrawRecord> draws(static_cast<std::size_t>(count), Numbers({1, 2, 3, 4, 5, 6}));
  for (int k : drawn) draws[static_cast<std::size_t>(k)] = Numbers({1, 2, 3, 4, 5, 7});
  return DrawStore(SixOfFifty(), std::move(draws));
}

// The counts as a map of the cells above zero, which reads well in a failure message.
std::map<int, int> NonZero(const SkipCounts& counts) {
  std::map<int, int> cells;
  for (std::size_t g = 0; g < counts.size(); ++g)
    if (counts[g] != 0) cells[static_cast<int>(g)] = counts[g];
  return cells;
}

struct TallyCase {
  const char* name;
  int drawCount;
  std::vector<int> drawnAt;
  int period;
  std::map<int, int> expected;
};

class SkipTally : public testing::TestWithParam<TallyCase> {};

TEST_P(SkipTally, CountsEachSkipInItsCell) {
  const TallyCase& c = GetParam();
  const DrawStore store = HistoryWithSevenAt(c.drawCount, c.drawnAt);
  EXPECT_EQ(NonZero(TallySkips(store, 7, c.period)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    HandMadeHistories, SkipTally,
    testing::Values(
        // 5 draws before the first drawing, none between 5 and 6, twelve between 6 and 19.
        TallyCase{"SuccessiveDrawsSkipZero", 20, {5, 6, 19}, 6, {{5, 1}, {0, 1}, {12, 1}}},
        // The first drawing skips the 3 draws before it; 6 draws have passed since.
        TallyCase{"FirstDrawingCountsTheDrawsBeforeIt", 10, {3}, 6, {{3, 1}, {6, 1}}},
        // Nothing in the last 12 draws, but the run of 27 since draw 2 still counts.
        TallyCase{"CurrentRunLongerThanThePeriod", 30, {2}, 5, {{27, 1}}},
        // Draw 25 lies in the last 12; its skip of 22 began long before them.
        TallyCase{"SkipBegunBeforeTheWindow", 30, {2, 25}, 5, {{22, 1}, {4, 1}}},
        // 10, then skips of 99 (11 to 109), 150 (111 to 260) and 400 (262 to 661), then 37.
        TallyCase{"SkipsOf99OrMoreShareTheLastCell",
                  700,
                  {10, 110, 261, 662},
                  6,
                  {{10, 1}, {99, 3}, {37, 1}}},
        TallyCase{"CurrentRunOf99OrMore", 150, {20}, 3, {{99, 1}}},
        TallyCase{"NeverDrawnIsOneRunOfTheWholeHistory", 30, {}, 1, {{30, 1}}},
        // Period 6 leaves out draw 0, so its skip of 0 is lost, but draw 4 skipped 1 to 3.
        TallyCase{"SinceTheFirstDrawLeavesOutDrawZero", 10, {0, 4}, 6, {{3, 1}, {5, 1}}},
        // A period longer than this short history takes in draw 0 as well.
        TallyCase{
            "ShortHistoryKeepsDrawZeroInTheTwoYears", 10, {0, 4}, 1, {{0, 1}, {3, 1}, {5, 1}}},
        // Drawn in the newest draw: the last skip is 11 - 6 = 5 and no run is open.
        TallyCase{"DrawnInTheNewestDrawTalliesNoCurrentRun", 12, {5, 11}, 5, {{5, 2}}}),
    [](const testing::TestParamInfo<TallyCase>& info) { return std::string(info.param.name); });

struct WindowCase {
  int period;
  int lastOutside;  // 299 - N: the newest draw outside the window of 300 draws
  std::map<int, int> expected;
};

class SkipWindow : public testing::TestWithParam<WindowCase> {};

// 7 is drawn in the last draw outside the window and in the first one inside it: only the skip
// of 0 inside counts, with the run of N - 1 draws since.
TEST_P(SkipWindow, TakesExactlyTheLatestNDraws) {
  const WindowCase& c = GetParam();
  const DrawStore store = HistoryWithSevenAt(300, {c.lastOutside, c.lastOutside + 1});
  EXPECT_EQ(NonZero(TallySkips(store, 7, c.period)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Periods, SkipWindow,
                         testing::Values(WindowCase{1, 91, {{0, 1}, {99, 1}}},
                                         WindowCase{2, 195, {{0, 1}, {99, 1}}},
                                         WindowCase{3, 247, {{0, 1}, {51, 1}}},
                                         WindowCase{4, 273, {{0, 1}, {25, 1}}},
                                         WindowCase{5, 287, {{0, 1}, {11, 1}}}),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                           return "Period" + std::to_string(info.param.period);
                         });

TEST(SkipTally, ARecordThatRepeatsTheNumberCountsItOnce) {
  const DrawStore store(SixOfFifty(), std::vector<DrawRecord>{Numbers({1, 2, 3, 4, 5, 6}),
                                                              Numbers({7, 7, 3, 4, 5, 6}),
                                                              Numbers({1, 2, 3, 4, 5, 6})});
  // One skip of 1 ending in draw 1 and the run of 1 since; a second hit in draw 1 would be a
  // skip of -1, outside the table.
  EXPECT_EQ(NonZero(TallySkips(store, 7, 6)), (std::map<int, int>{{1, 2}}));
}

TEST(SkipTally, WindowLengthsOfThePeriods) {
  EXPECT_EQ(SkipWindowLength(1, 440), 208);
  EXPECT_EQ(SkipWindowLength(2, 440), 104);
  EXPECT_EQ(SkipWindowLength(3, 440), 52);
  EXPECT_EQ(SkipWindowLength(4, 440), 26);
  EXPECT_EQ(SkipWindowLength(5, 440), 12);
  EXPECT_EQ(SkipWindowLength(6, 440), 439);
  EXPECT_EQ(SkipWindowLength(6, 441), 440);
  EXPECT_EQ(SkipWindowLength(5, 441), 12);
}

// The built-in drawings used below, read off the published results:
//   13: 0 11 17 22 23 31 37 38 43 52 66 70 95 114 120 125 126 130 141 143 145 151 152 159 160
//       168 174 188 200 208 216 218 239 258 259 262 267 272 274 276 295 298 312 331 332 338 350
//       352 371 394 410 421 422  (53 drawings, the last in draw 422)
//   50: ... 403 410 432 435 439
//    7: ... 409 423 427 428

TEST(SkipTallyBuiltIn, TheLastSixWeeksOfANumberLastDrawnBeforeThem) {
  const DrawStore store(SixOfFifty());
  // Draws 428 to 439 hold no 13; the run since draw 422 is 439 - 422 = 17 draws.
  EXPECT_EQ(NonZero(TallySkips(store, 13, 5)), (std::map<int, int>{{17, 1}}));
}

TEST(SkipTallyBuiltIn, ANumberOfTheNewestDrawHasNoCurrentRun) {
  const DrawStore store(SixOfFifty());
  // 432 skips 411 to 431 (21), 435 skips 433 and 434 (2), 439 skips 436 to 438 (3).
  EXPECT_EQ(NonZero(TallySkips(store, 50, 5)), (std::map<int, int>{{21, 1}, {2, 1}, {3, 1}}));
}

TEST(SkipTallyBuiltIn, SinceTheFirstDraw) {
  const DrawStore store(SixOfFifty());
  const SkipCounts counts = TallySkips(store, 13, 6);
  // Successive drawings: 22-23, 37-38, 125-126, 151-152, 159-160, 258-259, 331-332, 421-422;
  // the drawing in draw 0 is left out.
  EXPECT_EQ(counts[0], 8);
  // Skips of 10: draw 11 measured from draw 1, 130 to 141, 410 to 421.
  EXPECT_EQ(counts[10], 3);
  EXPECT_EQ(counts[17], 1);  // the current run
  // 52 drawings after draw 0 and the current run.
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 53);
}

TEST(SkipTallyBuiltIn, TheTwoYearsCountASkipBegunBeforeThem) {
  const DrawStore store(SixOfFifty());
  const SkipCounts counts = TallySkips(store, 13, 1);
  // The window starts at draw 232; 239 ends a skip of 20 that began after draw 218.
  EXPECT_EQ(counts[20], 1);
  // 21 drawings from 239 on, and the current run.
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 22);
}

TEST(SkipTallyBuiltIn, AnAppendedDrawMovesTheWindowAndTheCurrentRun) {
  DrawStore store(SixOfFifty());
  EXPECT_EQ(NonZero(TallySkips(store, 7, 5)), (std::map<int, int>{{0, 1}, {11, 1}}));

  store.AppendDraw(Numbers({1, 2, 3, 4, 5, 8}));  // draw 440, without 7, 13 or 50
  ASSERT_EQ(store.DrawCount(), 441);
  // Draw 428 leaves the last twelve; the run since it grows to 12.
  EXPECT_EQ(NonZero(TallySkips(store, 7, 5)), (std::map<int, int>{{12, 1}}));
  EXPECT_EQ(NonZero(TallySkips(store, 13, 5)), (std::map<int, int>{{18, 1}}));
  EXPECT_EQ(NonZero(TallySkips(store, 50, 5)),
            (std::map<int, int>{{21, 1}, {2, 1}, {3, 1}, {1, 1}}));
  // Draw 0 stays outside the whole-history window; the run of 13 is now 18 long, joining its
  // five skips of 18 (95-114, 239-258, 276-295, 312-331, 352-371).
  const SkipCounts sinceFirst = TallySkips(store, 13, 6);
  EXPECT_EQ(sinceFirst[0], 8);
  EXPECT_EQ(sinceFirst[17], 0);
  EXPECT_EQ(sinceFirst[18], 6);
}

TEST(SkipTallyBuiltIn, AnAppendedDrawThatRepeatsTheNewestNumberSkipsZero) {
  DrawStore store(SixOfFifty());
  store.AppendDraw(Numbers({50, 2, 3, 4, 5, 8}));  // draw 440 holds 50 again after draw 439
  // The last twelve are now 429 to 440.
  EXPECT_EQ(NonZero(TallySkips(store, 50, 5)),
            (std::map<int, int>{{21, 1}, {2, 1}, {3, 1}, {0, 1}}));
}

// The texts the redraw wrote at (x, y), in order.
std::vector<RecordingCanvas::Call> TextsAt(const RecordingCanvas& canvas, int x, int y) {
  std::vector<RecordingCanvas::Call> found;
  for (const auto& text : canvas.Texts())
    if (text.x1 == x && text.y1 == y) found.push_back(text);
  return found;
}

struct LabelCase {
  int period;
  std::string label;
  std::size_t length;
};

class SkipPeriodLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(SkipPeriodLabels, AreWrittenWithTheirBlanksAfterBlankingTheCount) {
  const LabelCase& c = GetParam();
  ASSERT_EQ(c.label.size(), c.length);  // the table below is typed right
  EXPECT_EQ(SkipPeriodLabel(SixOfFifty(), c.period), c.label);

  const DrawStore store(SixOfFifty());
  RecordingCanvas canvas;
  ShowSkipping(canvas, store, 1, c.period);
  const auto texts = canvas.Texts();
  const auto label = TextsAt(canvas, 240, 7);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0], RecordingCanvas::Text(240, 7, c.label, Color::Blue));
  EXPECT_EQ(label[0].width, static_cast<int>(c.length));

  const auto count = TextsAt(canvas, 200, 7);
  ASSERT_GE(count.size(), 1u);
  EXPECT_EQ(count[0], RecordingCanvas::Text(200, 7, "          ", Color::Blue));
  if (c.period == 6) {
    ASSERT_EQ(count.size(), 2u);
    EXPECT_EQ(count[1], RecordingCanvas::Text(200, 7, "440", Color::Yellow));
  } else {
    EXPECT_EQ(count.size(), 1u);
  }
  // The blanks, the label and the count of draws are the last three texts, in that order.
  ASSERT_GE(texts.size(), 3u);
  const std::size_t blanks = texts.size() - (c.period == 6 ? 3 : 2);
  EXPECT_EQ(texts[blanks].x1, 200);
  EXPECT_EQ(texts[blanks + 1].x1, 240);
}

INSTANTIATE_TEST_SUITE_P(Periods, SkipPeriodLabels,
                         testing::Values(LabelCase{1, "  Past 2 Years - 208 Draws            ", 38},
                                         LabelCase{2, "     Past Year - 104 Draws              ",
                                                   40},
                                         LabelCase{3, "  Past 6 Months - 52 Draws            ", 38},
                                         LabelCase{4, "  Past 3 Months - 26 Draws            ", 38},
                                         LabelCase{5, "  Past 6 Weeks - 12 Draws             ", 38},
                                         LabelCase{6, "  Draws since November 14, 1992", 31}),
                         [](const testing::TestParamInfo<LabelCase>& info) {
                           return "Period" + std::to_string(info.param.period);
                         });

TEST(ShowSkipping, PeriodSixCountsTheDrawsOfTheHistory) {
  DrawStore store(SixOfFifty());
  store.AppendDraw(Numbers({1, 2, 3, 4, 5, 8}));
  RecordingCanvas canvas;
  ShowSkipping(canvas, store, 1, 6);
  const auto count = TextsAt(canvas, 200, 7);
  ASSERT_EQ(count.size(), 2u);
  EXPECT_EQ(count[1], RecordingCanvas::Text(200, 7, "441", Color::Yellow));
}

TEST(ShowSkipping, WritesTheNumberAndTheFilledCellsOfTheTable) {
  const DrawStore store(SixOfFifty());
  RecordingCanvas canvas;
  ShowSkipping(canvas, store, 7, 5);  // built-in 7 in the last 12 draws: skips of 0 and 11

  const auto texts = canvas.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], RecordingCanvas::Text(610, 7, " 7  ", Color::Yellow));

  const auto boxes = canvas.CallsOf(Op::DrawFilledBox);
  ASSERT_EQ(boxes.size(), 100u);
  for (int r = 0; r < 10; ++r) {
    for (int j = 0; j < 10; ++j) {
      const auto& box = boxes[static_cast<std::size_t>(10 * r + j)];
      EXPECT_EQ(box.x1, 40 * j + 147);
      EXPECT_EQ(box.y1, 30 * r + 73);
      EXPECT_EQ(box.x2, 40 * j + 172);
      EXPECT_EQ(box.y2, 30 * r + 83);
      EXPECT_EQ(box.width, 1);
      EXPECT_EQ(box.color, Color::LightGrey);
    }
  }

  std::vector<RecordingCanvas::Call> cells;
  for (const auto& text : texts)
    if (text.color == Color::Purple) cells.push_back(text);
  // Cell 0 at row 0 column 0 and cell 11 at row 1 column 1.
  EXPECT_EQ(cells, (std::vector<RecordingCanvas::Call>{
                       RecordingCanvas::Text(147, 70, "  1", Color::Purple),
                       RecordingCanvas::Text(187, 100, "  1", Color::Purple)}));

  // Each count is written after the box that clears its cell, and before the next cell's box.
  const auto& calls = canvas.Calls();
  std::size_t boxesSeen = 0;
  for (const auto& call : calls) {
    if (call.op == Op::DrawFilledBox) ++boxesSeen;
    if (call.op == Op::TextOut && call.x1 == 187 && call.y1 == 100) {
      EXPECT_EQ(boxesSeen, 12u);
    }
    if (call.op == Op::TextOut && call.x1 == 147 && call.y1 == 70) {
      EXPECT_EQ(boxesSeen, 1u);
    }
  }
  for (const auto& call : canvas.Texts()) EXPECT_EQ(call.bkColor, Color::LightGrey) << call;
}

TEST(ShowSkipping, ATwoDigitNumberAndALargeCount) {
  const DrawStore store(SixOfFifty(), std::vector<DrawRecord>(400, Numbers({17, 2, 3, 4, 5, 6})));
  RecordingCanvas canvas;
  ShowSkipping(canvas, store, 17, 6);
  // Drawn in every draw: 399 skips of 0 after draw 0, in three characters.
  EXPECT_EQ(*canvas.TextAt(610, 7), RecordingCanvas::Text(610, 7, "17  ", Color::Yellow));
  EXPECT_EQ(*canvas.TextAt(147, 70), RecordingCanvas::Text(147, 70, "399", Color::Purple));
}

// The top line of the picture after the redraws of the given (number, period) pairs in turn.
QImage TopLineAfter(const DrawStore& store, std::vector<std::pair<int, int>> redraws) {
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(QColor(192, 192, 192));
  {
    SurfaceCanvas canvas(surface);
    for (auto [number, period] : redraws) ShowSkipping(canvas, store, number, period);
  }
  return surface.copy(0, 0, 640, 30);
}

TEST(ShowSkipping, EachLabelAndNumberCoversTheOneBeforeIt) {
  const DrawStore store(SixOfFifty());
  for (int before = 1; before <= 6; ++before) {
    for (int after = 1; after <= 6; ++after) {
      EXPECT_EQ(TopLineAfter(store, {{17, before}, {7, after}}), TopLineAfter(store, {{7, after}}))
          << "period " << before << " then " << after;
    }
  }
}

TEST(SkippingGrid, HeadingsGridLinesAndRules) {
  RecordingCanvas canvas;
  PaintSkippingGrid(canvas);
  const auto& calls = canvas.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().op, Op::DrawFrame);
  EXPECT_EQ(calls.front().color, Color::Red);
  EXPECT_EQ(calls.front().width, 3);
  EXPECT_EQ(std::tie(calls.front().x1, calls.front().y1, calls.front().x2, calls.front().y2),
            std::make_tuple(1, 1, 636, 438));

  // Heading i, then for i >= 1 row heading i and the two grid lines of i.
  std::vector<RecordingCanvas::Call> expected{RecordingCanvas::Text(156, 40, "0", Color::Black)};
  for (int i = 1; i <= 9; ++i) {
    expected.push_back(RecordingCanvas::Text(40 * i + 156, 40, std::to_string(i), Color::Black));
    expected.push_back(
        RecordingCanvas::Text(111, 30 * i + 70, std::to_string(10 * i), Color::Black));
    expected.push_back(RecordingCanvas::Line(102, 30 * i + 63, 536, 30 * i + 63, LineStyle::Solid,
                                             2, Color::Blue));
    expected.push_back(RecordingCanvas::Line(40 * i + 139, 36, 40 * i + 139, 360, LineStyle::Solid,
                                             2, Color::Blue));
  }
  const auto rule = [](int x1, int y1, int x2, int y2) {
    return RecordingCanvas::Line(x1, y1, x2, y2, LineStyle::Solid, 5, Color::Red);
  };
  for (const auto& call : {rule(98, 32, 539, 32), rule(98, 62, 539, 62), rule(98, 363, 539, 363),
                           rule(98, 35, 98, 363), rule(138, 35, 138, 363), rule(539, 35, 539, 363)})
    expected.push_back(call);
  expected.push_back(RecordingCanvas::Text(500, 7, "Tested Number:", Color::DarkBlue));

  std::vector<RecordingCanvas::Call> drawn;
  for (const auto& call : calls)
    if (call.op == Op::TextOut || call.op == Op::DrawLine) drawn.push_back(call);
  EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace numerant
