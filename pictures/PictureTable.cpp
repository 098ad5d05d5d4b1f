/*
 * Turns a table into text, column names first, then one line per row with tabs between cells.
 */
#include "pictures/PictureTable.h"

namespace numerant {

namespace {

void AppendLine(std::string& text, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += '\t';
    text += cells[i];
  }
  // Ends the last line too; a row without cells becomes an empty line.
  text += '\n';
}

}  // namespace

std::string TabSeparated(const PictureTable& table) {
  std::string text;
  AppendLine(text, table.columns);
  for (const std::vector<std::string>& row : table.rows) AppendLine(text, row);
  return text;
}

}  // namespace numerant
