#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <utility>

#include "app/FileSystem.h"
#include "app/WholeFile.h"

namespace numerant {

// One file the program keeps in its data folder (a game's stored history, a ticket book): read
// whole, a damaged one renamed aside, one that was not used never replaced for the rest of the
// run, written whole, and the files of killed saves removed. Every file operation goes through
// `files`; the owner says what the file holds and words its messages.
class StoredFile {
 public:
  StoredFile(FileSystem& files, QString directory, QString fileName);

  QString Path() const;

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
