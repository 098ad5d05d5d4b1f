#pragma once

#include <array>
#include <cstdint>

namespace numerant {

// One counter per lottery number 1 to 50; entry 0 collects the empty cells and is never shown.
using NumberCounts = std::array<std::int16_t, 51>;

}  // namespace numerant
