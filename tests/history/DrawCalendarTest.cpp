#include "history/DrawCalendar.h"

#include <gtest/gtest.h>

#include <string>

#include "history/DrawStore.h"

namespace numerant {
namespace {

TEST(DrawCalendar, DateTextsOfTheFirstAndTheNewestDraws) {
  struct Case {
    DrawIndex index;
    const char* date;
    const char* countText;
  };
  const Case cases[] = {
      {0, "Saturday November 14, 1992", "Saturday November 14, 1992    (1 Draw)"},
      {1, "Wednesday November 18, 1992", "Wednesday November 18, 1992   (2 Draws)"},
      {439, "Wednesday January 29, 1997", "Wednesday January 29, 1997    (440 Draws)"},
      {440, "Saturday February  1, 1997", "Saturday February  1, 1997    (441 Draws)"},
      // The longest date text, 28 characters, is padded by one blank.
      {87, "Wednesday September 15, 1993", "Wednesday September 15, 1993  (88 Draws)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SelectedDateText(DefaultGame(), c.index), c.date) << c.index;
    EXPECT_EQ(SelectedDateCountText(DefaultGame(), c.index), c.countText) << c.index;
  }
}

// The windows' two dates of a day: the long one of a sentence, without the pictures' blank
// before a one-digit day, and the short one of a table's column.
TEST(DrawCalendar, TheLongAndTheShortDateOfADay) {
  const struct {
    CalendarDay day;
    const char* longText;
    const char* shortText;
  } cases[] = {
      {{2019, 12, 28}, "Saturday December 28, 2019", "2019-12-28"},
      {{1997, 2, 1}, "Saturday February 1, 1997", "1997-02-01"},
      {{2026, 12, 22}, "Tuesday December 22, 2026", "2026-12-22"},  // no draw day
      {{2000, 2, 29}, "Tuesday February 29, 2000", "2000-02-29"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LongDateText(c.day), c.longText);
    EXPECT_EQ(IsoDateText(c.day), c.shortText);
  }
  // A draw's long date is its day's.
  EXPECT_EQ(PlainDrawDateText(DefaultGame(), 440), LongDateText({1997, 2, 1}));
  EXPECT_EQ(IsoDateOfDraw(DefaultGame(), 440), "1997-02-01");
}

TEST(DrawCalendar, TheTrendGraphsEndDateTakesTwoBlanksAfterTheWeekday) {
  EXPECT_EQ(FormatDrawDate(DateOfDraw(DefaultGame(), 439), 2), "Wednesday  January 29, 1997");
  EXPECT_EQ(FormatDrawDate(DateOfDraw(DefaultGame(), 440), 2), "Saturday  February  1, 1997");
}

// The length of February that DateOfDraw walks through in a year, read off the last draw of
// February and the first of March: Wednesday to Saturday is 3 days, Saturday to Wednesday 4.
int DrawCalendarFebruary(int year) {
  DrawIndex k = 0;
  while (DateOfDraw(DefaultGame(), k + 1).year < year || DateOfDraw(DefaultGame(), k + 1).month < 3)
    ++k;
  const DrawDate last = DateOfDraw(DefaultGame(), k);
  const DrawDate next = DateOfDraw(DefaultGame(), k + 1);
  const int gap = k % 2 != 0 ? 3 : 4;
  return last.day + gap - next.day;
}

TEST(DrawCalendar, FebruaryLengthInBothLeapRules) {
  struct Case {
    int year;
    int calendarDays;  // DaysInMonth: no leap day in 2100, one in 2400
    int drawDays;      // DateOfDraw, by the same Gregorian calendar
  };
  const Case cases[] = {{1996, 29, 29}, {1997, 28, 28}, {2000, 29, 29},
                        {2100, 28, 28}, {2400, 29, 29}, {2500, 28, 28}};
  for (const Case& c : cases) {
    EXPECT_EQ(DaysInMonth(c.year, 2), c.calendarDays) << c.year;
    EXPECT_EQ(DrawCalendarFebruary(c.year), c.drawDays) << c.year;
  }
}

TEST(DrawCalendar, FirstWeekdayOfTheDocumentedMonths) {
  struct Case {
    int year, month, weekday;
  };
  const Case cases[] = {
      {1992, 11, 1},
      {1996, 2, 5},
      {1997, 1, 4},
      {1997, 2, 7},
      {2000, 3, 4},
      // Further true weekdays, across the turn of the century.
      {2000, 1, 7},
      {2100, 3, 2},
      {2101, 1, 7},
      {2024, 12, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstWeekday(c.year, c.month), c.weekday) << c.year << "-" << c.month;
}

TEST(DrawCalendar, FirstWeekdayIsTheTrueWeekdayOfEveryMonthTheDrawsReach) {
  // Day counts from Sunday November 1, 1992, walked with the Gregorian month lengths.
  long days = 0;
  int year = 1992;
  int month = 11;
  for (int step = 0; step < 12 * 120; ++step) {
    ASSERT_EQ(FirstWeekday(year, month), static_cast<int>(days % 7) + 1) << year << "-" << month;
    days += DaysInMonth(year, month);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
}

TEST(DrawCalendar, TheJanuary1997GridWithTheNewestDrawSelected) {
  const MonthGrid grid = BuildMonthGrid(DateOfDraw(DefaultGame(), 439));
  const std::array<int, 7> week1{0, 0, 0, 1, 2, 3, 4};
  const std::array<int, 7> week5{26, 27, 28, 29, 30, 31, 0};
  const std::array<int, 7> week6{};
  EXPECT_EQ(grid.days[0], week1);
  EXPECT_EQ(grid.days[4], week5);
  EXPECT_EQ(grid.days[5], week6);
  EXPECT_EQ(grid.Day(2, 0), 5);
  EXPECT_EQ(grid.selectedWeek, 5);
  EXPECT_EQ(grid.selectedColumn, 3);
  EXPECT_TRUE(grid.Selected(5, 3));
  EXPECT_FALSE(grid.Selected(5, 4));
}

TEST(DrawCalendar, ALongMonthStartingOnSaturdayEndsInTheSixthWeek) {
  // March 1997 begins on a Saturday and has 31 days.
  const MonthGrid grid = BuildMonthGrid(DrawDate{"Monday", 31, 3, 1997});
  EXPECT_EQ(grid.Day(1, 6), 1);
  EXPECT_EQ(grid.Day(6, 1), 31);
  EXPECT_EQ(grid.Day(6, 2), 0);
  EXPECT_TRUE(grid.Selected(6, 1));
}

TEST(DrawCalendar, CellTexts) {
  EXPECT_EQ(MonthGridCellText(9), "  9 ");
  EXPECT_EQ(MonthGridCellText(29), " 29 ");
  EXPECT_EQ(MonthGridCellText(0), "     ");
}

TEST(DrawCalendar, CentringAddsOneBlankOnEachSide) {
  struct Case {
    std::string text;
    std::size_t width;
  };
  // 26 characters (even) centre to 50, 27 (odd) to 51.
  const std::string even = SelectedDateText(DefaultGame(), 439);
  const std::string odd = SelectedDateText(DefaultGame(), 1);
  ASSERT_EQ(even.size(), 26u);
  ASSERT_EQ(odd.size(), 27u);
  EXPECT_EQ(CentredDateText(even), std::string(12, ' ') + even + std::string(12, ' '));
  EXPECT_EQ(CentredDateText(odd), std::string(12, ' ') + odd + std::string(12, ' '));
  EXPECT_EQ(CentredDateText(odd).size(), 51u);

  const std::string january = MonthHeading(DateOfDraw(DefaultGame(), 439));
  EXPECT_EQ(january, std::string(9, ' ') + "January  1997" + std::string(9, ' '));
  EXPECT_EQ(january.size(), 31u);
  const std::string november = MonthHeading(DateOfDraw(DefaultGame(), 0));
  EXPECT_EQ(november, std::string(8, ' ') + "November  1992" + std::string(8, ' '));
  EXPECT_EQ(november.size(), 30u);
}

TEST(DrawCalendar, NamesOfWeekdaysAndMonths) {
  EXPECT_EQ(WeekdayName(0), "Sunday");
  EXPECT_EQ(WeekdayName(6), "Saturday");
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(12), "December");
}

// The date of a draw leads back to that draw, for every draw a history can hold, and no other
// date leads to a draw.
TEST(DrawCalendar, DrawOnDateIsTheDrawOfThatDate) {
  // Every draw of the six-of-50 game up to its last one, Saturday July 15, 2000 (draw 800), and
  // the six-of-54 game's draws across its pause and its change of weekdays.
  for (DrawIndex k = 0; k <= 800; ++k) {
    const DrawDate date = DateOfDraw(DefaultGame(), k);
    ASSERT_EQ(DrawOnDate(DefaultGame(), date.year, date.month, date.day), k) << k;
  }
  EXPECT_EQ(DrawOnDate(DefaultGame(), 2000, 7, 15), 800);
  EXPECT_EQ(DrawOnDate(DefaultGame(), 2000, 7, 19), std::nullopt);
  const Game& later = *GameById("lotto-texas-6-54");
  for (DrawIndex k = 0; k <= 4000; ++k) {
    const DrawDate date = DateOfDraw(later, k);
    ASSERT_EQ(DrawOnDate(later, date.year, date.month, date.day), k) << k;
  }
  EXPECT_EQ(DrawOnDate(DefaultGame(), 1997, 2, 1), 440);
  struct NoDraw {
    int year, month, day;
    const char* why;
  };
  const NoDraw none[] = {
      {1992, 11, 11, "a Wednesday before the first draw"},
      {1992, 11, 15, "a Sunday"},
      {1997, 2, 29, "February 29 of a common year, the day before Saturday March 1"},
      {1997, 2, 0, "day 0"},
      {1997, 13, 1, "month 13"},
      {1, 1, 1, "long before"},
  };
  for (const NoDraw& c : none)
    EXPECT_EQ(DrawOnDate(DefaultGame(), c.year, c.month, c.day), std::nullopt) << c.why;
}

// The six-of-54 game's dates follow its schedule: two draws a week from July 19, 2000, none in
// the bonus-ball years up to April 25, 2006, three a week from Monday August 23, 2021.
TEST(DrawCalendar, TheSixOfFiftyFourGamesDateTexts) {
  const Game& game = *GameById("lotto-texas-6-54");
  struct Case {
    DrawIndex k;
    const char* date;
    const char* count;
  };
  const Case cases[] = {
      {0, "Wednesday July 19, 2000", "Wednesday July 19, 2000       (1 Draw)"},
      {291, "Saturday May  3, 2003", "Saturday May  3, 2003         (292 Draws)"},
      {292, "Wednesday April 26, 2006", "Wednesday April 26, 2006      (293 Draws)"},
      {1891, "Saturday August 21, 2021", "Saturday August 21, 2021      (1892 Draws)"},
      {1892, "Monday August 23, 2021", "Monday August 23, 2021        (1893 Draws)"},
      {1893, "Wednesday August 25, 2021", "Wednesday August 25, 2021     (1894 Draws)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SelectedDateText(game, c.k), c.date) << c.k;
    EXPECT_EQ(SelectedDateCountText(game, c.k), c.count) << c.k;
  }
  EXPECT_EQ(IsoDateOfDraw(game, 1719), "2019-12-28");  // the newest built-in draw
  EXPECT_EQ(DrawOnDate(game, 2003, 5, 7), std::nullopt);
  EXPECT_EQ(DrawOnDate(game, 2006, 4, 22), std::nullopt);  // a bonus-ball draw
  EXPECT_EQ(DrawOnDate(game, 2006, 4, 26), 292);
  EXPECT_EQ(DrawOnDate(game, 2021, 8, 23), 1892);
  EXPECT_EQ(DrawOnDate(game, 2021, 2, 29), std::nullopt);  // no such day
}

}  // namespace
}  // namespace numerant
