/*
 * Checks the period table of two games, its texts as well as its row numbers. The texts are read
 * per game through TimePeriodOf, while the start row, length and half come from functions that
 * take the period code alone, so one set of row numbers has to serve both games. Codes 1 to 5 are
 * spans that end at row 208, and code 6 is the whole history, which has a start row but no length.
 * The tests share no state and can run in any order.
 */
#include "history/TimePeriod.h"

#include "history/DrawCalendar.h"
#include "history/Game.h"

#include <gtest/gtest.h>

#include <string>

namespace numerant {
namespace {

TEST(TimePeriod, TableMatchesTheFivePeriodsAndTheWholeHistory) {
  struct Row {
    int code;
    const char* button;
    const char* menu;
    const char* heading;
    int start, length, half;
  };
  const Row expected[] = {
      {1, "2 Years", "Past 2 Years", "Past 2 Years - 208 Draws", 1, 208, 104},
      {2, "1 Year", "Past Year", "Past Year - 104 Draws", 105, 104, 52},
      {3, "6 Months", "Past 6 Months", "Past 6 Months - 52 Draws", 157, 52, 26},
      {4, "3 Months", "Past 3 Months", "Past 3 Months - 26 Draws", 183, 26, 13},
      {5, "6 Weeks", "Past 6 Weeks", "Past 6 Weeks - 12 Draws", 197, 12, 6},
      {6, "", "Since November 14, 1992", "Draws since November 14, 1992", 209, 0, 0},
  };
  for (const Row& row : expected) {
    const TimePeriod& period = TimePeriodOf(*GameById("lotto-texas-6-50"), row.code);
    EXPECT_EQ(period.code, row.code);
    EXPECT_EQ(period.buttonCaption, row.button);
    EXPECT_EQ(period.menuText, row.menu);
    EXPECT_EQ(period.heading, row.heading);
    EXPECT_EQ(PeriodStartRow(row.code), row.start);
    EXPECT_EQ(PeriodLength(row.code), row.length);
    EXPECT_EQ(PeriodHalf(row.code), row.half);
    // The five spans share their last row, 208, so a changed length must move its start row too:
    // 183 + 26 = 209.
    if (row.code <= 5) {
      EXPECT_EQ(PeriodStartRow(row.code) + PeriodLength(row.code), 209);
    }
  }
}

// The texts of a period agree with its length, so that a table written for another game
// cannot name one length and count another.
TEST(TimePeriod, EachHeadingIsTheMenuTextWithTheLength) {
  for (const TimePeriod& period : GameById("lotto-texas-6-50")->periods) {
    // The whole history has length 0, an empty caption and a heading without a count, so neither
    // check below fits it.
    if (period.PeriodLength == 0) continue;
    EXPECT_EQ(period.heading,
              std::string(period.menuText) + " - " + std::to_string(period.PeriodLength) + " Draws")
        << period.code;
    EXPECT_NE(period.buttonCaption, "") << period.code;
  }
}

TEST(TimePeriod, RowsOfTheWholeHistoryPeriodVisitNoTableRow) {
  int visited = 0;
  // Its start row, 209, lies one past the last row, so the loop ends before its first pass; a
  // start of 208 would visit one row.
  for (int r = PeriodStartRow(6); r <= 208; ++r) ++visited;
  EXPECT_EQ(visited, 0);
}

TEST(TimePeriod, BlocksBetweenStartRowsDifferFromTheHalvesInTheLastTwo) {
  // Code 4 starts at 183 and code 5 at 197, a block of 14 rows against a half of 13, so neither
  // number can stand in for the other.
  const int blockRows[] = {104, 52, 26, 14, 12};
  const int halves[] = {104, 52, 26, 13, 6};
  for (int p = 1; p <= 5; ++p) {
    // For p = 5 the start row of code 6 closes the last block: 209 - 197 = 12.
    EXPECT_EQ(PeriodStartRow(p + 1) - PeriodStartRow(p), blockRows[p - 1]) << p;
    EXPECT_EQ(PeriodHalf(p), halves[p - 1]) << p;
  }
}

// At three draws a week 208 draws are no longer two years: the six-of-54 game names its
// periods by their draws, and its whole history from its own first draw, over the same rows.
TEST(TimePeriod, TheSixOfFiftyFourGameNamesItsPeriodsByTheirDraws) {
  const Game& game = *GameById("lotto-texas-6-54");
  const char* const buttons[] = {"208 Draws", "104 Draws", "52 Draws", "26 Draws", "12 Draws", ""};
  for (int code = 1; code <= kPeriodCount; ++code) {
    const TimePeriod& period = TimePeriodOf(game, code);
    const std::string draws = std::to_string(PeriodLength(code)) + " Draws";
    EXPECT_EQ(period.buttonCaption, buttons[code - 1]);
    // Code 6 is named by a date instead of a count, and is checked after the loop.
    if (code <= 5) {
      EXPECT_EQ(period.menuText, "Past " + draws);
      EXPECT_EQ(period.heading, "Past " + draws);
    }
    EXPECT_EQ(period.PeriodStartRow, PeriodStartRow(code));
    EXPECT_EQ(period.PeriodLength, PeriodLength(code));
    EXPECT_EQ(period.PeriodHalf, PeriodHalf(code));
  }
  const DrawDate first = FirstDrawDate(game);
  const std::string since = std::string(MonthName(first.month)) + ' ' + std::to_string(first.day) +
                            ", " + std::to_string(first.year);
  EXPECT_EQ(TimePeriodOf(game, 6).menuText, "Since " + since);
  EXPECT_EQ(TimePeriodOf(game, 6).heading, "Draws since " + since);
}

}  // namespace
}  // namespace numerant
