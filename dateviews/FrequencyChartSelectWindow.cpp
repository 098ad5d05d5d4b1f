/*
 * Sets up the selection view that leads to the frequency chart: view state 5, the buttons with
 * both history ends, the menu.
 */
#include "dateviews/FrequencyChartSelectWindow.h"

namespace numerant {

FrequencyChartSelectWindow::FrequencyChartSelectWindow(AppContext& app, AnalysisWindow& owner,
                                                       const QString& title)
    : DateSelectWindow(app, owner, title) {
  State().ViewState = 5;
  AddSelectionButtons("View Chart", true);
  LoadMenu("menu5");
  State().CalendarCursor = Bound() - 1;  // the newest draw
}

}  // namespace numerant
