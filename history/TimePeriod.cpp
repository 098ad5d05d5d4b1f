#include "history/TimePeriod.h"

#include <array>

namespace numerant {

namespace {

// Start row 209 of code 6 makes every loop over TwoYearTable rows from the start row to 208
// visit no row, and it ends the fifth block of consecutive start rows.
constexpr std::array<TimePeriod, kPeriodCount> kPeriods{{
    {1, "2 Years", "Past 2 Years", 1, 208, 104},
    {2, "1 Year", "Past Year", 105, 104, 52},
    {3, "6 Months", "Past 6 Months", 157, 52, 26},
    {4, "3 Months", "Past 3 Months", 183, 26, 13},
    {5, "6 Weeks", "Past 6 Weeks", 197, 12, 6},
    {6, "", "Since November 14, 1992", 209, 0, 0},
}};

}  // namespace

const TimePeriod& TimePeriodOf(int code) {
  return kPeriods[static_cast<std::size_t>(code - 1)];
}
int PeriodStartRow(int code) {
  return TimePeriodOf(code).PeriodStartRow;
}
int PeriodLength(int code) {
  return TimePeriodOf(code).PeriodLength;
}
int PeriodHalf(int code) {
  return TimePeriodOf(code).PeriodHalf;
}

}  // namespace numerant
