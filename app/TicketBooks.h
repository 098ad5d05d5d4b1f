#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/FileSystem.h"
#include "app/TicketFile.h"
#include "history/Game.h"
#include "history/TicketBook.h"

namespace numerant {

// The run's ticket books, one a game, each read from its stored file at start-up (or when first
// opened) and written whole through it after every change.
class TicketBooks {
 public:
  // Tells the user what a load found (a damaged book set aside, a file that cannot be read).
  using Tell = std::function<void(const std::string& message)>;

  TicketBooks(FileSystem& files, QString directory, Tell tell);

  // The game's book, loaded the first time.
  TicketBook& Of(const Game& game);
  // Loads every game's book not loaded yet, as the window's start reads the history, so that a
  // damaged book is set aside and named then: what the loads found, a line a book, empty when
  // every book was read. Told here rather than through Tell, for the caller to show once.
  std::string LoadAll();
  // Saves once more every book with changes no save has written; false, with a line a book
  // that still could not be saved.
  bool SaveUnsaved(std::string* why);
  // Removes what killed saves left beside every game's book: only with the single-copy lock.
  void RemoveKilledSaves() const;

 private:
  struct Entry {
    TicketFile file;
    TicketBook book;
  };

  // Loads the game's book; what the load found goes to *told.
  TicketBook& Load(const Game& game, std::string* told);

  FileSystem* files_;
  QString directory_;
  Tell tell_;
  std::map<const Game*, std::unique_ptr<Entry>> books_;
};

}  // namespace numerant
