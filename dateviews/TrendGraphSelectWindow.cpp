/*
 * Sets up the selection view for the trend graph: view state 8, the buttons with both history
 * ends, the cursor at index 0.
 */
#include "dateviews/TrendGraphSelectWindow.h"

namespace numerant {

TrendGraphSelectWindow::TrendGraphSelectWindow(AppContext& app, AnalysisWindow& owner,
                                               const QString& title)
    : DateSelectWindow(app, owner, title) {
  State().ViewState = 8;
  AddSelectionButtons("View Graph", true);
  LoadMenu("menu8");
  State().CalendarCursor = 0;  // the first draw
}

}  // namespace numerant
