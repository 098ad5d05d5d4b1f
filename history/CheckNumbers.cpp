#include "history/CheckNumbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "history/MatchCounting.h"
#include "history/PrizeRules.h"

namespace numerant {

using matches::Clamped;
using matches::kByteOfMatch;
using matches::Winnings;

namespace {

// The played part of a run of draws, split at the first draw with Extra!.
struct PlayedSpan {
  int bought = 0;
  int played = 0;
  int withoutExtra = 0;  // draws bought before Extra! is played
};
inline PlayedSpan SpanOf(DrawIndex first, int bought, std::size_t held, bool extra,
                         std::optional<DrawIndex> firstExtra) {
  bought = std::max(bought, 0);
  PlayedSpan span{bought, 0, bought};
  const long long left = static_cast<long long>(held) - first;
  span.played = static_cast<int>(std::clamp<long long>(left, 0, bought));
  if (extra && firstExtra)
    span.withoutExtra = static_cast<int>(std::clamp<long long>(*firstExtra - first, 0, bought));
  return span;
}

// Counts each match over a run of draws in a byte a match, 255 draws at a time so that no byte
// overflows, and lists the wins as they come: few draws win, so the branch to them is seldom taken.
NUMERANT_BIT_COUNTING void CountRun(const NumberSet* draws, int n, DrawIndex firstDraw,
                                    NumberSet numbers, const std::array<Prize, 7>& prizes,
                                    int leastWinning, std::array<long long, 7>& count,
                                    std::vector<TicketDraw>& wins) {
  for (int start = 0; start < n; start += 255) {
    const int end = std::min(n, start + 255);
    std::uint64_t counts = 0;
    for (int i = start; i < end; ++i) {
      const NumberSet matched = numbers & draws[i];
      const int c = std::popcount(matched);
      counts += kByteOfMatch[static_cast<unsigned>(c)];
      if (c >= leastWinning) [[unlikely]] {
        const Prize& prize = prizes[static_cast<std::size_t>(std::min(c, 6))];
        if (prize.Wins()) wins.push_back({firstDraw + i, matched, prize});
      }
    }
    for (std::size_t k = 0; k < count.size(); ++k)
      count[k] += static_cast<long long>((counts >> (8 * k)) & 0xFF);
  }
}

}  // namespace

NumbersCheck CheckNumbers(const Game& game, std::span<const NumberSet> drawSets, NumberSet numbers,
                          DrawRange range, bool extra) {
  NumbersCheck check;
  check.extra = extra;
  range.first = std::max(range.first, 0);
  range.last = static_cast<DrawIndex>(
      std::min<long long>(range.last, static_cast<long long>(drawSets.size()) - 1));
  if (range.last < range.first) range = DrawRange{};
  check.range = range;
  if (range.Count() == 0) return check;

  const BookChecker board(game);
  const PlayedSpan span = SpanOf(range.first, range.Count(), drawSets.size(), extra,
                                 extra ? board.FirstExtra() : std::nullopt);
  const int plainDraws = span.withoutExtra;
  const int extraDraws = span.bought - span.withoutExtra;
  check.spent = PlaysCost(game, span.bought, extraDraws);

  // Room for about twice the wins the odds expect, so that the list is seldom moved.
  double expectedWins = 0;
  for (int k = 0; k <= 6; ++k) {
    if (k >= board.LeastWinningMatch(false)) expectedWins += MatchChance(game, k) * plainDraws;
    if (k >= board.LeastWinningMatch(true)) expectedWins += MatchChance(game, k) * extraDraws;
  }
  check.wins.reserve(static_cast<std::size_t>(2 * expectedWins) + 16);

  std::array<long long, 7> plain{};
  std::array<long long, 7> withExtra{};
  const NumberSet* draws = drawSets.data() + range.first;
  CountRun(draws, plainDraws, range.first, numbers, board.Prizes(false),
           board.LeastWinningMatch(false), plain, check.wins);
  CountRun(draws + plainDraws, extraDraws, range.first + plainDraws, numbers, board.Prizes(true),
           board.LeastWinningMatch(true), withExtra, check.wins);
  Winnings won;
  for (std::size_t k = 7; k-- > 0;) {
    check.count[k] = Clamped(plain[k] + withExtra[k]);
    if (check.bestMatch < 0 && check.count[k] > 0) check.bestMatch = static_cast<int>(k);
    won.Add(board.Prizes(false)[k], plain[k]);
    won.Add(board.Prizes(true)[k], withExtra[k]);
  }
  check.fixedDollars = Clamped(won.fixedDollars);
  check.estimateDollars = Clamped(won.estimateDollars);
  check.jackpots = Clamped(won.jackpots);
  check.notKnownWins = Clamped(won.notKnownWins);
  check.extraDraws = extraDraws;

  // A best match that wins wherever it falls is the first win of it; else it is sought.
  const int best = check.bestMatch;
  if (best >= std::max(board.LeastWinningMatch(false), board.LeastWinningMatch(true))) {
    for (const TicketDraw& win : check.wins)
      if (win.prize.matched == best) {
        check.bestDraw = win.draw;
        break;
      }
  } else {
    for (int i = 0; i < span.bought; ++i)
      if (std::min(std::popcount(numbers & draws[i]), 6) == best) {
        check.bestDraw = range.first + i;
        break;
      }
  }
  return check;
}

}  // namespace numerant
