/*
 * Keeps one game's tickets in memory and passes the whole list to the saver after each change.
 * Every change is checked before the list is touched, then applied, then written through Saved,
 * which reports the outcome of Save. A failed write does not undo the change; it only raises the
 * unsaved flag.
 */
#include "history/TicketBook.h"

#include <utility>

namespace numerant {

// Keeps a pointer to the game, which must outlive the book. The starting tickets are taken
// unchecked and unsaved, and `save` must hold a callable, since an empty std::function throws when
// called.
TicketBook::TicketBook(const Game& game, std::vector<Ticket> tickets, Saver save)
    : game_(&game), tickets_(std::move(tickets)), save_(std::move(save)) {}

TicketBook::Change TicketBook::Add(Ticket ticket) {
  if (tickets_.size() >= kMostTickets)
    return {false, false,
            "the book holds " + std::to_string(kMostTickets) + " tickets, the most it can"};
  if (std::string why = TicketProblem(*game_, ticket); !why.empty())
    return {false, false, std::move(why)};
  tickets_.push_back(std::move(ticket));
  return Saved();
}

TicketBook::Change TicketBook::Replace(std::size_t place, Ticket ticket) {
  if (place >= tickets_.size()) return {false, false, "the book holds no such ticket"};
  if (std::string why = TicketProblem(*game_, ticket); !why.empty())
    return {false, false, std::move(why)};
  tickets_[place] = std::move(ticket);
  return Saved();
}

TicketBook::Change TicketBook::Remove(std::size_t place) {
  if (place >= tickets_.size()) return {false, false, "the book holds no such ticket"};
  // Later tickets move up one, so places a caller noted beyond this one no longer fit.
  tickets_.erase(tickets_.begin() + static_cast<std::ptrdiff_t>(place));
  return Saved();
}

TicketBook::Change TicketBook::Insert(std::size_t place, Ticket ticket) {
  // Unlike in Replace, a place equal to the size is allowed: with 3 tickets, places 0 to 3 are
  // valid.
  if (place > tickets_.size()) return {false, false, "the book holds no such place"};
  if (tickets_.size() >= kMostTickets)
    return {false, false,
            "the book holds " + std::to_string(kMostTickets) + " tickets, the most it can"};
  if (std::string why = TicketProblem(*game_, ticket); !why.empty())
    return {false, false, std::move(why)};
  tickets_.insert(tickets_.begin() + static_cast<std::ptrdiff_t>(place), std::move(ticket));
  return Saved();
}

bool TicketBook::Save(std::string* why) {
  // The saver gets a real string even when the caller passes null; on success the caller's string
  // is left alone.
  std::string reason;
  if (!save_(tickets_, &reason)) {
    unsaved_ = true;
    if (why != nullptr) *why = std::move(reason);
    return false;
  }
  unsaved_ = false;
  return true;
}

// Call only once the list has been changed, since it reports the change as kept whatever the save
// does.
TicketBook::Change TicketBook::Saved() {
  Change change{true, false, {}};
  change.saved = Save(&change.why);
  return change;
}

}  // namespace numerant
