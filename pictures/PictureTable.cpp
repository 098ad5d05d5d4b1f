/*
 * Turns a PictureTable into plain text by sending the heading cells, the column names and each row
 * through one helper that joins cells with tabs and ends the line. Cells go out unescaped, so they
 * must hold no tab or line feed.
 */
#include "pictures/PictureTable.h"

namespace numerant {

namespace {

void AppendLine(std::string& text, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += '\t';
    text += cells[i];
  }
  text += '\n';
}

}  // namespace

std::string TabSeparated(const PictureTable& table) {
  std::string text;
  AppendLine(text, table.columns);
  for (const std::vector<std::string>& row : table.rows) AppendLine(text, row);
  return text;
}

std::string HeadingLine(std::string_view game, std::string_view view, const PictureTable& table) {
  std::vector<std::string> cells{std::string(game), std::string(view)};
  // An empty period or a tested number of 0 adds no cell at all, so the cells after it move up.
  if (!table.period.empty()) cells.push_back(table.period);
  if (table.testedNumber > 0) cells.push_back("Number " + std::to_string(table.testedNumber));
  std::string text;
  AppendLine(text, cells);
  return text;
}

std::string CopiedTableText(std::string_view game, std::string_view view,
                            const PictureTable& table) {
  return HeadingLine(game, view, table) + TabSeparated(table);
}

}  // namespace numerant
