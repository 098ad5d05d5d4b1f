#pragma once

namespace numerant {

// The chance of matching k of six drawn of 1 to 54, from the binomial coefficients, worked out
// apart from the program's own odds.
inline double Chance654(int k) {
  const auto choose = [](int n, int r) {
    double c = 1;
    for (int i = 1; i <= r; ++i) c = c * (n - r + i) / i;
    return c;
  };
  return choose(6, k) * choose(48, 6 - k) / choose(54, 6);
}

}  // namespace numerant
