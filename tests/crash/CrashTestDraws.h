#pragma once

#include "history/BuiltInDraws.h"
#include "history/DrawRecord.h"

namespace numerant {

// The draws that the crash test's child stores. Each save first appends draw k as
// AppendedDraw(k) and then changes row 1, which is then draw count - 208, to ChangedDraw(count),
// so that every saved history holds both appended and changed draws.
inline DrawRecord AppendedDraw(int k) {
  const auto b = static_cast<std::uint8_t>(k % 44 + 1);
  return DrawRecord{{b, static_cast<std::uint8_t>(b + 1), static_cast<std::uint8_t>(b + 2),
                     static_cast<std::uint8_t>(b + 3), static_cast<std::uint8_t>(b + 4),
                     static_cast<std::uint8_t>(b + 5)}};
}

inline DrawRecord ChangedDraw(int count) {
  const auto b = static_cast<std::uint8_t>(count % 40 + 1);
  return DrawRecord{{50, static_cast<std::uint8_t>(b + 4), static_cast<std::uint8_t>(b + 3),
                     static_cast<std::uint8_t>(b + 2), static_cast<std::uint8_t>(b + 1), b}};
}

// What draw k holds in the history saved with `count` draws.
inline DrawRecord SavedDraw(int k, int count) {
  if (k + 208 > kBuiltInDrawCount && k + 208 <= count) return ChangedDraw(k + 208);
  if (k >= kBuiltInDrawCount) return AppendedDraw(k);
  return BuiltInDraws()[static_cast<std::size_t>(k)];
}

}  // namespace numerant
