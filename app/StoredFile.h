#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "app/FileSystem.h"
#include "app/WholeFile.h"

namespace numerant {

// One file the program keeps in its data folder (a game's stored history, a ticket book): read
// whole, a damaged one renamed aside, one that was not used never replaced for the rest of the
// run, written whole, and the files of killed saves removed. Every file operation goes through
// `files`; the owner reads and writes the text of its format and words its messages.
class StoredFile {
 public:
  StoredFile(FileSystem& files, QString directory, QString fileName);

  QString Path() const;

  // What a load does with a damaged file: the window's start sets it aside and goes on without
  // it; the commands without a window leave it for that start to find.
  enum class OnDamage { kSetAside, kLeave };

  // What the file's format made of its bytes.
  struct Reading {
    enum class Verdict {
      kRead,          // the text is used
      kBeyondLimits,  // a whole text, but more than the program can hold: not used, not damaged
      kDamaged,       // not used
    };
    Verdict verdict = Verdict::kRead;
    // kBeyondLimits, kDamaged: what is wrong and where ("line 3: ..."); empty for an empty file.
    std::string problem;
    // kRead: one line for the user when the text was used with a change, else empty.
    std::string notice;
  };
  using Reader = std::function<Reading(const std::string& bytes)>;

  // How a load's messages name the file and what the run goes on with without it.
  struct Words {
    std::string_view name;     // "ticket book": "The ticket book <path> is damaged (...)"
    std::string_view instead;  // what is used when the file is not: "the book starts empty"
    std::string_view changes;  // what a run without the file keeps to itself: "tickets added now"
    std::string_view change;   // what a refused write keeps to the run: "the change"
  };

  // What a load found, as a value.
  struct Loaded {
    enum class Outcome {
      kRead,      // the text is used
      kNoticed,   // the text is used, and message tells what was changed on reading it
      kAbsent,    // there is no file
      kSetAside,  // the file was damaged and renamed to keptAside
      kDamaged,   // the file is damaged and left as it is (OnDamage::kLeave)
      kReadOnly,  // the file could not be read or set aside, or holds more than the program can:
                  // it is left as it is, and no write of this run replaces it
    };
    Outcome outcome = Outcome::kAbsent;
    std::string message;  // one line for the user; empty for kRead and kAbsent
    QString keptAside;    // kSetAside: where the damaged file is now
  };
  // Reads the file whole and hands its bytes to `read`. Writes go again first; a file that is
  // not used is left in place (or, damaged and with kSetAside, renamed aside), and every later
  // write of this run is refused so that it is never replaced.
  Loaded Load(OnDamage onDamage, const Words& words, const Reader& read);

  // The file read whole within the bound of every read (WholeFile::Read).
  WholeFile::Bytes Read() const;
  // Renames the file to <name>.damaged-<time>, never over an existing file, so that no earlier
  // copy is lost either; the new path, or an empty one with why (the system's error text).
  QString SetAside(std::string* why) const;

  // Every later write of the run is refused with `why`, so that a file the run did not use is
  // never replaced; an empty why lets writes go again.
  void RefuseWrites(std::string why) { writeRefusal_ = std::move(why); }
  bool WritesRefused() const { return !writeRefusal_.empty(); }
  const std::string& WriteRefusal() const { return writeRefusal_; }

  // Makes the folder and replaces the file with the bytes, whole or not at all; why names the
  // file (or the folder that could not be made).
  WholeFile::Written Write(std::string_view bytes) const;
  // As Write: false, with why, unless the new file is in place and on disk.
  bool Save(std::string_view bytes, std::string* why) const;

  // Removes the new files that writes killed midway left beside the file: only regular files of
  // this user's own. Only while no other copy can be writing: with the single-copy lock held.
  void RemoveKilledSaves() const;

 private:
  FileSystem* files_;
  QString directory_;
  QString fileName_;
  std::string writeRefusal_;  // why every write of this run is refused; empty while writes may go
};

}  // namespace numerant
