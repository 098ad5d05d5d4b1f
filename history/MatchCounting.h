#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "history/PrizeRules.h"

// What the checks of tickets and of numbers share to count matches: a count of draws a byte a
// match, and money summed wide.

// The checks count bits with the processor's own instruction where it has one, which the
// baseline build does not assume; each such function is built both ways and picked at load.
// Clang takes the clones only on a function's first declaration, which for the members is the
// header's: its builds count bits the baseline way.
#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
#define NUMERANT_BIT_COUNTING __attribute__((target_clones("popcnt", "default")))
#else
#define NUMERANT_BIT_COUNTING
#endif

namespace numerant::matches {

inline int Clamped(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Money won, summed wide and kept within an int where it is reported.
struct Winnings {
  long long fixedDollars = 0;
  long long estimateDollars = 0;
  long long jackpots = 0;
  long long notKnownWins = 0;
  void Add(const Prize& prize, long long times) {
    fixedDollars += prize.fixedDollars * times;
    estimateDollars += prize.estimateDollars * times;
    if (prize.jackpot) jackpots += times;
    if (prize.notKnown) notKnownWins += times;
  }
};

// One in the byte of each count of matches; a set of more than six numbers is counted as
// matching six at most, as its prizes are.
inline constexpr std::array<std::uint64_t, 65> kByteOfMatch = [] {
  std::array<std::uint64_t, 65> bytes{};
  for (std::size_t c = 0; c < bytes.size(); ++c)
    bytes[c] = std::uint64_t{1} << (8 * std::min<std::size_t>(c, 6));
  return bytes;
}();

}  // namespace numerant::matches
