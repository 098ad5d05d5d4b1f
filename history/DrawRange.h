#pragma once

#include <optional>

#include "history/DrawRecord.h"
#include "history/Game.h"

namespace numerant {

// Held draws from `first` to `last`; empty when last < first.
struct DrawRange {
  DrawIndex first = 0;
  DrawIndex last = -1;
  int Count() const { return last >= first ? last - first + 1 : 0; }
};
// The draws 0 to drawCount - 1 whose day lies from `from` to `to`, each bound left open by
// nullopt.
DrawRange DrawsBetween(const Game& game, int drawCount, std::optional<CalendarDay> from,
                       std::optional<CalendarDay> to);

}  // namespace numerant
