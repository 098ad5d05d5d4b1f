/*
 * Sets up an analysis window on the caller's picture, adding one button that carries the command
 * to exit the sub-view.
 */
#include "ui/FrequencyChartWindow.h"

#include "pictures/CommandIds.h"

namespace numerant {

FrequencyChartWindow::FrequencyChartWindow(AppContext& app, AnalysisWindow& owner,
                                           const QString& title, ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  AddButtons({
      {cmd::kExitSubView, "Exit", 383, 396, 250, 40},
  });
}

}  // namespace numerant
