/*
 * Keeps one ticket book a game in memory, each loaded from its stored file on first use and bound
 * to a saver that writes it back there. Of and LoadAll both go through Load and differ in where
 * its message ends up: with tell_, or in the returned lines. Books are keyed by the address of the
 * Game, so callers must pass the same Game objects throughout.
 */
#include "app/TicketBooks.h"

#include <utility>

namespace numerant {

TicketBooks::TicketBooks(FileSystem& files, QString directory, Tell tell)
    : files_(&files), directory_(std::move(directory)), tell_(std::move(tell)) {}

TicketBook& TicketBooks::Of(const Game& game) {
  std::string told;
  TicketBook& book = Load(game, &told);
  if (!told.empty() && tell_) tell_(told);
  return book;
}

std::string TicketBooks::LoadAll() {
  std::string lines;
  for (const Game& game : Games()) {
    std::string told;
    Load(game, &told);
    if (told.empty()) continue;
    if (!lines.empty()) lines += '\n';
    lines += told;
  }
  return lines;
}

TicketBook& TicketBooks::Load(const Game& game, std::string* told) {
  // A book already loaded leaves *told as it was, so its message is given once.
  if (const auto found = books_.find(&game); found != books_.end()) return found->second->book;
  TicketFile file(*files_, directory_, game);
  TicketFile::Loaded loaded = file.Load();
  *told = std::move(loaded.message);
  // The entry starts with an empty book because the saver needs the address of the file inside it;
  // the unique_ptr keeps that address unchanged when the map takes the entry over.
  auto entry = std::make_unique<Entry>(Entry{std::move(file), TicketBook(game, {}, {})});
  // The saver points at the entry's own file, which stays where it is for the run.
  const TicketFile* kept = &entry->file;
  entry->book = TicketBook(game, std::move(loaded.tickets),
                           [kept](std::span<const Ticket> tickets, std::string* why) {
                             return kept->Save(tickets, why);
                           });
  return books_.emplace(&game, std::move(entry)).first->second->book;
}

bool TicketBooks::SaveUnsaved(std::string* why) {
  std::string lines;
  for (auto& [game, entry] : books_) {
    if (!entry->book.Unsaved()) continue;
    std::string failed;
    if (entry->book.Save(&failed)) continue;
    if (!lines.empty()) lines += '\n';
    lines += "The tickets of " + std::string(game->name) + ": " + failed;
  }
  if (why != nullptr) *why = lines;
  return lines.empty();
}

void TicketBooks::RemoveKilledSaves() const {
  for (const Game& game : Games()) TicketFile(*files_, directory_, game).RemoveKilledSaves();
}

}  // namespace numerant
