#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/DrawRecord.h"
#include "history/DrawStore.h"

namespace numerant {

// The exit status of an import, of one game and of the whole file.
// Every line was imported, held already, or skipped as a line of a game this program does not keep.
inline constexpr int kImportDone = 0;
// Nothing is to be written, because of an error: the file cannot be read, its first line of
// every game was refused, it holds no draw.
inline constexpr int kImportNothing = 1;
// Some draws are to be written, but a line ended a game's import or a game's part was refused.
inline constexpr int kImportPartly = 3;

struct DrawImportResult {
  std::vector<DrawRecord> archive;  // the history with the imported draws, or unchanged
  int imported = 0;                 // draws added after the history's newest draw
  std::string message;              // one line that names the file and, where it can, the line
  // kImportDone when every line of the game was imported or held already; kImportPartly when
  // draws were imported up to a line that ended the import; kImportNothing when nothing was
  // imported: the file was refused, disagrees with the history, or stops before a new draw.
  int status = kImportDone;
};

struct GameImportResult {
  const Game* game = nullptr;
  DrawImportResult result;
  // Set by the caller when the game's imported draws could not be written; ImportStatus then
  // gives the status of what was done.
  bool writeFailed = false;
};

// The status of the whole import from its games': kImportDone when every game's status is
// kImportDone and none failed to write; else kImportPartly when a game's draws were written
// (imported and not failed to write); else kImportNothing.
int ImportStatus(const std::vector<GameImportResult>& games);

struct GamesImportResult {
  // The games the file holds draws of, in the order of Games(); for the own layout, or a file
  // that holds no draw, the chosen game alone.
  std::vector<GameImportResult> games;
  int skipped = 0;           // lines of the bonus-ball years, which no game of this program keeps
  std::string message;       // a line a game the file holds draws of
  int status = kImportDone;  // ImportStatus(games), before any write
};

// The names that the games' lines in the lottery's published file begin with, each once, in the
// order of Games(): "Lotto Texas".
std::vector<std::string_view> PublishedNames();
// The published form of the lines of that name: "Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6".
std::string PublishedForm(std::string_view publishedName);
// The forms of every published name, joined by " or ".
std::string PublishedForms();

// Adds to the history of each game the draws of a file that come after the history's newest
// draw. The file holds either the program's own layout (FormatDrawFile), which goes to the chosen
// game, or the lottery's published one, a draw a line, oldest first:
// "Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6", each line going to the game of its published name
// whose schedule holds its date; the lines of the bonus-ball years are skipped and counted, and the
// message names the days of the first and the last line skipped. For each game: draws that the file
// and its history both hold must be the same six numbers, in any order, or nothing is imported into
// it; a line that is not the next draw of the game ends its import there, keeping the draws before
// it. The lines a game's message names are the game's own: lines of other games or skipped ones
// between them split a range. A draw dated after `today` (the machine's day; one day's grace for
// the time zones) ends its game's import at its line. histories[g] is the history of Games()[g].
GamesImportResult ImportDrawsOfGames(const Game& chosen,
                                     const std::vector<std::vector<DrawRecord>>& histories,
                                     std::string_view bytes, std::string_view fileName,
                                     const CalendarDay& today);

}  // namespace numerant
