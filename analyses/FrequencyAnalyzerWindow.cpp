/*
 * Shows the frequency analysis: the constructor adds the shared period buttons and selects period
 * 1, and Paint hands the store and that state to PaintFrequencyAnalyzer.
 */
#include "analyses/FrequencyAnalyzerWindow.h"

#include "analyses/FrequencyAnalysis.h"
#include "analyses/PeriodButtons.h"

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
