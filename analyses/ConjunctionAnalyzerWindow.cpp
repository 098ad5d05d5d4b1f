/*
 * Shows the conjunction analysis: the constructor sets the view state, the buttons, the menu and
 * the starting period, and clears any earlier click. LeftButtonDown stores the click that Paint
 * later hands on with the store and the state.
 */
#include "analyses/ConjunctionAnalyzerWindow.h"

#include "analyses/ConjunctionAnalysis.h"
#include "shell/CommandIds.h"

namespace numerant {

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(AppContext& app, AnalysisWindow& owner,
                                                     const QString& title)
    : AnalysisWindow(app, &owner, title) {
  State().ViewState = 3;
  AddButtons({
      {cmd::kPeriodFirst, "2 Years", 7, 395, 104, 40},
      {cmd::kPeriodFirst + 1, "1 Year", 111, 395, 104, 40},
      {cmd::kPeriodFirst + 2, "6 Months", 215, 395, 104, 40},
      {cmd::kPeriodFirst + 3, "3 Months", 319, 395, 104, 40},
      {cmd::kPeriodFirst + 4, "6 Weeks", 423, 395, 104, 40},
      {cmd::kExitView, "Exit", 527, 395, 105, 40},
  });
  LoadMenu("menu3");
  State().SelectedPeriod = 1;
  conjunctionClickX_ = kNoConjunctionClick;
}

void ConjunctionAnalyzerWindow::Paint(Canvas& canvas) {
  PaintConjunctionAnalyzer(canvas, Store(), State(), conjunctionClickX_);
}

void ConjunctionAnalyzerWindow::LeftButtonDown(int x, int y) {
  // The result is stored for a refused click too; only an accepted one asks for a repaint.
  conjunctionClickX_ = ConjunctionClickAfter(x, y);
  if (IsConjunctionClickAccepted(x, y)) InvalidateViewArea();
}

}  // namespace numerant
