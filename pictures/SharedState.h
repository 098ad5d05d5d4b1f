#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "pictures/ViewCode.h"

namespace numerant {

// The tested number one below or one above, down from 1 to the game's highest number and up
// from it to 1.
constexpr std::int16_t NumberBelow(int number, int highest) {
  return static_cast<std::int16_t>(number > 1 ? number - 1 : highest);
}
constexpr std::int16_t NumberAbove(int number, int highest) {
  return static_cast<std::int16_t>(number < highest ? number + 1 : 1);
}

// Six different numbers of the game's 1 to N: the suggested ticket of the random generator.
using RandomSet = std::array<std::uint8_t, 6>;

// The state that the windows share: which view is open, the number under test, the period
// chosen, the draw selected on a calendar and the random ticket. One object, owned by the
// application and handed to every window, so a test can start from a fresh one.
struct SharedState {
  View ViewState = View::Main;      // the open view
  std::int16_t TestedNumber = 1;    // 1 to N, kept from view to view
  std::int16_t SelectedPeriod = 1;  // TimePeriod code, 1 to 6
  int CalendarCursor = 0;           // DrawIndex selected in a date-selection view
  int EntryRow = 0;                 // TwoYearTable row selected for data entry, 1 to 209
  std::string SelectedDateText;
  std::string SelectedDateCountText;
  RandomSet randomSet{};  // RandomSet
};

}  // namespace numerant
