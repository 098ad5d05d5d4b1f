#pragma once

#include <QString>
#include <string>

#include "app/FileSystem.h"
#include "app/StoredFile.h"
#include "app/WholeFile.h"
#include "history/DrawStore.h"
#include "history/HistorySink.h"

namespace numerant {

// The user's stored history of one game, the game's stored file in the program's data folder
// (draws.csv for the six-of-50 game). The game's built-in history is the initial content; once
// a draw is entered the whole history is written here. Every file operation goes through `files`.
class HistoryFile final : public HistorySink {
 public:
  HistoryFile(FileSystem& files, QString directory, const Game& game);

  // The program's data folder, $XDG_DATA_HOME/numerant or ~/.local/share/numerant; empty when
  // neither names an absolute path (a relative one is ignored, as the XDG rules say).
  static QString UserDataFolder();
  // A base folder of the XDG rules: $<variable>, else ~/<underHome>, each only when absolute;
  // empty when neither is, so that nothing is read from or written to the root.
  static QString XdgBaseFolder(const char* variable, const char* underHome);
  // Why there is no data folder, for the user.
  static constexpr char kNoUserDataFolder[] =
      "there is no folder for the stored history: neither HOME nor XDG_DATA_HOME is set to an "
      "absolute path";

  // What start-up found, as a value, so that it is checked without a window.
  struct Loaded {
    enum class Outcome {
      kStored,     // the stored history is used
      kCorrected,  // the stored history, written by an earlier version, is used without the
                   // draws it held that were not the game's; message says so, and the next save
                   // writes the corrected file
      kAbsent,     // there is no stored history yet: the built-in one is used
      kSetAside,   // the file was damaged and renamed to keptAside: the built-in one is used
      kDamaged,    // the file is damaged and left as it is (OnDamage::kLeave)
      kReadOnly,   // the file could not be read or set aside: it is left as it is, the built-in
                   // history is used for this run, and no save replaces the file
    };
    DrawStore store;
    Outcome outcome = Outcome::kAbsent;
    // A history a command may work with: the file's, the built-in one when there is no file, or
    // an earlier version's read without what was not the game's.
    bool Usable() const {
      return outcome == Outcome::kStored || outcome == Outcome::kAbsent ||
             outcome == Outcome::kCorrected;
    }
    std::string message;  // what the user is told, one line; empty for kStored and kAbsent
    QString keptAside;    // kSetAside: where the damaged file is now
  };

  // What a load does with a damaged file: the window's start sets it aside and goes on with the
  // built-in history; the commands without a window leave it for that start to find.
  using OnDamage = StoredFile::OnDamage;

  // The game's stored history when there is a valid one, else its built-in history. Only a regular
  // file of at most kMostWholeFileBytes is read. A damaged file is never used and never
  // overwritten. A file that is not used is left in place (or, damaged, renamed aside), and
  // every later save of this run is refused so that it is never replaced.
  Loaded Load(OnDamage onDamage = OnDamage::kSetAside);
  // Writes the whole history at once, so that a crash or a failed write leaves the previous
  // file whole. The error names the file and what failed.
  bool Save(const DrawStore& store, std::string* error = nullptr) const override;
  // As Save, telling also whether the new file stands in place after a step that failed late.
  // why names the file.
  WholeFile::Written Write(const DrawStore& store) const;
  // Removes the new files that saves killed midway left beside the history. Only while no other
  // copy can be saving: with the single-copy lock held.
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
