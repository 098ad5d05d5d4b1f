#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/Game.h"
#include "history/TicketRules.h"

namespace numerant {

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
