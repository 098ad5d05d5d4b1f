#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/DrawRecord.h"
#include "history/Game.h"
#include "history/PrizeRules.h"
#include "history/TicketRules.h"

namespace numerant {

// Numbers 1 to 63 as the bits of one word: a draw checked against six numbers is one AND and a
// bit count.
using NumberSet = std::uint64_t;
constexpr NumberSet NumberBit(int number) {
  return NumberSet{1} << number;
}
// The set of the nonzero numbers.
NumberSet NumberSetOf(std::span<const std::uint8_t> numbers);
inline NumberSet NumberSetOf(const DrawRecord& draw) {
  return NumberSetOf(draw.numbers);
}
inline int MatchedCount(NumberSet a, NumberSet b) {
  return std::popcount(a & b);
}
// Every draw of the history as its set, in draw order: made once, each check reads it.
std::vector<NumberSet> DrawSetsOf(std::span<const DrawRecord> archive);

// One draw a ticket played.
struct TicketDraw {
  DrawIndex draw = 0;
  NumberSet matchedNumbers = 0;  // the ticket's numbers that were drawn
  Prize prize;
};

// A ticket checked against the draws held so far.
struct TicketCheck {
  DrawIndex first = 0;
  DrawIndex last = 0;
  int bought = 0;      // draws
  int played = 0;      // of those, the ones the history holds
  int extraPlays = 0;  // of the draws bought, the ones that carry Extra!
  int cost = 0;        // dollars for every draw bought, Extra! included where it was played
  int bestMatch = -1;  // -1 while none of its draws is held
  int fixedDollars = 0;
  int estimateDollars = 0;
  int jackpots = 0;
  int notKnownWins = 0;  // prizes of tiers whose amount is not known
  bool Waiting() const { return played < bought; }
};
// Extra! as the ticket's plays carry it: "yes" on every one, "no" on none, "3 of 5 plays".
std::string ExtraPlaysText(const TicketCheck& check);
// Whether the ticket waits for a draw that the history does not hold although its day, before
// today (a DayNumber), has passed: a draw held in no file yet, which an update brings.
bool NotYetFetched(const Game& game, const TicketCheck& check, int today);
// drawSets: DrawSetsOf(the history). No list is made: a book of tickets is checked with one AND
// and one bit count a draw.
TicketCheck CheckTicket(const Game& game, std::span<const NumberSet> drawSets,
                        const Ticket& ticket);
// Every draw the ticket played so far, in date order, with the numbers matched and the prize.
std::vector<TicketDraw> DrawsPlayed(const Game& game, std::span<const NumberSet> drawSets,
                                    const Ticket& ticket);

// The whole book, and what the odds would give on average over the same plays.
struct BookTotals {
  int tickets = 0;
  int plays = 0;   // draws bought
  int played = 0;  // of those, held in the history
  int spent = 0;
  int fixedDollars = 0;
  int estimateDollars = 0;
  int jackpots = 0;
  int notKnownWins = 0;
  long long Balance() const {
    return static_cast<long long>(fixedDollars) + estimateDollars - spent;
  }
  // On average by the odds, over the plays drawn so far (the won amounts count only those): the
  // fixed and estimated dollars and the jackpots (a fraction of one). The dollars mean nothing
  // when averagesKnown is false: a tier that wins pays an amount the program does not know.
  double expectedFixedDollars = 0;
  double expectedEstimateDollars = 0;
  double expectedJackpots = 0;
  bool averagesKnown = true;
  // The plays bought that are not drawn yet, and the dollars they cost.
  int ToCome() const { return plays - played; }
  int toComeCost = 0;
};
BookTotals TotalsOf(const Game& game, std::span<const NumberSet> drawSets,
                    std::span<const Ticket> tickets);

// A ticket as its checks read it, made once a change of the book: new draws leave it as it is.
struct PreparedTicket {
  NumberSet numbers = 0;
  DrawIndex first = 0;  // its first draw, FirstDrawOf
  int draws = 0;        // bought: 1 to kMostTicketDraws for a ticket without a problem
  // Its first draw with Extra! played, from first to first + draws (when it plays none).
  DrawIndex extraFrom = 0;
  int cost = 0;  // dollars for every draw bought, Extra! included where it is played
  friend bool operator==(const PreparedTicket&, const PreparedTicket&) = default;
};
PreparedTicket PrepareTicket(const Game& game, const Ticket& ticket);
// The book's tickets in its order, the schedule read once for all of them.
std::vector<PreparedTicket> PrepareTickets(const Game& game, std::span<const Ticket> tickets);

// What every check of a game's tickets reads of the game, made once: its prizes with and without
// Extra!, its prices, its first Extra! draw and the prizes the odds give a play.
class BookChecker {
 public:
  explicit BookChecker(const Game& game);

  // The prize of each match, 0 to 6, for a play with or without Extra! on its draw.
  const std::array<Prize, 7>& Prizes(bool extraPlayed) const {
    return prizes_[extraPlayed ? 1 : 0];
  }
  int LeastWinningMatch(bool extra) const { return leastWinning_[extra ? 1 : 0]; }
  int PlayPrice() const { return PlaysCost(prices_, 1, 0); }
  int ExtraPrice() const { return PlaysCost(prices_, 0, 1); }
  // False when a match wins a prize whose amount the program does not know, so that no average
  // of the dollars won can be given.
  bool AmountsKnown() const { return notKnownBytes_ == 0; }
  std::optional<DrawIndex> FirstExtra() const { return firstExtra_; }

  // drawSets: DrawSetsOf(the history); the tickets: PrepareTickets of the same game.
  TicketCheck Check(std::span<const NumberSet> drawSets, const PreparedTicket& ticket) const;
  // checks[i] becomes the check of tickets[i], for as many as both hold.
  void Check(std::span<const NumberSet> drawSets, std::span<const PreparedTicket> tickets,
             std::span<TicketCheck> checks) const;
  std::vector<TicketDraw> Played(std::span<const NumberSet> drawSets,
                                 const PreparedTicket& ticket) const;
  BookTotals Totals(std::span<const NumberSet> drawSets,
                    std::span<const PreparedTicket> tickets) const;

 private:
  std::array<std::array<Prize, 7>, 2> prizes_{};  // [Extra! played][matched]
  std::array<int, 2> leastWinning_{7, 7};
  const PrizeTable* prices_ = nullptr;  // the game's, for PlaysCost
  std::optional<DrawIndex> firstExtra_;
  // A play's dollars by its match, split by what they are paid on: the tiers' on every play,
  // Extra!'s on the plays with it.
  std::array<long long, 7> tierFixed_{};
  std::array<long long, 7> tierEstimate_{};
  std::array<long long, 7> extraFixed_{};
  std::uint64_t payingBytes_ = 0;       // the bytes of the matches whose tier pays dollars
  std::uint64_t extraPayingBytes_ = 0;  // and of those Extra! pays dollars for
  std::uint64_t jackpotBytes_ = 0;      // the bytes of the matches that win the jackpot
  std::uint64_t notKnownBytes_ = 0;     // and of those whose prize is not known
  std::uint64_t winningBytes_ = 0;      // and of every match whose tier wins anything
  // On average by the odds, a play without and with Extra!.
  std::array<double, 2> expectedFixed_{};
  std::array<double, 2> expectedEstimate_{};
  double jackpotChance_ = 0;
};

// The least match that wins a prize: 3, or 2 with Extra! in a game that offers it.
int LeastWinningMatch(const Game& game, bool extra);

}  // namespace numerant
