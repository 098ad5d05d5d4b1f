#pragma once

#include "history/Game.h"

namespace numerant {

// The two games by their ids, for the tests that play both.
inline const Game& Game650() {
  return *GameById("lotto-texas-6-50");
}
inline const Game& Game654() {
  return *GameById("lotto-texas-6-54");
}

}  // namespace numerant
