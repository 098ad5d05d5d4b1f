/*
 * Turns draw indexes and calendar days into dates, display texts and month grids, and reads a date
 * back into a draw index. A draw goes through DrawDay to a day number and from there to a
 * CalendarDay or a DrawDate, from which the texts are built. One family of texts pads a one-digit
 * day with a blank to keep its width, the other writes the day as it is for sentences. The code
 * keeps no state of its own beyond constant tables.
 */
#include "history/DrawCalendar.h"

#include <cctype>
#include <cstdio>
#include <utility>
#include <vector>

namespace numerant {

namespace {

constexpr std::array<std::string_view, 7> kWeekdayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Entry 0 is a filler, here and in kMonthLength, so that months index the tables from 1.
constexpr std::array<std::string_view, 13> kMonthNames{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};
constexpr std::array<int, 13> kMonthLength{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The day right-aligned in two characters, ' 1' to '31'.
// Texts are built front to back: GCC 12 at -O3 warns falsely (-Wrestrict) of a text put in front
// of a temporary one.
std::string DayText(int day) {
  std::string text(day < 10 ? 1 : 0, ' ');
  text += std::to_string(day);
  return text;
}

// The text between two blanks.
std::string Blanked(const std::string& text) {
  std::string blanked(1, ' ');
  blanked += text;
  blanked += ' ';
  return blanked;
}

// One blank on each side until the text reaches the width.
std::string Centred(std::string text, std::size_t width) {
  while (text.size() < width) text = Blanked(text);
  return text;
}

// The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can be.
bool IsWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The name stands at `at` in the text, not as part of a longer word.
bool WholeNameAt(std::string_view text, std::size_t at, std::string_view name) {
  // An empty name would match everywhere, and TextOfGame would then add 0 to its position and
  // never end.
  if (name.empty() || !text.substr(at).starts_with(name)) return false;
  const std::size_t end = at + name.size();
  return (at == 0 || !IsWordCharacter(text[at - 1])) &&
         (end == text.size() || !IsWordCharacter(text[end]));
}

}  // namespace

// The view points into a constant table, so it stays valid for the whole run. The index is not
// checked: the caller passes 0 to 6, and for MonthName 1 to 12.
std::string_view WeekdayName(int weekday) {
  return kWeekdayNames[static_cast<std::size_t>(weekday)];
}
std::string_view MonthName(int month) {
  return kMonthNames[static_cast<std::size_t>(month)];
}

DrawDate DateOfCalendarDay(int dayNumber) {
  const CalendarDay day = CalendarDayOf(dayNumber);
  return {WeekdayName(WeekdayOf(dayNumber)), day.day, day.month, day.year};
}

DrawDate DateOfDraw(const Game& game, DrawIndex i) {
  return DateOfCalendarDay(DrawDay(game, i));
}

DrawDate FirstDrawDate(const Game& game) {
  return DateOfDraw(game, 0);
}

std::optional<CalendarDay> ExistingDay(int year, int month, int day) {
  // A day beyond its month's end is no date at all, not a day of the next month.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return std::nullopt;
  return CalendarDay{year, month, day};
}

std::string PlainDateText(const CalendarDay& day) {
  return std::string(MonthName(day.month)) + ' ' + std::to_string(day.day) + ", " +
         std::to_string(day.year);
}

std::string LongDateText(const CalendarDay& day) {
  return std::string(WeekdayName(WeekdayOf(DayNumber(day)))) + ' ' + PlainDateText(day);
}

std::string PlainDrawDateText(const Game& game, DrawIndex k) {
  return LongDateText(CalendarDayOf(DrawDay(game, k)));
}

std::optional<DrawIndex> DrawOnDate(const Game& game, int year, int month, int day) {
  const std::optional<CalendarDay> date = ExistingDay(year, month, day);
  // DrawOnDay is asked only about days that exist, so February 30 ends here and is not taken for a
  // day in March.
  if (!date) return std::nullopt;
  return DrawOnDay(game, DayNumber(*date));
}

std::string IsoDateText(const CalendarDay& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

std::string IsoDateOfDraw(const Game& game, DrawIndex i) {
  return IsoDateText(CalendarDayOf(DrawDay(game, i)));
}

std::string FormatDrawDate(const DrawDate& date, int blanksAfterWeekday) {
  std::string text(date.weekday);
  text.append(static_cast<std::size_t>(blanksAfterWeekday), ' ');
  text += MonthName(date.month);
  text += ' ';
  text += DayText(date.day);
  text += ", ";
  text += std::to_string(date.year);
  return text;
}

int DaysInMonth(int year, int month) {
  if (month != 2) return kMonthLength[static_cast<std::size_t>(month)];
  // 2000 is a leap year by the last test; 1900 and 2100 are not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return leap ? 29 : 28;
}

int FirstWeekday(int year, int month) {
  int y = year;
  int m = month;
  if (m < 3) {  // January and February count as months 13 and 14 of the year before
    y -= 1;
    m += 12;
  }
  // For January 1997, y is 1996 and m is 13: a = 28, b = 2495, q = 0, so s = 2523, which leaves 3
  // by 7, and the result is 4, a Wednesday.
  const int a = static_cast<int>(2.59 * (m - 2));
  const int b = static_cast<int>(1.25 * y);
  // b counts a leap day every fourth year; q takes away the one that 2100 lacks. It is 0 up to
  // 2099.
  const int q = y > 2000 ? static_cast<int>(0.01 * (y - 2000)) : 0;
  const int s = a + b - q;
  return s - 7 * (s / 7) + 1;
}

MonthGrid BuildMonthGrid(const DrawDate& date) {
  MonthGrid grid;
  const int first = FirstWeekday(date.year, date.month);
  const int length = DaysInMonth(date.year, date.month);
  for (int w = 1; w <= 6; ++w) {
    for (int j = 0; j <= 6; ++j) {
      // January 1997 starts on a Wednesday (first = 4), so week 1, column 3 gives 7 + 3 - 4 - 5 =
      // 1. A month of 31 days that starts on a Saturday reaches column 1 of week 6, hence six
      // weeks.
      const int n = 7 * w + j - first - 5;
      if (n < 1 || n > length) continue;
      grid.days[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(j)] = n;
      // A day outside the month matches no cell and leaves selectedWeek at 0, which is no week of
      // the grid.
      if (n == date.day) {
        grid.selectedWeek = w;
        grid.selectedColumn = j;
      }
    }
  }
  return grid;
}

std::string MonthGridCellText(int day) {
  return day == 0 ? std::string(5, ' ') : Blanked(DayText(day));
}

std::string SelectedDateText(const Game& game, DrawIndex cursor) {
  return FormatDrawDate(DateOfDraw(game, cursor));
}

std::string SelectedDateCountText(const Game& game, DrawIndex cursor) {
  std::string text = SelectedDateText(game, cursor);
  // The size test keeps resize from cutting a longer text. The longest date with a four-digit
  // year, such as "Wednesday September 30, 1998", has 28 characters, so the counts line up.
  if (text.size() < 29) text.resize(29, ' ');
  text += " (" + std::to_string(cursor + 1) + (cursor == 0 ? " Draw)" : " Draws)");
  return text;
}

std::string TextOfGame(std::string_view text, const Game& writtenFor, const Game& game) {
  std::vector<std::pair<std::string, std::string>> names{
      {FormatDrawDate(FirstDrawDate(writtenFor)), FormatDrawDate(FirstDrawDate(game))}};
  for (int code = 1; code <= kPeriodCount; ++code) {
    const TimePeriod& from = TimePeriodOf(writtenFor, code);
    const TimePeriod& to = TimePeriodOf(game, code);
    names.emplace_back(from.menuText, to.menuText);
    if (!from.spanInHelp.empty()) names.emplace_back(from.spanInHelp, to.spanInHelp);
  }
  // One pass from the front: a name put in is never read again, and of two names starting at the
  // same place the longer one wins.
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    const std::pair<std::string, std::string>* found = nullptr;
    // The test is made on the source text, not on the result, so a replacement just written cannot
    // affect the word boundary.
    for (const auto& name : names) {
      if (WholeNameAt(text, at, name.first) &&
          (found == nullptr || name.first.size() > found->first.size()))
        found = &name;
    }
    if (found == nullptr) {
      result += text[at++];
      continue;
    }
    result += found->second;
    // Moves on by the length of the name that was read, not of the one written in its place.
    at += found->first.size();
  }
  return result;
}

std::string CentredDateText(const std::string& dateText) {
  return Centred(dateText, 50);
}

// "January  1997" has 13 characters and gains two a round: after eight rounds it has 29, so a
// ninth makes it 31.
std::string MonthHeading(const DrawDate& date) {
  return Centred(std::string(MonthName(date.month)) + "  " + std::to_string(date.year), 30);
}

}  // namespace numerant
