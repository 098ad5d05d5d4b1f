#include "history/TimePeriod.h"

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
    const TimePeriod& period = TimePeriodOf(row.code);
    EXPECT_EQ(period.code, row.code);
    EXPECT_EQ(period.buttonCaption, row.button);
    EXPECT_EQ(period.menuText, row.menu);
    EXPECT_EQ(period.heading, row.heading);
    EXPECT_EQ(PeriodStartRow(row.code), row.start);
    EXPECT_EQ(PeriodLength(row.code), row.length);
    EXPECT_EQ(PeriodHalf(row.code), row.half);
    if (row.code <= 5) {
      EXPECT_EQ(PeriodStartRow(row.code) + PeriodLength(row.code), 209);
    }
  }
}

// The texts of a period agree with its length, so that a table written for another game
// cannot name one length and count another.
TEST(TimePeriod, EachHeadingIsTheMenuTextWithTheLength) {
  for (const TimePeriod& period : kTimePeriods) {
    if (period.PeriodLength == 0) continue;
    EXPECT_EQ(period.heading,
              std::string(period.menuText) + " - " + std::to_string(period.PeriodLength) + " Draws")
        << period.code;
    EXPECT_NE(period.buttonCaption, "") << period.code;
  }
}

TEST(TimePeriod, RowsOfTheWholeHistoryPeriodVisitNoTableRow) {
  int visited = 0;
  for (int r = PeriodStartRow(6); r <= 208; ++r) ++visited;
  EXPECT_EQ(visited, 0);
}

TEST(TimePeriod, BlocksBetweenStartRowsDifferFromTheHalvesInTheLastTwo) {
  const int blockRows[] = {104, 52, 26, 14, 12};
  const int halves[] = {104, 52, 26, 13, 6};
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(PeriodStartRow(p + 1) - PeriodStartRow(p), blockRows[p - 1]) << p;
    EXPECT_EQ(PeriodHalf(p), halves[p - 1]) << p;
  }
}

}  // namespace
}  // namespace numerant
