#pragma once

#include <QString>
#include <span>
#include <string>
#include <vector>

#include "app/FileSystem.h"
#include "app/HistoryFile.h"
#include "app/StoredFile.h"
#include "app/WholeFile.h"
#include "history/Game.h"
#include "history/Tickets.h"

namespace numerant {

// The ticket book of one game, the game's ticket file in the program's data folder (tickets.csv
// for the six-of-50 game), kept by the same rules as the stored history: read whole, a damaged
// file renamed aside and never used, one that cannot be read never replaced, written whole.
class TicketFile {
 public:
  TicketFile(FileSystem& files, QString directory, const Game& game);

  // What a load found, as a value, so that it is checked without a window.
  struct Loaded {
    enum class Outcome {
      kStored,    // the stored book is used
      kAbsent,    // there is no book yet: it starts empty
      kSetAside,  // the file was damaged and renamed to keptAside: the book starts empty
      kDamaged,   // the file is damaged and left as it is (OnDamage::kLeave)
      kReadOnly,  // the file could not be read or set aside: it is left as it is, the book starts
                  // empty for this run, and no save replaces the file
    };
    std::vector<Ticket> tickets;
    Outcome outcome = Outcome::kAbsent;
    std::string message;  // one line for the user; empty for kStored and kAbsent
    QString keptAside;    // kSetAside: where the damaged file is now
    // A book a command may work with: the file's, or an empty one when there is no file.
    bool Usable() const { return outcome == Outcome::kStored || outcome == Outcome::kAbsent; }
  };

  // The game's stored book when there is a valid one, else an empty one. A file that is not used
  // is left in place (or, damaged and with kSetAside, renamed aside), and every later save of
  // this run is refused so that it is never replaced.
  Loaded Load(HistoryFile::OnDamage onDamage = HistoryFile::OnDamage::kSetAside);
  // Writes the whole book at once; a crash or a failed step leaves the previous file whole. why
  // names the file.
  WholeFile::Written Write(std::span<const Ticket> tickets) const;
  // As Write, for TicketBook::Saver: false, with why, unless the new file is in place and on disk.
  bool Save(std::span<const Ticket> tickets, std::string* why) const;
  // Removes the new files that saves killed midway left beside the book. Only with the
  // single-copy lock held.
  void RemoveKilledSaves() const;

  QString Path() const;
  const Game& PlayedGame() const { return *game_; }
  // True after a Load that left a file in place that it did not use.
  bool ReadOnly() const { return stored_.WritesRefused(); }

 private:
  const Game* game_;
  StoredFile stored_;
};

}  // namespace numerant
