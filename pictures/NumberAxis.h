#pragma once

#include <cstddef>

#include "history/Game.h"

namespace numerant {

// The most numbers a game may have; every per-number table has room for 1 to this.
inline constexpr int kMostNumbers = 56;
// Entries of a per-number table: entry 0 for the empty cells, then one for each number.
inline constexpr std::size_t kNumberSlots = kMostNumbers + 1;

// How the pictures set out the numbers 1 to N of one game. Up to 50 numbers stand 11 pixels
// apart on a chart's number axis and 6 pixels apart on the patterns picture; more numbers stand
// 10 and 5 pixels apart, so that 56 still fit the drawing area.
struct NumberAxis {
  int highest;        // N: the game draws six different numbers of 1 to N
  int pitch;          // pixels from one number's column of a chart to the next
  int bandHeight;     // pixels of one number's band on the patterns picture
  double evenRate;    // 6 / N: how often an even lottery draws each number
  double trendClimb;  // the trend line's climb at a draw with the number: (N - 6) / 6, against a
                      // fall of 1 at every other draw

  // A chart's bar of number n, and the two characters of its label below the axis.
  constexpr int BarX(int n) const { return pitch * n + 54; }
  constexpr int LabelX(int n) const { return pitch * n + 50; }
  // The columns that a click on the conjunction chart may hit: number n's runs from
  // pitch x n + 49 to pitch x n + pitch + 48, around its label and its bar.
  constexpr int FirstColumnX() const { return pitch + 49; }
  constexpr int LastColumnX() const { return pitch * highest + pitch + 48; }
  constexpr int NumberOfColumnAt(int x) const { return (x - 49) / pitch; }

  // The patterns picture: number b's marks run from row BandTop(b) to BandBottom(b) - 1, and a
  // click on rows FirstBandY() to LastBandY() names the number of its band.
  constexpr int BandTop(int b) const { return bandHeight * b + 34 - bandHeight; }
  constexpr int BandBottom(int b) const { return bandHeight * b + 33; }
  static constexpr int FirstBandY() { return 34; }
  constexpr int LastBandY() const { return 33 + bandHeight * highest; }
  constexpr int NumberOfBandAt(int y) const { return (y - 34) / bandHeight + 1; }
};

constexpr NumberAxis NumberAxisOf(int highest) {
  const bool close = highest > 50;
  return {
      .highest = highest,
      .pitch = close ? 10 : 11,
      .bandHeight = close ? 5 : 6,
      .evenRate = 6.0 / highest,
      // The six-of-50 game has always climbed 7.33, a shade below 44 / 6.
      .trendClimb = highest == 50 ? 7.33 : (highest - 6) / 6.0,
  };
}

inline NumberAxis NumberAxisOf(const Game& game) {
  return NumberAxisOf(game.highest);
}

// The six-of-50 game's axis: what the functions that are not told the game lay out.
inline constexpr NumberAxis kSixOfFiftyAxis = NumberAxisOf(50);
static_assert(kSixOfFiftyAxis.evenRate == 0.12);

}  // namespace numerant
