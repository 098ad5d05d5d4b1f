#pragma once

#include <cstdint>

#include "pictures/NumberAxis.h"
#include "pictures/SharedState.h"

namespace numerant {

// A reading of the local clock.
struct TimeOfDay {
  int hour = 0;       // 0 to 23
  int minute = 0;     // 0 to 59
  int second = 0;     // 0 to 59
  int hundredth = 0;  // 0 to 99
};

// The linear congruential generator behind the random ticket: multiplier 134775813,
// increment 1, modulo 2^32.
class RandomSeedGenerator {
 public:
  // Candidates from 1 to highest, the highest number of the game.
  explicit RandomSeedGenerator(TimeOfDay time, int highest);

  std::uint32_t RandomSeed() const { return seed_; }
  // Advances the seed and returns a candidate number from 1 to highest: the seed, read as a
  // fraction of 2^32, times highest, truncated, plus 1.
  int NextCandidate();

 private:
  std::uint32_t seed_;
  std::uint32_t highest_;
};

// Six different numbers of 1 to highest seeded from the time of day, in the order they were
// drawn: a candidate equal to one drawn before is simply drawn again.
RandomSet DrawRandomSet(TimeOfDay time, int highest);

}  // namespace numerant
