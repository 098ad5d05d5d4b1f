#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace numerant {

// The program's texts of numbers and money, the same in every locale.

// The whole number that the text writes in digits alone, if it is at most `most`: no sign,
// blank, point or exponent slips through, and none that overflows.
std::optional<std::uint64_t> WholeNumberOf(std::string_view text, std::uint64_t most);

// 1234567 as "1,234,567".
std::string Thousands(long long value);
// "1 draw", "1,440 draws": Thousands and the thing, with an "s" for any count but one.
std::string CountedText(long long count, std::string_view thing);
// The same with a plural of its own: "1 fair history", "2,000 fair histories".
std::string CountedText(long long count, std::string_view one, std::string_view many);
// value with exactly `decimals` digits after the point, rounded to the nearest; never "-0.0".
std::string Fixed(double value, int decimals);
// "1,526.43": Fixed, its whole part in groups of three.
std::string GroupedFixed(double value, int decimals);
// A small value with two significant digits: "0.0000039", "1.5", "12"; "0" for none.
std::string Fraction(double value);
// "1 in 74.66", "1 in 25,827,165": one play's odds of a chance, to two decimals where they are
// not whole; "never" for a chance of 0.
std::string OddsText(double chance);
// "3 11 25 38 44 52", in the order given.
std::string NumbersText(std::span<const std::uint8_t> numbers);
// "4 of 6"; empty for no match yet (a negative count).
std::string MatchText(int matched);
// Winnings summed over draws: "$13", "about $50", "jackpot", "2 jackpots and $3",
// "prize not known"; empty for nothing.
std::string WonText(int fixedDollars, int estimateDollars, int jackpots, int notKnownWins);

}  // namespace numerant
