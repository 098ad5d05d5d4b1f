#include "pictures/Canvas.h"

#include <array>

namespace numerant {

namespace {

struct NamedColor {
  std::string_view name;
  Rgb rgb;
};

constexpr std::array<NamedColor, 15> kColors{{
    {"black", {0, 0, 0}},
    {"light grey", {192, 192, 192}},
    {"grey", {127, 127, 127}},
    {"red", {255, 0, 0}},
    {"dark red", {127, 0, 0}},
    {"orange", {255, 127, 0}},
    {"green", {0, 255, 0}},
    {"dark green", {0, 127, 0}},
    {"cyan", {0, 255, 255}},
    {"blue", {0, 0, 255}},
    {"dark blue", {0, 0, 127}},
    {"yellow", {255, 255, 0}},
    {"magenta", {255, 0, 255}},
    {"purple", {127, 0, 127}},
    {"violet", {127, 0, 255}},
}};

}  // namespace

Rgb RgbOf(Color color) {
  return kColors[static_cast<std::size_t>(color)].rgb;
}
std::string_view NameOf(Color color) {
  return kColors[static_cast<std::size_t>(color)].name;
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
