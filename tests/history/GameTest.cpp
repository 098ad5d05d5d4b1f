#include "history/Game.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <span>
#include <string>

#include "history/DrawCalendar.h"
#include "support/BothGames.h"

namespace numerant {
namespace {

std::string Iso(int dayNumber) {
  const CalendarDay day = CalendarDayOf(dayNumber);
  // Ten characters for a date with a four-digit year, such as 2000-07-15, and the terminating
  // null; snprintf cuts off a longer text rather than writing past the array.
  char text[11];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

TEST(CalendarDays, RoundTripAndKnownWeekdays) {
  EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(WeekdayOf(DayNumber({1992, 11, 14})), 6);  // a Saturday
  EXPECT_EQ(WeekdayOf(DayNumber({2021, 8, 23})), 1);   // a Monday
  // This is day number -1, so weekdays must hold below zero too: day 0 is a Thursday, 4, and one
  // day back is 3.
  EXPECT_EQ(WeekdayOf(DayNumber({1969, 12, 31})), 3);  // a Wednesday, before the epoch
  // The range takes in 1900 and 2100, which are not leap years though 4 divides them, and 2000,
  // which is one.
  for (int d = DayNumber({1899, 12, 25}); d < DayNumber({2101, 3, 5}); ++d)
    ASSERT_EQ(DayNumber(CalendarDayOf(d)), d) << d;
  EXPECT_EQ(CalendarDayOf(DayNumber({2100, 2, 28}) + 1), (CalendarDay{2100, 3, 1}));
  EXPECT_EQ(CalendarDayOf(DayNumber({2000, 2, 28}) + 1), (CalendarDay{2000, 2, 29}));
}

TEST(GameTable, FirstStartGameAndLookUp) {
  // Compared by address: the default must be the Game650 object itself, not an equal copy.
  EXPECT_EQ(&DefaultGame(), &Game650());
  EXPECT_EQ(GameById("lotto-texas-6-99"), nullptr);
  EXPECT_EQ(Game650().highest, 50);
  EXPECT_EQ(Game654().highest, 54);
  EXPECT_EQ(Game650().builtIn().size(), 440u);
  EXPECT_EQ(Game654().builtIn().size(), 1720u);
  EXPECT_EQ(Game650().storedFile, "draws.csv");
  for (const Game& game : Games()) {
    EXPECT_GE(game.highest, 40) << game.id;
    EXPECT_LE(game.highest, 56) << game.id;
    for (const DrawRecord& draw : game.builtIn())
      for (int n : draw.numbers) ASSERT_TRUE(n >= 1 && n <= game.highest) << game.id;
  }
}

// What the program keys by a game's row is the row's own: its id, its files and its flag name a
// game once, and a published line finds its game by its published name and date, so two games
// of one published name never draw on one day.
TEST(GameTable, EachRowNamesItsOwnThingsAndGamesOfOneNameDrawOnDifferentDays) {
  const std::span<const Game> games = Games();
  for (std::size_t a = 0; a < games.size(); ++a) {
    const Game& one = games[a];
    SCOPED_TRACE(std::string(one.id));
    EXPECT_EQ(GameById(one.id), &one);
    EXPECT_EQ(PlaceOfGame(one), a);
    EXPECT_FALSE(one.publishedName.empty());
    EXPECT_FALSE(one.flag.empty());
    for (std::size_t b = a + 1; b < games.size(); ++b) {
      const Game& other = games[b];
      EXPECT_NE(one.id, other.id);
      EXPECT_NE(one.flag, other.flag) << other.id;
      EXPECT_NE(one.storedFile, other.storedFile) << other.id;
      EXPECT_NE(one.ticketFile, other.ticketFile) << other.id;
      if (one.publishedName != other.publishedName) continue;
      for (int d = DayNumber(one.schedule.front().from); d < DayNumber({2060, 1, 1}); ++d)
        ASSERT_FALSE(DrawOnDay(one, d) && DrawOnDay(other, d)) << other.id << " " << Iso(d);
    }
  }
  EXPECT_EQ(Game650().publishedName, "Lotto Texas");
  EXPECT_EQ(Game654().publishedName, "Lotto Texas");
}

// The six-of-50 game's dates are those of its calendar, draw for draw, up to its last draw.
TEST(GameSchedule, SixOfFiftyAgreesWithItsCalendar) {
  for (DrawIndex k = 0; k < 801; ++k)
    ASSERT_EQ(Iso(DrawDay(Game650(), k)), IsoDateOfDraw(DefaultGame(), k)) << k;
  EXPECT_EQ(DrawsUpToLast(Game650()), 801);
  EXPECT_EQ(Iso(DrawDay(Game650(), 800)), "2000-07-15");
  EXPECT_EQ(DrawOnDay(Game650(), DayNumber({2000, 7, 15})), 800);
  // This is the day of the six-of-54 game's draw 0, so the six-of-50 schedule must not claim it as
  // a draw 801.
  EXPECT_EQ(DrawOnDay(Game650(), DayNumber({2000, 7, 19})), std::nullopt) << "after the last draw";
  EXPECT_EQ(DrawsUpToLast(Game654()), std::nullopt);
}

struct ScheduleCase {
  DrawIndex k;
  const char* date;
};

// Around the pause of the bonus-ball years, which ends after Saturday April 22, 2006, and the
// change to three draws a week.
class SixOfFiftyFourSchedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(SixOfFiftyFourSchedule, DrawDateAndBack) {
  const ScheduleCase c = GetParam();
  const int day = DrawDay(Game654(), c.k);
  EXPECT_EQ(Iso(day), c.date);
  EXPECT_EQ(DrawOnDay(Game654(), day), c.k);
}

// Two draws a week from July 19, 2000 put draw 290 exactly 145 weeks later, on April 30, 2003.
// Indexes do not advance during the pause, so 292 follows 291 almost three years later. From
// August 23, 2021 Mondays join, and 1892, 1893 and 1894 fall on Monday, Wednesday and Saturday of
// one week.
INSTANTIATE_TEST_SUITE_P(
    Dates, SixOfFiftyFourSchedule,
    testing::Values(ScheduleCase{0, "2000-07-19"}, ScheduleCase{1, "2000-07-22"},
                    ScheduleCase{290, "2003-04-30"}, ScheduleCase{291, "2003-05-03"},
                    ScheduleCase{292, "2006-04-26"}, ScheduleCase{293, "2006-04-29"},
                    ScheduleCase{1719, "2019-12-28"}, ScheduleCase{1720, "2020-01-01"},
                    ScheduleCase{1890, "2021-08-18"}, ScheduleCase{1891, "2021-08-21"},
                    ScheduleCase{1892, "2021-08-23"}, ScheduleCase{1893, "2021-08-25"},
                    ScheduleCase{1894, "2021-08-28"}, ScheduleCase{1895, "2021-08-30"}));

struct NoDrawCase {
  CalendarDay day;
  const char* why;
};

TEST(GameSchedule, DaysWithoutADraw) {
  // Several of these days are Wednesdays or Saturdays, so the weekday alone would accept them and
  // the pause has to rule them out.
  const NoDrawCase cases[] = {
      {{2000, 7, 18}, "before the first draw"},
      {{2000, 7, 20}, "a Thursday"},
      {{2003, 5, 7}, "the first day of the pause, a Wednesday"},
      {{2004, 1, 3}, "a Saturday in the pause"},
      {{2006, 4, 19}, "the bonus-ball game's last Wednesday"},
      {{2006, 4, 22}, "the bonus-ball game's last Saturday"},
      {{2006, 4, 25}, "the pause's last day"},
      {{2021, 8, 16}, "a Monday before Mondays were drawn"},
  };
  for (const NoDrawCase& c : cases)
    EXPECT_EQ(DrawOnDay(Game654(), DayNumber(c.day)), std::nullopt) << c.why;
  EXPECT_EQ(DrawOnDay(Game654(), DayNumber({2006, 4, 26})), 292) << "the first draw after it";
}

// A draw the game is read without can never be one of its own: it lies on a day without a draw,
// and its numbers are numbers of the game, so that only its day tells it.
TEST(GameTable, WithdrawnDrawsLieOnDaysWithoutADraw) {
  EXPECT_EQ(Game650().withdrawnDraws.size(), 0u);
  ASSERT_EQ(Game654().withdrawnDraws.size(), 2u);
  for (const Game& game : Games())
    for (const Game::WithdrawnDraw& withdrawn : game.withdrawnDraws) {
      EXPECT_EQ(DrawOnDay(game, DayNumber(withdrawn.day)), std::nullopt) << game.id;
      EXPECT_FALSE(withdrawn.drawnIn.empty()) << game.id;
      for (int n : withdrawn.draw.numbers) EXPECT_TRUE(n >= 1 && n <= game.highest) << game.id;
    }
}

// Every draw day maps back to its own index, and consecutive draws never share or reverse a day.
TEST(GameSchedule, IndexesAndDaysAgreeOverTwentyYears) {
  for (const Game& game : Games()) {
    // One day before the first draw, so that draw 0 passes the strict comparison too.
    int previous = DrawDay(game, 0) - 1;
    for (DrawIndex k = 0; k < 4000; ++k) {
      const int day = DrawDay(game, k);
      ASSERT_GT(day, previous) << game.id << " draw " << k;
      previous = day;
      // DrawDay still gives a day for an index past the last draw, but DrawOnDay finds no draw
      // there, so the way back is skipped. lastDraw is tested first so that the optional from
      // DrawsUpToLast is read only for a game that ends.
      if (!game.lastDraw || k < *DrawsUpToLast(game)) {
        ASSERT_EQ(DrawOnDay(game, day), k) << game.id << " draw " << k;
      }
    }
  }
}

TEST(GameSchedule, DrawsBeforeADay) {
  struct Case {
    const Game& game;
    int day;
    DrawIndex before;
    const char* why;
  };
  // A draw on the day itself is not counted. August 23, 2021 holds draw 1892, so the draws before
  // it are 0 to 1891, which makes 1892, and the next day gives 1893. INT_MIN and INT_MAX require
  // the day arithmetic to cope with the ends of the range without overflow.
  const Case cases[] = {
      {Game654(), DayNumber({1999, 1, 1}), 0, "before the first draw"},
      {Game654(), DayNumber({2000, 7, 19}), 0, "the first draw's day"},
      {Game654(), DayNumber({2000, 7, 20}), 1, "the day after it, a Thursday"},
      {Game654(), DayNumber({2003, 5, 3}), 291, "the last draw before the pause"},
      {Game654(), DayNumber({2003, 5, 4}), 292, "the day after it"},
      {Game654(), DayNumber({2004, 1, 3}), 292, "a Saturday in the pause"},
      {Game654(), DayNumber({2006, 4, 26}), 292, "the first draw after the pause"},
      {Game654(), DayNumber({2006, 4, 27}), 293, "the day after it"},
      {Game654(), DayNumber({2021, 8, 22}), 1892, "the Sunday before the first Monday draw"},
      {Game654(), DayNumber({2021, 8, 23}), 1892, "the first Monday draw"},
      {Game654(), DayNumber({2021, 8, 24}), 1893, "the Tuesday after it"},
      {Game654(), INT_MIN, 0, "the first day a day number can name"},
      {Game650(), DayNumber({1992, 11, 11}), 0, "before the first draw"},
      {Game650(), DayNumber({2000, 7, 15}), 800, "the game's last draw"},
      {Game650(), DayNumber({2000, 7, 16}), 801, "the day after it: every draw of the game"},
      {Game650(), DayNumber({2030, 1, 1}), 801, "years after the game ended"},
      {Game650(), INT_MAX, 801, "the last day a day number can name"},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawsBefore(c.game, c.day), c.before) << c.why;
}

// Day by day over both schedules, the draws before a day are the draw days before it.
TEST(GameSchedule, DrawsBeforeCountsTheDrawDaysBeforeTheDay) {
  for (const Game& game : Games()) {
    const int start = DrawDay(game, 0) - 30;
    DrawIndex drawDays = 0;
    for (int day = start; day < start + 12000; ++day) {
      // Compared before the increment, because a draw on this day is not yet before it. Once the
      // six-of-50 game has ended, the count has to stay at 801 for the rest of the 12000 days.
      ASSERT_EQ(DrawsBefore(game, day), drawDays) << game.id << " " << Iso(day);
      if (DrawOnDay(game, day)) ++drawDays;
    }
  }
}

}  // namespace
}  // namespace numerant
