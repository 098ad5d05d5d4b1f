#include "history/Tickets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/DrawFileText.h"

namespace numerant {

namespace {

// The checks count bits with the processor's own instruction where it has one, which the
// baseline build does not assume; each such function is built both ways and picked at load.
// Clang takes the clones only on a function's first declaration, which for the members is the
// header's: its builds count bits the baseline way.
#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
#define NUMERANT_BIT_COUNTING __attribute__((target_clones("popcnt", "default")))
#else
#define NUMERANT_BIT_COUNTING
#endif

int Clamped(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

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

// The first draw on which the game offers Extra!, by its schedule; none when it ended before.
std::optional<DrawIndex> FirstExtraOf(const Game& game) {
  if (game.prizes == nullptr || !game.prizes->extra) return std::nullopt;
  const DrawIndex first = DrawsBefore(game, DayNumber(game.prizes->extra->from));
  if (const std::optional<int> most = DrawsUpToLast(game); most && first >= *most)
    return std::nullopt;
  return first;
}

// The draws from `first`, `draws` of them, on or after the first draw that offers Extra!.
int ExtraDrawsFrom(std::optional<DrawIndex> firstExtra, DrawIndex first, int draws) {
  if (!firstExtra || draws <= 0) return 0;
  return draws - std::clamp(*firstExtra - first, 0, draws);
}

PreparedTicket PreparedOn(const Game& game, DrawIndex first, const Ticket& ticket,
                          std::optional<DrawIndex> firstExtra) {
  const int draws = std::max(ticket.draws, 0);
  PreparedTicket prepared{NumberSetOf(ticket.numbers), first, draws, first + draws, 0};
  if (ticket.extra) prepared.extraFrom = first + draws - ExtraDrawsFrom(firstExtra, first, draws);
  if (game.prizes != nullptr) {
    long long cost = static_cast<long long>(game.prizes->playPrice) * draws;
    if (game.prizes->extra)
      cost +=
          static_cast<long long>(game.prizes->extra->price) * (first + draws - prepared.extraFrom);
    prepared.cost = Clamped(cost);
  }
  return prepared;
}

// Money won, summed wide and kept within an int where it is reported.
struct Winnings {
  long long fixedDollars = 0;
  long long estimateDollars = 0;
  long long jackpots = 0;
  long long notKnownWins = 0;
  void Add(const Prize& prize, long long times) {
    fixedDollars += prize.fixedDollars * times;
    estimateDollars += prize.estimateDollars * times;
    if (prize.jackpot) jackpots += times;
    if (prize.notKnown) notKnownWins += times;
  }
};

// One in the byte of each count of matches; a set of more than six numbers is counted as
// matching six at most, as its prizes are.
constexpr std::array<std::uint64_t, 65> kByteOfMatch = [] {
  std::array<std::uint64_t, 65> bytes{};
  for (std::size_t c = 0; c < bytes.size(); ++c)
    bytes[c] = std::uint64_t{1} << (8 * std::min<std::size_t>(c, 6));
  return bytes;
}();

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

std::string_view CountWord(std::size_t count) {
  static constexpr std::array<std::string_view, 13> kWords{
      "none",  "one",   "two",  "three", "four",   "five",  "six",
      "seven", "eight", "nine", "ten",   "eleven", "twelve"};
  return count < kWords.size() ? kWords[count] : std::string_view{};
}

// Why six numbers cannot be a play of the game; empty when they can.
std::string NumbersProblem(const Game& game, std::span<const int> numbers) {
  for (int n : numbers)
    if (n == 0) return "give six numbers";
  for (int n : numbers)
    if (n > game.highest) return std::to_string(n) + " is beyond " + std::to_string(game.highest);
  for (std::size_t i = 0; i < numbers.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (numbers[i] == numbers[j]) return std::to_string(numbers[i]) + " is given twice";
  return {};
}

// The decimal digits as a value; false for anything else. Values beyond a million stand as one
// more than a million, which is beyond every game's numbers and draws.
bool ParseDigits(std::string_view text, int& value) {
  if (text.empty()) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = std::min<long long>(v * 10 + (c - '0'), 1000001);
  }
  value = static_cast<int>(v);
  return true;
}

// Six numbers written as digits, read into `numbers`: why they are no play of the game, or empty.
std::string WordsProblem(const Game& game, std::span<const std::string_view> words,
                         std::span<int> numbers) {
  for (std::size_t k = 0; k < words.size(); ++k)
    if (!ParseDigits(words[k], numbers[k]))
      return "'" + std::string(words[k]) + "' is not a number";
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (numbers[k] == 0) return "0 is not one of 1 to " + std::to_string(game.highest);
    // The digits as written, so that a number too long for any count is shown as it stands.
    std::string_view digits = words[k];
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (numbers[k] > game.highest)
      return std::string(digits) + " is beyond " + std::to_string(game.highest);
  }
  return NumbersProblem(game, numbers.first(words.size()));
}

// The characters of a UTF-8 text and whether one is a control character; none when the text is
// no valid UTF-8.
struct Utf8Count {
  long long characters = 0;
  bool control = false;
};
std::optional<Utf8Count> CountUtf8(std::string_view text) {
  Utf8Count count;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::uint32_t cp = 0;
    std::size_t length = 0;
    if (lead < 0x80) {
      cp = lead;
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      cp = lead & 0x1Fu;
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      cp = lead & 0x0Fu;
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      cp = lead & 0x07u;
      length = 4;
    } else {
      return std::nullopt;
    }
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t j = 1; j < length; ++j) {
      const auto next = static_cast<unsigned char>(text[i + j]);
      if ((next & 0xC0u) != 0x80u) return std::nullopt;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and code points beyond Unicode are no UTF-8.
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return std::nullopt;
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) count.control = true;
    ++count.characters;
    i += length;
  }
  return count;
}

std::string NoteProblem(std::string_view note) {
  const std::optional<Utf8Count> count = CountUtf8(note);
  if (!count) return "the note is no UTF-8 text";
  if (count->control) return "the note holds a control character";
  if (count->characters > kMostNoteCharacters)
    return "the note is longer than " + std::to_string(kMostNoteCharacters) + " characters";
  return {};
}

std::string DrawDayText(int dayNumber) {
  return LongDateText(CalendarDayOf(dayNumber));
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

double MatchChance(const Game& game, int matched) {
  if (matched < 0 || matched > 6 || game.highest < 6) return 0;
  // The products stay exact in a double for every game of up to 64 numbers: one division each.
  const auto choose = [](int n, int k) {
    if (k < 0 || k > n) return 0.0;
    double ways = 1;
    double orders = 1;
    for (int i = 1; i <= k; ++i) {
      ways *= n - k + i;
      orders *= i;
    }
    return ways / orders;
  };
  return choose(6, matched) * choose(game.highest - 6, 6 - matched) / choose(game.highest, 6);
}

std::optional<DrawIndex> FirstExtraDraw(const Game& game) {
  return FirstExtraOf(game);
}

Prize PrizeOf(const Game& game, int matched, bool extraPlayed) {
  Prize prize;
  prize.matched = matched;
  if (game.prizes == nullptr) return prize;
  for (const PrizeTier& tier : game.prizes->tiers)
    if (tier.matched == matched) AddTier(prize, tier);
  if (extraPlayed && game.prizes->extra) {
    prize.extra = true;
    for (const PrizeTier& tier : game.prizes->extra->adds)
      if (tier.matched == matched && tier.kind == PrizeTier::Kind::kFixed)
        prize.fixedDollars += tier.dollars;
  }
  return prize;
}

int PlayCost(const Game& game, DrawIndex draw, bool extraWanted) {
  if (game.prizes == nullptr) return 0;
  int cost = game.prizes->playPrice;
  if (extraWanted) {
    const std::optional<DrawIndex> firstExtra = FirstExtraDraw(game);
    if (firstExtra && draw >= *firstExtra) cost += game.prizes->extra->price;
  }
  return cost;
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
  return (dollars < 0 ? "-$" : "$") + text;
}

std::string PrizeText(const Prize& prize) {
  std::string text;
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += " and ";
    text += part;
  };
  if (prize.jackpot) add("jackpot");
  if (prize.fixedDollars > 0) add(DollarsText(prize.fixedDollars));
  if (prize.estimateDollars > 0) add("about " + DollarsText(prize.estimateDollars));
  if (prize.notKnown) add("prize not known");
  return text;
}

std::string TicketProblem(const Game& game, const Ticket& ticket) {
  std::array<int, 6> numbers{};
  std::copy(ticket.numbers.begin(), ticket.numbers.end(), numbers.begin());
  if (std::string why = NumbersProblem(game, numbers); !why.empty()) return why;
  const CalendarDay& day = ticket.firstDay;
  if (!ExistingDay(day.year, day.month, day.day))
    return IsoDateText(day) + " is no day of the calendar";
  const int dayNumber = DayNumber(day);
  if (game.lastDraw && dayNumber > DayNumber(*game.lastDraw))
    return std::string(game.name) + " ended with its draw of " +
           DrawDayText(DayNumber(*game.lastDraw));
  if (!DrawOnDay(game, dayNumber))
    return DrawDayText(dayNumber) + " is no draw day of " + std::string(game.name);
  if (ticket.draws < 1 || ticket.draws > kMostTicketDraws)
    return "a ticket plays 1 to " + std::to_string(kMostTicketDraws) + " draws";
  if (const std::optional<int> most = DrawsUpToLast(game);
      most && FirstDrawOf(game, ticket) + ticket.draws > *most)
    return std::string(game.name) + " ended with its draw of " +
           DrawDayText(DayNumber(*game.lastDraw));
  return NoteProblem(ticket.note);
}

DrawIndex FirstDrawOf(const Game& game, const Ticket& ticket) {
  return DrawsBefore(game, DayNumber(ticket.firstDay));
}

DrawIndex LastDrawOf(const Game& game, const Ticket& ticket) {
  return FirstDrawOf(game, ticket) + ticket.draws - 1;
}

std::string ExtraProblem(const Game& game, DrawIndex last) {
  const std::optional<DrawIndex> firstExtra = FirstExtraOf(game);
  if (!firstExtra) return std::string(game.name) + " offers no Extra!";
  if (last >= *firstExtra) return {};
  std::string why = "Extra! is offered from " + DrawDayText(DrawDay(game, *firstExtra)) + " on";
  if (last >= 0) why += ", after the last draw of " + DrawDayText(DrawDay(game, last));
  return why;
}

int ExtraDrawsOf(const Game& game, DrawIndex first, int draws) {
  return ExtraDrawsFrom(FirstExtraOf(game), first, draws);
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
  return PreparedOn(game, FirstDrawOf(game, ticket), ticket, FirstExtraOf(game));
}

std::vector<PreparedTicket> PrepareTickets(const Game& game, std::span<const Ticket> tickets) {
  const std::optional<DrawIndex> firstExtra = FirstExtraOf(game);
  std::vector<PreparedTicket> prepared;
  prepared.reserve(tickets.size());
  for (const Ticket& ticket : tickets)
    prepared.push_back(PreparedOn(game, FirstDrawOf(game, ticket), ticket, firstExtra));
  return prepared;
}

BookChecker::BookChecker(const Game& game) : firstExtra_(FirstExtraOf(game)) {
  const bool offered = game.prizes != nullptr && game.prizes->extra.has_value();
  for (std::size_t k = 0; k < 7; ++k) {
    prizes_[0][k].matched = prizes_[1][k].matched = static_cast<int>(k);
    prizes_[1][k].extra = offered;
  }
  if (game.prizes != nullptr) {
    playPrice_ = game.prizes->playPrice;
    for (const PrizeTier& tier : game.prizes->tiers) {
      if (tier.matched < 0 || tier.matched > 6) continue;
      AddTier(prizes_[0][static_cast<std::size_t>(tier.matched)], tier);
      AddTier(prizes_[1][static_cast<std::size_t>(tier.matched)], tier);
    }
  }
  std::array<int, 7> extraAdds{};
  if (offered) {
    extraPrice_ = game.prizes->extra->price;
    for (const PrizeTier& tier : game.prizes->extra->adds)
      if (tier.matched >= 0 && tier.matched <= 6 && tier.kind == PrizeTier::Kind::kFixed)
        extraAdds[static_cast<std::size_t>(tier.matched)] += tier.dollars;
  }
  for (std::size_t k = 7; k-- > 0;) {
    const int matched = static_cast<int>(k);
    const Prize& tier = prizes_[0][k];
    prizes_[1][k].fixedDollars += extraAdds[k];
    tierFixed_[k] = tier.fixedDollars;
    tierEstimate_[k] = tier.estimateDollars;
    extraFixed_[k] = extraAdds[k];
    if (tier.fixedDollars != 0 || tier.estimateDollars != 0)
      payingBytes_ |= std::uint64_t{0xFF} << (8 * k);
    if (extraAdds[k] != 0) extraPayingBytes_ |= std::uint64_t{0xFF} << (8 * k);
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
  totals.spent = Clamped(static_cast<long long>(playPrice_) * plays +
                         static_cast<long long>(extraPrice_) * extraPlays);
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
  totals.toComeCost = Clamped(static_cast<long long>(playPrice_) * (plays - played) +
                              static_cast<long long>(extraPrice_) * (extraPlays - playedExtra));
  return totals;
}

DrawRange DrawsBetween(const Game& game, int drawCount, std::optional<CalendarDay> from,
                       std::optional<CalendarDay> to) {
  DrawRange range{0, drawCount - 1};
  if (from) range.first = std::max(range.first, DrawsBefore(game, DayNumber(*from)));
  // The draws before the day after `to` end on the last draw on or before it.
  if (to) range.last = std::min(range.last, DrawsBefore(game, DayNumber(*to) + 1) - 1);
  if (range.last < range.first) return DrawRange{};
  return range;
}

int LeastWinningMatch(const Game& game, bool extra) {
  return BookChecker(game).LeastWinningMatch(extra);
}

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
  check.spent = Clamped(static_cast<long long>(board.PlayPrice()) * span.bought +
                        static_cast<long long>(board.ExtraPrice()) * extraDraws);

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

std::optional<std::array<std::uint8_t, 6>> ParseSixNumbers(const Game& game, std::string_view text,
                                                           std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  std::vector<std::string_view> words;
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (i < text.size() && blank(text[i])) ++i;
  while (i < text.size()) {
    std::size_t end = i;
    while (end < text.size() && !blank(text[end]) && text[end] != ',') ++end;
    if (end == i) return fail("a number is missing between two commas");
    words.push_back(text.substr(i, end - i));
    i = end;
    while (i < text.size() && blank(text[i])) ++i;
    if (i < text.size() && text[i] == ',') {
      ++i;
      while (i < text.size() && blank(text[i])) ++i;
      if (i == text.size()) return fail("a number is missing after the last comma");
    }
  }
  // A word that is no number is named before the count, which it would make wrong.
  for (std::string_view word : words) {
    int n = 0;
    if (!ParseDigits(word, n)) return fail("'" + std::string(word) + "' is not a number");
  }
  if (words.size() != 6) {
    const std::string_view count = CountWord(words.size());
    return fail(words.empty()
                    ? std::string("give six numbers")
                    : "give six numbers, not " +
                          (count.empty() ? std::to_string(words.size()) : std::string(count)));
  }
  std::array<int, 6> numbers{};
  if (std::string problem = WordsProblem(game, words, numbers); !problem.empty())
    return fail(std::move(problem));
  std::array<std::uint8_t, 6> six{};
  for (std::size_t k = 0; k < 6; ++k) six[k] = static_cast<std::uint8_t>(numbers[k]);
  return six;
}

std::optional<CalendarDay> ParseIsoDay(std::string_view text, std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  int year = 0, month = 0, day = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
      !ParseDigits(text.substr(0, 4), year) || !ParseDigits(text.substr(5, 2), month) ||
      !ParseDigits(text.substr(8, 2), day))
    return fail("'" + std::string(text) + "' is no date of the form YYYY-MM-DD");
  const std::optional<CalendarDay> found = ExistingDay(year, month, day);
  if (!found) return fail(std::string(text) + " is no day of the calendar");
  return found;
}

namespace {

constexpr std::string_view kTicketHeader = "first,draws,extra,n1,n2,n3,n4,n5,n6,note";
constexpr std::array<std::string_view, 10> kTicketColumns{"first", "draws", "extra", "n1", "n2",
                                                          "n3",    "n4",    "n5",    "n6", "note"};

std::string QuotedNote(std::string_view note) {
  std::string text = "\"";
  for (char c : note) {
    if (c == '"') text += '"';
    text += c;
  }
  return text + '"';
}

// The note field: a double-quoted text with each double quote in it doubled.
std::optional<std::string> UnquotedNote(std::string_view field) {
  if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::nullopt;
  field = field.substr(1, field.size() - 2);
  std::string note;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '"') {
      if (i + 1 >= field.size() || field[i + 1] != '"') return std::nullopt;
      ++i;
    }
    note += field[i];
  }
  return note;
}

std::string HeaderProblem(std::string_view line) {
  std::vector<std::string_view> names;
  DrawFileText::SplitFields(line, names);
  for (std::string_view& name : names) name = DrawFileText::Trimmed(name);
  if (std::equal(names.begin(), names.end(), kTicketColumns.begin(), kTicketColumns.end()))
    return {};
  if (ParseIsoDay(names.front(), nullptr))
    return "the header line " + std::string(kTicketHeader) + " is missing";
  for (std::string_view name : names)
    if (std::find(kTicketColumns.begin(), kTicketColumns.end(), name) == kTicketColumns.end())
      return "'" + std::string(name) + "' is no column of the ticket book";
  return "the header line must be " + std::string(kTicketHeader);
}

// One ticket line; the problem is empty when the ticket was read.
std::string ParseTicketLine(const Game& game, std::string_view line, Ticket& ticket) {
  std::array<std::string_view, 9> fields;
  std::size_t start = 0;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos)
      return "the line holds " + std::to_string(f + 1) + " fields, not 10";
    fields[f] = DrawFileText::Trimmed(line.substr(start, comma - start));
    start = comma + 1;
  }
  std::string why;
  const std::optional<CalendarDay> first = ParseIsoDay(fields[0], &why);
  if (!first) return "the first draw: " + why;
  ticket.firstDay = *first;
  if (!ParseDigits(fields[1], ticket.draws))
    return "the draws '" + std::string(fields[1]) + "' are not a number";
  if (fields[2] != "yes" && fields[2] != "no")
    return "extra is '" + std::string(fields[2]) + "', not yes or no";
  ticket.extra = fields[2] == "yes";
  std::array<int, 6> numbers{};
  if (std::string problem = WordsProblem(game, std::span(fields).subspan(3, 6), numbers);
      !problem.empty())
    return problem;
  for (std::size_t k = 0; k < 6; ++k) ticket.numbers[k] = static_cast<std::uint8_t>(numbers[k]);
  std::optional<std::string> note = UnquotedNote(DrawFileText::Trimmed(line.substr(start)));
  if (!note) return "the note is not one text in double quotes";
  ticket.note = std::move(*note);
  return TicketProblem(game, ticket);
}

}  // namespace

std::string FormatTicketFile(std::span<const Ticket> tickets) {
  std::string text(kTicketHeader);
  text += '\n';
  for (const Ticket& ticket : tickets) {
    text += IsoDateText(ticket.firstDay);
    text += ',';
    text += std::to_string(ticket.draws);
    text += ticket.extra ? ",yes" : ",no";
    for (std::uint8_t n : ticket.numbers) {
      text += ',';
      text += std::to_string(n);
    }
    text += ',';
    text += QuotedNote(ticket.note);
    text += '\n';
  }
  return text;
}

ParsedTicketFile ParseTicketFile(const Game& game, std::string_view bytes) {
  ParsedTicketFile parsed;
  const auto fail = [&parsed](int line, std::string problem) {
    parsed.tickets.clear();
    parsed.line = line;
    parsed.problem = std::move(problem);
    return parsed;
  };
  DrawFileText text(bytes);
  // Blank lines before the header and after the last ticket are what editors leave; between
  // tickets they are not, as in the stored histories.
  if (!text.NextFilledLine()) return fail(0, "the file is empty");  // no line to name
  if (std::string problem = HeaderProblem(DrawFileText::Trimmed(text.Line())); !problem.empty())
    return fail(text.LineNumber(), std::move(problem));
  int firstBlankLine = 0;
  while (text.NextLine()) {
    if (text.LineIsBlank()) {
      if (firstBlankLine == 0) firstBlankLine = text.LineNumber();
      continue;
    }
    if (firstBlankLine != 0) return fail(firstBlankLine, "a blank line stands between tickets");
    if (parsed.tickets.size() >= kMostTickets) {
      fail(text.LineNumber(),
           "the book holds more than " + std::to_string(kMostTickets) + " tickets");
      parsed.beyondLimits = true;
      return parsed;
    }
    Ticket ticket;
    if (std::string problem = ParseTicketLine(game, text.Line(), ticket); !problem.empty())
      return fail(text.LineNumber(), std::move(problem));
    parsed.tickets.push_back(std::move(ticket));
  }
  return parsed;
}

}  // namespace numerant
