/*
 * Turns a click on the number grid into a change of the six slots and paints the picture around
 * them. EntryNumberAt maps the click to a number, ToggleEntryNumber puts it in or takes it out,
 * and ApplyEntryClick reports it only in the second case. ShowEntry needs that report to erase the
 * old frame, and draws over what PaintEntryFixedParts laid down. A slot of 0 is empty throughout.
 */
#include "pictures/DataEntryGrid.h"

#include <algorithm>
#include <string>

namespace numerant {

namespace {

constexpr int kColumns = 8;
constexpr int kRows = kEntryGridRows;
constexpr int kSelectionPen = 4;

// Lies inside the cell's own frame: number 1 gets (27,146) to (53,172) within (21,141) to
// (58,176). Drawing it again in the background colour erases it.
void DrawSelectionFrame(Canvas& canvas, int number, Color color) {
  const EntryCell cell = CellOfNumber(number);
  canvas.DrawFrame(41 * cell.column + 27, 39 * cell.row + 146, 41 * cell.column + 53,
                   39 * cell.row + 172, kSelectionPen, color);
}

}  // namespace

EntryCell CellOfNumber(int number) {
  // Number 10 gives 9 / 7 = 1 and 9 % 7 = 2: column 1, row 2. EntryNumberAt does the reverse.
  return {(number - 1) / kRows, (number - 1) % kRows};
}

EntryCellFrame CellFrameOf(int number) {
  const EntryCell cell = CellOfNumber(number);
  return {41 * cell.column + 21, 39 * cell.row + 141, 41 * cell.column + 58, 39 * cell.row + 176};
}

bool AcceptEntryClick(int x, int y) {
  // Slightly tighter than the hit areas, which span x 20 to 347 and y 140 to 412, so neither
  // quotient in EntryNumberAt starts from a negative difference.
  return x >= 20 && x <= 344 && y >= 143 && y <= 410;
}

std::optional<int> EntryNumberAt(int clickX, int clickY, int highest) {
  const int column = (clickX - 20) / 41;
  const int row = (clickY - 140) / 39;
  // A click at (110, 230) gives column 2, row 2 and so number 17; kNoEntryClickX gives column 23
  // and is refused here.
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return std::nullopt;
  const int index = kRows * column + row;
  if (index >= highest) return std::nullopt;  // the empty cells of the last column
  return index + 1;
}

bool ToggleEntryNumber(DrawRecord& entrySlots, int number) {
  bool takenOut = false;
  // No early exit: a number standing in several slots leaves them all.
  for (std::uint8_t& slot : entrySlots.numbers) {
    if (slot != number) continue;
    slot = 0;
    takenOut = true;
  }
  if (!takenOut) {
    // With all six slots full the click only sorts them.
    const auto empty = std::find(entrySlots.numbers.begin(), entrySlots.numbers.end(), 0);
    if (empty != entrySlots.numbers.end()) *empty = static_cast<std::uint8_t>(number);
  }
  // Clicking 7 on 0 0 5 9 12 30 fills the first 0, and sorting gives 0 5 7 9 12 30.
  std::sort(entrySlots.numbers.begin(), entrySlots.numbers.end());
  return takenOut;
}

std::optional<int> ApplyEntryClick(DrawRecord& entrySlots, int clickX, int clickY, int highest) {
  const std::optional<int> number = EntryNumberAt(clickX, clickY, highest);
  if (!number || !ToggleEntryNumber(entrySlots, *number)) return std::nullopt;
  return number;
}

bool EntryValid(const DrawRecord& entrySlots) {
  return std::none_of(entrySlots.numbers.begin(), entrySlots.numbers.end(),
                      [](std::uint8_t slot) { return slot == 0; });
}

void PaintEntryFixedParts(Canvas& canvas, std::string_view selectedDateText, int highest) {
  canvas.DrawFrame(1, 1, 636, 438, 3, Color::Red);
  canvas.DrawFilledBox(355, 244, 630, 332, 5, Color::Red);
  canvas.SetBkColor(Color::LightGrey);
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(373, 260, "Use  Left Mouse Button  to  Select  or");
  canvas.TextOut(373, 280, "Deselect  Numbers.    Unwanted  Old");
  canvas.TextOut(373, 300, "Numbers Should be First Deselected.");
  canvas.TextOut(41, 7, "Enter New Data for:");
  canvas.SetTextColor(Color::Yellow);
  canvas.TextOut(80, 33, selectedDateText);
  for (int s = 1; s <= 6; ++s)
    canvas.DrawFilledBox(48 * s - 4, 67, 48 * s + 34, 103, 3, Color::Red);
  canvas.SetTextColor(Color::DarkBlue);
  for (int i = 0; i < kRows; ++i) {
    for (int j = 0; j < kColumns; ++j) {
      const int index = kRows * j + i;
      if (index >= highest) continue;
      const EntryCellFrame frame = CellFrameOf(index + 1);
      canvas.DrawFrame(frame.left, frame.top, frame.right, frame.bottom, 3, Color::DarkBlue);
      canvas.TextOut(41 * j + 32, 39 * i + 151, FormatNumber(index + 1, 2), 2);
    }
  }
}

void ShowEntry(Canvas& canvas, const DrawRecord& entrySlots, std::optional<int> takenOut) {
  if (takenOut) DrawSelectionFrame(canvas, *takenOut, Color::LightGrey);
  canvas.SetBkColor(Color::LightGrey);
  canvas.SetTextColor(Color::Blue);
  for (int s = 1; s <= 6; ++s)
    canvas.TextOut(48 * s + 3, 77, FormatNumberCell(entrySlots.At(s), 2), 4);
  for (int s = 1; s <= 6; ++s)
    if (entrySlots.At(s) != 0) DrawSelectionFrame(canvas, entrySlots.At(s), Color::Red);
  // Each message carries the blanks that wipe out the other.
  if (EntryValid(entrySlots)) {
    canvas.SetTextColor(Color::Blue);
    canvas.TextOut(62, 114, "    Data is VALID and CAN be Saved   ", 37);
  } else {
    canvas.SetTextColor(Color::Red);
    canvas.TextOut(65, 114, "Data is INVALID and CAN'T be Saved", 34);
  }
}

}  // namespace numerant
