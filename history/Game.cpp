#include "history/Game.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "history/BuiltInDraws.h"
#include "history/LottoTexas654Draws.h"

namespace numerant {

namespace {

constexpr std::uint8_t kWednesdaysAndSaturdays = kWednesdays | kSaturdays;

constexpr std::array<ScheduleStep, 1> kSchedule650{{
    {{1992, 11, 14}, kWednesdaysAndSaturdays},
}};
// The bonus-ball game was drawn from May 7, 2003 to April 22, 2006: a pause here up to and
// including April 25, 2006.
constexpr std::array<ScheduleStep, 4> kSchedule654{{
    {{2000, 7, 19}, kWednesdaysAndSaturdays},
    {{2003, 5, 7}, 0},
    {{2006, 4, 26}, kWednesdaysAndSaturdays},
    {{2021, 8, 23}, kMondays | kWednesdaysAndSaturdays},
}};

// The earlier version of this program took the bonus-ball game's last two draws, whose numbers
// all lie in 1 to 44, for six-of-54 ones.
constexpr std::array<Game::WithdrawnDraw, 2> kWithdrawn654{{
    {{2006, 4, 19}, {{39, 14, 8, 35, 7, 17}}, "the bonus-ball game"},
    {{2006, 4, 22}, {{6, 21, 31, 28, 26, 13}}, "the bonus-ball game"},
}};

// The six-of-50 game names its periods by the years of its twice-weekly draws.
constexpr std::array<TimePeriod, kPeriodCount> kPeriods650{{
    WithSpanNames(Named(1, "2 Years", "Past 2 Years", "Past 2 Years - 208 Draws"),
                  "<-Two Years Back", "Two Year Draws", "Past Two Year Draws"),
    Named(2, "1 Year", "Past Year", "Past Year - 104 Draws"),
    Named(3, "6 Months", "Past 6 Months", "Past 6 Months - 52 Draws"),
    Named(4, "3 Months", "Past 3 Months", "Past 3 Months - 26 Draws"),
    Named(5, "6 Weeks", "Past 6 Weeks", "Past 6 Weeks - 12 Draws"),
    Named(6, "", "Since November 14, 1992", "Draws since November 14, 1992"),
}};
static_assert(SameRows(kPeriods650));

// At three draws a week 208 draws are no longer two years: the six-of-54 game names its periods
// by their draws.
constexpr std::array<TimePeriod, kPeriodCount> kPeriods654{{
    WithSpanNames(Named(1, "208 Draws", "Past 208 Draws", "Past 208 Draws"), "<-208 Draws Back",
                  "Past 208 Draws", "Past 208 Draws"),
    Named(2, "104 Draws", "Past 104 Draws", "Past 104 Draws"),
    Named(3, "52 Draws", "Past 52 Draws", "Past 52 Draws"),
    Named(4, "26 Draws", "Past 26 Draws", "Past 26 Draws"),
    Named(5, "12 Draws", "Past 12 Draws", "Past 12 Draws"),
    Named(6, "", "Since July 19, 2000", "Draws since July 19, 2000"),
}};
static_assert(SameRows(kPeriods654));

// The six-of-50 game's four tiers; what they paid is not known to the program.
constexpr std::array<PrizeTier, 4> kTiers650{{
    {6, PrizeTier::Kind::kJackpot, 0},
    {5, PrizeTier::Kind::kNotKnown, 0},
    {4, PrizeTier::Kind::kNotKnown, 0},
    {3, PrizeTier::Kind::kNotKnown, 0},
}};
constexpr PrizeTable kPrizes650{.playPrice = 1, .tiers = kTiers650, .extra = std::nullopt};

// Five and four of six are pari-mutuel too: their amounts are the lottery's estimates.
constexpr std::array<PrizeTier, 4> kTiers654{{
    {6, PrizeTier::Kind::kJackpot, 0},
    {5, PrizeTier::Kind::kEstimate, 2000},
    {4, PrizeTier::Kind::kEstimate, 50},
    {3, PrizeTier::Kind::kFixed, 3},
}};
constexpr std::array<PrizeTier, 4> kExtra654{{
    {5, PrizeTier::Kind::kFixed, 10000},
    {4, PrizeTier::Kind::kFixed, 100},
    {3, PrizeTier::Kind::kFixed, 10},
    {2, PrizeTier::Kind::kFixed, 2},
}};
constexpr PrizeTable kPrizes654{
    .playPrice = 1,
    .tiers = kTiers654,
    .extra = ExtraOption{.from = {2013, 4, 17}, .price = 1, .adds = kExtra654}};

constexpr std::array<Game, 2> kGames{{
    {.id = "lotto-texas-6-50",
     .name = "Texas 'Lotto 6/50'",
     .years = "1992-2000",
     .publishedName = "Lotto Texas",
     .flag = "MainBitmap",
     .highest = 50,
     .schedule = kSchedule650,
     .lastDraw = CalendarDay{2000, 7, 15},
     .builtIn = [] { return std::span<const DrawRecord>(BuiltInDraws()); },
     .storedFile = "draws.csv",
     .ticketFile = "tickets.csv",
     .prizes = &kPrizes650,
     .periods = kPeriods650},
    {.id = "lotto-texas-6-54",
     .name = "Texas 'Lotto 6/54'",
     .years = "since 2000",
     .publishedName = "Lotto Texas",
     .flag = "MainBitmap654",
     .highest = 54,
     .schedule = kSchedule654,
     .lastDraw = std::nullopt,
     .builtIn = LottoTexas654Draws,
     .storedFile = "draws-6-54.csv",
     .ticketFile = "tickets-6-54.csv",
     .prizes = &kPrizes654,
     .periods = kPeriods654,
     .withdrawnDraws = kWithdrawn654},
}};

// The first day of step s and the first day after it (INT_MAX for the last step).
int StepStart(const Game& game, std::size_t s) {
  return DayNumber(game.schedule[s].from);
}
int StepEnd(const Game& game, std::size_t s) {
  return s + 1 < game.schedule.size() ? StepStart(game, s + 1) : std::numeric_limits<int>::max();
}

// The draw days of a weekday set from day `from` up to, not including, day `end`.
int DrawDaysBetween(std::uint8_t weekdays, int from, int end) {
  const int perWeek = std::popcount(weekdays);
  if (perWeek == 0 || end <= from) return 0;
  const int days = end - from;
  int count = days / 7 * perWeek;
  for (int d = from + days / 7 * 7; d < end; ++d)
    if ((weekdays & WeekdayBit(WeekdayOf(d))) != 0) ++count;
  return count;
}

}  // namespace

// Howard Hinnant's days-from-civil and civil-from-days, exact over the proleptic Gregorian
// calendar.
int DayNumber(const CalendarDay& date) {
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (date.month + 9) % 12;
  const int doy = (153 * mp + 2) / 5 + date.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CalendarDay CalendarDayOf(int dayNumber) {
  const int z = dayNumber + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int WeekdayOf(int dayNumber) {
  // January 1, 1970 was a Thursday; the sum is taken wide so that the last day numbers count too.
  const int weekday = static_cast<int>((static_cast<long long>(dayNumber) + 4) % 7);
  return weekday < 0 ? weekday + 7 : weekday;
}

std::span<const Game> Games() {
  return kGames;
}

const Game& DefaultGame() {
  return kGames.front();
}

const Game* GameById(std::string_view id) {
  const auto found =
      std::find_if(kGames.begin(), kGames.end(), [&](const Game& game) { return game.id == id; });
  return found == kGames.end() ? nullptr : &*found;
}

std::size_t PlaceOfGame(const Game& game) {
  return static_cast<std::size_t>(&game - kGames.data());
}

int DrawDay(const Game& game, DrawIndex k) {
  int left = k;
  for (std::size_t s = 0; s < game.schedule.size(); ++s) {
    const std::uint8_t weekdays = game.schedule[s].weekdays;
    const int start = StepStart(game, s);
    const int end = StepEnd(game, s);
    const int perWeek = std::popcount(weekdays);
    // The last step with weekdays goes on for ever.
    const bool last = s + 1 == game.schedule.size();
    const int held = last && perWeek > 0 ? left + 1 : DrawDaysBetween(weekdays, start, end);
    if (left >= held) {
      left -= held;
      continue;
    }
    // Every seven days in a row hold each weekday once.
    int day = start + left / perWeek * 7;
    int more = left % perWeek;
    for (;; ++day) {
      if ((weekdays & WeekdayBit(WeekdayOf(day))) == 0) continue;
      if (more == 0) return day;
      --more;
    }
  }
  return DayNumber(game.schedule.front().from);  // a schedule whose last step is a pause
}

std::optional<DrawIndex> DrawOnDay(const Game& game, int dayNumber) {
  if (game.lastDraw && dayNumber > DayNumber(*game.lastDraw)) return std::nullopt;
  int before = 0;
  for (std::size_t s = 0; s < game.schedule.size(); ++s) {
    const std::uint8_t weekdays = game.schedule[s].weekdays;
    const int start = StepStart(game, s);
    const int end = StepEnd(game, s);
    if (dayNumber < start) return std::nullopt;
    if (dayNumber < end) {
      if ((weekdays & WeekdayBit(WeekdayOf(dayNumber))) == 0) return std::nullopt;
      return before + DrawDaysBetween(weekdays, start, dayNumber);
    }
    before += DrawDaysBetween(weekdays, start, end);
  }
  return std::nullopt;
}

std::optional<int> DrawsUpToLast(const Game& game) {
  if (!game.lastDraw) return std::nullopt;
  const std::optional<DrawIndex> last = DrawOnDay(game, DayNumber(*game.lastDraw));
  return last ? std::optional<int>(*last + 1) : std::nullopt;
}

DrawIndex DrawsBefore(const Game& game, int dayNumber) {
  long long before = 0;
  for (std::size_t s = 0; s < game.schedule.size() && dayNumber > StepStart(game, s); ++s)
    before += DrawDaysBetween(game.schedule[s].weekdays, StepStart(game, s),
                              std::min(dayNumber, StepEnd(game, s)));
  if (const std::optional<int> most = DrawsUpToLast(game))
    before = std::min<long long>(before, *most);
  return static_cast<DrawIndex>(std::min<long long>(before, std::numeric_limits<DrawIndex>::max()));
}

}  // namespace numerant
