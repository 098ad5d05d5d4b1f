/*
 * Adds number and exit buttons, starts with period 1, and answers one command itself: OwnCommand
 * takes cmShowSkipping, redraws the table through DrawNow from the store, the tested number and
 * the selected period, and returns false for every other id.
 */
#include "ui/SkippingHabitWindow.h"

#include "pictures/CommandIds.h"
#include "pictures/SkippingHabit.h"

namespace numerant {

SkippingHabitWindow::SkippingHabitWindow(AppContext& app, AnalysisWindow& owner,
                                         const QString& title, ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  AddButtons({
      {cmd::kNumberDown, "Number DN", 7, 395, 208, 40},
      {cmd::kNumberUp, "Number UP", 215, 395, 208, 40},
      {cmd::kExitView, "Exit", 423, 395, 209, 40},
  });
  State().SelectedPeriod = 1;
}

bool SkippingHabitWindow::OwnCommand(int id) {
  if (id != cmShowSkipping) return false;
  // The number and period commands redraw the table at once, without a repaint.
  DrawNow([this](Canvas& canvas) {
    ShowSkipping(canvas, Store(), State().TestedNumber, State().SelectedPeriod);
  });
  return true;
}

}  // namespace numerant
