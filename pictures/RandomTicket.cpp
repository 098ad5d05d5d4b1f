/*
 * Seeds a generator from the clock and draws six different numbers, so equal readings give equal
 * tickets.
 */
#include "pictures/RandomTicket.h"

#include <algorithm>

namespace numerant {

RandomSeedGenerator::RandomSeedGenerator(TimeOfDay time, int highest)
    : seed_(static_cast<std::uint32_t>(time.second) * 16777216u +
            static_cast<std::uint32_t>(time.hundredth) * 65536u +
            static_cast<std::uint32_t>(time.hour) * 256u + static_cast<std::uint32_t>(time.minute)),
      highest_(static_cast<std::uint32_t>(highest)) {}

int RandomSeedGenerator::NextCandidate() {
  seed_ = seed_ * 134775813u + 1u;  // unsigned arithmetic wraps modulo 2^32
  // The product needs 64 bits; a seed of 2^31 with highest 49 gives 24.5, truncated to 24, plus 1.
  return static_cast<int>((static_cast<std::uint64_t>(seed_) * highest_) >> 32) + 1;
}

RandomSet DrawRandomSet(TimeOfDay time, int highest) {
  RandomSeedGenerator generator(time, highest);
  RandomSet set{};
  for (std::size_t i = 0; i < set.size(); ++i) {
    int candidate = 0;
    // Only places already filled are searched. Highest must be at least 6, or this never ends.
    do {
      candidate = generator.NextCandidate();
    } while (std::find(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(i), candidate) !=
             set.begin() + static_cast<std::ptrdiff_t>(i));
    set[i] = static_cast<std::uint8_t>(candidate);
  }
  return set;
}

}  // namespace numerant
