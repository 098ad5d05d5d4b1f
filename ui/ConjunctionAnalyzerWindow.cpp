#include "ui/ConjunctionAnalyzerWindow.h"

#include "pictures/ConjunctionAnalysis.h"
#include "ui/PeriodButtons.h"

namespace numerant {

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(AppContext& app, AnalysisWindow& owner,
                                                     const QString& title)
    : AnalysisWindow(app, &owner, title) {
  AddButtons(kPeriodButtons);
  State().SelectedPeriod = 1;
  conjunctionClickX_ = kNoConjunctionClick;
}

void ConjunctionAnalyzerWindow::Paint(Canvas& canvas) {
  PaintConjunctionAnalyzer(canvas, Store(), State(), conjunctionClickX_);
}

void ConjunctionAnalyzerWindow::LeftButtonDown(int x, int y) {
  conjunctionClickX_ = ConjunctionClickAfter(x, y);
  if (IsConjunctionClickAccepted(x, y)) InvalidateViewArea();
}

}  // namespace numerant
