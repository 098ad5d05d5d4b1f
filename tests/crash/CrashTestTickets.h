#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/Game.h"
#include "history/Tickets.h"

namespace numerant {

// The ticket book that the crash test's child stores, of the six-of-54 game, whose Extra! and
// notes a line of the book holds. Each save adds ticket k as AddedTicket(k) and then changes
// ticket 0 to ChangedTicket(count), so that every saved book holds added and changed tickets.
inline const Game& CrashTicketGame() {
  return *GameById("lotto-texas-6-54");
}

inline Ticket AddedTicket(int k) {
  const Game& game = CrashTicketGame();
  Ticket ticket;
  const auto b = static_cast<std::uint8_t>(k % 49 + 1);
  for (std::size_t i = 0; i < 6; ++i) ticket.numbers[i] = static_cast<std::uint8_t>(b + i);
  ticket.firstDay = CalendarDayOf(DrawDay(game, k % 1500));
  ticket.draws = k % kMostTicketDraws + 1;
  ticket.extra = k % 2 == 1;
  // Quotes and commas, which the book's lines must carry whole.
  ticket.note = "ticket " + std::to_string(k) + ", \"kept\"";
  return ticket;
}

inline Ticket ChangedTicket(int count) {
  Ticket ticket = AddedTicket(count + 7);
  ticket.note = "changed at " + std::to_string(count);
  return ticket;
}

// The book saved with `count` tickets.
inline std::vector<Ticket> SavedTickets(int count) {
  std::vector<Ticket> tickets;
  for (int k = 0; k < count; ++k) tickets.push_back(k == 0 ? ChangedTicket(count) : AddedTicket(k));
  return tickets;
}

}  // namespace numerant
