#include "ui/OverdueChartWindow.h"

#include "pictures/OverdueAnalysis.h"
#include "pictures/CommandIds.h"

namespace numerant {

OverdueChartWindow::OverdueChartWindow(AppContext& app, AnalysisWindow& owner, const QString& title)
    : AnalysisWindow(app, &owner, title) {
  AddButtons({
      {cmd::kExitView, "Exit", 7, 395, 625, 40},
  });
  State().SelectedPeriod = 1;
}

void OverdueChartWindow::Paint(Canvas& canvas) {
  PaintOverdueChart(canvas, Store());
}

}  // namespace numerant
