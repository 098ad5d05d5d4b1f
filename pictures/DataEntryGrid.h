#pragma once

#include <optional>
#include <string_view>

#include "history/DrawRecord.h"
#include "pictures/Canvas.h"
#include "pictures/NumberAxis.h"

namespace numerant {

// The EntryClickX that the paint stores: a point off the grid, so the handler only redraws.
inline constexpr int kNoEntryClickX = 1000;

// A place on the number grid: column 0 to 7 from the left, row 0 to 6 from the top.
struct EntryCell {
  int column;
  int row;
  friend bool operator==(const EntryCell&, const EntryCell&) = default;
};

// Where number n (1 to N) stands: the grid is filled down the columns, seven to a column, so the
// last column holds only 50 for six of 50, and 50 to 54 for six of 54.
EntryCell CellOfNumber(int number);
// The rows of a column of the grid.
inline constexpr int kEntryGridRows = 7;

// The outer corners of number n's cell frame, both included.
struct EntryCellFrame {
  int left;
  int top;
  int right;
  int bottom;
};
EntryCellFrame CellFrameOf(int number);

// Whether a left click at drawing-area point (x, y) is passed to the grid's handler at all.
bool AcceptEntryClick(int x, int y);

// The number of 1 to highest whose hit area holds a stored click, or nothing. The hit areas are
// 41 by 39 pixels from (20,140), each around its visible cell; the quotients truncate toward
// zero, so only the click rule keeps a point just left of or above the grid off the first cells.
std::optional<int> EntryNumberAt(int clickX, int clickY, int highest);

// A click on number n: a chosen number is taken out of its slot, any other goes into the first
// empty slot when there is one; then the slots are sorted ascending, the empty ones first.
// Returns true when n was taken out.
bool ToggleEntryNumber(DrawRecord& entrySlots, int number);

// Runs the click stored at (clickX, clickY) on the slots of a draw of 1 to highest. Returns the
// number taken out, whose selection frame is to be erased, if the click took one out.
std::optional<int> ApplyEntryClick(DrawRecord& entrySlots, int clickX, int clickY, int highest);

// True when all six slots hold a number: only then may the draw be saved.
bool EntryValid(const DrawRecord& entrySlots);

// The parts of the entry picture that never change: frame, instruction panel, heading with the
// date of the draw being edited, the six slot boxes and the grid of the numbers 1 to highest.
void PaintEntryFixedParts(Canvas& canvas, std::string_view selectedDateText, int highest);

// The grid handler's drawing: erases the frame of a number just taken out, then writes the six
// slots, frames every chosen number in red and tells whether the input can be saved.
void ShowEntry(Canvas& canvas, const DrawRecord& entrySlots, std::optional<int> takenOut);

}  // namespace numerant
