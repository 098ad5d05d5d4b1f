#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/DrawRecord.h"
#include "history/DrawStore.h"

namespace numerant {

struct DrawImportResult {
  std::vector<DrawRecord> archive;  // the history with the imported draws, or unchanged
  int imported = 0;                 // draws added after the history's newest draw
  std::string message;              // one line that names the file and, where it can, the line
  // 0 when draws were imported or the history holds the whole file already; 1 when nothing was
  // imported: the file was refused, disagrees with the history, or stops before a new draw.
  int status = 0;
};

struct GameImportResult {
  const Game* game = nullptr;
  DrawImportResult result;
};

struct GamesImportResult {
  // The games the file holds draws of, in the order of Games(); for the own layout, or a file
  // that holds no draw, the chosen game alone.
  std::vector<GameImportResult> games;
  int skipped = 0;      // lines of the bonus-ball years, which no game of this program keeps
  std::string message;  // a line a game the file holds draws of
  int status = 0;       // 1 when any game's import was refused or took nothing before a stop
};

// Adds to the history of each game the draws of a file that come after the history's newest
// draw. The file holds either the program's own layout (FormatDrawFile), which goes to the chosen
// game, or the lottery's published one, a draw a line, oldest first:
// "Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6", each line going to the game whose schedule holds its
// date; the lines of the bonus-ball years are skipped and counted. For each game: draws that the
// file and its history both hold must be the same six numbers, in any order, or nothing is
// imported into it; a line that is not the next draw of the game ends its import there, keeping
// the draws before it. histories[g] is the history of Games()[g].
GamesImportResult ImportDrawsOfGames(const Game& chosen,
                                     const std::vector<std::vector<DrawRecord>>& histories,
                                     std::string_view bytes, std::string_view fileName);

}  // namespace numerant
