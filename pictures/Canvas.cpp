#include "pictures/Canvas.h"

#include <array>

namespace numerant {

namespace {

// The RGB triple of each colour, in the order of Color.
constexpr std::array<Rgb, 15> kColors{{
    {0, 0, 0},        // black
    {192, 192, 192},  // light grey
    {127, 127, 127},  // grey
    {255, 0, 0},      // red
    {127, 0, 0},      // dark red
    {255, 127, 0},    // orange
    {0, 255, 0},      // green
    {0, 127, 0},      // dark green
    {0, 255, 255},    // cyan
    {0, 0, 255},      // blue
    {0, 0, 127},      // dark blue
    {255, 255, 0},    // yellow
    {255, 0, 255},    // magenta
    {127, 0, 127},    // purple
    {127, 0, 255},    // violet
}};

}  // namespace

Rgb RgbOf(Color color) {
  return kColors[static_cast<std::size_t>(color)];
}

std::string FormatNumber(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string FormatNumberCell(int value, int width) {
  // Built front to back: GCC 12 at -O3 warns falsely (-Wrestrict) of a text put in front of a
  // temporary one.
  std::string cell(1, ' ');
  cell += FormatNumber(value, width);
  cell += ' ';
  return cell;
}

}  // namespace numerant
