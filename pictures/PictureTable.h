#pragma once

#include <string>
#include <vector>

namespace numerant {

// The numbers a picture shows, as a table: what a screen reader reads of the picture and what
// "Copy Picture" puts on the clipboard as text. Every text is Latin-1, the pictures' character
// set.
struct PictureTable {
  std::string description;                     // one sentence of what the picture shows now
  std::vector<std::string> columns;            // the columns' names
  std::vector<std::vector<std::string>> rows;  // an item a row, a cell for each column

  friend bool operator==(const PictureTable&, const PictureTable&) = default;
};

// The table as tab-separated text: the columns' names on the first line, then a line a row, each
// line ended by a line feed.
std::string TabSeparated(const PictureTable& table);

}  // namespace numerant
