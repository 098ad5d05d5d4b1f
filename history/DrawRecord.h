#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace numerant {

// Position of a draw in its game's archive: 0 is the game's first draw (Saturday November 14,
// 1992 for six of 50), and the date of every later index follows the game's draw schedule.
using DrawIndex = int;

// One draw: the game's different numbers of 1 to N in the order in which they were recorded.
// A number 0 stands for "no number" (the row of the next draw to be entered).
struct DrawRecord {
  std::array<std::uint8_t, 6> numbers{};

  // Position i runs from 1 to 6, as the draw's numbers are counted everywhere in the program.
  std::uint8_t At(int i) const { return numbers[static_cast<std::size_t>(i - 1)]; }
  bool Holds(int number) const {
    for (std::uint8_t n : numbers)
      if (n == number) return true;
    return false;
  }
  friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// The same six numbers, in any order.
inline bool SameNumbers(DrawRecord a, DrawRecord b) {
  std::sort(a.numbers.begin(), a.numbers.end());
  std::sort(b.numbers.begin(), b.numbers.end());
  return a == b;
}

}  // namespace numerant
