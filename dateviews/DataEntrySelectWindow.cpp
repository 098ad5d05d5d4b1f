/*
 * Opens the draw picker for data entry on the newest stored draw.
 */
#include "dateviews/DataEntrySelectWindow.h"

namespace numerant {

DataEntrySelectWindow::DataEntrySelectWindow(AppContext& app, AnalysisWindow& owner,
                                             const QString& title)
    : DateSelectWindow(app, owner, title) {
  AddSelectionButtons("Enter/Change Data", false);
  State().EntryRow = 208;  // the newest stored draw
  // Agrees with EntryRow, as Bound() - 209 + 208 is Bound() - 1.
  State().CalendarCursor = Bound() - 1;
}

}  // namespace numerant
