/*
 * Sorts a ticket in place and paints its six numbers as block figures, each in its own box.
 * PaintRandomGenerator hands each number to DrawFigure, which looks up the digits' glyphs and has
 * DrawCell fill every lit cell. Painting takes the set as it stands, so SortRandomSet must run
 * first for ascending boxes.
 */
#include "pictures/RandomPicture.h"

#include <utility>

namespace numerant {

namespace {

struct BoxColors {
  Color outline;
  Color digit;
};

constexpr std::array<BoxColors, 6> kBoxColors{{
    {Color::Yellow, Color::Blue},
    {Color::Green, Color::Orange},
    {Color::Cyan, Color::Magenta},
    {Color::Magenta, Color::Yellow},
    {Color::Red, Color::Green},
    {Color::Blue, Color::Red},
}};

// A lit cell is a block of ten one-pixel columns, x - 3 to x + 6, y - 10 to y + 9.
void DrawCell(Canvas& canvas, int x, int y, Color color) {
  for (int d = -3; d <= 6; ++d)
    canvas.DrawLine(x + d, y - 10, x + d, y + 10, LineStyle::Solid, 1, color);
}

// The value must lie from 0 to 99, as its tens digit indexes the ten glyphs. In box 2 the tens
// cells start at x = 237 and the units cells at 280.
void DrawFigure(Canvas& canvas, int k, int yOffset, int value, Color color) {
  const bool hasTens = value >= 10;  // no leading zero: a number below 10 stands alone
  const DigitGlyph& tens = DigitGlyphs[static_cast<std::size_t>(value / 10)];
  const DigitGlyph& units = DigitGlyphs[static_cast<std::size_t>(value % 10)];
  for (int r = 0; r < 7; ++r) {
    const int y = 19 * (r + 2) + yOffset;
    for (int q = 0; q < 3; ++q) {
      if (hasTens && GlyphCellLit(tens[static_cast<std::size_t>(r)], q))
        DrawCell(canvas, 100 * k + 37 + 10 * q, y, color);
      if (GlyphCellLit(units[static_cast<std::size_t>(r)], q))
        DrawCell(canvas, 100 * k + 80 + 10 * q, y, color);
    }
  }
}

}  // namespace

// Exchanges any later smaller number forward, so place i is final after each outer pass.
void SortRandomSet(RandomSet& set) {
  for (std::size_t i = 0; i + 1 < set.size(); ++i)
    for (std::size_t j = i + 1; j < set.size(); ++j)
      if (set[i] > set[j]) std::swap(set[i], set[j]);
}

void PaintRandomGenerator(Canvas& canvas, const RandomSet& set) {
  canvas.DrawFrame(1, 1, 636, 438, 3, Color::Magenta);
  for (int k = 0; k < 6; ++k) {
    // Odd boxes sit 198 pixels lower, which makes the zigzag.
    const int yOffset = k % 2 == 0 ? 0 : 198;
    const BoxColors& colors = kBoxColors[static_cast<std::size_t>(k)];
    canvas.DrawFilledBox(100 * k + 8, yOffset + 10, 100 * k + 130, yOffset + 180, 5,
                         colors.outline);
    DrawFigure(canvas, k, yOffset, set[static_cast<std::size_t>(k)], colors.digit);
  }
}

}  // namespace numerant
