#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>

namespace numerant {

// Where the windowless commands find the stored history and, beside it, the running program's
// lock.
struct CommandLinePlaces {
  QString dataDirectory;  // empty: the user has no data folder, and nothing is read or written
};

// The program's command line: --help, --version, --import FILE and --export FILE run without a
// window. Returns the exit status when the arguments end the program here (one of those
// commands, or a mistake in them), nothing when the window is to open. The window's own Qt
// options (-platform, -style ...) are left for its QApplication to take.
std::optional<int> RunCommandLine(const QStringList& arguments, const CommandLinePlaces& places,
                                  std::ostream& out, std::ostream& err);

// As above for main: the user's own places, standard output and error, and a QCoreApplication
// for the commands, so that they need no display.
std::optional<int> RunCommandLine(int& argc, char** argv);

}  // namespace numerant
