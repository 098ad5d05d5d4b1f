#include "history/DrawCalendar.h"

#include <array>

namespace numerant {

namespace {

constexpr std::array<int, 13> kMonthLength{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

DrawDate DateOfDraw(DrawIndex i) {
  DrawDate date;
  date.weekday = i % 2 != 0 ? "Wednesday" : "Saturday";
  // A day of November 1992 extended beyond the month's end: 14 is November 14, 1992.
  int d = (i / 2) * 7 + 14 + (i % 2 != 0 ? 4 : 0);
  int m = 11;
  int y = 1992;
  while (d > 2922) {  // eight years with two leap days
    d -= 2922;
    y += 8;
  }
  while (d > 1461) {  // four years with one leap day
    d -= 1461;
    y += 4;
  }
  for (;;) {
    const int length = m == 2 ? (y % 4 == 0 ? 29 : 28) : kMonthLength[static_cast<std::size_t>(m)];
    if (d <= length) break;
    d -= length;
    ++m;
    if (m > 12) {
      m = 1;
      ++y;
    }
  }
  date.day = d;
  date.month = m;
  date.year = y;
  return date;
}

}  // namespace numerant
