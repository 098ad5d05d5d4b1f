#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "history/DrawStore.h"
#include "history/Game.h"

namespace numerant {

// The pieces the windowless commands share: how they tell that they did nothing, read the
// stored history, print their answer and take a range of dates.

inline constexpr int kCommandFailed = 1;  // the command did nothing: its message says why

// Tells, as "numerant: COMMAND: nothing WHAT: WHY", why a command did nothing; returns status.
int NothingDone(std::ostream& err, std::string_view command, std::string_view what,
                std::string_view why, int status = kCommandFailed);

// The stored history as --export reads it, never setting a damaged one aside (that is left to
// the window's start, which tells the user); nothing, told on err, when there is no data folder
// or the history is not one to work with.
std::optional<DrawStore> StoredDraws(const Game& game, const CommandLinePlaces& places,
                                     std::string_view command, std::string_view what,
                                     std::ostream& err);

// Writes the text to standard output; 0, or the failure told on err when it could not be written.
int Printed(std::ostream& out, std::ostream& err, std::string_view text, std::string_view command);

// --from and --to as days of the calendar, each left open when not given; nullopt, with why,
// for a date that does not exist or is not YYYY-MM-DD, or --from after --to.
struct DayRange {
  std::optional<CalendarDay> from;
  std::optional<CalendarDay> to;
};
std::optional<DayRange> ParseDayRange(std::optional<std::string_view> from,
                                      std::optional<std::string_view> to, std::string* why);

}  // namespace numerant
