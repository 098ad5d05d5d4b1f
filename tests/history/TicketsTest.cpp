/*
 * Checks tickets from end to end: matching numbers to draws, prizes and costs, checks of single
 * tickets and whole books, the parsing of numbers and dates, and the ticket file. Most expected
 * values come from two small hand-made histories, placed around e, the first draw that offers
 * Extra!, so a change to one of their draws moves the figures of several tests. Draws are turned
 * into number sets once, and CheckTicket, BookChecker, TotalsOf and CheckNumbers all read those
 * sets. Two random tests reckon the same results draw by draw from PlayCost and PrizeOf.
 */
#include "history/Tickets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "../support/BothGames.h"
#include "history/DrawCalendar.h"

namespace numerant {
namespace {

// The six numbers every ticket of the hand-made history plays, and draws that miss them all.
constexpr std::array<std::uint8_t, 6> kPlayed{5, 1, 6, 2, 4, 3};
// All six lie above 6 and none above 50, so this one record is a miss for kPlayed and a possible
// draw in both games.
constexpr DrawRecord kMiss{{40, 41, 42, 43, 44, 45}};

// Found from the date through the schedule and not from FirstExtraDraw, so that the two can be
// checked against each other. The date must stay a draw day, as the result is used without a look
// at whether it holds a value. It comes to draw 1020: April 26, 2006 is draw 292, and 364 weeks of
// two draws follow it.
DrawIndex FirstExtra654() {
  return *DrawOnDay(Game654(), DayNumber({2013, 4, 17}));
}

// Turns a draw's index into the calendar day that a Ticket stores, so the tests can place tickets
// relative to e.
CalendarDay DayOfDraw(const Game& game, DrawIndex k) {
  return CalendarDayOf(DrawDay(game, k));
}

// Builds the ticket from a draw index, so its first day is a draw day by construction. Nothing
// here checks the rest: tests that need a valid ticket ask TicketProblem themselves, and a run
// past the end of a game can be built too.
Ticket TicketOn(const Game& game, DrawIndex first, int draws, bool extra,
                std::array<std::uint8_t, 6> numbers = kPlayed, std::string note = {}) {
  return Ticket{numbers, DayOfDraw(game, first), draws, extra, std::move(note)};
}

// A six-of-54 history from its first draw to ten draws past the first Extra! draw E, where the
// draws around E match 1 to 6 of kPlayed:
//   E-3: 3   E-2: 5   E-1: 2   E: 2   E+1: 3   E+2: 4   E+3: 6   E+4: 5   E+7: 1   else 0.
std::vector<DrawRecord> HandHistory654() {
  const DrawIndex e = FirstExtra654();
  // The last held draw is e + 9, so e + 10 is the first draw still to come. Tickets and ranges
  // that reach past the history count on that edge.
  std::vector<DrawRecord> draws(static_cast<std::size_t>(e + 10), kMiss);
  // Replaces a whole record. The index is not checked, so k must stay below e + 10.
  const auto set = [&](DrawIndex k, DrawRecord draw) { draws[static_cast<std::size_t>(k)] = draw; };
  set(e - 3, {{1, 2, 3, 40, 41, 42}});
  set(e - 2, {{1, 2, 3, 4, 5, 46}});
  set(e - 1, {{1, 2, 40, 41, 42, 43}});
  set(e, {{43, 2, 1, 40, 41, 42}});
  set(e + 1, {{6, 5, 4, 40, 41, 42}});
  set(e + 2, {{1, 2, 3, 4, 50, 51}});
  set(e + 3, {{6, 5, 4, 3, 2, 1}});
  set(e + 4, {{1, 2, 3, 4, 6, 54}});
  set(e + 7, {{3, 40, 41, 42, 43, 44}});
  return draws;
}

// Six of 50, draws 0 to 9: draw 2 matches all six of kPlayed, 3 five, 4 four, 5 three, 6 two.
std::vector<DrawRecord> HandHistory650() {
  // Draws not set below stay misses: 0, 1, 7, 8 and 9.
  std::vector<DrawRecord> draws(10, kMiss);
  draws[2] = {{1, 2, 3, 4, 5, 6}};
  draws[3] = {{1, 2, 3, 4, 5, 7}};
  draws[4] = {{1, 2, 3, 4, 7, 8}};
  draws[5] = {{1, 2, 3, 7, 8, 9}};
  draws[6] = {{1, 2, 7, 8, 9, 10}};
  return draws;
}

TEST(NumberSets, HoldEveryNumberOnceAndMatchByCount) {
  // Number n is bit n, so 1 to 6 fill bits 1 to 6 and bit 0 stays clear, whatever order the
  // numbers come in.
  EXPECT_EQ(NumberSetOf(kPlayed), NumberSet{0b1111110});
  EXPECT_EQ(NumberSetOf(DrawRecord{{54, 1, 27, 2, 53, 3}}), NumberBit(1) | NumberBit(2) |
                                                                NumberBit(3) | NumberBit(27) |
                                                                NumberBit(53) | NumberBit(54));
  // A number 0 is no number: the row of the next draw to be entered matches nothing.
  EXPECT_EQ(NumberSetOf(DrawRecord{}), NumberSet{0});
  // The draw shares 1, 5 and 6 with the played numbers. Counting common bits needs no sorted input
  // on either side.
  EXPECT_EQ(MatchedCount(NumberSetOf(kPlayed), NumberSetOf(DrawRecord{{6, 5, 44, 1, 45, 46}})), 3);
  const std::vector<DrawRecord> draws = HandHistory650();
  const std::vector<NumberSet> sets = DrawSetsOf(draws);
  ASSERT_EQ(sets.size(), draws.size());
  // Sets must stand at the index of their draw, since the checks look up a draw's set by its
  // DrawIndex.
  for (std::size_t k = 0; k < draws.size(); ++k) EXPECT_EQ(sets[k], NumberSetOf(draws[k])) << k;
}

// A chance is the ways to match that many, divided by all ways to draw six. For five of six in the
// 54 game that is 6 * 48 = 288 ways in 25,827,165, or 1 in 89,677.66.
TEST(MatchChances, AreTheOddsOfBothGames) {
  struct Case {
    const Game& game;
    int matched;
    double oneIn;
  };
  const Case cases[] = {
      {Game654(), 6, 25827165}, {Game654(), 5, 89677.66}, {Game654(), 4, 1526.43},
      {Game654(), 3, 74.66},    {Game650(), 6, 15890700}, {Game650(), 5, 60192.05},
      {Game650(), 4, 1119.85},  {Game650(), 3, 59.99},
  };
  // The table's odds are rounded to two decimals and so may be off by 0.005, which the tolerance
  // just covers.
  for (const Case& c : cases)
    EXPECT_NEAR(1 / MatchChance(c.game, c.matched), c.oneIn, 0.006)
        << c.game.id << " " << c.matched;
  // The seven possible matches exclude one another and leave nothing out, so their chances add up
  // to 1. A count outside 0 to 6 has chance exactly 0 and is not an error.
  for (const Game& game : Games()) {
    double sum = 0;
    for (int k = 0; k <= 6; ++k) sum += MatchChance(game, k);
    EXPECT_NEAR(sum, 1.0, 1e-12) << game.id;
    EXPECT_EQ(MatchChance(game, 7), 0.0);
    EXPECT_EQ(MatchChance(game, -1), 0.0);
  }
}

// Money is kept in two sums that are not mixed: `fixed` for amounts known exactly and `estimate`
// for those shown with "about". A jackpot and a prize of unknown amount are flags with no dollars
// in either sum.
TEST(Prizes, OfEveryTierWithAndWithoutExtra) {
  struct Case {
    const Game& game;
    int matched;
    bool extra;
    int fixed;
    int estimate;
    bool jackpot;
    bool notKnown;
    // Whether the play really carries Extra!, which differs from `extra`, the wish: the six-of-50
    // game does not offer it, so a wish of true still gives false there.
    bool extraPlayed;
    std::string text;
  };
  // With Extra!, three of six pays 3 + 10 = $13 fixed. Five of six adds a fixed $10,000 beside the
  // estimate of $2,000, which is why the text then names both amounts.
  const Case cases[] = {
      {Game654(), 6, false, 0, 0, true, false, false, "jackpot"},
      {Game654(), 6, true, 0, 0, true, false, true, "jackpot"},  // Extra! adds nothing to it
      {Game654(), 5, false, 0, 2000, false, false, false, "about $2,000"},
      {Game654(), 5, true, 10000, 2000, false, false, true, "$10,000 and about $2,000"},
      {Game654(), 4, false, 0, 50, false, false, false, "about $50"},
      {Game654(), 4, true, 100, 50, false, false, true, "$100 and about $50"},
      {Game654(), 3, false, 3, 0, false, false, false, "$3"},
      {Game654(), 3, true, 13, 0, false, false, true, "$13"},
      {Game654(), 2, false, 0, 0, false, false, false, ""},
      {Game654(), 2, true, 2, 0, false, false, true, "$2"},
      {Game654(), 1, true, 0, 0, false, false, true, ""},
      {Game654(), 0, true, 0, 0, false, false, true, ""},
      {Game650(), 6, false, 0, 0, true, false, false, "jackpot"},
      {Game650(), 5, false, 0, 0, false, true, false, "prize not known"},
      {Game650(), 4, true, 0, 0, false, true, false, "prize not known"},  // no Extra! offered
      {Game650(), 3, false, 0, 0, false, true, false, "prize not known"},
      {Game650(), 2, true, 0, 0, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game.id) + " " + std::to_string(c.matched) +
                 (c.extra ? " with Extra!" : ""));
    const Prize prize = PrizeOf(c.game, c.matched, c.extra);
    EXPECT_EQ(prize.matched, c.matched);
    EXPECT_EQ(prize.fixedDollars, c.fixed);
    EXPECT_EQ(prize.estimateDollars, c.estimate);
    EXPECT_EQ(prize.jackpot, c.jackpot);
    EXPECT_EQ(prize.notKnown, c.notKnown);
    EXPECT_EQ(prize.extra, c.extraPlayed);
    // A prize wins exactly when it has a text, so a tier without a prize must give an empty one.
    EXPECT_EQ(prize.Wins(), !c.text.empty());
    EXPECT_EQ(PrizeText(prize), c.text);
  }
}

// Extra! lowers the least winning match from three to two, as two of six pays its $2 only then.
// Asking for it changes nothing in the game that does not offer it.
TEST(Prizes, LeastWinningMatch) {
  EXPECT_EQ(LeastWinningMatch(Game654(), false), 3);
  EXPECT_EQ(LeastWinningMatch(Game654(), true), 2);
  EXPECT_EQ(LeastWinningMatch(Game650(), false), 3);
  EXPECT_EQ(LeastWinningMatch(Game650(), true), 3);
}

TEST(Prizes, DollarsText) {
  // The sign goes before the dollar sign. The last row is the lowest long long, whose positive
  // counterpart does not fit the type, so the text cannot be made by simply negating the amount.
  const std::pair<long long, std::string> cases[] = {
      {0, "$0"},
      {3, "$3"},
      {999, "$999"},
      {1000, "$1,000"},
      {2000, "$2,000"},
      {10000, "$10,000"},
      {100000, "$100,000"},
      {1234567, "$1,234,567"},
      {-5, "-$5"},
      {-1234, "-$1,234"},
      {LLONG_MIN, "-$9,223,372,036,854,775,808"},
  };
  for (const auto& [dollars, text] : cases) EXPECT_EQ(DollarsText(dollars), text) << dollars;
}

// The text depends on the prize's own fields alone: these prizes are filled by hand, without a
// game or a match count.
TEST(Prizes, TextOfPrizesTheTablesDoNotHold) {
  Prize both;
  both.fixedDollars = 100;
  both.estimateDollars = 50;
  EXPECT_EQ(PrizeText(both), "$100 and about $50");
  EXPECT_EQ(PrizeText(Prize{}), "");
}

TEST(ExtraDraws, StartOnTheDrawOfApril17Of2013) {
  const DrawIndex e = FirstExtra654();
  // The game's own answer has to agree with the draw that the schedule gives for the date.
  EXPECT_EQ(FirstExtraDraw(Game654()), e);
  EXPECT_EQ(PlainDrawDateText(Game654(), e), "Wednesday April 17, 2013");
  EXPECT_EQ(FirstExtraDraw(Game650()), std::nullopt);
  struct Case {
    const Game& game;
    DrawIndex draw;
    bool extra;
    int cost;
  };
  // One dollar a play, and one more only where Extra! is both wanted and offered. Draw e - 1 still
  // costs $1 with the wish set, and draw e costs $2.
  const Case cases[] = {
      {Game654(), 0, true, 1},       {Game654(), e - 1, true, 1}, {Game654(), e, true, 2},
      {Game654(), e + 500, true, 2}, {Game654(), e, false, 1},    {Game650(), 800, true, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayCost(c.game, c.draw, c.extra), c.cost) << c.game.id << " draw " << c.draw;
}

// A ticket's cost: $1 a draw, and $1 more on each draw from April 17, 2013 on when Extra! is
// wanted. The book, the ticket dialog and --add-ticket all show this one figure.
TEST(TicketCosts, CountExtraOnlyOnTheDrawsThatOfferIt) {
  const DrawIndex e = FirstExtra654();
  ASSERT_EQ(PlainDrawDateText(Game654(), e), "Wednesday April 17, 2013");
  struct Case {
    const Game& game;
    DrawIndex first;
    int draws;
    bool extra;
    int cost;
  };
  // For the first row, three plays at $1 and five at $2 make 3 + 10 = 13. The 104 plays of the
  // sixth row all carry Extra! and cost 208.
  const Case cases[] = {
      {Game654(), e - 3, 8, true, 13},  // three draws without Extra!, five with it
      {Game654(), e - 1, 2, true, 3},   // the day before and the first Extra! day
      {Game654(), e - 3, 3, true, 3},   // ends on the last draw before Extra!
      {Game654(), e, 1, true, 2},       // the first Extra! draw alone
      {Game654(), e - 3, 8, false, 8},  // not wanted
      {Game654(), e + 10, 104, true, 208}, {Game650(), 700, 10, true, 10},  // a game without Extra!
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game.id) + " draw " + std::to_string(c.first) + " for " +
                 std::to_string(c.draws));
    // The ticket is checked for problems first, so a wrong row shows up as a bad ticket and not as
    // a wrong cost.
    const Ticket ticket = TicketOn(c.game, c.first, c.draws, c.extra);
    ASSERT_EQ(TicketProblem(c.game, ticket), "");
    EXPECT_EQ(TicketCost(c.game, c.first, c.draws, c.extra), c.cost);
    EXPECT_EQ(TicketCost(c.game, ticket), c.cost);
    // The book's figures are the same: its prepared ticket, its check and its totals.
    EXPECT_EQ(PrepareTicket(c.game, ticket).cost, c.cost);
    // The history is empty here on purpose of the rule being tested: a ticket costs its full price
    // for the draws bought, held or not.
    EXPECT_EQ(CheckTicket(c.game, {}, ticket).cost, c.cost);
    const BookTotals totals = TotalsOf(c.game, {}, std::span(&ticket, 1));
    EXPECT_EQ(totals.spent, c.cost);
    EXPECT_EQ(totals.toComeCost, c.cost) << "no draw of it is held";
    // And the sum of its draws, one by one.
    int sum = 0;
    // PlayCost is asked for one draw at a time, so this sum does not rest on the way the whole
    // ticket's cost was split into plays with and without Extra!.
    for (DrawIndex k = c.first; k < c.first + c.draws; ++k) sum += PlayCost(c.game, k, c.extra);
    EXPECT_EQ(sum, c.cost);
  }
  // The sums of a book stay within an int.
  EXPECT_EQ(PlaysCost(Game654(), 3'000'000'000LL, 0), INT_MAX);
  // The last argument counts the plays that carry Extra!, not further plays: two plays, one of
  // them with Extra!, cost 2 + 1.
  EXPECT_EQ(PlaysCost(Game654(), 2, 1), 3);
  EXPECT_EQ(PlaysCost(Game650(), 2, 1), 2) << "Extra! costs nothing where it is not offered";
}

// A ticket stores a first day and a count of draws, so its last draw depends on the schedule and
// not on a fixed number of days.
TEST(TicketDraws, RunOnOverTheScheduleAndItsPauses) {
  const Game& game = Game654();
  // The last draws before the bonus-ball years and the first one after them.
  Ticket ticket{kPlayed, {2003, 4, 30}, 3, false, ""};
  ASSERT_EQ(TicketProblem(game, ticket), "");
  // The run is April 30, 2003, May 3, 2003 and April 26, 2006. The indexes stay consecutive across
  // the pause of almost three years, hence a difference of only 2.
  EXPECT_EQ(LastDrawOf(game, ticket) - FirstDrawOf(game, ticket), 2);
  EXPECT_EQ(DayOfDraw(game, LastDrawOf(game, ticket)), (CalendarDay{2006, 4, 26}));
  // From August 23, 2021 the game draws on Mondays too.
  ticket = {kPlayed, {2021, 8, 21}, 3, false, ""};
  // From Saturday August 21 the run goes on to Monday 23 and Wednesday 25.
  EXPECT_EQ(DayOfDraw(game, LastDrawOf(game, ticket)), (CalendarDay{2021, 8, 25}));
  // A ticket of one draw begins and ends on the same draw. The indexes cover both ends of the
  // pause, the first Extra! draw and a draw of the years with three draws a week.
  for (DrawIndex k : {0, 1, 290, 291, 292, FirstExtra654(), 3000}) {
    ticket = TicketOn(game, k, 1, false);
    EXPECT_EQ(FirstDrawOf(game, ticket), k);
    EXPECT_EQ(LastDrawOf(game, ticket), k);
  }
  ticket = TicketOn(Game650(), 800, 1, false);
  EXPECT_EQ(FirstDrawOf(Game650(), ticket), 800);
}

// One ticket and the check expected of it. The row {-3, 8, true} shows how the figures arise: its
// matches are 3, 5, 2, 2, 3, 4, 6 and 5, and the first three plays are without Extra!. The fixed
// amounts are 3, 2, 13, 100 and 10,000, the estimates 2,000, 50 and 2,000, and the six is the
// jackpot.
struct TicketCase {
  int firstFromE;  // the first draw, counted from the first Extra! draw
  int draws;
  bool extra;
  // Of the draws bought, those the history holds. Ten draws from e + 5 on give 5, as the history
  // ends with e + 9.
  int played;
  // The price of all draws bought, including those still to come.
  int cost;
  // -1 when no draw of the ticket is held yet, which differs from 0, a held draw that matched
  // nothing.
  int bestMatch;
  int fixed;
  int estimate;
  int jackpots;
  int extraPlays;  // of the draws bought, those that carry Extra!
};
// Every ticket of the hand-made history, with what it cost and won.
const TicketCase kTicketCases[] = {
    {-3, 1, false, 1, 1, 3, 3, 0, 0, 0},
    {-3, 1, true, 1, 1, 3, 3, 0, 0, 0},  // Extra! is not yet offered: the play is as without it
    {-2, 1, true, 1, 1, 5, 0, 2000, 0, 0},
    {-1, 2, false, 2, 2, 2, 0, 0, 0, 0},
    {-1, 2, true, 2, 3, 2, 2, 0, 0, 1},  // two of six win only on the draw with Extra!
    {1, 4, false, 4, 4, 6, 3, 2050, 1, 0},
    {1, 4, true, 4, 8, 6, 13 + 100 + 10000, 2050, 1, 4},
    {-3, 8, true, 8, 13, 6, 3 + 2 + 13 + 100 + 10000, 2000 + 50 + 2000, 1, 5},
    {5, 10, true, 5, 20, 1, 0, 0, 0, 10},  // five of its draws are still to come
    {10, 3, false, 0, 3, -1, 0, 0, 0, 0},  // none of them held yet
    {9, 2, true, 1, 4, 0, 0, 0, 0, 2},
};

std::string CaseName(const TicketCase& c) {
  return "first E" + std::to_string(c.firstFromE) + ", " + std::to_string(c.draws) + " draws" +
         (c.extra ? ", Extra!" : "");
}

// The book of every ticket of the table, in its order.
std::vector<Ticket> HandBook654() {
  std::vector<Ticket> book;
  // Tests pair book[i] with kTicketCases[i], and two of them name rows by number, so rows moved or
  // inserted in the table change what those tests compare.
  for (const TicketCase& c : kTicketCases)
    book.push_back(TicketOn(Game654(), FirstExtra654() + c.firstFromE, c.draws, c.extra));
  return book;
}

// Shared by the tests that check one ticket and those that check a whole book, so both ways must
// fill the same fields alike.
void ExpectCheckOfCase(const TicketCheck& check, const TicketCase& c) {
  const DrawIndex e = FirstExtra654();
  EXPECT_EQ(check.first, e + c.firstFromE);
  // The last draw belongs to the ticket: eight draws from e - 3 on end with e + 4.
  EXPECT_EQ(check.last, e + c.firstFromE + c.draws - 1);
  EXPECT_EQ(check.bought, c.draws);
  EXPECT_EQ(check.played, c.played);
  EXPECT_EQ(check.extraPlays, c.extraPlays);
  EXPECT_EQ(check.Waiting(), c.played < c.draws);
  EXPECT_EQ(check.cost, c.cost);
  EXPECT_EQ(check.bestMatch, c.bestMatch);
  EXPECT_EQ(check.fixedDollars, c.fixed);
  EXPECT_EQ(check.estimateDollars, c.estimate);
  EXPECT_EQ(check.jackpots, c.jackpots);
  // All winning tiers of the six-of-54 game have an amount, a fixed one, an estimate or the
  // jackpot, so nothing may be counted here.
  EXPECT_EQ(check.notKnownWins, 0);
}

TEST(CheckTicket, CostsAndWinsOfTheHandMadeHistory) {
  const Game& game = Game654();
  const std::vector<NumberSet> sets = DrawSetsOf(HandHistory654());
  const std::vector<Ticket> book = HandBook654();
  for (std::size_t i = 0; i < book.size(); ++i) {
    SCOPED_TRACE(CaseName(kTicketCases[i]));
    ASSERT_EQ(TicketProblem(game, book[i]), "");
    ExpectCheckOfCase(CheckTicket(game, sets, book[i]), kTicketCases[i]);
  }
}

// A check that writes nothing, or only part of a check, leaves these where they are.
constexpr TicketCheck kUnwritten{-9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9};

TEST(BookChecker, ChecksThePreparedBookAsTheTableSays) {
  const Game& game = Game654();
  const std::vector<NumberSet> sets = DrawSetsOf(HandHistory654());
  const std::vector<Ticket> book = HandBook654();
  const std::vector<PreparedTicket> prepared = PrepareTickets(game, book);
  ASSERT_EQ(prepared.size(), book.size());
  // The checker is made from the game alone. History and tickets are passed with each call, so one
  // checker can serve a history that has grown since.
  const BookChecker checker(game);
  std::vector<TicketCheck> checks(book.size(), kUnwritten);
  // Fills the caller's checks in place, one for each prepared ticket at the same index.
  checker.Check(sets, prepared, checks);
  for (std::size_t i = 0; i < book.size(); ++i) {
    SCOPED_TRACE(CaseName(kTicketCases[i]));
    EXPECT_EQ(prepared[i], PrepareTicket(game, book[i]));
    ExpectCheckOfCase(checks[i], kTicketCases[i]);
    ExpectCheckOfCase(checker.Check(sets, prepared[i]), kTicketCases[i]);
  }
  // Room for fewer checks than tickets, or fewer tickets than checks: as many as both hold.
  std::vector<TicketCheck> two(2, kUnwritten);
  // The prepared book is longer than `two`; the call must stop at the shorter length and not write
  // past the room it was given.
  checker.Check(sets, prepared, two);
  ExpectCheckOfCase(two[0], kTicketCases[0]);
  ExpectCheckOfCase(two[1], kTicketCases[1]);
  // Put back to the unwritten values first, since the results of the call before would hide a
  // check that was not written, or one written by mistake.
  two.assign(2, kUnwritten);
  checker.Check(sets, std::span(prepared).first(1), two);
  ExpectCheckOfCase(two[0], kTicketCases[0]);
  EXPECT_EQ(two[1].bestMatch, kUnwritten.bestMatch) << "a check beyond the tickets was written";
}

// Where a ticket's Extra! plays begin: not before Extra! was offered, and not at all without it.
TEST(BookChecker, PreparesWhereEachTicketsExtraPlaysBegin) {
  const DrawIndex e = FirstExtra654();
  struct Case {
    const Game& game;
    DrawIndex first;
    int draws;
    bool extra;
    // Together with the run it gives the cost: for eight draws from e - 3 with extraFrom e, 8 - 3
    // = 5 plays carry Extra! and the ticket costs 8 + 5 = 13.
    DrawIndex extraFrom;
    int cost;
  };
  const Case cases[] = {
      {Game654(), e - 3, 1, true, e - 2, 1},   // all of its draws before Extra!
      {Game654(), e - 3, 8, true, e, 13},      // from the first Extra! draw on
      {Game654(), e + 1, 4, true, e + 1, 8},   // every draw
      {Game654(), e + 1, 4, false, e + 5, 4},  // none: not wanted
      {Game650(), 700, 10, true, 710, 10},     // none: not offered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game.id) + " draw " + std::to_string(c.first));
    // The highest number is 49, so the same six are a valid play in both games.
    const std::array<std::uint8_t, 6> numbers{3, 11, 25, 38, 44, 49};
    const PreparedTicket prepared =
        PrepareTicket(c.game, TicketOn(c.game, c.first, c.draws, c.extra, numbers));
    EXPECT_EQ(prepared.numbers, NumberSetOf(numbers));
    EXPECT_EQ(prepared.first, c.first);
    EXPECT_EQ(prepared.draws, c.draws);
    EXPECT_EQ(prepared.extraFrom, c.extraFrom);
    EXPECT_EQ(prepared.cost, c.cost);
  }
}

// A book prepared once is checked again as draws come in, as the window does after an import.
TEST(BookChecker, APreparedBookTakesTheDrawsAddedLater) {
  const Game& game = Game654();
  const DrawIndex e = FirstExtra654();
  const std::vector<NumberSet> sets = DrawSetsOf(HandHistory654());
  const std::vector<Ticket> book{TicketOn(game, e + 1, 4, false), TicketOn(game, e - 3, 8, true)};
  const std::vector<PreparedTicket> prepared = PrepareTickets(game, book);
  const BookChecker checker(game);
  // Held up to draw E+1: the first ticket has played one draw, a 3; the second five of its eight.
  const std::span<const NumberSet> early = std::span(sets).first(static_cast<std::size_t>(e + 2));
  std::vector<TicketCheck> checks(2, kUnwritten);
  checker.Check(early, prepared, checks);
  EXPECT_EQ(checks[0].played, 1);
  EXPECT_EQ(checks[0].bestMatch, 3);
  EXPECT_EQ(checks[0].fixedDollars, 3);
  // The full price already, though only one of the four draws is held.
  EXPECT_EQ(checks[0].cost, 4);
  EXPECT_EQ(checks[1].played, 5);
  EXPECT_EQ(checks[1].bestMatch, 5);
  // From e - 3, e and e + 1; the draw e - 2 matches five before Extra! and adds only the estimate,
  // and e - 1 wins nothing.
  EXPECT_EQ(checks[1].fixedDollars, 3 + 2 + 13);
  EXPECT_EQ(checks[1].estimateDollars, 2000);
  EXPECT_EQ(checks[1].jackpots, 0);
  EXPECT_EQ(checks[1].cost, 13);
  const BookTotals earlyTotals = checker.Totals(early, prepared);
  EXPECT_EQ(earlyTotals.played, 6);
  // The $3 of the first ticket and the $18 of the second.
  EXPECT_EQ(earlyTotals.fixedDollars, 21);
  // With every draw held, both are as the table has them.
  checker.Check(sets, prepared, checks);
  // Rows 5 and 7 of the table are these two tickets, {1, 4, false} and {-3, 8, true}.
  ExpectCheckOfCase(checks[0], kTicketCases[5]);
  ExpectCheckOfCase(checks[1], kTicketCases[7]);
  EXPECT_EQ(checker.Totals(sets, prepared).played, 12);
}

// DrawsPlayed gives one entry for each held draw, including those that win nothing. The two draws
// that match 2 show the edge of Extra!: e - 1 has an empty text and e pays $2.
TEST(CheckTicket, ListsEveryDrawPlayedWithItsMatchAndPrize) {
  const Game& game = Game654();
  const DrawIndex e = FirstExtra654();
  const std::vector<NumberSet> sets = DrawSetsOf(HandHistory654());
  const std::vector<TicketDraw> played = DrawsPlayed(game, sets, TicketOn(game, e - 3, 8, true));
  const std::string texts[] = {"$3",  "about $2,000",       "",        "$2",
                               "$13", "$100 and about $50", "jackpot", "$10,000 and about $2,000"};
  const int matched[] = {3, 5, 2, 2, 3, 4, 6, 5};
  ASSERT_EQ(played.size(), 8u);
  for (std::size_t i = 0; i < played.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(played[i].draw, e - 3 + static_cast<int>(i));
    EXPECT_EQ(played[i].prize.matched, matched[i]);
    EXPECT_EQ(played[i].prize.extra, played[i].draw >= e);
    EXPECT_EQ(PrizeText(played[i].prize), texts[i]);
  }
  // The 0 only fills the sixth place of the array and sets no bit, so this is the set of the five
  // matched numbers.
  EXPECT_EQ(played[1].matchedNumbers, NumberSetOf(std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(played[6].matchedNumbers, NumberSetOf(kPlayed));
  // A ticket whose draws are partly to come lists only the held ones.
  EXPECT_EQ(DrawsPlayed(game, sets, TicketOn(game, e + 5, 10, true)).size(), 5u);
  EXPECT_TRUE(DrawsPlayed(game, sets, TicketOn(game, e + 10, 3, true)).empty());
}

// The check of a ticket agrees with the prizes of the draws it lists, over random tickets.
TEST(CheckTicket, AgreesWithItsDrawsOverRandomTickets) {
  const Game& game = Game654();
  // A fixed seed gives the same generator output in each run. How std::shuffle uses that output is
  // left to the library, so the tickets may differ between platforms and the checks below must
  // hold for whatever tickets come up.
  std::mt19937 random(20130417);
  std::vector<DrawRecord> draws(FirstExtra654() + 300);
  std::vector<int> pool(54);
  for (int n = 0; n < 54; ++n) pool[static_cast<std::size_t>(n)] = n + 1;
  // Shuffles the numbers 1 to 54 and takes the first six, which makes them different and within
  // the game without a further check. It draws from `random` and reorders the shared pool.
  const auto six = [&] {
    std::shuffle(pool.begin(), pool.end(), random);
    std::array<std::uint8_t, 6> numbers{};
    for (std::size_t i = 0; i < 6; ++i) numbers[i] = static_cast<std::uint8_t>(pool[i]);
    return numbers;
  };
  for (DrawRecord& draw : draws) draw.numbers = six();
  const std::vector<NumberSet> sets = DrawSetsOf(draws);
  // The whole book reckoned draw by draw, for its totals.
  std::vector<Ticket> book;
  // Filled as the tickets are made, by adding up single draws, and compared with TotalsOf after
  // the loop.
  BookTotals sums;
  double expectedFixed = 0;
  double expectedEstimate = 0;
  for (int t = 0; t < 400; ++t) {
    // Some tickets run past the history's end, a few start beyond it.
    const auto first = static_cast<DrawIndex>(random() % (draws.size() + 6));
    // The order in which a call's arguments are evaluated is not fixed, so the count, the wish for
    // Extra! and the numbers may take their random values in a different order with another
    // compiler. The remainder plus 1 keeps the count within 1 to kMostTicketDraws.
    const Ticket ticket = TicketOn(game, first, static_cast<int>(random() % kMostTicketDraws) + 1,
                                   random() % 2 == 0, six());
    ASSERT_EQ(TicketProblem(game, ticket), "");
    const TicketCheck check = CheckTicket(game, sets, ticket);
    int cost = 0, fixed = 0, estimate = 0, jackpots = 0, best = -1, extraPlays = 0;
    for (DrawIndex k = check.first; k <= check.last; ++k) {
      cost += PlayCost(game, k, ticket.extra);
      // A play carries Extra! exactly when it costs more than the plain play of the same draw.
      // This takes the answer from the prices and not from the check being tested.
      const bool withExtra = PlayCost(game, k, ticket.extra) > PlayCost(game, k, false);
      extraPlays += withExtra ? 1 : 0;
      // Draws past the history still cost money but can win nothing yet, so they go into the cost
      // to come and stay out of the expected winnings.
      if (k < static_cast<DrawIndex>(draws.size())) {
        // What the odds give this drawn play, from its prizes alone.
        for (int m = 0; m <= 6; ++m) {
          // An expected amount is the chance of a match times its prize, added over all seven
          // matches. It must use the prize with Extra! only for plays that carry it.
          const Prize prize = PrizeOf(game, m, withExtra);
          expectedFixed += MatchChance(game, m) * prize.fixedDollars;
          expectedEstimate += MatchChance(game, m) * prize.estimateDollars;
        }
      } else {
        sums.toComeCost += PlayCost(game, k, ticket.extra);
      }
    }
    EXPECT_EQ(check.extraPlays, extraPlays) << t;
    const std::vector<TicketDraw> played = DrawsPlayed(game, sets, ticket);
    for (const TicketDraw& draw : played) {
      // The match is counted again here from the numbers and the draw's set, so the entries are
      // not just compared with each other.
      EXPECT_EQ(draw.prize.matched, MatchedCount(NumberSetOf(ticket.numbers), sets[draw.draw]));
      fixed += draw.prize.fixedDollars;
      estimate += draw.prize.estimateDollars;
      jackpots += draw.prize.jackpot ? 1 : 0;
      best = std::max(best, draw.prize.matched);
    }
    ASSERT_EQ(check.played, static_cast<int>(played.size())) << t;
    EXPECT_EQ(check.cost, cost) << t;
    EXPECT_EQ(check.fixedDollars, fixed) << t;
    EXPECT_EQ(check.estimateDollars, estimate) << t;
    EXPECT_EQ(check.jackpots, jackpots) << t;
    EXPECT_EQ(check.bestMatch, best) << t;
    book.push_back(ticket);
    sums.plays += ticket.draws;
    sums.played += static_cast<int>(played.size());
    sums.spent += cost;
    sums.fixedDollars += fixed;
    sums.estimateDollars += estimate;
    sums.jackpots += jackpots;
  }
  // Thousands of plays: far more than a byte of counts holds.
  ASSERT_GT(sums.played, 10000);
  const BookTotals totals = TotalsOf(game, sets, book);
  EXPECT_EQ(totals.tickets, 400);
  EXPECT_EQ(totals.plays, sums.plays);
  EXPECT_EQ(totals.played, sums.played);
  EXPECT_EQ(totals.spent, sums.spent);
  EXPECT_EQ(totals.fixedDollars, sums.fixedDollars);
  EXPECT_EQ(totals.estimateDollars, sums.estimateDollars);
  EXPECT_EQ(totals.jackpots, sums.jackpots);
  // The averages are those of the drawn plays; the others are only their cost.
  EXPECT_NEAR(totals.expectedFixedDollars, expectedFixed, 1e-9 * expectedFixed);
  EXPECT_NEAR(totals.expectedEstimateDollars, expectedEstimate, 1e-9 * expectedEstimate);
  // A jackpot's chance is the same for a play with or without Extra!, so the number of drawn plays
  // is all that is needed.
  EXPECT_NEAR(totals.expectedJackpots, sums.played * MatchChance(game, 6), 1e-12);
  EXPECT_GT(totals.ToCome(), 0);
  EXPECT_EQ(totals.ToCome(), sums.plays - sums.played);
  EXPECT_EQ(totals.toComeCost, sums.toComeCost);
  // The prepared book checked at once agrees with each ticket checked alone.
  const std::vector<PreparedTicket> prepared = PrepareTickets(game, book);
  std::vector<TicketCheck> checks(book.size(), TicketCheck{});
  // One call over the whole book, where a ticket's result must not depend on those checked before
  // it.
  BookChecker(game).Check(sets, prepared, checks);
  for (std::size_t t = 0; t < book.size(); ++t) {
    const TicketCheck alone = CheckTicket(game, sets, book[t]);
    EXPECT_EQ(checks[t].played, alone.played) << t;
    EXPECT_EQ(checks[t].cost, alone.cost) << t;
    EXPECT_EQ(checks[t].bestMatch, alone.bestMatch) << t;
    EXPECT_EQ(checks[t].fixedDollars, alone.fixedDollars) << t;
    EXPECT_EQ(checks[t].estimateDollars, alone.estimateDollars) << t;
    EXPECT_EQ(checks[t].jackpots, alone.jackpots) << t;
  }
}

// The ticket covers the whole hand-made history of ten draws and matches 0, 0, 6, 5, 4, 3, 2, 0, 0
// and 0. The three tiers below the jackpot win, but their amounts are not known, so they are
// counted and add no dollars.
TEST(CheckTicket, SixOfFiftyCountsTiersWithoutMoney) {
  const Game& game = Game650();
  const std::vector<NumberSet> sets = DrawSetsOf(HandHistory650());
  const Ticket ticket = TicketOn(game, 0, 10, true);
  const TicketCheck check = CheckTicket(game, sets, ticket);
  EXPECT_EQ(check.cost, 10) << "the game offers no Extra!";
  EXPECT_EQ(check.bestMatch, 6);
  EXPECT_EQ(check.jackpots, 1);
  EXPECT_EQ(check.notKnownWins, 3);
  EXPECT_EQ(check.fixedDollars, 0);
  EXPECT_EQ(check.estimateDollars, 0);
  std::vector<std::string> texts;
  for (const TicketDraw& draw : DrawsPlayed(game, sets, ticket))
    texts.push_back(PrizeText(draw.prize));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"", "", "jackpot", "prize not known", "prize not known",
                                      "prize not known", "", "", "", ""}));

  // The second ticket plays draws 3 and 4, which match five and four. Its two wins of unknown
  // amount bring the book's count from 3 to 5.
  const std::vector<Ticket> book{ticket, TicketOn(game, 3, 2, false)};
  const BookTotals totals = TotalsOf(game, sets, book);
  EXPECT_EQ(totals.tickets, 2);
  EXPECT_EQ(totals.plays, 12);
  EXPECT_EQ(totals.spent, 12);
  EXPECT_EQ(totals.jackpots, 1);
  EXPECT_EQ(totals.notKnownWins, 5);
  EXPECT_EQ(totals.fixedDollars, 0);
  EXPECT_EQ(totals.estimateDollars, 0);
  // The balance is the known winnings less the cost. Prizes of unknown amount and the jackpot do
  // not enter it, so twelve plays leave -12.
  EXPECT_EQ(totals.Balance(), -12);
  // Three tiers pay amounts not known: there is no average of the money, only of the jackpots.
  EXPECT_FALSE(totals.averagesKnown);
  EXPECT_NEAR(totals.expectedJackpots, 12.0 / 15890700, 1e-15);
}

// Extra! where none of the draws offers it is named; a run that reaches its first draw is not.
TEST(ExtraPlays, AreTheDrawsFromTheFirstThatOffersIt) {
  const DrawIndex e = FirstExtra654();
  struct Case {
    const Game& game;
    DrawIndex first;
    int draws;
    int extraDraws;
    std::string text;     // the ticket's Extra! as a table shows it
    std::string problem;  // of Extra! up to the run's last draw
  };
  // The text is "yes" only when all plays carry Extra!, "no" when none does, and a count in
  // between. Two draws from e - 1 on have one before the offer and one on it, hence "1 of 2
  // plays".
  const Case cases[] = {
      {Game654(), e, 1, 1, "yes", ""},
      {Game654(), e - 1, 2, 1, "1 of 2 plays", ""},
      {Game654(), e - 3, 8, 5, "5 of 8 plays", ""},
      {Game654(), e + 50, 104, 104, "yes", ""},
      {Game654(), e - 2, 2, 0, "no",
       "Extra! is offered from Wednesday April 17, 2013 on, after the last draw of Saturday April "
       "13, 2013"},
      {Game654(), 0, 1, 0, "no",
       "Extra! is offered from Wednesday April 17, 2013 on, after the last draw of Wednesday July "
       "19, 2000"},
      {Game650(), 0, 10, 0, "no", "Texas 'Lotto 6/50' offers no Extra!"},
      {Game650(), 800, 104, 0, "no", "Texas 'Lotto 6/50' offers no Extra!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game.id) + " from " + std::to_string(c.first));
    EXPECT_EQ(ExtraDrawsOf(c.game, c.first, c.draws), c.extraDraws);
    // Takes the last draw of the run, not the first: a run that ends at e or later has at least
    // one play with Extra!, so there is nothing to complain of.
    EXPECT_EQ(ExtraProblem(c.game, c.first + c.draws - 1), c.problem);
    // No draws are held, yet the plays with Extra! are counted, since they follow from the
    // schedule and the wish alone.
    const TicketCheck check = CheckTicket(c.game, {}, TicketOn(c.game, c.first, c.draws, true));
    EXPECT_EQ(check.extraPlays, c.extraDraws);
    EXPECT_EQ(ExtraPlaysText(check), c.text);
  }
  // With no last draw to name, given as -1, the reason ends after the date of the offer.
  EXPECT_EQ(ExtraProblem(Game654(), -1), "Extra! is offered from Wednesday April 17, 2013 on");
  // A ticket that does not ask for Extra! plays none.
  EXPECT_EQ(ExtraPlaysText(CheckTicket(Game654(), {}, TicketOn(Game654(), e, 3, false))), "no");
}

TEST(BookTotals, AddUpTheTicketsAndTheOddsOverTheSamePlays) {
  const Game& game = Game654();
  const std::vector<NumberSet> sets = DrawSetsOf(HandHistory654());
  const std::vector<Ticket> book = HandBook654();
  const BookTotals oneCall = TotalsOf(game, sets, book);
  // TotalsOf takes plain tickets and BookChecker takes prepared ones. The loop below holds both
  // results to the same figures.
  const BookTotals prepared = BookChecker(game).Totals(sets, PrepareTickets(game, book));
  for (const BookTotals& totals : {oneCall, prepared}) {
    EXPECT_EQ(totals.tickets, 11);
    EXPECT_EQ(totals.plays, 38);
    EXPECT_EQ(totals.played, 29);
    EXPECT_EQ(totals.spent, 60);
    // The table's `fixed` column added up: 3 twice, then 2, 3, 10,113 and 10,118, which makes
    // 20,242.
    EXPECT_EQ(totals.fixedDollars, 2 * 3 + 2 + 3 + 10113 + 10118);
    EXPECT_EQ(totals.estimateDollars, 2000 + 2 * 2050 + 4050);
    EXPECT_EQ(totals.jackpots, 3);
    EXPECT_EQ(totals.notKnownWins, 0);
    EXPECT_EQ(totals.Balance(), 20242LL + 10150 - 60);

    // Of the 38 plays bought, 22 play Extra! (the cost beyond a dollar a play); of the 29 drawn,
    // 16. The odds cover the drawn ones, as the amounts won do. Ways to match 6, 5, 4, 3 and 2
    // of six of 54, out of C(54,6) = 25,827,165.
    const double all = 25827165;
    // Some of the six played numbers times some of the other 48. Four of six, for example, is 15
    // choices of four among six times 1,128 choices of two among 48, or 16,920.
    const double ways5 = 288, ways4 = 16920, ways3 = 345920, ways2 = 2918700;
    const double fixedAPlay = 3 * ways3 / all;
    // Only what Extra! adds to a play: $10 for three of six, not the whole $13, since the $3 are
    // already in fixedAPlay. That is why the 29 drawn plays count for the one and the 16 with
    // Extra! for the other.
    const double extraAPlay = (10000 * ways5 + 100 * ways4 + 10 * ways3 + 2 * ways2) / all;
    EXPECT_TRUE(totals.averagesKnown);
    EXPECT_NEAR(totals.expectedFixedDollars, 29 * fixedAPlay + 16 * extraAPlay, 1e-9);
    EXPECT_NEAR(totals.expectedEstimateDollars, 29 * (2000 * ways5 + 50 * ways4) / all, 1e-9);
    EXPECT_NEAR(totals.expectedJackpots, 29 / all, 1e-15);
    // The nine plays still to come, six of them with Extra!.
    EXPECT_EQ(totals.ToCome(), 9);
    // Five plays with Extra! at $2, three without at $1, and one more with it: 10 + 3 + 2.
    EXPECT_EQ(totals.toComeCost, 15);
  }

  // A book without tickets gives plain zeros, the expected amounts included.
  const BookTotals none = TotalsOf(game, sets, {});
  EXPECT_EQ(none.tickets, 0);
  EXPECT_EQ(none.plays, 0);
  EXPECT_EQ(none.Balance(), 0);
  EXPECT_EQ(none.expectedFixedDollars, 0);
}

TEST(TicketProblems, NameWhatIsWrongInOneClause) {
  struct Case {
    const Game& game;
    Ticket ticket;
    std::string problem;
  };
  const std::string eighty(80, 'a');
  // 80 characters but 160 bytes, so a limit that counted bytes would refuse a note that is
  // allowed.
  std::string eightyAccents;
  for (int i = 0; i < 80; ++i) eightyAccents += "\xC3\xA9";  // é, two bytes each
  // An empty problem means a valid ticket. In the six-of-50 game a day before the first draw is
  // called no draw day, but a start or a run past July 15, 2000 is told that the game has ended.
  // The last note rows hold bytes that break UTF-8 in different ways: a stray byte, a sequence cut
  // short, an overlong form and a surrogate.
  const Case cases[] = {
      {Game654(), {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, true, "birthday"}, ""},
      {Game654(), {{3, 11, 25, 38, 44, 54}, {2021, 8, 23}, 104, false, eighty}, ""},
      {Game654(), {{3, 11, 25, 38, 44, 52}, {2000, 7, 19}, 1, false, eightyAccents}, ""},
      {Game650(), {{3, 11, 25, 38, 44, 50}, {2000, 7, 15}, 1, false, ""}, ""},
      {Game650(), {{3, 11, 25, 38, 44, 50}, {1992, 11, 14}, 104, false, ""}, ""},
      {Game654(), {{3, 11, 0, 38, 44, 52}, {2013, 4, 17}, 1, false, ""}, "give six numbers"},
      {Game654(), {{3, 11, 25, 38, 44, 55}, {2013, 4, 17}, 1, false, ""}, "55 is beyond 54"},
      {Game650(), {{51, 11, 25, 38, 44, 50}, {2000, 7, 15}, 1, false, ""}, "51 is beyond 50"},
      {Game654(), {{12, 11, 25, 12, 44, 52}, {2013, 4, 17}, 1, false, ""}, "12 is given twice"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2026, 12, 22}, 1, false, ""},
       "Tuesday December 22, 2026 is no draw day of Texas 'Lotto 6/54'"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2021, 8, 16}, 1, false, ""},
       "Monday August 16, 2021 is no draw day of Texas 'Lotto 6/54'"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2004, 5, 5}, 1, false, ""},
       "Wednesday May 5, 2004 is no draw day of Texas 'Lotto 6/54'"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2000, 7, 15}, 1, false, ""},
       "Saturday July 15, 2000 is no draw day of Texas 'Lotto 6/54'"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 2, 30}, 1, false, ""},
       "2013-02-30 is no day of the calendar"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 0, false, ""},
       "a ticket plays 1 to 104 draws"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 105, false, ""},
       "a ticket plays 1 to 104 draws"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, false, eighty + "a"},
       "the note is longer than 80 characters"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, false, eightyAccents + "\xC3\xA9"},
       "the note is longer than 80 characters"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, false, "two\tcolumns"},
       "the note holds a control character"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, false, "line\nbreak"},
       "the note holds a control character"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, false, "del\x7F"},
       "the note holds a control character"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, false, "bad \xFF byte"},
       "the note is no UTF-8 text"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, false, "cut \xC3"},
       "the note is no UTF-8 text"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, false, "overlong \xC0\xAF"},
       "the note is no UTF-8 text"},
      {Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 17}, 1, false, "surrogate \xED\xA0\x80"},
       "the note is no UTF-8 text"},
      {Game650(),
       {{3, 11, 25, 38, 44, 50}, {2000, 7, 15}, 2, false, ""},
       "Texas 'Lotto 6/50' ended with its draw of Saturday July 15, 2000"},
      {Game650(),
       {{3, 11, 25, 38, 44, 50}, {2000, 7, 12}, 3, false, ""},
       "Texas 'Lotto 6/50' ended with its draw of Saturday July 15, 2000"},
      {Game650(),
       {{3, 11, 25, 38, 44, 50}, {2000, 7, 19}, 1, false, ""},
       "Texas 'Lotto 6/50' ended with its draw of Saturday July 15, 2000"},
      {Game650(),
       {{3, 11, 25, 38, 44, 50}, {1992, 11, 11}, 1, false, ""},
       "Wednesday November 11, 1992 is no draw day of Texas 'Lotto 6/50'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TicketProblem(c.game, c.ticket), c.problem)
        << c.game.id << " " << IsoDateText(c.ticket.firstDay) << " " << c.ticket.draws;
}

TEST(ParseSixNumbers, TakesBlanksAndCommasInTheOrderGiven) {
  const std::array<std::uint8_t, 6> given{3, 11, 25, 38, 44, 52};
  for (const char* text : {"3 11 25 38 44 52", "3,11,25,38,44,52", "3, 11 ,25,  38,44 , 52",
                           "  3 11 25 38 44 52  ", "3\t11\t25 38 44 52", "03 11 25 38 44 52"}) {
    std::string why;
    EXPECT_EQ(ParseSixNumbers(Game654(), text, &why), given) << text << ": " << why;
  }
  // The reason is optional when the text is valid: the pointer may be null. The numbers come back
  // in the order typed, not sorted.
  EXPECT_EQ(ParseSixNumbers(Game654(), "52 44 38 25 11 3", nullptr),
            (std::array<std::uint8_t, 6>{52, 44, 38, 25, 11, 3}));
}

TEST(ParseSixNumbers, RefusesWhatIsNoPlayOfTheGame) {
  struct Case {
    const Game& game;
    std::string text;
    std::string why;
  };
  // A field that is no number is reported before a wrong count: "3 11 25.5 38 44" has only five
  // fields, yet the reason names 25.5. A number too large for 32 bits is still named as it was
  // typed. A comma with nothing beside it is an error, while extra blanks are not.
  const Case cases[] = {
      {Game654(), "3 11 25 38 44", "give six numbers, not five"},
      {Game654(), "3 11 25 38 44 52 53", "give six numbers, not seven"},
      {Game654(), "", "give six numbers"},
      {Game654(), "   ", "give six numbers"},
      {Game654(), "3 11 25 38 44 55", "55 is beyond 54"},
      {Game650(), "3 11 25 38 44 51", "51 is beyond 50"},
      {Game654(), "3 11 25 38 44 99999999999", "99999999999 is beyond 54"},
      {Game654(), "3 11 25 38 44 0", "0 is not one of 1 to 54"},
      {Game654(), "12 11 25 38 12 52", "12 is given twice"},
      {Game654(), "3 11 x 38 44 52", "'x' is not a number"},
      {Game654(), "3 11 -25 38 44 52", "'-25' is not a number"},
      {Game654(), "3 11 25.5 38 44", "'25.5' is not a number"},
      {Game654(), "3,,11,25,38,44,52", "a number is missing between two commas"},
      {Game654(), ",3,11,25,38,44,52", "a number is missing between two commas"},
      {Game654(), "3,11,25,38,44,52,", "a number is missing after the last comma"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(ParseSixNumbers(c.game, c.text, &why), std::nullopt) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
}

TEST(ParseIsoDay, TakesDaysOfTheCalendarOnly) {
  struct Case {
    std::string text;
    std::optional<CalendarDay> day;
    std::string why;
  };
  // Two reasons are kept apart: a text of the wrong shape, such as one with a single digit for the
  // month, and a text of the right shape that names no day. Year 2000 has a February 29 and 2100
  // has none.
  const Case cases[] = {
      {"2013-04-17", CalendarDay{2013, 4, 17}, ""},
      {"2012-02-29", CalendarDay{2012, 2, 29}, ""},
      {"2000-02-29", CalendarDay{2000, 2, 29}, ""},
      {"2013-02-30", std::nullopt, "2013-02-30 is no day of the calendar"},
      {"2100-02-29", std::nullopt, "2100-02-29 is no day of the calendar"},
      {"2013-13-01", std::nullopt, "2013-13-01 is no day of the calendar"},
      {"2013-04-00", std::nullopt, "2013-04-00 is no day of the calendar"},
      {"0000-01-01", std::nullopt, "0000-01-01 is no day of the calendar"},
      {"2013-4-17", std::nullopt, "'2013-4-17' is no date of the form YYYY-MM-DD"},
      {"20130417", std::nullopt, "'20130417' is no date of the form YYYY-MM-DD"},
      {"2013/04/17", std::nullopt, "'2013/04/17' is no date of the form YYYY-MM-DD"},
      {"2013-04-17 ", std::nullopt, "'2013-04-17 ' is no date of the form YYYY-MM-DD"},
      {"+013-04-17", std::nullopt, "'+013-04-17' is no date of the form YYYY-MM-DD"},
      {"", std::nullopt, "'' is no date of the form YYYY-MM-DD"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(ParseIsoDay(c.text, &why), c.day) << c.text;
    // On success the reason stays empty, as `why` starts empty and the rows of valid days expect
    // "".
    EXPECT_EQ(why, c.why) << c.text;
  }
}

// The days bound the draws and need not be draw days: April 16 to 17, 2013 gives the one draw e.
// An open side reaches to the first or the last held draw.
TEST(DrawsBetween, BoundsByDayOverTheSchedule) {
  const Game& game = Game654();
  const DrawIndex e = FirstExtra654();
  const int held = e + 10;
  // Draws 292 and 291, next to each other in index though almost three years lie between their
  // days. A range that starts or ends in the pause must stop at one of them.
  const DrawIndex afterPause = *DrawOnDay(game, DayNumber({2006, 4, 26}));
  const DrawIndex beforePause = *DrawOnDay(game, DayNumber({2003, 5, 3}));
  struct Case {
    std::optional<CalendarDay> from;
    std::optional<CalendarDay> to;
    DrawIndex first;
    DrawIndex last;  // first > last: no draws
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, 0, held - 1},
      {CalendarDay{1990, 1, 1}, CalendarDay{2100, 1, 1}, 0, held - 1},
      {CalendarDay{2013, 4, 17}, std::nullopt, e, held - 1},
      {CalendarDay{2013, 4, 16}, CalendarDay{2013, 4, 17}, e, e},
      {std::nullopt, CalendarDay{2013, 4, 16}, 0, e - 1},
      {CalendarDay{2004, 1, 1}, CalendarDay{2005, 12, 31}, 0, -1},  // inside the pause
      {CalendarDay{2004, 1, 1}, CalendarDay{2006, 4, 29}, afterPause, afterPause + 1},
      {CalendarDay{2003, 5, 3}, CalendarDay{2004, 1, 1}, beforePause, beforePause},
      {DayOfDraw(game, held), std::nullopt, 0, -1},                // after the last held draw
      {CalendarDay{1999, 1, 1}, CalendarDay{2000, 7, 18}, 0, -1},  // before the first draw
      {CalendarDay{2013, 4, 20}, CalendarDay{2013, 4, 17}, 0, -1},
      {CalendarDay{2013, 4, 17}, CalendarDay{2013, 4, 17}, e, e},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.from ? IsoDateText(*c.from) : "open") + " to " +
                 (c.to ? IsoDateText(*c.to) : "open"));
    const DrawRange range = DrawsBetween(game, held, c.from, c.to);
    // Only the count is compared for an empty range, since its two ends carry no meaning and may
    // be written in more than one way.
    if (c.first > c.last) {
      EXPECT_EQ(range.Count(), 0);
    } else {
      EXPECT_EQ(range.first, c.first);
      EXPECT_EQ(range.last, c.last);
    }
  }
  const DrawRange all650 = DrawsBetween(Game650(), 801, std::nullopt, CalendarDay{2030, 1, 1});
  EXPECT_EQ(all650.first, 0);
  EXPECT_EQ(all650.last, 800);
  // The day after the game's last draw, so nothing is left although all 801 draws are held.
  EXPECT_EQ(DrawsBetween(Game650(), 801, CalendarDay{2000, 7, 16}, std::nullopt).Count(), 0);
  EXPECT_EQ(DrawsBetween(Game650(), 0, std::nullopt, std::nullopt).Count(), 0);
}

TEST(CheckNumbers, CountsEveryTierAndListsTheWinsInDateOrder) {
  const Game& game = Game654();
  const DrawIndex e = FirstExtra654();
  const std::vector<NumberSet> sets = DrawSetsOf(HandHistory654());
  const int held = static_cast<int>(sets.size());
  const NumberSet numbers = NumberSetOf(kPlayed);
  const DrawRange all{0, held - 1};
  // Each win as its draw and its prize's text.
  using Win = std::pair<DrawIndex, std::string>;
  // Reduces a win to its draw and its text, which lets a whole list be compared at once, order
  // included.
  const auto winsOf = [](const NumbersCheck& check) {
    std::vector<Win> wins;
    for (const TicketDraw& win : check.wins) wins.push_back({win.draw, PrizeText(win.prize)});
    return wins;
  };

  const NumbersCheck plain = CheckNumbers(game, sets, numbers, all, false);
  EXPECT_EQ(plain.range.first, 0);
  EXPECT_EQ(plain.range.last, held - 1);
  // Indexed by the numbers matched. The history has nine draws that are not misses, so held - 9
  // match nothing; of the nine, one matches one number, two match two, two three, one four, two
  // five and one all six.
  EXPECT_EQ(plain.count, (std::array<int, 7>{held - 9, 1, 2, 2, 1, 2, 1}));
  EXPECT_EQ(plain.bestMatch, 6);
  EXPECT_EQ(plain.bestDraw, e + 3);
  EXPECT_EQ(plain.spent, held);
  EXPECT_EQ(plain.fixedDollars, 6);
  // The fives at e - 2 and e + 4 and the four at e + 2: 2,000 + 2,000 + 50.
  EXPECT_EQ(plain.estimateDollars, 4050);
  EXPECT_EQ(plain.jackpots, 1);
  EXPECT_EQ(winsOf(plain), (std::vector<Win>{{e - 3, "$3"},
                                             {e - 2, "about $2,000"},
                                             {e + 1, "$3"},
                                             {e + 2, "about $50"},
                                             {e + 3, "jackpot"},
                                             {e + 4, "about $2,000"}}));
  EXPECT_EQ(plain.wins[1].matchedNumbers,
            NumberSetOf(std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 0}));

  // With Extra!, only the draws from its first one cost and win more.
  const NumbersCheck extra = CheckNumbers(game, sets, numbers, all, true);
  EXPECT_EQ(extra.count, plain.count);
  // Ten of the held draws, e to e + 9, offer Extra! and cost one dollar more.
  EXPECT_EQ(extra.spent, held + 10);
  EXPECT_EQ(extra.fixedDollars, 3 + 2 + 13 + 100 + 10000);
  EXPECT_EQ(extra.estimateDollars, 4050);
  EXPECT_EQ(winsOf(extra), (std::vector<Win>{{e - 3, "$3"},
                                             {e - 2, "about $2,000"},
                                             {e, "$2"},
                                             {e + 1, "$13"},
                                             {e + 2, "$100 and about $50"},
                                             {e + 3, "jackpot"},
                                             {e + 4, "$10,000 and about $2,000"}}));
  // The wins on either side of the offer: e - 2 is played without Extra!, and e, a match of two,
  // wins only because of it.
  EXPECT_FALSE(extra.wins[1].prize.extra);
  EXPECT_TRUE(extra.wins[2].prize.extra);

  // Both ends of the range count: draws e, e + 1 and e + 2 match 2, 3 and 4 and cost 3 * 2
  // dollars.
  const NumbersCheck part = CheckNumbers(game, sets, numbers, {e, e + 2}, true);
  EXPECT_EQ(part.count, (std::array<int, 7>{0, 0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(part.bestMatch, 4);
  EXPECT_EQ(part.bestDraw, e + 2);
  EXPECT_EQ(part.spent, 6);
  EXPECT_EQ(part.wins.size(), 3u);
}

TEST(CheckNumbers, BestDrawIsTheFirstOfTheBestMatch) {
  const Game& game = Game654();
  const DrawIndex e = FirstExtra654();
  std::vector<DrawRecord> draws = HandHistory654();
  // These two misses become sixes and join the one at e + 3, so the best match now occurs three
  // times.
  draws[static_cast<std::size_t>(e + 8)] = DrawRecord{{1, 2, 3, 4, 5, 6}};
  draws[static_cast<std::size_t>(e + 9)] = DrawRecord{{1, 2, 3, 4, 5, 6}};
  const std::vector<NumberSet> sets = DrawSetsOf(draws);
  const NumberSet numbers = NumberSetOf(kPlayed);
  const NumbersCheck check = CheckNumbers(game, sets, numbers, {0, e + 9}, false);
  EXPECT_EQ(check.count[6], 3);
  EXPECT_EQ(check.jackpots, 3);
  EXPECT_EQ(check.bestDraw, e + 3);
  // The range starts after the first six. Draw e + 4 matches five and leads at first, then the six
  // at e + 8 replaces it and the equal one at e + 9 does not.
  EXPECT_EQ(CheckNumbers(game, sets, numbers, {e + 4, e + 9}, false).bestDraw, e + 8);
  // Nothing but misses: the best match is none at all, on the range's first draw.
  const NumbersCheck misses = CheckNumbers(game, sets, numbers, {e + 5, e + 6}, false);
  EXPECT_EQ(misses.bestMatch, 0);
  EXPECT_EQ(misses.bestDraw, e + 5);
  EXPECT_TRUE(misses.wins.empty());
}

TEST(CheckNumbers, EmptyAndOverlongRanges) {
  const Game& game = Game654();
  const DrawIndex e = FirstExtra654();
  const std::vector<NumberSet> sets = DrawSetsOf(HandHistory654());
  const NumberSet numbers = NumberSetOf(kPlayed);
  // Three ways to hold no draws: a default range, one whose end lies before its start, and one
  // that begins where the history stops. They must all give the same empty result, with -1 for the
  // best match and its draw.
  for (const DrawRange range : {DrawRange{}, DrawRange{5, 4}, DrawRange{e + 10, e + 20}}) {
    const NumbersCheck none = CheckNumbers(game, sets, numbers, range, true);
    EXPECT_EQ(none.range.Count(), 0);
    EXPECT_EQ(none.count, (std::array<int, 7>{}));
    EXPECT_EQ(none.bestMatch, -1);
    EXPECT_EQ(none.bestDraw, -1);
    EXPECT_EQ(none.spent, 0);
    EXPECT_TRUE(none.wins.empty());
  }
  // A range that runs past the history ends on its last draw.
  const NumbersCheck tail = CheckNumbers(game, sets, numbers, {e + 4, e + 100}, true);
  EXPECT_EQ(tail.range.first, e + 4);
  // The range is cut to the held draws before anything is counted, so the six draws e + 4 to e + 9
  // cost $12 with Extra! and the ones beyond cost nothing here.
  EXPECT_EQ(tail.range.last, e + 9);
  EXPECT_EQ(tail.spent, 12);
  EXPECT_EQ(tail.count, (std::array<int, 7>{4, 1, 0, 0, 0, 1, 0}));
}

TEST(CheckNumbers, SixOfFiftyWinsHaveNoMoney) {
  const Game& game = Game650();
  const std::vector<NumberSet> sets = DrawSetsOf(HandHistory650());
  const NumbersCheck check = CheckNumbers(game, sets, NumberSetOf(kPlayed), {0, 9}, true);
  // Draw 6, with two numbers matched, is counted but is no win, which leaves four wins out of five
  // draws that match anything.
  EXPECT_EQ(check.count, (std::array<int, 7>{5, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(check.spent, 10);
  EXPECT_EQ(check.fixedDollars, 0);
  EXPECT_EQ(check.estimateDollars, 0);
  EXPECT_EQ(check.jackpots, 1);
  ASSERT_EQ(check.wins.size(), 4u);
  // Wins come in draw order, so the jackpot of draw 2 leads and the five, four and three follow.
  EXPECT_TRUE(check.wins[0].prize.jackpot);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(check.wins[i].prize.notKnown) << i;
}

// Over random histories and ranges of every length, the counts, wins and money agree with a
// draw-by-draw reckoning of each prize.
TEST(CheckNumbers, AgreesDrawByDrawOverRandomRanges) {
  const Game& game = Game654();
  const DrawIndex e = FirstExtra654();
  std::mt19937 random(654);
  std::vector<int> pool(54);
  for (int n = 0; n < 54; ++n) pool[static_cast<std::size_t>(n)] = n + 1;
  const auto six = [&] {
    std::shuffle(pool.begin(), pool.end(), random);
    DrawRecord draw;
    for (std::size_t i = 0; i < 6; ++i) draw.numbers[i] = static_cast<std::uint8_t>(pool[i]);
    return NumberSetOf(draw);
  };
  std::vector<NumberSet> sets(static_cast<std::size_t>(e + 1000));
  for (NumberSet& set : sets) set = six();
  const int held = static_cast<int>(sets.size());
  for (int round = 0; round < 300; ++round) {
    // Short ranges around the first Extra! draw, and long ones anywhere.
    const int length = round < 100 ? round % 11 : static_cast<int>(random() % 3000);
    const int first = round < 100 ? e - 5 + static_cast<int>(random() % 10)
                                  : static_cast<int>(random() % static_cast<unsigned>(held));
    const bool extra = random() % 2 == 0;
    // Numbers the history often matches many of, so that every tier turns up.
    const NumberSet numbers = round % 3 == 0 ? sets[random() % sets.size()] : six();
    // Cut at the last held draw, as the reckoning below reads `sets` directly. A length of 0 puts
    // the end before the start, so its loop does not run.
    const DrawRange range{first, std::min(first + length - 1, held - 1)};
    SCOPED_TRACE("round " + std::to_string(round));
    const NumbersCheck check = CheckNumbers(game, sets, numbers, range, extra);

    std::array<int, 7> count{};
    std::vector<TicketDraw> wins;
    int spent = 0, fixed = 0, estimate = 0, jackpots = 0, best = -1;
    DrawIndex bestDraw = -1;
    for (DrawIndex k = range.first; k <= range.last; ++k) {
      const int matched = MatchedCount(numbers, sets[static_cast<std::size_t>(k)]);
      ++count[static_cast<std::size_t>(matched)];
      // Strictly greater, so the first of several equal matches keeps its place as the best draw.
      // Starting from -1 lets a match of nothing count as the best when there is no better.
      if (matched > best) {
        best = matched;
        bestDraw = k;
      }
      spent += PlayCost(game, k, extra);
      const Prize prize = PrizeOf(game, matched, extra && k >= e);
      // Draws without a prize are already in the counts and the cost; only the list of wins and
      // the money leave them out.
      if (!prize.Wins()) continue;
      wins.push_back({k, numbers & sets[static_cast<std::size_t>(k)], prize});
      fixed += prize.fixedDollars;
      estimate += prize.estimateDollars;
      jackpots += prize.jackpot ? 1 : 0;
    }
    ASSERT_EQ(check.count, count);
    EXPECT_EQ(check.bestMatch, best);
    EXPECT_EQ(check.bestDraw, bestDraw);
    EXPECT_EQ(check.spent, spent);
    EXPECT_EQ(check.fixedDollars, fixed);
    EXPECT_EQ(check.estimateDollars, estimate);
    EXPECT_EQ(check.jackpots, jackpots);
    ASSERT_EQ(check.wins.size(), wins.size());
    for (std::size_t i = 0; i < wins.size(); ++i) {
      EXPECT_EQ(check.wins[i].draw, wins[i].draw);
      EXPECT_EQ(check.wins[i].matchedNumbers, wins[i].matchedNumbers);
      EXPECT_EQ(check.wins[i].prize.fixedDollars, wins[i].prize.fixedDollars);
      EXPECT_EQ(check.wins[i].prize.extra, wins[i].prize.extra);
    }
  }
}

// The note is written in double quotes even when it is empty, and a quote inside it is doubled, so
// commas and quotes in a note cannot be taken for field ends. A book without tickets still gets
// its header line.
TEST(TicketFile, WritesTheHeaderAndALineATicket) {
  const std::vector<Ticket> tickets{
      {{3, 11, 25, 38, 44, 52}, {2020, 1, 4}, 10, false, "birthday"},
      {{52, 1, 2, 3, 4, 5}, {2013, 4, 17}, 104, true, ""},
      {{7, 8, 9, 10, 11, 12}, {2013, 4, 20}, 1, true, "say \"hi\", twice"},
  };
  const std::string text = FormatTicketFile(tickets);
  EXPECT_EQ(text,
            "first,draws,extra,n1,n2,n3,n4,n5,n6,note\n"
            "2020-01-04,10,no,3,11,25,38,44,52,\"birthday\"\n"
            "2013-04-17,104,yes,52,1,2,3,4,5,\"\"\n"
            "2013-04-20,1,yes,7,8,9,10,11,12,\"say \"\"hi\"\", twice\"\n");
  EXPECT_EQ(FormatTicketFile({}), "first,draws,extra,n1,n2,n3,n4,n5,n6,note\n");
}

// The notes hold what could be lost on the way: quotes and commas, the longest text allowed in
// two-byte characters, and blanks at both ends. Blanks within the quotes belong to the note, while
// those around a field do not.
TEST(TicketFile, ReadsBackWhatItWrites) {
  std::string eightyAccents;
  for (int i = 0; i < 80; ++i) eightyAccents += "\xC3\xA9";
  const std::vector<Ticket> tickets{
      {{3, 11, 25, 38, 44, 52}, {2020, 1, 4}, 10, false, "birthday"},
      {{54, 1, 2, 3, 4, 5}, {2013, 4, 17}, 104, true, ""},
      {{7, 8, 9, 10, 11, 12}, {2013, 4, 20}, 1, true, "\"quoted\", with, commas \"\""},
      {{7, 8, 9, 10, 11, 12}, {2021, 8, 23}, 3, false, eightyAccents},
      {{7, 8, 9, 10, 11, 12}, {2021, 8, 23}, 3, false, "  blanks kept  "},
  };
  const std::string text = FormatTicketFile(tickets);
  const ParsedTicketFile parsed = ParseTicketFile(Game654(), text);
  EXPECT_EQ(parsed.problem, "");
  EXPECT_EQ(parsed.tickets, tickets);

  // A file written elsewhere: CRLF line ends, a last line without one, blanks around fields.
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(ParseTicketFile(Game654(), crlf).tickets, tickets);
  // Drops the final line end.
  EXPECT_EQ(ParseTicketFile(Game654(), text.substr(0, text.size() - 1)).tickets, tickets);
  // Blank lines before the header and after the last ticket are passed over. One between two
  // tickets is refused, as the next test shows.
  const ParsedTicketFile loose = ParseTicketFile(
      Game654(),
      "\nfirst, draws ,extra,n1,n2,n3,n4,n5,n6,note\n 2020-01-04 , 10,no,3,11,25,38,"
      "44, 52 , \"birthday\" \n\n");
  EXPECT_EQ(loose.problem, "");
  EXPECT_EQ(loose.tickets, std::vector<Ticket>{tickets[0]});

  const ParsedTicketFile empty = ParseTicketFile(Game654(), FormatTicketFile({}));
  EXPECT_EQ(empty.problem, "");
  EXPECT_TRUE(empty.tickets.empty());
}

TEST(TicketFile, RefusesADamagedFileNamingItsLine) {
  const std::string header = "first,draws,extra,n1,n2,n3,n4,n5,n6,note\n";
  const std::string good = "2020-01-04,10,no,3,11,25,38,44,52,\"\"\n";
  struct Case {
    std::string bytes;
    int line;
    std::string problem;
  };
  // A ticket's line is checked for its shape and then for the rules of the game, so the reasons
  // that TicketProblem gives appear here too, for example for a day without a draw.
  const Case cases[] = {
      {"", 0, "the file is empty"},
      {good, 1, "the header line first,draws,extra,n1,n2,n3,n4,n5,n6,note is missing"},
      {"first,draws,extra,n1,n2,n3,n4,n5,n6,colour\n" + good, 1,
       "'colour' is no column of the ticket book"},
      {"first,extra,draws,n1,n2,n3,n4,n5,n6,note\n" + good, 1,
       "the header line must be first,draws,extra,n1,n2,n3,n4,n5,n6,note"},
      {header + good + "2020-01-04,ten,no,3,11,25,38,44,52,\"\"\n", 3,
       "the draws 'ten' are not a number"},
      {header + good + good + "2020-01-04,10,maybe,3,11,25,38,44,52,\"\"\n", 4,
       "extra is 'maybe', not yes or no"},
      {header + "2020-1-4,10,no,3,11,25,38,44,52,\"\"\n", 2,
       "the first draw: '2020-1-4' is no date of the form YYYY-MM-DD"},
      {header + "2020-01-04,10,no,3,11,25,38,44,\"\"\n", 2, "the line holds 9 fields, not 10"},
      {header + "2020-01-04,10,no,3,11,25,38,44,55,\"\"\n", 2, "55 is beyond 54"},
      {header + "2020-01-04,10,no,3,11,25,38,44,x,\"\"\n", 2, "'x' is not a number"},
      {header + "2020-01-04,10,no,3,11,25,38,44,3,\"\"\n", 2, "3 is given twice"},
      {header + "2020-01-04,10,no,3,11,25,38,44,52,birthday\n", 2,
       "the note is not one text in double quotes"},
      {header + "2020-01-04,10,no,3,11,25,38,44,52,\"say \"hi\"\"\n", 2,
       "the note is not one text in double quotes"},
      {header + "2020-01-04,10,no,3,11,25,38,44,52,\"bad \xFF\"\n", 2, "the note is no UTF-8 text"},
      {header + "2020-01-04,10,no,3,11,25,38,44,52,\"tab\there\"\n", 2,
       "the note holds a control character"},
      {header + "2020-01-05,10,no,3,11,25,38,44,52,\"\"\n", 2,
       "Sunday January 5, 2020 is no draw day of Texas 'Lotto 6/54'"},
      {header + "2020-01-04,105,no,3,11,25,38,44,52,\"\"\n", 2, "a ticket plays 1 to 104 draws"},
      {header + good + "\n" + good, 3, "a blank line stands between tickets"},
  };
  for (const Case& c : cases) {
    const ParsedTicketFile parsed = ParseTicketFile(Game654(), c.bytes);
    EXPECT_EQ(parsed.problem, c.problem) << c.bytes;
    EXPECT_EQ(parsed.line, c.line) << c.bytes;
    // One bad line empties the whole result, including good tickets read before it, so a caller
    // cannot mistake part of a book for all of it.
    EXPECT_TRUE(parsed.tickets.empty()) << c.bytes;
  }
  // The same line is a ticket of one game and none of the other.
  const std::string both = "2020-01-04,10,no,3,11,25,38,44,50,\"\"\n";
  EXPECT_EQ(ParseTicketFile(Game654(), header + both).problem, "");
  // January 4, 2020 is a Saturday long after the six-of-50 game ended, though its numbers, up to
  // 50, would fit that game.
  const ParsedTicketFile ended = ParseTicketFile(Game650(), header + both);
  EXPECT_EQ(ended.problem, "Texas 'Lotto 6/50' ended with its draw of Saturday July 15, 2000");
  EXPECT_EQ(ended.line, 2);
}

TEST(TicketFile, HoldsAtMostTheMostTickets) {
  const Ticket ticket{{3, 11, 25, 38, 44, 52}, {2020, 1, 4}, 10, false, "n"};
  std::vector<Ticket> tickets(kMostTickets, ticket);
  const std::string full = FormatTicketFile(tickets);
  const ParsedTicketFile parsed = ParseTicketFile(Game654(), full);
  EXPECT_EQ(parsed.problem, "");
  EXPECT_EQ(parsed.tickets.size(), kMostTickets);
  EXPECT_FALSE(parsed.beyondLimits);

  tickets.push_back(ticket);
  const ParsedTicketFile over = ParseTicketFile(Game654(), FormatTicketFile(tickets));
  EXPECT_EQ(over.problem, "the book holds more than 10000 tickets");
  EXPECT_EQ(over.line, static_cast<int>(kMostTickets) + 2);
  EXPECT_TRUE(over.tickets.empty());
  EXPECT_TRUE(over.beyondLimits) << "more than a book holds is no damage";
  // A damaged line is damage, not a limit.
  EXPECT_FALSE(ParseTicketFile(Game654(), FormatTicketFile({&ticket, 1}) + "x\n").beyondLimits);
}

}  // namespace
}  // namespace numerant
