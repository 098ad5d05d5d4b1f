#pragma once

#include <functional>
#include <vector>

#include "history/DrawStore.h"
#include "history/Game.h"
#include "support/TwoYearFixture.h"

namespace numerant::testing_fixture {

inline const Game& SixOfFiftyFour() {
  return *GameById("lotto-texas-6-54");
}

// A hand-made history of the six-of-54 game: 208 draws, draw r - 1 being rowOf(r), so that
// TwoYearTable row r holds rowOf(r).
inline DrawStore SixOfFiftyFourStore(const std::function<DrawRecord(int)>& rowOf) {
  std::vector<DrawRecord> draws;
  for (int r = 1; r <= DrawStore::kRingSlots; ++r) draws.push_back(rowOf(r));
  return DrawStore(SixOfFiftyFour(), std::move(draws));
}

// Filler rows (1 to 48 only) except for rows firstRow to lastRow, which hold 49 to 54.
inline DrawStore TopSixInRows(int firstRow, int lastRow) {
  return SixOfFiftyFourStore([=](int r) {
    return r >= firstRow && r <= lastRow ? Row(49, 50, 51, 52, 53, 54) : FillerRow(r);
  });
}

}  // namespace numerant::testing_fixture
