/*
 * Sets up the chart's view with state 11, its menu and a single Exit button, which sends the
 * command for leaving a sub-view.
 */
#include "dateviews/FrequencyChartWindow.h"

#include "shell/CommandIds.h"

namespace numerant {

FrequencyChartWindow::FrequencyChartWindow(AppContext& app, AnalysisWindow& owner,
                                           const QString& title)
    : AnalysisWindow(app, &owner, title) {
  State().ViewState = 11;
  AddButtons({
      {cmd::kExitSubView, "Exit", 383, 396, 250, 40},
  });
  LoadMenu("menu_1");
}

void FrequencyChartWindow::Paint(Canvas&) {}

}  // namespace numerant
