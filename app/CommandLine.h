#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>

#include "app/FileSystem.h"

namespace numerant {

struct Game;

// Where the windowless commands find the stored history and, beside it, the running program's
// lock, and what they read and write every file through.
struct CommandLinePlaces {
  FileSystem& files;
  QString dataDirectory;  // empty: the user has no data folder, and nothing is read or written
};

// The program's command line: --help, --version, --import FILE and --export FILE run without a
// window, on the stored history of the game of --game ID (else the six-of-50 game's). Returns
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
