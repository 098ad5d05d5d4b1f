#pragma once

#include <QString>
#include <string>

#include "history/DrawStore.h"
#include "history/HistorySink.h"

namespace numerant {

// The user's stored history, draws.csv in the program's data folder. The built-in history is
// the initial content; once a draw is entered the whole history is written here.
class HistoryFile final : public HistorySink {
 public:
  explicit HistoryFile(QString directory);

  // What start-up found, as a value, so that it is checked without a window.
  struct Loaded {
    enum class Outcome {
      kStored,    // the stored history is used
      kAbsent,    // there is no stored history yet: the built-in one is used
      kSetAside,  // the file was damaged and renamed to keptAside: the built-in one is used
      kReadOnly,  // the file could not be read or set aside: it is left as it is, the built-in
                  // history is used for this run, and no save replaces the file
    };
    DrawStore store;
    Outcome outcome = Outcome::kAbsent;
    std::string message;  // what the user is told, one line; empty for kStored and kAbsent
    QString keptAside;    // kSetAside: where the damaged file is now
  };

  // The stored history when there is a valid one, else the built-in history. Only a regular
  // file of at most kMostDrawFileBytes is read. A damaged file is never used and never
  // overwritten: it is renamed aside. A file that cannot be read is left in place, and every
  // later save of this run is refused so that it is never replaced.
  Loaded Load();
  // Writes the whole history at once, so that a crash mid-save leaves the previous file whole.
  bool Save(const DrawStore& store, std::string* error = nullptr) const override;

  QString Path() const;
  // True after a Load that left an unreadable file in place.
  bool ReadOnly() const { return !saveRefusal_.empty(); }

 private:
  QString directory_;
  std::string saveRefusal_;  // why every save of this run is refused; empty while saves may go
};

}  // namespace numerant
