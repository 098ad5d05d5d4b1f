/*
 * Parses and runs three commands on a game's stored history and ticket book: checking six numbers
 * over a range of draws, adding a ticket, and listing the book. The Parse functions turn arguments
 * into a request or a ticket, or give the reason they cannot. The Run functions load what they
 * need, have the history code do the reckoning and hand the outcome to a text or JSON builder.
 * Adding also takes the instance lock before it reads the book, and keeps it until the function
 * returns. Results go to out and failures to err, and the returned status tells them apart.
 */
#include "app/TicketCommands.h"

#include "app/CommandParts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "app/HistoryFile.h"
#include "app/ImportRun.h"
#include "app/JsonText.h"
#include "app/SingleInstance.h"
#include "app/TicketFile.h"
#include "app/WholeFile.h"
#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "history/NumberTexts.h"
#include "history/TicketBook.h"

namespace numerant {

namespace {

constexpr int kFailureStatus = kCommandFailed;

// The book as it is, a damaged one left for the window to set aside; nothing, told on err, when
// it is not one to work with.
std::optional<std::vector<Ticket>> StoredTickets(TicketFile& file, std::string_view command,
                                                 std::string_view what, std::ostream& err) {
  TicketFile::Loaded loaded = file.Load(HistoryFile::OnDamage::kLeave);
  // A message can come with a book that is still usable, so it is printed whatever Usable() says
  // next.
  if (!loaded.message.empty()) err << "numerant: " << loaded.message << '\n';
  if (loaded.Usable()) return std::move(loaded.tickets);
  // The caller gets nullopt after err has been told, so it has only to return the failure status.
  NothingDone(err, command, what, "the ticket book is not one to work with");
  return std::nullopt;
}

// An average count or sum: two decimals from 1 on, three significant digits below it, so that a
// jackpot's 0.0000666 does not read as none.
std::string AverageText(double value) {
  // Zero is answered first: log10(0) is minus infinity, which cannot be converted to an int below.
  if (value == 0) return "0";
  if (std::fabs(value) >= 1) return GroupedFixed(value, 2);
  // The floor of log10 finds the first digit that is not zero. For 0.0000666 it is -5, so 2 + 5 =
  // 7 decimals show 0.0000666; for 0.25 it is -1, so 3 decimals show 0.250. The cap of 12 means
  // that values under 1e-10 show fewer than three significant digits.
  const int decimals = std::min(12, 2 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
  return GroupedFixed(value, decimals);
}

// "Saturday January 4, 2020 (draw 1720)".
std::string DrawText(const Game& game, DrawIndex draw) {
  return PlainDrawDateText(game, draw) + " (draw " + std::to_string(draw) + ")";
}

// An amount or an average of dollars, or null where a prize that counts in it is not known: a
// prize not known is no prize of $0.
template <typename Dollars>
void DollarsJson(JsonText& json, const char* key, Dollars dollars, bool known) {
  // The key is written in both cases, so a reader of the JSON finds the same fields whether or not
  // the amount is known.
  if (known) {
    json.Field(key, dollars);
  } else {
    json.Key(key);
    json.Null();
  }
}

void WinJson(JsonText& json, const Game& game, const TicketDraw& win) {
  json.BeginObject()
      .Field("draw", win.draw)
      .Field("date", IsoDateOfDraw(game, win.draw))
      .Field("matched", win.prize.matched)
      .Field("extra", win.prize.extra);
  // One flag, notKnown, turns both amounts to null together, while the jackpot field below is
  // written regardless of it.
  DollarsJson(json, "fixed_usd", win.prize.fixedDollars, !win.prize.notKnown);
  DollarsJson(json, "estimate_usd", win.prize.estimateDollars, !win.prize.notKnown);
  json.Field("jackpot", win.prize.jackpot).EndObject();
}

void NumbersJson(JsonText& json, std::span<const std::uint8_t> numbers) {
  json.BeginArray();
  for (std::uint8_t n : numbers) json.Integer(n);
  json.EndArray();
}

// A line of each win: "  Saturday January 4, 2020 (draw 1720): 3 of 6, $3"; with markExtra
// (some of the plays carry Extra!), whether this one did.
std::string WinLines(const Game& game, std::span<const TicketDraw> wins, bool markExtra) {
  std::string text;
  for (const TicketDraw& win : wins) {
    text += "  " + DrawText(game, win.draw) + ": " + MatchText(win.prize.matched) + ", " +
            PrizeText(win.prize);
    if (markExtra) text += win.prize.extra ? ", with Extra!" : ", without Extra!";
    text += '\n';
  }
  return text;
}

// ", with 2 prizes of amounts not known"; empty for none.
std::string NotKnownText(int wins) {
  // The text opens with a comma because callers append it straight after a list of amounts, with
  // no test of their own for a count of 0.
  if (wins <= 0) return {};
  return ", with " + std::to_string(wins) + (wins == 1 ? " prize" : " prizes") +
         " of amounts not known";
}

// What Extra! comes to over the draws from first to last, for the texts; empty without it.
std::string ExtraText(const Game& game, bool extra, DrawIndex first, DrawIndex last) {
  if (!extra) return {};
  const std::optional<DrawIndex> from = FirstExtraDraw(game);
  if (!from) return std::string(game.name) + " offers no Extra!: every draw counts without it";
  // This test has to come before the next one, since a start after the last draw is also after the
  // first. With Extra! from draw 100, the draws 20 to 50 end here, 50 to 150 get the text naming
  // the day it starts, and 100 to 150 the plain "with Extra!".
  if (*from > last)
    return "Extra! is offered from " + PlainDrawDateText(game, *from) +
           " on: every draw counts without it";
  if (*from > first) return "with Extra! on the draws from " + PlainDrawDateText(game, *from);
  return "with Extra!";
}

// Columns of text, each as wide as its widest cell; the columns of `right` aligned right.
std::string Table(const std::vector<std::vector<std::string>>& rows,
                  const std::vector<bool>& right) {
  // The first pass only measures, as no row can be padded until the widest cell of its column is
  // known.
  std::vector<std::size_t> widths;
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The widths grow with the longest row met so far, so rows need not have the same number of
      // cells.
      if (widths.size() <= c) widths.push_back(0);
      widths[c] = std::max(widths[c], row[c].size());
    }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += "  ";
      // The subtraction cannot go below zero: the first pass made each width at least the size of
      // every cell in its column.
      const std::string pad(widths[c] - row[c].size(), ' ');
      // Columns past the end of `right` are aligned left, so a shorter list of flags is allowed.
      line += c < right.size() && right[c] ? pad + row[c] : row[c] + pad;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // The padding after the last visible cell is gone by now, so a row whose last column is empty
    // leaves no blanks at the end of its line.
    text += line + '\n';
  }
  return text;
}

// The wins of the draws a ticket played.
std::vector<TicketDraw> WinsOf(const Game& game, std::span<const NumberSet> drawSets,
                               const Ticket& ticket) {
  // DrawsPlayed also gives the draws that won nothing; those are dropped here, and the rest keep
  // their order.
  std::vector<TicketDraw> wins = DrawsPlayed(game, drawSets, ticket);
  std::erase_if(wins, [](const TicketDraw& played) { return !played.prize.Wins(); });
  return wins;
}

// What a ticket won, as the book shows it: "$13 and about $50", "jackpot", "-" for nothing.
std::string WonText(const TicketCheck& check) {
  // The namespace is spelled out to reach the WonText that takes amounts. Unqualified, the lookup
  // would stop at this function, which hides the outer one.
  const std::string text = numerant::WonText(check.fixedDollars, check.estimateDollars,
                                             check.jackpots, check.notKnownWins);
  return text.empty() ? "-" : text;
}

// Builds the whole JSON answer of --check. `held` is the number of draws in the stored history,
// needed only to date the end of a range that holds no draw.
std::string CheckJson(const Game& game, const CheckRequest& request, const NumbersCheck& check,
                      int held) {
  JsonText json;
  json.BeginObject().Field("game", game.id).Key("numbers");
  NumbersJson(json, request.numbers);
  // The range's own dates: its draws', or for a range that holds none the days given and else
  // the history's first and newest draws.
  const auto bound = [&](DrawIndex draw, const std::optional<CalendarDay>& given,
                         DrawIndex otherwise) {
    // The range's draw indices are used only when it holds a draw. For an empty range a day given
    // by the user is echoed as it was asked, even if no draw fell on it.
    if (check.range.Count() > 0) return IsoDateOfDraw(game, draw);
    return given ? IsoDateText(*given) : IsoDateOfDraw(game, otherwise);
  };
  // The newest draw held is number held - 1, as draws count from 0; the max keeps an empty history
  // at draw 0 instead of -1. The fallback date is worked out only if the range is empty and no day
  // was given.
  json.Field("from", bound(check.range.first, request.from, 0))
      .Field("to", bound(check.range.last, request.to, std::max(held - 1, 0)))
      .Field("draws", check.range.Count())
      .Field("extra", request.extra)
      .Field("extra_draws", check.extraDraws)
      .Key("tiers")
      .BeginArray();
  // Tiers run from six matched down to the least match that wins, which depends on whether Extra!
  // was asked for. The count is looked up by the number matched. The expected count is draws times
  // chance: over 1000 draws a chance of 1 in 50 gives 20, and the odds field gives 50.
  for (int k = 6; k >= LeastWinningMatch(game, request.extra); --k) {
    const double chance = MatchChance(game, k);
    json.BeginObject()
        .Field("matched", k)
        .Field("count", check.count[static_cast<std::size_t>(k)])
        .Field("expected", check.range.Count() * chance)
        .Field("odds", 1 / chance)
        .EndObject();
  }
  json.EndArray().Key("best_match");
  // A negative bestMatch means there is no match to report, and then bestDraw must not be turned
  // into a date.
  if (check.bestMatch >= 0) {
    json.BeginObject()
        .Field("matched", check.bestMatch)
        .Field("draw", check.bestDraw)
        .Field("date", IsoDateOfDraw(game, check.bestDraw))
        .EndObject();
  } else {
    json.Null();
  }
  json.Key("wins").BeginArray();
  for (const TicketDraw& win : check.wins) WinJson(json, game, win);
  json.EndArray()
      .Field("spent_usd", check.spent)
      .Field("won_fixed_usd", check.fixedDollars)
      .Field("won_estimate_usd", check.estimateDollars)
      .Field("jackpots", check.jackpots)
      .Field("not_known_wins", check.notKnownWins)
      .EndObject();
  return json.Text() + '\n';
}

std::string CheckText(const Game& game, const CheckRequest& request, const NumbersCheck& check) {
  const DrawRange& range = check.range;
  std::string text = std::string(game.name) + ": " + NumbersText(request.numbers);
  // An empty range gets a sentence naming only the limits the user gave. The rest of the answer
  // still follows, with an expected count of 0 in every tier.
  if (range.Count() == 0) {
    text += ": no draw of the stored history lies";
    if (request.from) text += " from " + PlainDateText(*request.from);
    if (request.to) text += " to " + PlainDateText(*request.to);
    text += '\n';
  } else {
    text += " over " + std::to_string(range.Count()) + (range.Count() == 1 ? " draw" : " draws") +
            ", from " + DrawText(game, range.first) + " to " + DrawText(game, range.last) + '\n';
    if (const std::string extra = ExtraText(game, request.extra, range.first, range.last);
        !extra.empty())
      text += extra + '\n';
  }
  // The first row is the heading, so Table sizes its words together with the figures below them.
  std::vector<std::vector<std::string>> rows{{"Matched", "Draws", "Expected", "Odds"}};
  for (int k = 6; k >= LeastWinningMatch(game, request.extra); --k) {
    const double chance = MatchChance(game, k);
    // AverageText rather than a fixed two decimals, because the expected count of the top tier is
    // usually far below 0.01.
    rows.push_back({MatchText(k), std::to_string(check.count[static_cast<std::size_t>(k)]),
                    AverageText(range.Count() * chance), OddsText(chance)});
  }
  // Only the two columns of counts are aligned right.
  text += Table(rows, {false, true, true, false});
  if (check.bestMatch >= 0)
    text += "Best match: " + MatchText(check.bestMatch) + ", first on " +
            DrawText(game, check.bestDraw) + '\n';
  if (check.wins.empty()) {
    text += "No prize won\n";
  } else {
    // Each win is marked with or without Extra! only when the range mixes the two. With Extra! on
    // 4 of 10 draws the lines are marked; with 0 or 10 of 10 the line from ExtraText already
    // covers them all.
    const bool some = check.extraDraws > 0 && check.extraDraws < range.Count();
    text += "Prizes won:\n" + WinLines(game, check.wins, some);
  }
  // This sentence is left open, without a full stop or line end, so that the jackpots and the
  // prizes of unknown amount can be added to it when there are some.
  text += "Spent " + DollarsText(check.spent) + "; won " + DollarsText(check.fixedDollars) +
          " in fixed prizes and about " + DollarsText(check.estimateDollars) +
          " in estimated prizes";
  if (check.jackpots > 0)
    text += ", and " + std::to_string(check.jackpots) +
            (check.jackpots == 1 ? " jackpot" : " jackpots");
  return text + NotKnownText(check.notKnownWins) + '\n';
}

// Writes an object for each ticket and then the book's totals, also for an empty book, whose
// tickets are an empty array. `today` is a day number and serves only to tell whether a ticket
// waits for draws not yet fetched.
std::string TicketsJson(const Game& game, std::span<const NumberSet> drawSets,
                        std::span<const Ticket> tickets, const BookTotals& totals, int today) {
  JsonText json;
  json.BeginObject().Key("tickets").BeginArray();
  for (const Ticket& ticket : tickets) {
    // The totals come from the caller, but each ticket's own figures are worked out here against
    // the draws held.
    const TicketCheck check = CheckTicket(game, drawSets, ticket);
    json.BeginObject().Key("numbers");
    NumbersJson(json, ticket.numbers);
    json.Field("first", IsoDateOfDraw(game, check.first))
        .Field("last", IsoDateOfDraw(game, check.last))
        .Field("draws", check.bought)
        .Field("played", check.played)
        .Field("extra", check.extraPlays > 0)
        .Field("extra_plays", check.extraPlays)
        .Field("note", ticket.note)
        .Field("cost_usd", check.cost)
        .Key("best_match");
    // A negative best match is written as null, so that it cannot be read as a match of 0 numbers,
    // which is a real result.
    if (check.bestMatch >= 0) {
      json.Integer(check.bestMatch);
    } else {
      json.Null();
    }
    json.Field("won_fixed_usd", check.fixedDollars)
        .Field("won_estimate_usd", check.estimateDollars)
        .Field("jackpots", check.jackpots)
        .Field("not_known_wins", check.notKnownWins)
        .Field("waiting", check.Waiting())
        .Field("not_yet_fetched", NotYetFetched(game, check, today))
        .Key("wins")
        .BeginArray();
    // CheckTicket supplies the sums and WinsOf goes through the ticket's draws again for the
    // single wins; both must be given the same drawSets to agree.
    for (const TicketDraw& win : WinsOf(game, drawSets, ticket)) WinJson(json, game, win);
    json.EndArray().EndObject();
  }
  json.EndArray()
      .Key("totals")
      .BeginObject()
      .Field("tickets", totals.tickets)
      .Field("plays", totals.plays)
      .Field("played", totals.played)
      .Field("spent_usd", totals.spent)
      .Field("won_fixed_usd", totals.fixedDollars)
      .Field("won_estimate_usd", totals.estimateDollars)
      .Field("jackpots", totals.jackpots)
      .Field("not_known_wins", totals.notKnownWins)
      .Field("balance_usd", totals.Balance());
  // When the averages are not known the two dollar fields are null, but the expected jackpots,
  // being a count and no amount, are still written.
  DollarsJson(json, "expected_fixed_usd", totals.expectedFixedDollars, totals.averagesKnown);
  DollarsJson(json, "expected_estimate_usd", totals.expectedEstimateDollars, totals.averagesKnown);
  json.Field("expected_jackpots", totals.expectedJackpots)
      .Field("to_come_plays", totals.ToCome())
      .Field("to_come_usd", totals.toComeCost)
      .EndObject()
      .EndObject();
  return json.Text() + '\n';
}

std::string TicketsText(const Game& game, const QString& path, std::span<const NumberSet> drawSets,
                        std::span<const Ticket> tickets, const BookTotals& totals, int today) {
  std::string text = "The ticket book of " + std::string(game.name) + ", " + path.toStdString() +
                     ": " + std::to_string(tickets.size()) +
                     (tickets.size() == 1 ? " ticket\n" : " tickets\n");
  // An empty book ends after its heading line, without the table, the totals or the odds.
  if (tickets.empty()) return text;
  // The last column has no heading: it holds the status of the ticket, which is blank when nothing
  // is outstanding.
  std::vector<std::vector<std::string>> rows{
      {"#", "Numbers", "First", "Last", "Played", "Extra!", "Cost", "Best", "Won", ""}};
  // The details of the wins are gathered in the same loop but kept apart, since the table can be
  // laid out only after its last row and has to come before them.
  std::string wins;
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    const Ticket& ticket = tickets[i];
    const TicketCheck check = CheckTicket(game, drawSets, ticket);
    // Tickets are numbered from 1, and the same number stands in the table and in the details
    // below it, which is how a reader matches the two.
    const std::string number = std::to_string(i + 1);
    // In the status cell "not yet fetched" is tried before "waiting", so a ticket to which both
    // apply shows the first.
    rows.push_back({number, NumbersText(ticket.numbers), IsoDateOfDraw(game, check.first),
                    IsoDateOfDraw(game, check.last),
                    std::to_string(check.played) + " of " + std::to_string(check.bought),
                    ExtraPlaysText(check), DollarsText(check.cost),
                    check.bestMatch >= 0 ? MatchText(check.bestMatch) : "-", WonText(check),
                    NotYetFetched(game, check, today) ? "not yet fetched"
                    : check.Waiting()                 ? "waiting"
                                                      : ""});
    const std::vector<TicketDraw> won = WinsOf(game, drawSets, ticket);
    // A ticket with neither a win nor a note gets no details. One with a note is listed even if it
    // won nothing, so that the note is shown somewhere.
    if (won.empty() && ticket.note.empty()) continue;
    wins += "Ticket " + number;
    if (!ticket.note.empty()) wins += " (" + ticket.note + ")";
    // As in CheckText, the wins are marked only for a ticket that has Extra! on part of its draws,
    // here counted over all the draws bought.
    const bool some = check.extraPlays > 0 && check.extraPlays < check.bought;
    wins += won.empty() ? ": no prize won\n" : ":\n" + WinLines(game, won, some);
  }
  // The flags follow the order of the headings: the number, the draws played and the cost are
  // aligned right.
  text += Table(rows, {true, false, false, false, true, false, true, false, false, false});
  text += wins;
  text += "Totals: " + std::to_string(totals.tickets) +
          (totals.tickets == 1 ? " ticket, " : " tickets, ") + std::to_string(totals.plays) +
          (totals.plays == 1 ? " play, " : " plays, ") + std::to_string(totals.played) +
          " played; spent " + DollarsText(totals.spent) + ", won " +
          DollarsText(totals.fixedDollars) + " in fixed prizes, about " +
          DollarsText(totals.estimateDollars) + " in estimated prizes and " +
          std::to_string(totals.jackpots) + (totals.jackpots == 1 ? " jackpot" : " jackpots");
  // This has to be added before the balance, as it continues the list of what was won.
  text += NotKnownText(totals.notKnownWins);
  // Estimated prizes make the balance an estimate too.
  text += std::string("; balance ") + (totals.estimateDollars > 0 ? "about " : "") +
          DollarsText(totals.Balance()) + '\n';
  text += "By the odds over the " + std::to_string(totals.played) +
          (totals.played == 1 ? " play" : " plays") + " drawn so far: ";
  // Without known averages a phrase takes the place of the dollar amounts, so that they do not
  // read as $0; both branches end in "and" for the jackpots that follow.
  if (totals.averagesKnown) {
    text += "$" + GroupedFixed(totals.expectedFixedDollars, 2) + " in fixed prizes, about $" +
            GroupedFixed(totals.expectedEstimateDollars, 2) + " in estimated prizes and ";
  } else {
    text += "prizes not known, and ";
  }
  text += AverageText(totals.expectedJackpots) + " jackpots";
  // Plays still to come are outside the expected prizes above, which cover only the plays drawn so
  // far, so their cost is told separately.
  if (totals.ToCome() > 0)
    text += "; " + std::to_string(totals.ToCome()) + (totals.ToCome() == 1 ? " play" : " plays") +
            " still to come: " + DollarsText(totals.toComeCost);
  return text + '\n';
}

// The lock that the window and the windowless imports take; the message of a refusal, empty
// when it is held.
std::string TakeLock(SingleInstance& instance) {
  // The lock belongs to the caller's instance, so it is still held after this function returns and
  // the caller decides how long it lasts.
  switch (instance.TryAcquire()) {
    case SingleInstance::Outcome::kRunning:
      // A running window can add the ticket itself, so the user is pointed to it; any other holder
      // has to end first, and the message says to try again then.
      return instance.RunningHolder() == SingleInstance::Holder::kWindow
                 ? "Numerant is running and holds the ticket book; add the ticket in its window "
                   "or end it and add the ticket again"
                 : SingleInstance::Running(instance.RunningHolder(), true) +
                       "; add the ticket again when it has ended";
    case SingleInstance::Outcome::kRefused:
      return instance.Why();
    case SingleInstance::Outcome::kAcquired:
      break;
  }
  return {};
}

// "3 11 25 38 44 52 for 10 draws, from ... (draw 1720) to ... (draw 1729), with Extra!, $20".
std::string AddedText(const Game& game, const Ticket& ticket) {
  const DrawIndex first = FirstDrawOf(game, ticket);
  const DrawIndex last = LastDrawOf(game, ticket);
  const int cost = TicketCost(game, ticket);
  std::string text = NumbersText(ticket.numbers) + " for " + std::to_string(ticket.draws);
  // A ticket for a single draw names that draw once instead of giving a range from it to itself.
  text += ticket.draws == 1
              ? " draw, " + DrawText(game, first)
              : " draws, from " + DrawText(game, first) + " to " + DrawText(game, last);
  // The ticket's own first and last draws are passed, so a ticket that begins before Extra! was
  // offered tells from which day it counts.
  if (const std::string extra = ExtraText(game, ticket.extra, first, last); !extra.empty())
    text += ", " + extra;
  text += ", " + DollarsText(cost);
  if (!ticket.note.empty()) text += ", \"" + ticket.note + "\"";
  return text;
}

}  // namespace

std::optional<CheckRequest> ParseCheckRequest(const Game& game, std::string_view numbers,
                                              std::optional<std::string_view> from,
                                              std::optional<std::string_view> to, bool extra,
                                              bool json, std::string* why) {
  // `why` may be null, and it is written only on failure; the parsers called below report into a
  // local string instead.
  const auto fail = [why](std::string reason) -> std::optional<CheckRequest> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  CheckRequest request;
  request.extra = extra;
  request.json = json;
  std::string problem;
  const auto six = ParseSixNumbers(game, numbers, &problem);
  // The option is put before the problem because ParseSixNumbers is shared with --add-ticket and
  // is not told which option its numbers came from.
  if (!six) return fail("--check: " + problem);
  request.numbers = *six;
  const std::optional<DayRange> range = ParseDayRange(from, to, &problem);
  if (!range) return fail(problem);
  request.from = range->from;
  request.to = range->to;
  // Extra! asked of draws none of which offers it is a mistake, not a check without it.
  if (extra) {
    // DrawsBefore the following day counts the draws up to and including the last day asked. If
    // there are 5, they are draws 0 to 4, so the last is 5 - 1 = 4. Without a last day the range
    // is open, and the largest index stands for its end.
    const DrawIndex last = request.to ? DrawsBefore(game, DayNumber(*request.to) + 1) - 1
                                      : std::numeric_limits<DrawIndex>::max();
    if (std::string bad = ExtraProblem(game, last); !bad.empty()) return fail("--extra: " + bad);
  }
  return request;
}

std::optional<Ticket> ParseAddTicket(const Game& game, std::string_view numbers,
                                     std::string_view first, std::optional<std::string_view> draws,
                                     bool extra, std::string note, std::string* why) {
  // The first mistake found ends the parsing, so the user is told of one problem at a time.
  const auto fail = [why](std::string reason) -> std::optional<Ticket> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  Ticket ticket;
  std::string problem;
  const auto six = ParseSixNumbers(game, numbers, &problem);
  if (!six) return fail("--add-ticket: " + problem);
  ticket.numbers = *six;
  const std::optional<CalendarDay> day = ParseIsoDay(first, &problem);
  if (!day) return fail("--first: " + problem);
  ticket.firstDay = *day;
  // Without --draws the ticket keeps the count it was constructed with.
  if (draws) {
    // Digits only, and few enough that the count cannot overflow before it is checked.
    const bool digits =
        !draws->empty() && draws->size() <= 6 &&
        std::all_of(draws->begin(), draws->end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
      return fail("--draws takes a count of draws from 1 to " + std::to_string(kMostTicketDraws) +
                  ", not '" + std::string(*draws) + "'");
    // The test above looks at the form only, so stoi cannot throw, 999999 being the largest value
    // it can meet. A count such as 0 passes that test and goes on to TicketProblem below.
    ticket.draws = std::stoi(std::string(*draws));
  }
  ticket.extra = extra;
  ticket.note = std::move(note);
  // The ticket is checked as a whole once all its fields are set, and before LastDrawOf is asked
  // about it.
  if (std::string bad = TicketProblem(game, ticket); !bad.empty())
    return fail("--add-ticket: " + bad);
  // The last draw is the one that matters: a ticket that starts before Extra! was offered but
  // reaches into the draws that have it still plays it on those.
  if (extra)
    if (std::string bad = ExtraProblem(game, LastDrawOf(game, ticket)); !bad.empty())
      return fail("--extra: " + bad);
  return ticket;
}

int RunCheck(const Game& game, const CheckRequest& request, const CommandLinePlaces& places,
             std::ostream& out, std::ostream& err) {
  constexpr std::string_view kCommand = "--check";
  const std::optional<DrawStore> store = StoredDraws(game, places, kCommand, "checked", err);
  if (!store) return kFailureStatus;
  const std::vector<NumberSet> drawSets = DrawSetsOf(store->DrawArchive());
  // The limits the user gave are days; together with the number of draws held they become draw
  // indices, and a missing limit is passed on as nullopt.
  const DrawRange range = DrawsBetween(game, store->DrawCount(), request.from, request.to);
  const NumbersCheck check =
      CheckNumbers(game, drawSets, NumberSetOf(request.numbers), range, request.extra);
  // Printed gets the whole answer as one string, and its result is the exit status of the command.
  return Printed(out, err,
                 request.json ? CheckJson(game, request, check, store->DrawCount())
                              : CheckText(game, request, check),
                 kCommand);
}

int RunAddTicket(const Game& game, const Ticket& ticket, const CommandLinePlaces& places,
                 std::ostream& out, std::ostream& err) {
  constexpr std::string_view kCommand = "--add-ticket";
  constexpr std::string_view kWhat = "added";
  // The folder is needed for both the lock and the book, so this is settled before either is
  // touched.
  if (places.dataDirectory.isEmpty())
    return NothingDone(err, kCommand, kWhat, HistoryFile::kNoUserDataFolder);
  // The running window holds the book in memory and would write over what is added.
  SingleInstance instance(places.dataDirectory, SingleInstance::Holder::kAddTicket);
  // The lock must be held before the book is read. Otherwise another holder could save between the
  // read and the write here, and its change would be overwritten.
  if (const std::string refused = TakeLock(instance); !refused.empty())
    return NothingDone(err, kCommand, kWhat, refused);
  TicketFile file(places.files, places.dataDirectory, game);
  // Leftovers may be removed only under the lock, since without it they could belong to a save
  // still under way.
  file.RemoveKilledSaves();
  std::optional<std::vector<Ticket>> tickets = StoredTickets(file, kCommand, kWhat, err);
  if (!tickets) return kFailureStatus;

  // The saver passes the book no more than a bool and a text, so the full result is kept here for
  // the inPlace test after Add. The lambda holds references to it and to the file, so both are
  // declared before the book.
  WholeFile::Written written;
  TicketBook book(game, std::move(*tickets),
                  [&file, &written](std::span<const Ticket> all, std::string* why) {
                    written = file.Write(all);
                    if (!written.done && why != nullptr) *why = written.why;
                    return written.done;
                  });
  // Adding also saves, through the lambda above, so when this returns `written` holds the result
  // of any write that was made.
  const TicketBook::Change change = book.Add(ticket);
  // A ticket that was not kept is reported with the book's own reason, before anything is read
  // from `written`.
  if (!change.kept) return NothingDone(err, kCommand, kWhat, change.why);
  // Counted after the change, so the number told includes the new ticket.
  const std::size_t count = book.Tickets().size();
  const std::string added = "added to the ticket book " + file.Path().toStdString() + ": " +
                            AddedText(game, ticket) + "; the book holds " + std::to_string(count) +
                            (count == 1 ? " ticket" : " tickets");
  if (change.saved) {
    out << "numerant: " << added << '\n';
    return 0;
  }
  // Only the folder's sync failed: the ticket is in the book, but its name may not last.
  if (written.inPlace) {
    err << "numerant: " << added << ", but " << written.why << '\n';
    return kFailureStatus;
  }
  // The new file did not take its place, so the ticket exists only in this function's book, which
  // ends here, and the command reports that nothing was added.
  return NothingDone(err, kCommand, kWhat, written.why);
}

int RunTickets(const Game& game, bool json, const CommandLinePlaces& places, std::ostream& out,
               std::ostream& err) {
  constexpr std::string_view kCommand = "--tickets";
  constexpr std::string_view kWhat = "shown";
  // The history comes first, since without draws to check against the listing cannot be made even
  // from a good book.
  const std::optional<DrawStore> store = StoredDraws(game, places, kCommand, kWhat, err);
  if (!store) return kFailureStatus;
  TicketFile file(places.files, places.dataDirectory, game);
  // No lock is taken here, as this command does not save the book; a damaged one is reported and
  // left where it is.
  const std::optional<std::vector<Ticket>> tickets = StoredTickets(file, kCommand, kWhat, err);
  if (!tickets) return kFailureStatus;
  const std::vector<NumberSet> drawSets = DrawSetsOf(store->DrawArchive());
  const BookTotals totals = TotalsOf(game, drawSets, *tickets);
  // The places can supply their own date, which makes the waiting states repeatable; without it
  // the local date is used.
  const int today = DayNumber(places.today ? places.today() : LocalToday());
  return Printed(out, err,
                 json ? TicketsJson(game, drawSets, *tickets, totals, today)
                      : TicketsText(game, file.Path(), drawSets, *tickets, totals, today),
                 kCommand);
}

}  // namespace numerant
