#include "history/TimePeriod.h"

#include <gtest/gtest.h>

namespace numerant {
namespace {

TEST(TimePeriod, TableMatchesTheFivePeriodsAndTheWholeHistory) {
  struct Row {
    int code;
    const char* button;
    const char* menu;
    int start, length, half;
  };
  const Row expected[] = {
      {1, "2 Years", "Past 2 Years", 1, 208, 104},
      {2, "1 Year", "Past Year", 105, 104, 52},
      {3, "6 Months", "Past 6 Months", 157, 52, 26},
      {4, "3 Months", "Past 3 Months", 183, 26, 13},
      {5, "6 Weeks", "Past 6 Weeks", 197, 12, 6},
      {6, "", "Since November 14, 1992", 209, 0, 0},
  };
  for (const Row& row : expected) {
    const TimePeriod& period = TimePeriodOf(row.code);
    EXPECT_EQ(period.code, row.code);
    EXPECT_EQ(period.buttonCaption, row.button);
    EXPECT_EQ(period.menuText, row.menu);
    EXPECT_EQ(PeriodStartRow(row.code), row.start);
    EXPECT_EQ(PeriodLength(row.code), row.length);
    EXPECT_EQ(PeriodHalf(row.code), row.half);
    if (row.code <= 5) {
      EXPECT_EQ(PeriodStartRow(row.code) + PeriodLength(row.code), 209);
    }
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
