#include "ui/DataEntrySelectWindow.h"

#include <algorithm>

#include "history/DrawStore.h"
#include "pictures/DateSelectPicture.h"

namespace numerant {

DataEntrySelectWindow::DataEntrySelectWindow(AppContext& app, AnalysisWindow& owner,
                                             const QString& title, ViewPicture picture)
    : DateSelectWindow(app, owner, title, View::DataEntrySelect, picture) {
  AddSelectionButtons("Enter/Change Data", false);
  State().EntryRow = DrawStore::kRingSlots;  // the newest stored draw
  State().CalendarCursor = Bound() - 1;
}

void DataEntrySelectWindow::Move(int id) {
  const CalendarSelection moved =
      MoveEntryRow(id, {State().CalendarCursor, State().EntryRow}, Bound(), TakesNewDraws(Store()));
  State().CalendarCursor = moved.cursor;
  State().EntryRow = moved.entryRow;
}

void DataEntrySelectWindow::ReturnFromFollowOnView() {
  // A draw appended meanwhile moved every draw of the two-year table up one row: stay on the
  // same draw, so that a new draw just entered is shown at row 208 with its numbers.
  const int grown = Store().DrawCount() - Bound();
  if (grown <= 0) return;
  SetBound(Store().DrawCount());
  State().EntryRow = std::max(1, State().EntryRow - grown);
  State().CalendarCursor = Bound() - DrawStore::kTwoYearRows + State().EntryRow;
}

}  // namespace numerant
