#pragma once

#include <string_view>

#include "history/DrawRecord.h"

namespace numerant {

struct DrawDate {
  std::string_view weekday;  // "Saturday" or "Wednesday"
  int day = 0;               // 1 to 31
  int month = 0;             // 1 to 12
  int year = 0;
};

// The calendar date of a draw: draws follow each other on Saturdays and Wednesdays without a
// gap from Saturday November 14, 1992.
DrawDate DateOfDraw(DrawIndex i);

}  // namespace numerant
