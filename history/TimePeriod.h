#pragma once

#include <string_view>

namespace numerant {

// The analysis periods: codes 1 to 5 are the latest 208, 104, 52, 26 and 12 draws, that is
// the TwoYearTable rows PeriodStartRow to 208; code 6 is every draw since the first one.
struct TimePeriod {
  int code;
  std::string_view buttonCaption;  // empty for code 6, which no button offers
  std::string_view menuText;
  int PeriodStartRow;
  int PeriodLength;  // 0 for code 6, which covers the whole archive
  int PeriodHalf;    // 0 for code 6
};

inline constexpr int kPeriodCount = 6;

// Code 1 to 6.
const TimePeriod& TimePeriodOf(int code);
int PeriodStartRow(int code);
int PeriodLength(int code);
int PeriodHalf(int code);

}  // namespace numerant
