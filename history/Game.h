#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "history/DrawRecord.h"
#include "history/TimePeriod.h"

namespace numerant {

// A day of the Gregorian calendar.
struct CalendarDay {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  friend auto operator<=>(const CalendarDay&, const CalendarDay&) = default;
};

// Days since Thursday January 1, 1970 (negative before it), and back.
int DayNumber(const CalendarDay& day);
CalendarDay CalendarDayOf(int dayNumber);
// 0 for Sunday to 6 for Saturday.
int WeekdayOf(int dayNumber);

// The weekdays of a schedule as bits, Sunday the lowest.
inline constexpr std::uint8_t WeekdayBit(int weekday) {
  return static_cast<std::uint8_t>(1u << weekday);
}
inline constexpr std::uint8_t kMondays = WeekdayBit(1);
inline constexpr std::uint8_t kWednesdays = WeekdayBit(3);
inline constexpr std::uint8_t kSaturdays = WeekdayBit(6);

// From this day on, the game draws on these weekdays; no weekdays is a pause.
struct ScheduleStep {
  CalendarDay from;
  std::uint8_t weekdays = 0;
};

// What one play wins by the count of its numbers among the six drawn.
struct PrizeTier {
  enum class Kind {
    kFixed,     // dollars, always
    kEstimate,  // pari-mutuel: about dollars, shared out of what the draw's plays paid
    kJackpot,   // pari-mutuel, shared among the winners: no amount
    kNotKnown,  // a prize whose amount the program does not know
  };
  int matched = 0;
  Kind kind = Kind::kNotKnown;
  int dollars = 0;  // kFixed: the prize; kEstimate: its estimate; else 0
};

// Extra!: from a draw on, a play may add `price` dollars for fixed prizes added to its own.
struct ExtraOption {
  CalendarDay from;                 // the first draw day it is offered on
  int price = 0;                    // dollars a play
  std::span<const PrizeTier> adds;  // kFixed tiers, from the most matched down
};

// The prizes of a game, kept beside its row.
struct PrizeTable {
  int playPrice = 0;                 // dollars a play
  std::span<const PrizeTier> tiers;  // from the most matched down
  std::optional<ExtraOption> extra;  // none: the game offers no Extra!
};

// One lottery game as data: everything the program fixes for a game comes from its row.
struct Game {
  std::string_view id;     // on the command line and in the settings: "lotto-texas-6-50"
  std::string_view name;   // in the pictures' texts: "Texas 'Lotto 6/50'"
  std::string_view years;  // beside the name in the menu: "1992-2000"
  // The first field of the game's lines in the lottery's published file: "Lotto Texas". Games of
  // one published name are told apart by the dates of their draws.
  std::string_view publishedName;
  // The main window's flag of the game: the name of its built-in image, "MainBitmap".
  std::string_view flag;
  int highest = 0;  // six different numbers of 1 to highest
  std::span<const ScheduleStep>
      schedule;                         // in order of their dates, the first one the first draw's
  std::optional<CalendarDay> lastDraw;  // a game that has ended
  std::span<const DrawRecord> (*builtIn)() = nullptr;  // the published draws built in
  std::string_view storedFile;                         // in the program's data folder
  std::string_view ticketFile;                         // the ticket book, beside it
  const PrizeTable* prizes = nullptr;
  std::span<const TimePeriod, kPeriodCount> periods;  // their texts
  // Draws an earlier version of this program held as the game's that were never its draws; a
  // stored file is read without them.
  struct WithdrawnDraw {
    CalendarDay day;
    DrawRecord draw;
    std::string_view drawnIn;  // the game they belong to: "the bonus-ball game"
  };
  std::span<const WithdrawnDraw> withdrawnDraws = {};
};

// Period code 1 to 6 with the game's texts.
constexpr const TimePeriod& TimePeriodOf(const Game& game, int code) {
  return game.periods[static_cast<std::size_t>(code - 1)];
}

// The games the program serves; the first is the one a first start opens.
std::span<const Game> Games();
const Game& DefaultGame();
// The game of that id, or nullptr.
const Game* GameById(std::string_view id);
// The game's place in Games(), from 0: the index of what is kept a game.
std::size_t PlaceOfGame(const Game& game);

// The day of draw k (0 is the game's first draw) by the game's schedule. Draws after the game's
// last one follow the schedule too; the game refuses to hold them.
int DrawDay(const Game& game, DrawIndex k);
// The draw held on that day: nullopt for a day on which the game draws nothing, before its first
// draw, in a pause or after its last draw.
std::optional<DrawIndex> DrawOnDay(const Game& game, int dayNumber);
// The most draws the game's history can hold: every draw up to its last; nullopt while it goes on.
std::optional<int> DrawsUpToLast(const Game& game);
// The draws the game holds before the day: the index of its first draw on or after the day, and
// no more than DrawsUpToLast. Any day counts, a draw day or not, in a pause or after the last draw.
DrawIndex DrawsBefore(const Game& game, int dayNumber);

}  // namespace numerant
