#include "history/DrawRange.h"

#include <algorithm>
#include <optional>

namespace numerant {

DrawRange DrawsBetween(const Game& game, int drawCount, std::optional<CalendarDay> from,
                       std::optional<CalendarDay> to) {
  DrawRange range{0, drawCount - 1};
  if (from) range.first = std::max(range.first, DrawsBefore(game, DayNumber(*from)));
  // The draws before the day after `to` end on the last draw on or before it.
  if (to) range.last = std::min(range.last, DrawsBefore(game, DayNumber(*to) + 1) - 1);
  if (range.last < range.first) return DrawRange{};
  return range;
}

}  // namespace numerant
