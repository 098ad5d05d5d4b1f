#include "history/TicketCheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/MatchCounting.h"

namespace numerant {

using matches::Clamped;
using matches::kByteOfMatch;
using matches::Winnings;

namespace {

PreparedTicket PreparedOn(const Game& game, DrawIndex first, const Ticket& ticket,
                          std::optional<DrawIndex> firstExtra) {
  const int draws = std::max(ticket.draws, 0);
  PreparedTicket prepared{NumberSetOf(ticket.numbers), first, draws, first + draws, 0};
  if (ticket.extra) prepared.extraFrom = first + draws - ExtraDrawsFrom(firstExtra, first, draws);
  prepared.cost = TicketCost(game, first, draws, ticket.extra);
  return prepared;
}

// The counts of a ticket's draws a byte a match, and the sum of its bytes, stay below 256.
static_assert(kMostTicketDraws < 256);

// The sum of the bytes of a word whose bytes add up to less than 256.
constexpr int SumOfBytes(std::uint64_t bytes) {
  return static_cast<int>((bytes * 0x0101010101010101u) >> 56);
}

// The draws of the ticket that the history holds.
inline int PlayedOf(const PreparedTicket& ticket, std::size_t held) {
  const long long left = static_cast<long long>(held) - ticket.first;
  return static_cast<int>(std::clamp<long long>(left, 0, ticket.draws));
}

// A ticket's played draws counted a byte a match: all of them, and those with Extra!.
struct MatchBytes {
  std::uint64_t all = 0;
  std::uint64_t extra = 0;
};

// One AND, one bit count and one add a draw. A ticket plays Extra! on all of its draws or on none
// but for the few that straddle its first Extra! draw, so the loop runs over every played draw
// and Extra!'s share is picked without a branch; only the straddling tickets count again.
inline MatchBytes CountMatches(const NumberSet* draws, const PreparedTicket& ticket, int played) {
  const int plainDraws = ticket.extraFrom - ticket.first;
  const NumberSet numbers = ticket.numbers;
  const auto first = static_cast<std::size_t>(ticket.first);
  MatchBytes bytes;
  for (int i = 0; i < played; ++i)
    bytes.all += kByteOfMatch[static_cast<unsigned>(std::popcount(numbers & draws[first + i]))];
  // A mask rather than a choice, which the compiler would turn into a branch.
  bytes.extra = bytes.all & (std::uint64_t{0} - static_cast<std::uint64_t>(plainDraws == 0));
  if (plainDraws > 0 && plainDraws < played) [[unlikely]] {
    for (int i = plainDraws; i < played; ++i)
      bytes.extra += kByteOfMatch[static_cast<unsigned>(std::popcount(numbers & draws[first + i]))];
  }
  return bytes;
}

}  // namespace

NumberSet NumberSetOf(std::span<const std::uint8_t> numbers) {
  NumberSet set = 0;
  for (std::uint8_t n : numbers)
    if (n != 0 && n < 64) set |= NumberBit(n);
  return set;
}

std::vector<NumberSet> DrawSetsOf(std::span<const DrawRecord> archive) {
  std::vector<NumberSet> sets;
  sets.reserve(archive.size());
  for (const DrawRecord& draw : archive) sets.push_back(NumberSetOf(draw));
  return sets;
}

std::string ExtraPlaysText(const TicketCheck& check) {
  if (check.extraPlays <= 0) return "no";
  if (check.extraPlays >= check.bought) return "yes";
  return std::to_string(check.extraPlays) + " of " + std::to_string(check.bought) + " plays";
}

bool NotYetFetched(const Game& game, const TicketCheck& check, int today) {
  // The draws played are the first ones bought, so the next one is the first not held.
  return check.Waiting() && DrawDay(game, check.first + check.played) < today;
}

TicketCheck CheckTicket(const Game& game, std::span<const NumberSet> drawSets,
                        const Ticket& ticket) {
  const BookChecker checker(game);
  return checker.Check(drawSets,
                       PreparedOn(game, FirstDrawOf(game, ticket), ticket, checker.FirstExtra()));
}

std::vector<TicketDraw> DrawsPlayed(const Game& game, std::span<const NumberSet> drawSets,
                                    const Ticket& ticket) {
  const BookChecker checker(game);
  return checker.Played(drawSets,
                        PreparedOn(game, FirstDrawOf(game, ticket), ticket, checker.FirstExtra()));
}

BookTotals TotalsOf(const Game& game, std::span<const NumberSet> drawSets,
                    std::span<const Ticket> tickets) {
  return BookChecker(game).Totals(drawSets, PrepareTickets(game, tickets));
}

PreparedTicket PrepareTicket(const Game& game, const Ticket& ticket) {
  return PreparedOn(game, FirstDrawOf(game, ticket), ticket, FirstExtraDraw(game));
}

std::vector<PreparedTicket> PrepareTickets(const Game& game, std::span<const Ticket> tickets) {
  const std::optional<DrawIndex> firstExtra = FirstExtraDraw(game);
  std::vector<PreparedTicket> prepared;
  prepared.reserve(tickets.size());
  for (const Ticket& ticket : tickets)
    prepared.push_back(PreparedOn(game, FirstDrawOf(game, ticket), ticket, firstExtra));
  return prepared;
}

BookChecker::BookChecker(const Game& game)
    : prices_(game.prizes), firstExtra_(FirstExtraDraw(game)) {
  for (std::size_t k = 7; k-- > 0;) {
    const int matched = static_cast<int>(k);
    prizes_[0][k] = PrizeOf(game, matched, false);
    prizes_[1][k] = PrizeOf(game, matched, true);
    const Prize& tier = prizes_[0][k];
    const int extraAdds = prizes_[1][k].fixedDollars - tier.fixedDollars;
    tierFixed_[k] = tier.fixedDollars;
    tierEstimate_[k] = tier.estimateDollars;
    extraFixed_[k] = extraAdds;
    if (tier.fixedDollars != 0 || tier.estimateDollars != 0)
      payingBytes_ |= std::uint64_t{0xFF} << (8 * k);
    if (extraAdds != 0) extraPayingBytes_ |= std::uint64_t{0xFF} << (8 * k);
    if (tier.jackpot) jackpotBytes_ |= std::uint64_t{0xFF} << (8 * k);
    if (tier.notKnown) notKnownBytes_ |= std::uint64_t{0xFF} << (8 * k);
    const double chance = MatchChance(game, matched);
    for (std::size_t e = 0; e < 2; ++e) {
      if (prizes_[e][k].Wins()) leastWinning_[e] = matched;
      expectedFixed_[e] += chance * prizes_[e][k].fixedDollars;
      expectedEstimate_[e] += chance * prizes_[e][k].estimateDollars;
    }
  }
  winningBytes_ = payingBytes_ | jackpotBytes_ | notKnownBytes_;
  jackpotChance_ = MatchChance(game, 6);
}

TicketCheck BookChecker::Check(std::span<const NumberSet> drawSets,
                               const PreparedTicket& ticket) const {
  TicketCheck check;
  Check(drawSets, std::span(&ticket, 1), std::span(&check, 1));
  return check;
}

NUMERANT_BIT_COUNTING void BookChecker::Check(std::span<const NumberSet> drawSets,
                                              std::span<const PreparedTicket> tickets,
                                              std::span<TicketCheck> checks) const {
  const std::size_t count = std::min(tickets.size(), checks.size());
  for (std::size_t t = 0; t < count; ++t) {
    const PreparedTicket& ticket = tickets[t];
    const int played = PlayedOf(ticket, drawSets.size());
    const MatchBytes bytes = CountMatches(drawSets.data(), ticket, played);
    TicketCheck& check = checks[t];
    check.first = ticket.first;
    check.last = ticket.first + ticket.draws - 1;
    check.bought = ticket.draws;
    check.played = played;
    check.extraPlays = ticket.first + ticket.draws - ticket.extraFrom;
    check.cost = ticket.cost;
    check.bestMatch = bytes.all == 0 ? -1 : (63 - std::countl_zero(bytes.all)) / 8;
    // Most tickets win nothing and skip the prizes.
    if (((bytes.all & winningBytes_) | (bytes.extra & extraPayingBytes_)) == 0) {
      check.fixedDollars = check.estimateDollars = check.jackpots = check.notKnownWins = 0;
      continue;
    }
    // Every play wins its tier's prize, and a play with Extra! its fixed prizes besides. Only
    // the matches that pay are read: a winning ticket has one or two.
    std::uint64_t paying = (bytes.all & payingBytes_) | (bytes.extra & extraPayingBytes_);
    long long fixed = 0;
    long long estimate = 0;
    while (paying != 0) {
      const int shift = std::countr_zero(paying) & ~7;
      const auto k = static_cast<std::size_t>(shift / 8);
      const auto plays = static_cast<long long>((bytes.all >> shift) & 0xFF);
      const auto extraPlays = static_cast<long long>((bytes.extra >> shift) & 0xFF);
      fixed += plays * tierFixed_[k] + extraPlays * extraFixed_[k];
      estimate += plays * tierEstimate_[k];
      paying &= ~(std::uint64_t{0xFF} << shift);
    }
    check.fixedDollars = Clamped(fixed);
    check.estimateDollars = Clamped(estimate);
    check.jackpots = SumOfBytes(bytes.all & jackpotBytes_);
    check.notKnownWins = SumOfBytes(bytes.all & notKnownBytes_);
  }
}

std::vector<TicketDraw> BookChecker::Played(std::span<const NumberSet> drawSets,
                                            const PreparedTicket& ticket) const {
  const int played = PlayedOf(ticket, drawSets.size());
  std::vector<TicketDraw> draws;
  draws.reserve(static_cast<std::size_t>(played));
  for (int i = 0; i < played; ++i) {
    TicketDraw draw;
    draw.draw = ticket.first + i;
    draw.matchedNumbers = ticket.numbers & drawSets[static_cast<std::size_t>(draw.draw)];
    const auto matched = static_cast<std::size_t>(std::min(std::popcount(draw.matchedNumbers), 6));
    draw.prize = prizes_[draw.draw >= ticket.extraFrom ? 1 : 0][matched];
    draws.push_back(draw);
  }
  return draws;
}

NUMERANT_BIT_COUNTING BookTotals BookChecker::Totals(
    std::span<const NumberSet> drawSets, std::span<const PreparedTicket> tickets) const {
  std::array<long long, 7> all{};    // every play's matches
  std::array<long long, 7> extra{};  // and those of the plays with Extra!
  long long plays = 0;
  long long extraPlays = 0;
  // The tickets' bytes are summed as they come while the draws they count stay below 256, so
  // that no byte overflows, and only then spread into the wide counts.
  std::uint64_t allBytes = 0;
  std::uint64_t extraBytes = 0;
  long long playsSpread = 0;
  const auto spread = [&] {
    for (std::size_t k = 0; k < 7; ++k) {
      all[k] += static_cast<long long>((allBytes >> (8 * k)) & 0xFF);
      extra[k] += static_cast<long long>((extraBytes >> (8 * k)) & 0xFF);
    }
    allBytes = extraBytes = 0;
    playsSpread = plays;
  };
  for (const PreparedTicket& ticket : tickets) {
    if (plays + ticket.draws - playsSpread > 255) [[unlikely]]
      spread();
    const MatchBytes bytes =
        CountMatches(drawSets.data(), ticket, PlayedOf(ticket, drawSets.size()));
    allBytes += bytes.all;
    extraBytes += bytes.extra;
    plays += ticket.draws;
    extraPlays += ticket.first + ticket.draws - ticket.extraFrom;
  }
  spread();
  // Each play held is counted once, under its match.
  long long played = 0;
  std::array<std::array<long long, 7>, 2> matches{};  // [Extra! played][matched]
  for (std::size_t k = 0; k < 7; ++k) {
    played += all[k];
    matches[0][k] = all[k] - extra[k];
    matches[1][k] = extra[k];
  }
  Winnings won;
  for (std::size_t e = 0; e < 2; ++e)
    for (std::size_t k = 0; k < 7; ++k) won.Add(prizes_[e][k], matches[e][k]);
  BookTotals totals;
  totals.tickets = Clamped(static_cast<long long>(tickets.size()));
  totals.plays = Clamped(plays);
  totals.played = Clamped(played);
  totals.spent = PlaysCost(prices_, plays, extraPlays);
  totals.fixedDollars = Clamped(won.fixedDollars);
  totals.estimateDollars = Clamped(won.estimateDollars);
  totals.jackpots = Clamped(won.jackpots);
  totals.notKnownWins = Clamped(won.notKnownWins);
  // The averages cover the plays drawn, as the amounts won do; the others are only paid for.
  long long playedExtra = 0;
  for (std::size_t k = 0; k < 7; ++k) playedExtra += matches[1][k];
  const auto plainCount = static_cast<double>(played - playedExtra);
  const auto extraCount = static_cast<double>(playedExtra);
  totals.expectedFixedDollars = expectedFixed_[0] * plainCount + expectedFixed_[1] * extraCount;
  totals.expectedEstimateDollars =
      expectedEstimate_[0] * plainCount + expectedEstimate_[1] * extraCount;
  totals.expectedJackpots = static_cast<double>(played) * jackpotChance_;
  totals.averagesKnown = AmountsKnown();
  totals.toComeCost = PlaysCost(prices_, plays - played, extraPlays - playedExtra);
  return totals;
}

int LeastWinningMatch(const Game& game, bool extra) {
  return BookChecker(game).LeastWinningMatch(extra);
}

}  // namespace numerant
