#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace numerant {

// The lines and fields of a file of draws, as every layout of one is read: a byte-order mark
// before the first line is dropped, a line ends at '\n' with a '\r' before it dropped, and lines
// are counted from 1 as an editor shows them.
class DrawFileText {
 public:
  explicit DrawFileText(std::string_view bytes);

  // Moves on to the next line; false after the last one.
  bool NextLine();
  std::string_view Line() const { return line_; }
  int LineNumber() const { return lineNumber_; }
  // Nothing but blanks (spaces and tabs), or nothing at all.
  bool LineIsBlank() const { return Trimmed(line_).empty(); }
  // Moves on to the first line that is not blank; false when none is left.
  bool NextFilledLine();

  // The fields of a line between its commas, as they stand.
  static void SplitFields(std::string_view line, std::vector<std::string_view>& fields);
  // A field without the blanks around it.
  static std::string_view Trimmed(std::string_view field);
  // A count written in decimal digits alone: no sign, no blank; none when it is not one or is
  // beyond int.
  static std::optional<int> Count(std::string_view field);
  // UTF-8 without control characters other than the tab.
  static bool IsText(std::string_view line);

 private:
  std::string_view rest_;
  std::string_view line_;
  int lineNumber_ = 0;
};

}  // namespace numerant
