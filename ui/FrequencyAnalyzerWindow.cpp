#include "ui/FrequencyAnalyzerWindow.h"

#include "pictures/FrequencyAnalysis.h"
#include "ui/PeriodButtons.h"

namespace numerant {

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(AppContext& app, AnalysisWindow& owner,
                                                 const QString& title)
    : AnalysisWindow(app, &owner, title) {
  AddButtons(kPeriodButtons);
  State().SelectedPeriod = 1;
}

void FrequencyAnalyzerWindow::Paint(Canvas& canvas) {
  PaintFrequencyAnalyzer(canvas, Store(), State());
}

}  // namespace numerant
