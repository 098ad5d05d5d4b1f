/*
 * Works out chances, prizes and costs from a game's row and its prize table, and words the
 * results. FirstExtraDraw turns the day Extra! starts into a draw index, which PlayCost compares
 * with the draw being paid for. PrizeOf makes no such check and relies on its caller to say
 * whether Extra! was played. A game without a prize table is accepted throughout: it wins nothing
 * and costs nothing.
 */
#include "history/PrizeRules.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

namespace numerant {

namespace {

// Amounts add up and flags stay set, so several tiers for one match count combine into one prize.
void AddTier(Prize& prize, const PrizeTier& tier) {
  switch (tier.kind) {
    case PrizeTier::Kind::kFixed:
      prize.fixedDollars += tier.dollars;
      break;
    case PrizeTier::Kind::kEstimate:
      prize.estimateDollars += tier.dollars;
      break;
    case PrizeTier::Kind::kJackpot:
      prize.jackpot = true;
      break;
    case PrizeTier::Kind::kNotKnown:
      prize.notKnown = true;
      break;
  }
}

}  // namespace

// With highest 50 and 3 matched: 20 ways to pick the matches times 13,244 for the misses, over
// 15,890,700 draws, about 1 in 59.99.
double MatchChance(const Game& game, int matched) {
  if (matched < 0 || matched > 6 || game.highest < 6) return 0;
  // The products stay exact in a double for every game of up to 64 numbers: one division each.
  const auto choose = [](int n, int k) {
    // Small games get here: with highest 10 and 1 matched, five misses would have to come from
    // four numbers.
    if (k < 0 || k > n) return 0.0;
    double ways = 1;
    double orders = 1;
    for (int i = 1; i <= k; ++i) {
      // Multiplies the k factors from n-k+1 up to n: for 2 of 6, 5 times 6 over 2 is 15.
      ways *= n - k + i;
      orders *= i;
    }
    return ways / orders;
  };
  return choose(6, matched) * choose(game.highest - 6, 6 - matched) / choose(game.highest, 6);
}

std::optional<DrawIndex> FirstExtraDraw(const Game& game) {
  // By the schedule; none when the game ended before Extra! came.
  if (game.prizes == nullptr || !game.prizes->extra) return std::nullopt;
  const DrawIndex first = DrawsBefore(game, DayNumber(game.prizes->extra->from));
  // DrawsBefore stops at the game's number of draws, so a start after the last draw shows up as an
  // index equal to that number.
  if (const std::optional<int> most = DrawsUpToLast(game); most && first >= *most)
    return std::nullopt;
  return first;
}

Prize PrizeOf(const Game& game, int matched, bool extraPlayed) {
  Prize prize;
  prize.matched = matched;
  if (game.prizes == nullptr) return prize;
  for (const PrizeTier& tier : game.prizes->tiers)
    if (tier.matched == matched) AddTier(prize, tier);
  if (extraPlayed && game.prizes->extra) {
    // Set even when no added tier fits the match, as it records what was played rather than what
    // was won.
    prize.extra = true;
    for (const PrizeTier& tier : game.prizes->extra->adds)
      if (tier.matched == matched && tier.kind == PrizeTier::Kind::kFixed)
        prize.fixedDollars += tier.dollars;
  }
  return prize;
}

int PlayCost(const Game& game, DrawIndex draw, bool extraWanted) {
  // The schedule is consulted only when Extra! is wanted; an empty result leaves the play at its
  // plain price.
  const std::optional<DrawIndex> firstExtra = extraWanted ? FirstExtraDraw(game) : std::nullopt;
  return PlaysCost(game, 1, firstExtra && draw >= *firstExtra ? 1 : 0);
}

int PlaysCost(const PrizeTable* prizes, long long plays, long long extraPlays) {
  if (prizes == nullptr) return 0;
  // Widened before multiplying, so a cost beyond an int is clamped at the end instead of
  // overflowing. Extra plays are also among `plays`: 10 plays at $1, 4 of them with a $1 Extra!,
  // cost $14.
  long long cost = static_cast<long long>(prizes->playPrice) * plays;
  if (prizes->extra) cost += static_cast<long long>(prizes->extra->price) * extraPlays;
  return static_cast<int>(std::clamp<long long>(cost, INT_MIN, INT_MAX));
}

std::string DollarsText(long long dollars) {
  // The magnitude as unsigned, so that the most negative value has one too.
  unsigned long long magnitude = dollars < 0 ? 0ull - static_cast<unsigned long long>(dollars)
                                             : static_cast<unsigned long long>(dollars);
  std::string digits = std::to_string(magnitude);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  // The sign goes before the dollar sign: -1200 reads "-$1,200".
  return (dollars < 0 ? "-$" : "$") + text;
}

std::string PrizeText(const Prize& prize) {
  std::string text;
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += " and ";
    text += part;
  };
  // The jackpot has to stay first: WonText looks for the word at the start of the text to put a
  // count there.
  if (prize.jackpot) add("jackpot");
  if (prize.fixedDollars > 0) add(DollarsText(prize.fixedDollars));
  if (prize.estimateDollars > 0) add("about " + DollarsText(prize.estimateDollars));
  if (prize.notKnown) add("prize not known");
  return text;
}

}  // namespace numerant
