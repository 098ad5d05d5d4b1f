#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace numerant {

// The analysis periods: codes 1 to 5 are the latest 208, 104, 52, 26 and 12 draws, that is
// the TwoYearTable rows PeriodStartRow to 208; code 6 is every draw since the first one.
// Every text that names a period is a field here, so that the buttons, the menus and the
// pictures never spell a period themselves.
struct TimePeriod {
  int code;
  std::string_view buttonCaption;  // empty for code 6, which no button offers
  std::string_view menuText;
  std::string_view heading;  // what the pictures write above the period's figures
  int PeriodStartRow;
  int PeriodLength;  // 0 for code 6, which covers the whole archive
  int PeriodHalf;    // 0 for code 6
  // Code 1 only, empty for the others: the latest 208 draws as the regression and patterns
  // pictures lay them out from left to right, and as the patterns help names them.
  std::string_view axisStart;    // at the left end of their axis: "<-Two Years Back"
  std::string_view spanCaption;  // the patterns picture's caption below: "Two Year Draws"
  std::string_view spanInHelp;   // "Past Two Year Draws"
};

inline constexpr int kPeriodCount = 6;

// Start row 209 of code 6 makes every loop over TwoYearTable rows from the start row to 208
// visit no row, and it ends the fifth block of consecutive start rows.
inline constexpr std::array<TimePeriod, kPeriodCount> kTimePeriods{{
    {1, "2 Years", "Past 2 Years", "Past 2 Years - 208 Draws", 1, 208, 104, "<-Two Years Back",
     "Two Year Draws", "Past Two Year Draws"},
    {2, "1 Year", "Past Year", "Past Year - 104 Draws", 105, 104, 52, "", "", ""},
    {3, "6 Months", "Past 6 Months", "Past 6 Months - 52 Draws", 157, 52, 26, "", "", ""},
    {4, "3 Months", "Past 3 Months", "Past 3 Months - 26 Draws", 183, 26, 13, "", "", ""},
    {5, "6 Weeks", "Past 6 Weeks", "Past 6 Weeks - 12 Draws", 197, 12, 6, "", "", ""},
    {6, "", "Since November 14, 1992", "Draws since November 14, 1992", 209, 0, 0, "", "", ""},
}};

// A period of the table above under other names: the rows and lengths are those of every game.
constexpr TimePeriod Renamed(const TimePeriod& period, std::string_view buttonCaption,
                             std::string_view menuText, std::string_view heading) {
  TimePeriod renamed = period;
  renamed.buttonCaption = buttonCaption;
  renamed.menuText = menuText;
  renamed.heading = heading;
  return renamed;
}
// Code 1 of such a table with the names of the latest 208 draws as one span.
constexpr TimePeriod WithSpanNames(const TimePeriod& period, std::string_view axisStart,
                                   std::string_view spanCaption, std::string_view spanInHelp) {
  TimePeriod named = period;
  named.axisStart = axisStart;
  named.spanCaption = spanCaption;
  named.spanInHelp = spanInHelp;
  return named;
}

// The same periods named by their draws, for a game that draws three times a week, where 208
// draws are no longer two years.
inline constexpr std::array<TimePeriod, kPeriodCount> kTimePeriodsByDraws{{
    WithSpanNames(Renamed(kTimePeriods[0], "208 Draws", "Past 208 Draws", "Past 208 Draws"),
                  "<-208 Draws Back", "Past 208 Draws", "Past 208 Draws"),
    Renamed(kTimePeriods[1], "104 Draws", "Past 104 Draws", "Past 104 Draws"),
    Renamed(kTimePeriods[2], "52 Draws", "Past 52 Draws", "Past 52 Draws"),
    Renamed(kTimePeriods[3], "26 Draws", "Past 26 Draws", "Past 26 Draws"),
    Renamed(kTimePeriods[4], "12 Draws", "Past 12 Draws", "Past 12 Draws"),
    Renamed(kTimePeriods[5], "", "Since July 19, 2000", "Draws since July 19, 2000"),
}};

// The rows of code 1 to 6, the same for every game, so any game's table gives them; a period's
// texts are the game's, from TimePeriodOf(game, code).
constexpr int PeriodStartRow(int code) {
  return kTimePeriods[static_cast<std::size_t>(code - 1)].PeriodStartRow;
}
constexpr int PeriodLength(int code) {
  return kTimePeriods[static_cast<std::size_t>(code - 1)].PeriodLength;
}
constexpr int PeriodHalf(int code) {
  return kTimePeriods[static_cast<std::size_t>(code - 1)].PeriodHalf;
}
// A table of other names keeps the rows.
constexpr bool SameRows(const std::array<TimePeriod, kPeriodCount>& periods) {
  for (int code = 1; code <= kPeriodCount; ++code) {
    const TimePeriod& period = periods[static_cast<std::size_t>(code - 1)];
    if (period.code != code || period.PeriodStartRow != PeriodStartRow(code) ||
        period.PeriodLength != PeriodLength(code) || period.PeriodHalf != PeriodHalf(code))
      return false;
  }
  return true;
}
static_assert(SameRows(kTimePeriodsByDraws));

}  // namespace numerant
