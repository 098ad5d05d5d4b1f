#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/FileSystem.h"
#include "app/LotteryUpdate.h"
#include "history/Game.h"
#include "pictures/RandomTicket.h"

namespace numerant {

class DrawStore;
struct Game;

// How --update fetches the published file: FetchPublishedFile, or a test's own.
using UpdateFetch = std::function<Fetched(const QUrl& url, const UpdateLimits& limits,
                                          const std::function<void(qint64, qint64)>& progress)>;

// Where the windowless commands find the stored history and, beside it, the running program's
// lock, and what they read and write every file through.
struct CommandLinePlaces {
  FileSystem& files;
  QString dataDirectory;  // empty: the user has no data folder, and nothing is read or written
  // The settings file that --update reads its address and limits from; empty: the defaults.
  QString settingsPath = {};
  // --update's progress goes to standard error only when a person watches it there.
  bool progressOnTerminal = false;
  // Empty: --update fetches through FetchPublishedFile.
  UpdateFetch fetch = {};
  // The time that --picture draws the random ticket from; empty: the clock's.
  std::function<TimeOfDay()> clock = {};
  // Today, which --tickets tells the draws not yet fetched by; empty: LocalToday.
  std::function<CalendarDay()> today = {};
};

struct ExportResult {
  int status = 0;       // 0 when the file was written, else 1
  std::string message;  // one line that names the file
};
// Writes the history to the file at path in draws.csv's layout, whole or not at all, as --export
// does, refusing the program's own files by any name; the window's "Export to File..." too.
ExportResult ExportToFile(const DrawStore& store, const QString& path,
                          const CommandLinePlaces& places);

// What `path` is of the program's own files in the data folder (a game's stored history, its
// ticket book or the lock), through any link or other name of it; empty when none.
std::string OwnFileAt(const CommandLinePlaces& places, const QString& path);

// Writes a file the user names (a picture saved from a window or by --picture) whole or not at
// all, refusing the program's own files by any name. Empty when it stands written; else why, as
// "it is the stored history of Texas 'Lotto 6/50'" or "writing it failed (No space left on
// device)", and with `inPlace` set when the new bytes stand under the name all the same.
std::string WriteChosenFile(const CommandLinePlaces& places, const QString& path,
                            std::string_view bytes, bool* inPlace = nullptr);

// The program's command line: --help, --version, --import FILE, --update [URL] and --export FILE
// run without a window, on the stored history of the game of --game ID (else the six-of-50
// game's). Returns
// the exit status when the arguments end the program here (one of those commands, a mistake in
// them, or a game id that names no game), nothing when the window is to open; windowGame then
// receives the game of --game, or nullptr without one. The window's own Qt options (-platform,
// -style ...) are left for its QApplication to take.
std::optional<int> RunCommandLine(const QStringList& arguments, const CommandLinePlaces& places,
                                  std::ostream& out, std::ostream& err,
                                  const Game** windowGame = nullptr);

// As above for main: the user's own places through `files`, standard output and error, and a
// QCoreApplication for the commands, so that they need no display.
std::optional<int> RunCommandLine(int& argc, char** argv, FileSystem& files,
                                  const Game** windowGame);

}  // namespace numerant
