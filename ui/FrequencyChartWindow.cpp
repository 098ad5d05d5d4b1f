#include "ui/FrequencyChartWindow.h"

#include "pictures/FrequencyChart.h"
#include "pictures/CommandIds.h"

namespace numerant {

FrequencyChartWindow::FrequencyChartWindow(AppContext& app, AnalysisWindow& owner,
                                           const QString& title)
    : AnalysisWindow(app, &owner, title) {
  AddButtons({
      {cmd::kExitSubView, "Exit", 383, 396, 250, 40},
  });
}

void FrequencyChartWindow::Paint(Canvas& canvas) {
  PaintFrequencyChart(canvas, Store(), State().CalendarCursor, State().SelectedDateCountText);
}

}  // namespace numerant
