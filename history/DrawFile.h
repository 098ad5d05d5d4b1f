#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawRecord.h"
#include "history/Game.h"

namespace numerant {

// The largest file the program reads whole, whatever it holds: a stored history, a ticket book,
// a file to import. kMostDraws draws in the written layout take about 1.2 MB, and this leaves
// room for line ends and blanks of hand-edited files.
inline constexpr std::size_t kMostWholeFileBytes = 4 * 1024 * 1024;

// The text form of a history, one line a draw: "draw,date,n1,n2,n3,n4,n5,n6" with the ISO
// date of the draw and its numbers in stored order, under that heading line.
std::string FormatDrawFile(const Game& game, const std::vector<DrawRecord>& archive);

struct ParsedDrawFile {
  enum class Problem {
    kNone,
    kDamaged,       // the text is not a whole, valid history
    kBeyondLimits,  // more than kMostDraws draws
  };
  // Every draw of a whole, valid history; else the draws before the first line that is not
  // right, which make the longest start of the text that is a valid history.
  std::vector<DrawRecord> archive;
  int firstDrawLine = 0;  // the line of draw 0, which is followed by the later draws' lines
  Problem problem = Problem::kNone;
  int line = 0;     // the first line that is not right; 0 for a whole history or an empty file
  std::string why;  // what is wrong with that line
  // The draws of the game's withdrawnDraws that the text held: left out of the archive, the
  // draws after them renumbered. withdrawnLines are their lines, in the order of the text.
  int withdrawn = 0;
  std::vector<int> withdrawnLines;
  // What was left out, said once to the user, lower case and without a full stop so that it can
  // follow the file's name: "the two draws of April 19 and April 22, 2006 were draws of the
  // bonus-ball game, ..."; empty when nothing was left out.
  std::string withdrawnNote;

  // "line N: why"; empty for a whole, valid history.
  std::string Error() const;
  // The line on which draw k of the archive stands.
  int LineOfDraw(DrawIndex k) const;
};

// Takes only a history that could have come from FormatDrawFile: indexes 0, 1, 2 ... without
// a gap, each date the date of its index by the game's schedule, six different numbers of the
// game's (1 to 50 for the six-of-50 game) per draw, at least minimumDraws and at most kMostDraws
// draws, and none after the last draw of a game that has ended. A byte-order mark, CRLF line ends,
// blank lines before the heading or after the last draw and blanks around fields leave the history
// the same. A file written by an earlier version may hold the game's withdrawnDraws, each on the
// day and with the numbers (in any order) it was held with: they are left out, and the later
// draws, whose index is their old one, that is their draw plus the withdrawn draws before them,
// are renumbered. Any other draw on a day the game does not draw is damage.
ParsedDrawFile ParseDrawFile(const Game& game, std::string_view text, int minimumDraws);

}  // namespace numerant
