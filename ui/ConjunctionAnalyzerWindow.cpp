#include "ui/ConjunctionAnalyzerWindow.h"

#include "pictures/ConjunctionAnalysis.h"
#include "ui/PeriodButtons.h"

namespace numerant {

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(AppContext& app, AnalysisWindow& owner,
                                                     const QString& title, ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  AddButtons(PeriodButtons(Store().PlayedGame()));
  State().SelectedPeriod = 1;
  conjunctionClickX_ = kNoConjunctionClick;
}

void ConjunctionAnalyzerWindow::PrepareInput() {
  // The click stays pending, so every paint selects its number again.
  if (const std::optional<int> chosen =
          SelectedNumberOfClick(conjunctionClickX_, NumberAxisOf(Store().PlayedGame())))
    State().TestedNumber = static_cast<std::int16_t>(*chosen);
}

bool ConjunctionAnalyzerWindow::OwnKey(const QKeyEvent& event) {
  const std::optional<int> number = TestedNumberAfterKey(event);
  if (!number) return false;
  // The number replaces the click, which would otherwise choose its own again at every paint.
  conjunctionClickX_ = kNoConjunctionClick;
  State().TestedNumber = static_cast<std::int16_t>(*number);
  InvalidateViewArea();
  return true;
}

// Each left press replaces the pending x, but only an accepted one asks for a repaint, which is
// when TestedNumber changes.
void ConjunctionAnalyzerWindow::LeftButtonDown(int x, int y) {
  const NumberAxis axis = NumberAxisOf(Store().PlayedGame());
  conjunctionClickX_ = ConjunctionClickAfter(x, y, axis);
  if (IsConjunctionClickAccepted(x, y, axis)) InvalidateViewArea();
}

}  // namespace numerant
