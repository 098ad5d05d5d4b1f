/*
 * Sets up date selection for the frequency chart, with a starting place on the calendar.
 */
#include "ui/FrequencyChartSelectWindow.h"

namespace numerant {

FrequencyChartSelectWindow::FrequencyChartSelectWindow(AppContext& app, AnalysisWindow& owner,
                                                       const QString& title, ViewPicture picture)
    : DateSelectWindow(app, owner, title, View::FrequencyChartSelect, picture) {
  AddSelectionButtons("View Chart", true);
  // With a Bound() of 440, the cursor starts at 439.
  State().CalendarCursor = Bound() - 1;  // the newest draw
}

}  // namespace numerant
