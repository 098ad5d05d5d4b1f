#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace numerant {

// A file of draws as the program reads and writes it: read whole within the reader's bound, or
// written whole at once. The stored history, --import and --export all go through here.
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
  // most kMostDrawFileBytes is read. kAbsent when there is no such file nor a link by that name.
  static Bytes Read(const QString& path);

  // Replaces the file with the bytes, whole or not at all: they go to a new file beside it,
  // which then takes its name, so that the old file stays byte for byte as it was whenever any
  // step fails. Only a regular file (through any links to it, which stay) or a new name is
  // written; anything else is left as it is. False, with why as "writing it failed (File too
  // large)", when nothing was replaced.
  static bool Write(const QString& path, std::string_view bytes, std::string* why);

  // The name of the new file that a write makes beside `target`: its name, ".numerant-" and six
  // letters or digits, a name no user's own copy has ("draws.csv.backup" is left alone).
  static bool IsTemporaryNameOf(const QString& name, const QString& target);
};

}  // namespace numerant
