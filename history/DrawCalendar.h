#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "history/DrawRecord.h"
#include "history/Game.h"

namespace numerant {

struct DrawDate {
  std::string_view weekday;  // "Monday", "Wednesday" or "Saturday" for a draw
  int day = 0;               // 1 to 31
  int month = 0;             // 1 to 12
  int year = 0;
};

// Weekday names from Sunday (0) to Saturday (6), and month names from January (1).
std::string_view WeekdayName(int weekday);
std::string_view MonthName(int month);

// The date of a day of the calendar (DayNumber), and the calendar date of a draw by its game's
// schedule: for the six-of-50 game draws follow each other on Saturdays and Wednesdays without a
// gap from Saturday November 14, 1992.
DrawDate DateOfCalendarDay(int dayNumber);
DrawDate DateOfDraw(const Game& game, DrawIndex i);
// The date of the game's first draw, which its texts name ("Saturday November 14, 1992").
DrawDate FirstDrawDate(const Game& game);

// The day of that year, month and day of the month, when the calendar has such a day.
std::optional<CalendarDay> ExistingDay(int year, int month, int day);
// "July 15, 2000": the month's name, the day without a blank before it, the year.
std::string PlainDateText(const CalendarDay& day);
// "Saturday December 28, 2019": the long date, the weekday and the plain date, that sentences
// and messages write; a table's column of dates writes the short one, IsoDateText.
std::string LongDateText(const CalendarDay& day);
// The long date of draw k.
std::string PlainDrawDateText(const Game& game, DrawIndex k);

// The draw of the game held on a date; none when the game holds no draw that day or the date
// does not exist.
std::optional<DrawIndex> DrawOnDate(const Game& game, int year, int month, int day);

// The draw's date as YYYY-MM-DD, as the stored history writes it.
std::string IsoDateOfDraw(const Game& game, DrawIndex i);
// "2006-04-19", the day as the stored files write it.
std::string IsoDateText(const CalendarDay& day);

// "Wednesday January 29, 1997": a one-digit day takes a blank in front ("February  1, 1997").
// The trend graph's end date takes two blanks after the weekday.
std::string FormatDrawDate(const DrawDate& date, int blanksAfterWeekday = 1);

// The month length the month calendar shows, with the Gregorian rule for centuries.
int DaysInMonth(int year, int month);
// The weekday of the first of the month, 1 for Sunday to 7 for Saturday.
int FirstWeekday(int year, int month);

// Six weeks of seven days, Sunday first; a cell holds its day or 0 for a blank cell.
struct MonthGrid {
  std::array<std::array<int, 7>, 6> days{};
  int selectedWeek = 0;    // 1 to 6
  int selectedColumn = 0;  // 0 (Sunday) to 6 (Saturday)

  int Day(int week, int column) const {
    return days[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(column)];
  }
  bool Selected(int week, int column) const {
    return week == selectedWeek && column == selectedColumn;
  }
};
MonthGrid BuildMonthGrid(const DrawDate& date);
// A cell's text: '  9 ' or ' 29 ' for a day, five blanks (which cover a day) for a blank cell.
std::string MonthGridCellText(int day);

// The date texts of the selected draw: "Wednesday January 29, 1997" and, padded to 29
// characters, "Wednesday January 29, 1997    (440 Draws)".
std::string SelectedDateText(const Game& game, DrawIndex cursor);
std::string SelectedDateCountText(const Game& game, DrawIndex cursor);

// The date centred in 50 characters (51 for a text of odd length), and the month heading
// "January  1997" centred in 30 (31).
std::string CentredDateText(const std::string& dateText);

// A text written in the names of one game (writtenFor) in those of another: the date of the
// first draw ("Saturday November 14, 1992") and the names of the periods (their menu texts,
// "Past 2 Years", and the help's name of the latest 208 draws, "Past Two Year Draws") become the
// game's own. A name is replaced only as a whole word or phrase.
std::string TextOfGame(std::string_view text, const Game& writtenFor, const Game& game);
std::string MonthHeading(const DrawDate& date);

}  // namespace numerant
