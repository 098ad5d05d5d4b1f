#pragma once

#include <array>
#include <cstdint>

#include "pictures/Canvas.h"
#include "pictures/SharedState.h"

namespace numerant {

// A digit's seven rows, top first, each a row code 0 to 6: code m lights the three cells given
// by the bits of m + 1, highest bit leftmost (0 = ..#, 3 = #.., 6 = ###).
using DigitGlyph = std::array<std::uint8_t, 7>;

inline constexpr std::array<DigitGlyph, 10> DigitGlyphs{{
    {6, 4, 4, 4, 4, 4, 6},  // 0
    {1, 1, 1, 1, 1, 1, 1},  // 1
    {6, 4, 0, 1, 3, 3, 6},  // 2
    {6, 4, 0, 2, 0, 4, 6},  // 3
    {3, 4, 4, 6, 0, 0, 0},  // 4
    {6, 3, 3, 6, 0, 4, 6},  // 5
    {6, 4, 3, 3, 6, 4, 6},  // 6
    {6, 0, 0, 1, 1, 3, 3},  // 7
    {6, 4, 6, 1, 6, 4, 6},  // 8
    {6, 4, 6, 0, 0, 4, 6},  // 9
}};

// Whether cell q (0 to 2, left to right) of a glyph row with the given code is lit.
constexpr bool GlyphCellLit(int rowCode, int q) {
  return (((rowCode + 1) >> (2 - q)) & 1) != 0;
}

// Puts the ticket in ascending order, in place: the window sorts it before every paint, so that
// it stays sorted after the picture.
void SortRandomSet(RandomSet& set);

// The Random Numbers Generator picture: the six coloured boxes in their zigzag, each with its
// number of the ticket, in the ticket's order, in large block figures.
void PaintRandomGenerator(Canvas& canvas, const RandomSet& set);

}  // namespace numerant
