#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "history/Game.h"

namespace numerant {

// Six different numbers of the game from "3 11 25 38 44 52" or "3,11,25,38,44,52" (commas,
// blanks or both between them), in the order given; nullopt with why ("give six numbers, not
// five", "55 is beyond 54", "12 is given twice", "'x' is not a number").
std::optional<std::array<std::uint8_t, 6>> ParseSixNumbers(const Game& game, std::string_view text,
                                                           std::string* why);
// "2013-04-17" as a day of the calendar; nullopt with why for another form or a day that does not
// exist ("2013-02-30 is no day of the calendar").
std::optional<CalendarDay> ParseIsoDay(std::string_view text, std::string* why);

// The decimal digits as a value; false for anything else. Values beyond a million stand as one
// more than a million, which is beyond every game's numbers and draws.
bool ParseDigits(std::string_view text, int& value);
// Numbers written as digits, read into `numbers` (as many as there are words): why they are no
// play of the game ("'x' is not a number", "0 is not one of 1 to 54", "55 is beyond 54"), or
// empty.
std::string NumberWordsProblem(const Game& game, std::span<const std::string_view> words,
                               std::span<int> numbers);

}  // namespace numerant
