#pragma once

// The names of a picture of one game, made from the picture's own name and the game's id, so that
// every game's pictures have names of their own: its reference image in tests/references, and its
// name in the tests and the benchmark.

#include <string>
#include <string_view>

#include "history/Game.h"

namespace numerant {

// "TrendGraph.lotto-texas-6-50.png"; at two device pixels per drawing-area pixel
// "TrendGraph.lotto-texas-6-50@2x.png".
inline std::string ReferenceFileName(std::string_view picture, const Game& game, int ratio) {
  return std::string(picture) + '.' + std::string(game.id) + (ratio == 1 ? "" : "@2x") + ".png";
}

// "TrendGraph_lotto_texas_6_50": the picture's name and the game's id, every character of the id
// that is no letter or digit an underscore, as a test's name must be.
inline std::string PictureTestName(std::string_view picture, const Game& game) {
  std::string name = std::string(picture) + '_';
  for (const char c : game.id) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += plain ? c : '_';
  }
  return name;
}

}  // namespace numerant
