#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "history/DrawRecord.h"
#include "history/Game.h"

namespace numerant {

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

// Why six numbers cannot be a play of the game ("give six numbers", "55 is beyond 54", "12 is
// given twice"); empty when they can. A 0 stands for a number not given.
std::string NumbersProblem(const Game& game, std::span<const int> numbers);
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
// As ExtraDrawsOf, with the game's FirstExtraDraw read once for many tickets.
int ExtraDrawsFrom(std::optional<DrawIndex> firstExtra, DrawIndex first, int draws);
// Dollars the draws from `first`, `draws` of them, cost as one ticket: a play each, and Extra! on
// those that offer it when it is wanted.
int TicketCost(const Game& game, DrawIndex first, int draws, bool extraWanted);
inline int TicketCost(const Game& game, const Ticket& ticket) {
  return TicketCost(game, FirstDrawOf(game, ticket), ticket.draws, ticket.extra);
}

}  // namespace numerant
