#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "app/FileSystem.h"

namespace numerant {

// A file of draws as the program reads and writes it: read whole within the reader's bound, or
// written whole at once. The stored history, --import and --export all go through here, and
// through the file system they are given.
class WholeFile {
 public:
  struct Bytes {
    enum class Status { kRead, kAbsent, kRefused };
    Status status = Status::kRead;
    std::string bytes;
    std::string why;  // kRefused: why it is not read, as "it is not a regular file"
  };

  // Opens the file without blocking and then checks what it opened, so that a name swapped
  // between a check and the open cannot bring in a FIFO or a device: only a regular file of at
  // most kMostWholeFileBytes is read. kAbsent when there is no such file nor a link by that name.
  static Bytes Read(FileSystem& files, const QString& path);

  struct Written {
    // The new bytes stand under the name, and the name is on the disk.
    bool done = false;
    // The new bytes stand under the name; only its folder could not be written to the disk.
    bool inPlace = false;
    // Unless done: what failed, as "writing it failed (File too large)".
    std::string why;
  };
  // Replaces the file with the bytes, whole or not at all: they go to a new file beside it,
  // which is written, synced and closed, then takes its name, and then the folder is synced, so
  // that the old file stays byte for byte as it was whenever a step before the rename fails,
  // and a power cut after it cannot lose the new name. Only a regular file (through any links to
  // it, which stay) or a new name is written; anything else is left as it is.
  static Written Write(FileSystem& files, const QString& path, std::string_view bytes);

  // The name of the new file that a write makes beside `target`: its name, ".numerant-" and six
  // letters or digits, a name no user's own copy has ("draws.csv.backup" is left alone).
  static bool IsTemporaryNameOf(const QString& name, const QString& target);

  // For the whole process, from its start: a write past a limit on file sizes (ulimit -f) then
  // fails with EFBIG and is told as every failed write is, instead of killing the program with
  // SIGXFSZ and losing what it held.
  static void FailWritesPastTheSizeLimit();
};

}  // namespace numerant
