#pragma once

#include <array>
#include <span>
#include <vector>

#include "history/DrawRange.h"
#include "history/Game.h"
#include "history/TicketCheck.h"

namespace numerant {

// Six numbers checked over a range of draws, as if played on every one of them.
struct NumbersCheck {
  DrawRange range;
  bool extra = false;
  int extraDraws = 0;            // of the range, the draws played with Extra!
  std::array<int, 7> count{};    // count[k]: the draws that matched k of the numbers
  int bestMatch = -1;            // -1 for an empty range
  DrawIndex bestDraw = -1;       // the first draw of the best match
  std::vector<TicketDraw> wins;  // every draw with a prize, in date order
  int spent = 0;
  int fixedDollars = 0;
  int estimateDollars = 0;
  int jackpots = 0;
  int notKnownWins = 0;  // prizes of tiers whose amount is not known
};
NumbersCheck CheckNumbers(const Game& game, std::span<const NumberSet> drawSets, NumberSet numbers,
                          DrawRange range, bool extra);

}  // namespace numerant
