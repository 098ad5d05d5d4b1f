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

// Adds to the history the draws of a file that come after the history's newest draw. The file
// holds either the program's own layout (FormatDrawFile) or the lottery's published one, a draw
// a line, oldest first: "Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6". Draws that both hold must be
// the same six numbers, in any order, or nothing is imported. A line that is not the next draw
// of this game ends the import there, keeping the draws before it.
DrawImportResult ImportDraws(const std::vector<DrawRecord>& history, std::string_view bytes,
                             std::string_view fileName);

}  // namespace numerant
