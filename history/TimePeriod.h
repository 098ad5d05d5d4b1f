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

// The rows of the periods without their texts, the same for every game; a game's row names them
// (Named, WithSpanNames). Start row 209 of code 6 makes every loop over TwoYearTable rows from
// the start row to 208 visit no row, and it ends the fifth block of consecutive start rows.
inline constexpr std::array<TimePeriod, kPeriodCount> kPeriodRows{{
    {1, "", "", "", 1, 208, 104, "", "", ""},
    {2, "", "", "", 105, 104, 52, "", "", ""},
    {3, "", "", "", 157, 52, 26, "", "", ""},
    {4, "", "", "", 183, 26, 13, "", "", ""},
    {5, "", "", "", 197, 12, 6, "", "", ""},
    {6, "", "", "", 209, 0, 0, "", "", ""},
}};

// Period code 1 to 6 over its rows, with a game's names.
constexpr TimePeriod Named(int code, std::string_view buttonCaption, std::string_view menuText,
                           std::string_view heading) {
  TimePeriod named = kPeriodRows[static_cast<std::size_t>(code - 1)];
  named.buttonCaption = buttonCaption;
  named.menuText = menuText;
  named.heading = heading;
  return named;
}
// Code 1 with the names of the latest 208 draws as one span.
constexpr TimePeriod WithSpanNames(const TimePeriod& period, std::string_view axisStart,
                                   std::string_view spanCaption, std::string_view spanInHelp) {
  TimePeriod named = period;
  named.axisStart = axisStart;
  named.spanCaption = spanCaption;
  named.spanInHelp = spanInHelp;
  return named;
}

// The rows of code 1 to 6; a period's texts are the game's, from TimePeriodOf(game, code).
constexpr int PeriodStartRow(int code) {
  return kPeriodRows[static_cast<std::size_t>(code - 1)].PeriodStartRow;
}
constexpr int PeriodLength(int code) {
  return kPeriodRows[static_cast<std::size_t>(code - 1)].PeriodLength;
}
constexpr int PeriodHalf(int code) {
  return kPeriodRows[static_cast<std::size_t>(code - 1)].PeriodHalf;
}
// A game's table of names keeps the rows, in the order of their codes.
constexpr bool SameRows(const std::array<TimePeriod, kPeriodCount>& periods) {
  for (int code = 1; code <= kPeriodCount; ++code) {
    const TimePeriod& period = periods[static_cast<std::size_t>(code - 1)];
    if (period.code != code || period.PeriodStartRow != PeriodStartRow(code) ||
        period.PeriodLength != PeriodLength(code) || period.PeriodHalf != PeriodHalf(code))
      return false;
  }
  return true;
}

}  // namespace numerant
