/*
 * Turns one game's ticket file into tickets and back, leaving the file itself to a StoredFile.
 * Load hands that object a callback that parses the bytes and returns a verdict, then maps the
 * resulting outcome to its own. Write and Save format the whole span they are given, so a caller
 * passes the full book, not just the additions.
 */
#include "app/TicketFile.h"

#include <string>
#include <utility>
#include <vector>

namespace numerant {

namespace {

// How the messages of a load name the ticket book.
constexpr StoredFile::Words kBookWords{"ticket book", "the book starts empty", "tickets added now",
                                       "the change"};

}  // namespace

// Keeps only the game's address, so the game must outlive this object.
TicketFile::TicketFile(FileSystem& files, QString directory, const Game& game)
    : game_(&game),
      stored_(files, std::move(directory),
              QString::fromUtf8(game.ticketFile.data(),
                                static_cast<qsizetype>(game.ticketFile.size()))) {}

QString TicketFile::Path() const {
  return stored_.Path();
}

TicketFile::Loaded TicketFile::Load(HistoryFile::OnDamage onDamage) {
  using Outcome = Loaded::Outcome;
  using Reading = StoredFile::Reading;
  std::vector<Ticket> tickets;
  // Fills `tickets` by reference, and only when the parse reports no problem, so a rejected parse
  // puts nothing in it.
  const auto read = [&](const std::string& bytes) -> Reading {
    ParsedTicketFile parsed = ParseTicketFile(*game_, bytes);
    if (parsed.problem.empty()) {
      tickets = std::move(parsed.tickets);
      return {};
    }
    if (parsed.beyondLimits)
      return {Reading::Verdict::kBeyondLimits,
              parsed.problem + " from line " + std::to_string(parsed.line),
              {}};
    return {Reading::Verdict::kDamaged,
            parsed.line == 0 ? std::string()
                             : parsed.problem + " on line " + std::to_string(parsed.line),
            {}};
  };
  StoredFile::Loaded loaded = stored_.Load(onDamage, kBookWords, read);
  switch (loaded.outcome) {
    case StoredFile::Loaded::Outcome::kRead:
    case StoredFile::Loaded::Outcome::kNoticed:  // a book is read without changes
      return {std::move(tickets), Outcome::kStored, std::move(loaded.message), {}};
    case StoredFile::Loaded::Outcome::kAbsent:
      return {{}, Outcome::kAbsent, {}, {}};
    case StoredFile::Loaded::Outcome::kSetAside:
      return {{}, Outcome::kSetAside, std::move(loaded.message), std::move(loaded.keptAside)};
    case StoredFile::Loaded::Outcome::kDamaged:
      return {{}, Outcome::kDamaged, std::move(loaded.message), {}};
    // Leaves for the return after the switch, so an outcome outside the cases would also give an
    // empty, read-only book.
    case StoredFile::Loaded::Outcome::kReadOnly:
      break;
  }
  return {{}, Outcome::kReadOnly, std::move(loaded.message), {}};
}

WholeFile::Written TicketFile::Write(std::span<const Ticket> tickets) const {
  return stored_.Write(FormatTicketFile(tickets));
}

bool TicketFile::Save(std::span<const Ticket> tickets, std::string* why) const {
  return stored_.Save(FormatTicketFile(tickets), why);
}

void TicketFile::RemoveKilledSaves() const {
  stored_.RemoveKilledSaves();
}

}  // namespace numerant
