#pragma once

#include "history/Game.h"

namespace numerant {

// The six-of-50 game, named by its id: the game of the built-in history that most tests read.
inline const Game& SixOfFifty() {
  return *GameById("lotto-texas-6-50");
}

}  // namespace numerant
