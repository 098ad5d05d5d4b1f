/*
 * Sets up an analysis window with its own view state and menu, one wide Exit button and period 1
 * selected.
 */
#include "analyses/PatternsWindow.h"

#include "shell/CommandIds.h"

namespace numerant {

PatternsWindow::PatternsWindow(AppContext& app, AnalysisWindow& owner, const QString& title)
    : AnalysisWindow(app, &owner, title) {
  State().ViewState = 6;
  AddButtons({
      {cmd::kExitView, "Exit", 7, 395, 625, 40},
  });
  LoadMenu("menu6");
  State().SelectedPeriod = 1;
}

void PatternsWindow::Paint(Canvas&) {}

}  // namespace numerant
