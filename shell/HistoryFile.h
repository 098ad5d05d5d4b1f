#pragma once

#include <QString>
#include <string>

#include "history/DrawStore.h"

namespace numerant {

// The user's stored history, draws.csv in the program's data folder. The built-in history is
// the initial content; once a draw is entered the whole history is written here.
class HistoryFile {
 public:
  explicit HistoryFile(QString directory);

  struct Loaded {
    DrawStore store;
    std::string warning;  // one line for standard error, empty when all is well
  };

  // The stored history when there is a valid one, else the built-in history. A file that fails
  // the checks is never used and never overwritten: it is renamed aside.
  Loaded Load() const;
  // Writes the whole history at once, so that a crash mid-save leaves the previous file whole.
  bool Save(const DrawStore& store, std::string* error = nullptr) const;

  QString Path() const;

 private:
  QString directory_;
};

}  // namespace numerant
