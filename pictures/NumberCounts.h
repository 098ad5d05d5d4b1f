#pragma once

#include <array>
#include <cstdint>

#include "history/DrawStore.h"
#include "pictures/NumberAxis.h"

namespace numerant {

// One counter per lottery number 1 to N, room for the most numbers a game has; entry 0 collects
// the empty cells and is never shown.
using NumberCounts = std::array<std::int16_t, kNumberSlots>;

// How often each number stands in TwoYearTable rows firstRow to lastRow; none when firstRow is
// past lastRow.
inline NumberCounts CountTableRows(const DrawStore& store, int firstRow, int lastRow) {
  NumberCounts counts{};
  for (int r = firstRow; r <= lastRow; ++r)
    for (int i = 1; i <= 6; ++i) ++counts[static_cast<std::size_t>(store.TwoYearNumber(r, i))];
  return counts;
}

}  // namespace numerant
