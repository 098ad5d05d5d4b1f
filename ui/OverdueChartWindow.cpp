/*
 * Sets up the chart's window with a single Exit button and starts it on period 1, leaving the rest
 * to AnalysisWindow.
 */
#include "ui/OverdueChartWindow.h"

#include "pictures/CommandIds.h"

namespace numerant {

OverdueChartWindow::OverdueChartWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                                       ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  AddButtons({
      {cmd::kExitView, "Exit", 7, 395, 625, 40},
  });
  State().SelectedPeriod = 1;
}

}  // namespace numerant
