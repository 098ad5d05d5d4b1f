#pragma once

#include <cstdint>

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
  explicit RandomSeedGenerator(TimeOfDay time);

  std::uint32_t RandomSeed() const { return seed_; }
  // Advances the seed and returns a candidate number from 1 to 50.
  int NextCandidate();

 private:
  std::uint32_t seed_;
};

// Six different numbers seeded from the time of day, in the order they were drawn: a candidate
// equal to one drawn before is simply drawn again.
RandomSet DrawRandomSet(TimeOfDay time);

}  // namespace numerant
