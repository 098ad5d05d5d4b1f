/*
 * Adds buttons to step the tested number down or up and to exit, and puts the state's selected
 * period at 1 on each construction, whatever it held before.
 */
#include "ui/RegressionAnalyzerWindow.h"

#include "pictures/CommandIds.h"

namespace numerant {

RegressionAnalyzerWindow::RegressionAnalyzerWindow(AppContext& app, AnalysisWindow& owner,
                                                   const QString& title, ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  AddButtons({
      {cmd::kNumberDown, "Number DOWN", 7, 395, 208, 40},
      {cmd::kNumberUp, "Number UP", 215, 395, 208, 40},
      {cmd::kExitView, "Exit", 423, 395, 209, 40},
  });
  State().SelectedPeriod = 1;
}

}  // namespace numerant
