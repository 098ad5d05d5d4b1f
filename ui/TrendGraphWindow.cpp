#include "ui/TrendGraphWindow.h"

#include "ui/DateSelectWindow.h"
#include "pictures/TrendGraph.h"
#include "pictures/CommandIds.h"

namespace numerant {

TrendGraphWindow::TrendGraphWindow(AppContext& app, AnalysisWindow& owner, const QString& title)
    : AnalysisWindow(app, &owner, title) {
  AddButtons({
      {cmd::kNumberDown, "Number DN", 7, 395, 208, 40},
      {cmd::kNumberUp, "Number UP", 215, 395, 208, 40},
      {cmd::kExitSubView, "Exit", 423, 395, 209, 40},
  });
}

void TrendGraphWindow::Paint(Canvas& canvas) {
  // The graph ends at the bound that the start-date view below took when it opened.
  const int bound = static_cast<DateSelectWindow&>(*Owner()).Bound();
  PaintTrendGraph(canvas, Store(), State().CalendarCursor, bound, State().TestedNumber,
                  State().SelectedDateText);
}

}  // namespace numerant
