#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawRecord.h"
#include "history/Game.h"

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

// The chance that one play matches `matched` of the six numbers drawn:
// C(6,k)·C(N−6,6−k)/C(N,6) for the game's highest number N.
double MatchChance(const Game& game, int matched);

// What one play won on one draw.
struct Prize {
  int matched = 0;
  bool extra = false;       // the play had Extra! on this draw
  int fixedDollars = 0;     // the fixed prizes, the tier's and Extra!'s together
  int estimateDollars = 0;  // a pari-mutuel prize's estimate
  bool jackpot = false;
  bool notKnown = false;  // a tier of the game whose amount the program does not know
  bool Wins() const { return fixedDollars > 0 || estimateDollars > 0 || jackpot || notKnown; }
};

// The first draw on which the game offers Extra!; nullopt for a game without it.
std::optional<DrawIndex> FirstExtraDraw(const Game& game);
// The prize of a play that matched that many numbers, with or without Extra! on its draw.
Prize PrizeOf(const Game& game, int matched, bool extraPlayed);
// Dollars one play of the draw costs: the play, and Extra! when wanted and offered on that draw.
int PlayCost(const Game& game, DrawIndex draw, bool extraWanted);
// "$10,000".
std::string DollarsText(long long dollars);
// The prize as the ticket book shows it: "$3", "$13", "about $50", "$100 and about $50",
// "jackpot", "prize not known"; empty for a play that won nothing.
std::string PrizeText(const Prize& prize);

// A ticket the player bought: six numbers for a run of consecutive draws.
struct Ticket {
  std::array<std::uint8_t, 6> numbers{};  // in the order the player gave them
  CalendarDay firstDay;                   // the day of the first draw it plays
  int draws = 1;                          // consecutive draws of the game, 1 to kMostTicketDraws
  bool extra = false;  // Extra! on every draw that offers it; earlier draws play without it
  std::string note;    // UTF-8, at most kMostNoteCharacters characters, no control characters
  friend bool operator==(const Ticket&, const Ticket&) = default;
};
inline constexpr int kMostTicketDraws = 104;
inline constexpr int kMostNoteCharacters = 80;
inline constexpr std::size_t kMostTickets = 10000;

// Why the ticket cannot be one of the game's, one clause for the user ("23 is beyond 54",
// "Tuesday December 22, 2026 is no draw day of Texas 'Lotto 6/54'"); empty when it can.
std::string TicketProblem(const Game& game, const Ticket& ticket);
// The ticket's first and last draw by the game's schedule; only for a ticket without a problem.
DrawIndex FirstDrawOf(const Game& game, const Ticket& ticket);
DrawIndex LastDrawOf(const Game& game, const Ticket& ticket);
// Why Extra! cannot be played on any draw up to `last` ("Texas 'Lotto 6/50' offers no Extra!",
// "Extra! is offered from Wednesday April 17, 2013 on, after the last draw of Saturday April 13,
// 2013"); empty when `last` offers it.
std::string ExtraProblem(const Game& game, DrawIndex last);
// The draws from `first`, `draws` of them, that carry Extra! when it is wanted.
int ExtraDrawsOf(const Game& game, DrawIndex first, int draws);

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
  int PlayPrice() const { return playPrice_; }
  int ExtraPrice() const { return extraPrice_; }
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
  int playPrice_ = 0;
  int extraPrice_ = 0;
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

// The least match that wins a prize: 3, or 2 with Extra! in a game that offers it.
int LeastWinningMatch(const Game& game, bool extra);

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

// Six different numbers of the game from "3 11 25 38 44 52" or "3,11,25,38,44,52" (commas,
// blanks or both between them), in the order given; nullopt with why ("give six numbers, not
// five", "55 is beyond 54", "12 is given twice", "'x' is not a number").
std::optional<std::array<std::uint8_t, 6>> ParseSixNumbers(const Game& game, std::string_view text,
                                                           std::string* why);
// "2013-04-17" as a day of the calendar; nullopt with why for another form or a day that does not
// exist ("2013-02-30 is no day of the calendar").
std::optional<CalendarDay> ParseIsoDay(std::string_view text, std::string* why);

// The book as its stored file holds it, a header line and a line a ticket:
//   first,draws,extra,n1,n2,n3,n4,n5,n6,note
//   2020-01-04,10,no,3,11,25,38,44,52,"birthday"
std::string FormatTicketFile(std::span<const Ticket> tickets);
struct ParsedTicketFile {
  std::vector<Ticket> tickets;
  std::string problem;  // empty when the whole file was read; else what is wrong, on `line`
  int line = 0;         // 0 when the file is empty and has no line to name
  // The problem is more tickets than a book holds: no damage.
  bool beyondLimits = false;
};
// Every line must hold a ticket of the game (TicketProblem empty), at most kMostTickets of them.
ParsedTicketFile ParseTicketFile(const Game& game, std::string_view bytes);

}  // namespace numerant
