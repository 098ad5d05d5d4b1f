/*
 * Paints the calendar page on which a draw is chosen and works out where the navigation commands
 * move the choice. PaintDateSelect draws the fixed frame, then the notice for an ended game where
 * it applies, and last the panel with the month, the chosen day and the six numbers. The two
 * movers paint nothing: they take a command id and a position and return the new position, in the
 * archive or in the data-entry table. No function here sets the background colour, so the caller
 * has to.
 */
#include "pictures/DateSelectPicture.h"

#include <algorithm>
#include <optional>
#include <string>

#include "history/DrawStore.h"
#include "pictures/CommandIds.h"

namespace numerant {

namespace {

// The instruction at y 276 of each date-selection view, also while its follow-on view is open.
struct Instruction {
  int x;
  const char* text;
};
Instruction InstructionOf(View view) {
  switch (view) {
    case View::DataEntrySelect:
    case View::DataEntry:
      return {350, "Please use Calendar to Select the Date"};
    case View::TrendGraphSelect:
    case View::TrendGraph:
      return {324, "Select Start-Date for the Graph using Calendar"};
    default:
      return {330, "Select End-Date for the Chart using Calendar"};
  }
}

constexpr int kNoNewDrawsX = 360;

// The go-back and go-forward items move by these numbers of draws.
constexpr int kMenuSteps[] = {100, 200, 500, 1000};

// Between the number boxes and the instruction of the data-entry calendar, in two lines that fit
// the numbers half: the name and the end, then what it means.
struct EndedGameLines {
  std::string name;  // "Texas 'Lotto 6/50' ended on"
  std::string date;  // "July 15, 2000: no new draws"
};
EndedGameLines EndedGameLinesOf(const Game& game) {
  if (!game.lastDraw) return {};
  return {std::string(game.name) + " ended on", PlainDateText(*game.lastDraw) + ": no new draws"};
}

void PaintNoNewDraws(Canvas& canvas, const Game& game) {
  const EndedGameLines lines = EndedGameLinesOf(game);
  canvas.SetTextColor(Color::Red);
  canvas.TextOut(kNoNewDrawsX, 214, lines.name);
  canvas.TextOut(kNoNewDrawsX, 236, lines.date);
}

}  // namespace

void PaintDateSelectFrame(Canvas& canvas, const Game& game, View view) {
  canvas.DrawFrame(1, 1, 636, 438, 3, Color::Red);
  canvas.DrawFrame(5, 5, 313, 434, 3, Color::Magenta);
  canvas.DrawFrame(313, 5, 632, 434, 3, Color::Magenta);
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(345, 60, std::string(game.name) + " Numbers Drawn on:");
  const Instruction instruction = InstructionOf(view);
  canvas.TextOut(instruction.x, 276, instruction.text);
  // One loop serves three sets of shapes: horizontal lines for k = -1 to 7, from y 14 to 302,
  // vertical lines for 0 to 7, from x 20 to 300, and number boxes for 1 to 6. The inner verticals
  // start at 50 instead of 14, which leaves the top band undivided for the month heading.
  for (int k = -1; k <= 7; ++k) {
    if (k >= 0) {
      const int x = 40 * k + 20;
      if (k == 0 || k == 7)
        canvas.DrawLine(x, 14, x, 301, LineStyle::Solid, 2, Color::Blue);
      else
        canvas.DrawLine(x, 50, x, 300, LineStyle::Solid, 2, Color::Blue);
    }
    if (k >= 1 && k <= 6) canvas.DrawFrame(48 * k + 288, 158, 48 * k + 323, 194, 3, Color::Magenta);
    canvas.DrawLine(21, 36 * k + 50, 300, 36 * k + 50, LineStyle::Solid, 2, Color::Blue);
  }
  canvas.SetTextColor(Color::Yellow);
  for (int k = 0; k <= 6; ++k) canvas.TextOut(40 * k + 27, 60, WeekdayName(k).substr(0, 3));
}

void PaintDatePanel(Canvas& canvas, const Game& game, DrawIndex cursor, const DrawRecord& numbers) {
  const DrawDate date = DateOfDraw(game, cursor);
  canvas.SetTextColor(Color::Yellow);
  canvas.TextOut(320, 96, CentredDateText(FormatDrawDate(date)));
  canvas.SetTextColor(Color::Black);
  canvas.TextOut(82, 24, MonthHeading(date));
  const MonthGrid grid = BuildMonthGrid(date);
  for (int w = 1; w <= 6; ++w) {
    for (int j = 0; j <= 6; ++j) {
      // All 42 cells are redrawn, the unselected ones with a grey frame that paints over the red
      // one of a day chosen before.
      canvas.DrawFrame(40 * j + 25, 36 * w + 55, 40 * j + 54, 36 * w + 80, 3,
                       grid.Selected(w, j) ? Color::Red : Color::LightGrey);
      canvas.TextOut(40 * j + 28, 36 * w + 60, MonthGridCellText(grid.Day(w, j)));
    }
  }
  canvas.SetTextColor(Color::Blue);
  for (int k = 1; k <= 6; ++k)
    canvas.TextOut(48 * k + 294, 168, FormatNumberCell(numbers.At(k), 2));
}

const DrawRecord& PanelNumbers(const DrawStore& store, View view, CalendarSelection selection) {
  // The entry calendar reads by table row because its row may be the new-draw position, which lies
  // past the newest stored draw.
  if (view == View::DataEntrySelect) return store.TwoYearRow(selection.entryRow);
  return store.Draw(selection.cursor);
}

bool TakesNewDraws(const DrawStore& store) {
  const std::optional<int> upToLast = DrawsUpToLast(store.PlayedGame());
  // A game with no last draw takes draws without limit; otherwise entry stops once the store holds
  // as many as DrawsUpToLast gives.
  return !upToLast || store.DrawCount() < *upToLast;
}

std::string EndedGameText(const Game& game) {
  // Without this return the two empty lines would be joined into a single blank instead of an
  // empty text.
  if (!game.lastDraw) return {};
  const EndedGameLines lines = EndedGameLinesOf(game);
  return lines.name + ' ' + lines.date;
}

void PaintDateSelect(Canvas& canvas, const DrawStore& store, View view,
                     CalendarSelection selection) {
  PaintDateSelectFrame(canvas, store.PlayedGame(), view);
  if ((view == View::DataEntrySelect || view == View::DataEntry) && !TakesNewDraws(store))
    PaintNoNewDraws(canvas, store.PlayedGame());
  PaintDatePanel(canvas, store.PlayedGame(), selection.cursor,
                 PanelNumbers(store, view, selection));
}

DrawIndex MoveArchiveCursor(int id, DrawIndex cursor, int bound) {
  // With bound at least 1 and the cursor in 0 to last, the result stays in that range, as a step
  // that would pass an end stops there.
  const int last = bound - 1;
  switch (id) {
    case cmd::kOneDrawBack:
      return cursor > 0 ? cursor - 1 : cursor;
    case cmd::kOneDrawAhead:
      return cursor < last ? cursor + 1 : cursor;
    case cmd::kEightDrawsBack:
      return cursor > 7 ? cursor - 8 : 0;
    case cmd::kEightDrawsAhead:
      // With 100 draws, 91 moves to 99, and 92 or more also ends at 99.
      return cursor < bound - 8 ? cursor + 8 : last;
    case cmd::kFirstEnteredDraw:
      return 0;
    case cmd::kLastEnteredDraw:
      return last;
  }
  if (id >= cmd::kGoBackFirst && id <= cmd::kGoBackLast) {
    // The range test keeps the index within the four steps: item 302 moves back 200, so draw 250
    // goes to 50 and draw 150 to 0.
    const int n = kMenuSteps[id - cmd::kGoBackFirst];
    return cursor < n ? 0 : cursor - n;
  }
  if (id >= cmd::kGoForwardFirst && id <= cmd::kGoForwardLast) {
    const int n = kMenuSteps[id - cmd::kGoForwardFirst];
    return cursor < bound - n ? cursor + n : last;
  }
  return cursor;
}

CalendarSelection MoveEntryRow(int id, CalendarSelection selection, int drawCount,
                               bool takesNewDraws) {
  // The new-draw row can be reached only while the game takes new draws.
  const int last = takesNewDraws ? DrawStore::kNewDrawRow : DrawStore::kRingSlots;
  int row = selection.entryRow;
  switch (id) {
    case cmd::kOneDrawBack:
      if (row > 1) --row;
      break;
    case cmd::kOneDrawAhead:
      if (row < last) ++row;
      break;
    case cmd::kEightDrawsBack:
      row = row > 8 ? row - 8 : 1;
      break;
    case cmd::kEightDrawsAhead:
      row = row < last - 7 ? row + 8 : last;
      break;
    case cmd::kLastEnteredDraw:
      // This is the newest stored draw, even when the new-draw row lies after it.
      row = DrawStore::kRingSlots;
      break;
    default:
      // The first-draw command and the go-back and go-forward items leave the selection as it is.
      return selection;
  }
  // Row 209 is the position of a new draw after the newest, row 1 the oldest of the 208.
  return {drawCount - DrawStore::kTwoYearRows + row, row};
}

}  // namespace numerant
