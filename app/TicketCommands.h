#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "history/Game.h"
#include "history/Tickets.h"

namespace numerant {

// What --check asks: six numbers played on every draw of a range of the stored history.
struct CheckRequest {
  std::array<std::uint8_t, 6> numbers{};  // as given
  std::optional<CalendarDay> from;        // nullopt: from the game's first draw
  std::optional<CalendarDay> to;          // nullopt: to the newest draw held
  bool extra = false;
  bool json = false;
};

// --check's arguments as given on the command line; nullopt, with why for the user, for a
// mistake in them (a number beyond the game's, a date that does not exist, --from after --to).
std::optional<CheckRequest> ParseCheckRequest(const Game& game, std::string_view numbers,
                                              std::optional<std::string_view> from,
                                              std::optional<std::string_view> to, bool extra,
                                              bool json, std::string* why);

// --add-ticket's arguments; draws is nullopt for the default of one draw. nullopt, with why, for
// a ticket the game cannot have (TicketProblem) or a mistake in the arguments.
std::optional<Ticket> ParseAddTicket(const Game& game, std::string_view numbers,
                                     std::string_view first, std::optional<std::string_view> draws,
                                     bool extra, std::string note, std::string* why);

// The commands, each on the stored history of the game read as --export reads it, returning the
// exit status: 0 when done, 1 when a file kept them from it (told on err).
//   --check: the tiers of the numbers over the range, their expected counts and odds, the best
//   match and every win; JSON with request.json.
int RunCheck(const Game& game, const CheckRequest& request, const CommandLinePlaces& places,
             std::ostream& out, std::ostream& err);
//   --add-ticket: with the lock that the window and the imports take, writes the book with the
//   ticket added and tells what it added.
int RunAddTicket(const Game& game, const Ticket& ticket, const CommandLinePlaces& places,
                 std::ostream& out, std::ostream& err);
//   --tickets: the book, each ticket checked, and its totals beside what the odds would give.
int RunTickets(const Game& game, bool json, const CommandLinePlaces& places, std::ostream& out,
               std::ostream& err);

}  // namespace numerant
