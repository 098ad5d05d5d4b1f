#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numerant {

// The numbers a picture shows, as a table: what a screen reader reads of the picture and what
// "Copy Picture" puts on the clipboard as text. Every text is Latin-1, the pictures' character
// set.
struct PictureTable {
  std::string description;                     // one sentence of what the picture shows now
  std::vector<std::string> columns;            // the columns' names
  std::vector<std::vector<std::string>> rows;  // an item a row, a cell for each column
  // What a copied table's first line names besides the game and the view: the period and the
  // tested number of a picture that shows them; empty and 0 for one that does not.
  std::string period{};
  int testedNumber = 0;

  // Two tables are the same when they read the same: the first line of a copy is no part of it.
  friend bool operator==(const PictureTable& a, const PictureTable& b) {
    return a.description == b.description && a.columns == b.columns && a.rows == b.rows;
  }
};

// The table as tab-separated text: the columns' names on the first line, then a line a row, each
// line ended by a line feed.
std::string TabSeparated(const PictureTable& table);

// The first line of a copied table, tab-separated and ended by a line feed: the game, the view
// and, where the picture shows them, its period and tested number ("Texas 'Lotto 6/54'\t
// Conjunction Analyzer\tPast 208 Draws\tNumber 17").
std::string HeadingLine(std::string_view game, std::string_view view, const PictureTable& table);
// What "Copy Picture" puts on the clipboard as text: the heading line, then the table.
std::string CopiedTableText(std::string_view game, std::string_view view,
                            const PictureTable& table);

}  // namespace numerant
