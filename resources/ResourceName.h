#pragma once

#include <algorithm>
#include <string_view>

namespace numerant {

// Resource names are matched without regard to case ("menu_1" finds MENU_1). They are plain
// ASCII, so a byte-wise case fold is enough.
inline bool SameResourceName(std::string_view a, std::string_view b) {
  auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace numerant
