#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/HistoryFile.h"
#include "app/WholeFile.h"
#include "history/DrawRecord.h"
#include "history/DrawStore.h"
#include "history/Game.h"

namespace numerant {

// The history one game's import starts from: the stored file's, as a command without a window
// reads it, or the one the window holds in memory with the draws entered in the run.
struct ImportBase {
  std::vector<DrawRecord> draws;
  // False when the stored file is not one to work with: a file holding draws of the game then
  // imports nothing at all.
  bool usable = true;
  // Written even when nothing new comes into it: an earlier version's file, read corrected.
  bool rewrite = false;
  // What the user is told of the stored file, before the import's lines; empty when all is well.
  std::string note;
};

// Which layouts an import takes: a file the user names may hold either; the fetched file must be
// the lottery's own, so that a page of HTML or a file of another kind is never read as draws.
enum class ImportLayouts { kAny, kPublishedOnly };

struct ImportRunResult {
  int status = 0;                  // kImportDone, kImportPartly or kImportNothing
  std::vector<std::string> notes;  // the bases' notes of the games the file holds draws of
  std::string message;             // a line a game, as the user reads them
  std::vector<DrawStore> written;  // the new history of each game whose file was written
};

// Writes the whole history of a game to its stored file.
using HistoryWriter = std::function<WholeFile::Written(const DrawStore& store)>;

// Imports the bytes into the bases (bases[g] is the history of Games()[g]), the own layout into
// the chosen game; each game's file is written whole or not at all through write, and a game
// whose write failed has its line told anew. name is what the messages call the file.
// A draw dated after today ends its game's import.
ImportRunResult RunImport(std::string_view bytes, const std::string& name, const Game& chosen,
                          const std::vector<ImportBase>& bases, const HistoryWriter& write,
                          const CalendarDay& today, ImportLayouts layouts = ImportLayouts::kAny);

// Today by the machine's clock and time zone, the day an import takes as the latest draw's.
CalendarDay LocalToday();

// Why the bytes are not the lottery's published layout of Lotto Texas draws, for the message
// that refuses them; empty when they are.
std::string NotPublishedLayout(std::string_view bytes);

// The base of a history read from its stored file, as the commands without a window read it.
ImportBase BaseOf(HistoryFile::Loaded loaded);

// Every game's base from its stored file, as the commands without a window read it: a damaged
// file is left as it is for the window's start to find.
std::vector<ImportBase> StoredBases(std::vector<HistoryFile>& files);

// The files' writer: each game's history goes to its own file.
HistoryWriter WriterOf(const std::vector<HistoryFile>& files);

}  // namespace numerant
