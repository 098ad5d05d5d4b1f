/*
 * Decides whether a ticket can be one of a game's, and works out which draws it plays and what it
 * costs. TicketProblem checks the numbers, the day, the length of the run and the note in turn and
 * gives the first problem found. The first day becomes a draw index, from which the last draw, the
 * draws with Extra! and the cost follow; these do not check the ticket again, so TicketProblem
 * comes before them.
 */
#include "history/TicketRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "history/DrawCalendar.h"
#include "history/PrizeRules.h"

namespace numerant {

namespace {

// The characters of a UTF-8 text and whether one is a control character; none when the text is
// no valid UTF-8.
struct Utf8Count {
  // Code points, not bytes: an é stored as two bytes counts once.
  long long characters = 0;
  bool control = false;
};
// The lead byte gives the length of a character and its top bits; each byte that follows must be
// of the form 10xxxxxx and adds six bits. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
std::optional<Utf8Count> CountUtf8(std::string_view text) {
  Utf8Count count;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::uint32_t cp = 0;
    std::size_t length = 0;
    // Leads from 0x80 to 0xC1 fall through to the refusal: they are continuation bytes, or would
    // start an overlong form of two bytes. That is why the overlong test below needs only lengths
    // 3 and 4.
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
    // A character cut off at the end of the text is refused before its missing bytes are read.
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
    // The flag does not stop the loop, so bad UTF-8 further on still makes the whole text invalid
    // and is the problem reported.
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

std::string NumbersProblem(const Game& game, std::span<const int> numbers) {
  // Zeros come first: two numbers not given would otherwise be reported as "0 is given twice".
  for (int n : numbers)
    if (n == 0) return "give six numbers";
  for (int n : numbers)
    if (n > game.highest) return std::to_string(n) + " is beyond " + std::to_string(game.highest);
  for (std::size_t i = 0; i < numbers.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (numbers[i] == numbers[j]) return std::to_string(numbers[i]) + " is given twice";
  return {};
}

std::string TicketProblem(const Game& game, const Ticket& ticket) {
  std::array<int, 6> numbers{};
  std::copy(ticket.numbers.begin(), ticket.numbers.end(), numbers.begin());
  if (std::string why = NumbersProblem(game, numbers); !why.empty()) return why;
  const CalendarDay& day = ticket.firstDay;
  // The day must exist before DayNumber and the schedule are asked about it.
  if (!ExistingDay(day.year, day.month, day.day))
    return IsoDateText(day) + " is no day of the calendar";
  const int dayNumber = DayNumber(day);
  // Tested before the draw day, so that a day after the game's end is answered with the end and
  // not with "is no draw day".
  if (game.lastDraw && dayNumber > DayNumber(*game.lastDraw))
    return std::string(game.name) + " ended with its draw of " +
           DrawDayText(DayNumber(*game.lastDraw));
  if (!DrawOnDay(game, dayNumber))
    return DrawDayText(dayNumber) + " is no draw day of " + std::string(game.name);
  if (ticket.draws < 1 || ticket.draws > kMostTicketDraws)
    return "a ticket plays 1 to " + std::to_string(kMostTicketDraws) + " draws";
  // First draw plus count is one past the last draw, so it may equal the game's count of draws.
  // With 100 draws in all, a ticket from index 95 may play 5 (95 to 99), but 6 gives 101 and is
  // refused.
  if (const std::optional<int> most = DrawsUpToLast(game);
      most && FirstDrawOf(game, ticket) + ticket.draws > *most)
    return std::string(game.name) + " ended with its draw of " +
           DrawDayText(DayNumber(*game.lastDraw));
  return NoteProblem(ticket.note);
}

// Indexes count from 0, so the number of draws before the day is the index of the draw on that
// day.
DrawIndex FirstDrawOf(const Game& game, const Ticket& ticket) {
  return DrawsBefore(game, DayNumber(ticket.firstDay));
}

// The last draw is itself played: 10 draws from index 20 end at 29.
DrawIndex LastDrawOf(const Game& game, const Ticket& ticket) {
  return FirstDrawOf(game, ticket) + ticket.draws - 1;
}

std::string ExtraProblem(const Game& game, DrawIndex last) {
  const std::optional<DrawIndex> firstExtra = FirstExtraDraw(game);
  if (!firstExtra) return std::string(game.name) + " offers no Extra!";
  if (last >= *firstExtra) return {};
  std::string why = "Extra! is offered from " + DrawDayText(DrawDay(game, *firstExtra)) + " on";
  // A negative `last` stands for no draw at all, so there is no day to name.
  if (last >= 0) why += ", after the last draw of " + DrawDayText(DrawDay(game, last));
  return why;
}

int ExtraDrawsOf(const Game& game, DrawIndex first, int draws) {
  return ExtraDrawsFrom(FirstExtraDraw(game), first, draws);
}

int ExtraDrawsFrom(std::optional<DrawIndex> firstExtra, DrawIndex first, int draws) {
  // The test of draws also keeps the bounds of the clamp below in order, which std::clamp
  // requires.
  if (!firstExtra || draws <= 0) return 0;
  // The clamp gives the draws before Extra! began. With firstExtra 100 and 10 draws: from 95, 5
  // come before and 5 carry it; from 200, the difference of -100 becomes 0 and all 10 do; from 50,
  // it becomes 10 and none does.
  return draws - std::clamp(*firstExtra - first, 0, draws);
}

int TicketCost(const Game& game, DrawIndex first, int draws, bool extraWanted) {
  // A negative count costs the same as no draws.
  draws = std::max(draws, 0);
  return PlaysCost(game, draws, extraWanted ? ExtraDrawsOf(game, first, draws) : 0);
}

}  // namespace numerant
