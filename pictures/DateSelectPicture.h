#pragma once

#include <string>

#include "history/DrawCalendar.h"
#include "history/DrawRecord.h"
#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/ViewCode.h"

namespace numerant {

// The calendar half and the numbers half with their grid, the weekday names and the
// instruction of the view (one of the three date-selection views, or its follow-on view).
void PaintDateSelectFrame(Canvas& canvas, const Game& game, View view);

// The date panel, drawn at once over the old one: the centred date, the month heading, the six
// weeks of the month with the selected day framed in red (every other cell's frame in light
// grey, every blank cell overwriting the day it showed before) and the draw's six numbers in
// stored order.
void PaintDatePanel(Canvas& canvas, const Game& game, DrawIndex cursor, const DrawRecord& numbers);

// Whether the data-entry calendar offers the row of a new draw: not once the history of a game
// that has ended holds its last draw.
bool TakesNewDraws(const DrawStore& store);
// Why it does not: "Texas 'Lotto 6/50' ended on July 15, 2000: no new draws".
std::string EndedGameText(const Game& game);

// The selection of a date-selection view: the draw and, in the data-entry view, its row of the
// two-year table.
struct CalendarSelection {
  DrawIndex cursor = 0;
  int entryRow = 0;
  friend bool operator==(const CalendarSelection&, const CalendarSelection&) = default;
};

// The numbers that the date panel of a date-selection view shows: the archive's draw at the
// cursor, or in the data-entry view the two-year table's row of the selection.
const DrawRecord& PanelNumbers(const DrawStore& store, View view, CalendarSelection selection);

// The whole picture of a date-selection view: its frame and the date panel of its selection.
void PaintDateSelect(Canvas& canvas, const DrawStore& store, View view,
                     CalendarSelection selection);

// A move of the archive calendars (the frequency chart's and the trend graph's): buttons 1021 to
// 1026 and the menus 301 to 304 and 401 to 404, clamped to the draws 0 .. bound - 1.
DrawIndex MoveArchiveCursor(int id, DrawIndex cursor, int bound);
// A move of the data-entry calendar over the rows 1 to 209, where row 209 is the next new draw,
// or over the rows 1 to 208 when no new draw is taken; drawCount is the number of draws when the
// view opened. Other ids change nothing.
CalendarSelection MoveEntryRow(int id, CalendarSelection selection, int drawCount,
                               bool takesNewDraws = true);

}  // namespace numerant
