#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "history/Game.h"
#include "history/Tickets.h"

namespace numerant {

// The tickets of one game as the run holds them, written whole through `save` after every
// change. A change that cannot be written is kept for the run, and the next change or Save writes
// it with the rest.
class TicketBook {
 public:
  // Writes every ticket of the book; false, with why, when they could not be kept.
  using Saver = std::function<bool(std::span<const Ticket> tickets, std::string* why)>;

  TicketBook(const Game& game, std::vector<Ticket> tickets, Saver save);

  const Game& PlayedGame() const { return *game_; }
  const std::vector<Ticket>& Tickets() const { return tickets_; }

  struct Change {
    bool kept = false;   // the book holds the change (false: refused, nothing changed)
    bool saved = false;  // and it is on disk
    std::string why;     // refused: the ticket's problem; kept but not saved: the save's error
  };
  // A ticket with a problem (TicketProblem), one more than kMostTickets, or a place beyond the
  // book is refused.
  Change Add(Ticket ticket);
  Change Replace(std::size_t place, Ticket ticket);
  Change Remove(std::size_t place);
  // Puts a ticket at that place, the tickets from there on moving one down (a place one beyond
  // the last adds it at the end): a removed ticket put back where it was.
  Change Insert(std::size_t place, Ticket ticket);

  // Changes kept that no save has written yet.
  bool Unsaved() const { return unsaved_; }
  // Writes the book once more; false, with why, when it still cannot be kept.
  bool Save(std::string* why);

 private:
  Change Saved();

  const Game* game_;
  std::vector<Ticket> tickets_;
  Saver save_;
  bool unsaved_ = false;
};

}  // namespace numerant
