#include "analyses/FrequencyAnalyzerWindow.h"

#include "analyses/FrequencyAnalysis.h"
#include "shell/CommandIds.h"

namespace numerant {

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(AppContext& app, AnalysisWindow& owner,
                                                 const QString& title)
    : AnalysisWindow(app, &owner, title) {
  State().ViewState = 1;
  AddButtons({
      {cmd::kPeriodFirst, "2 Years", 7, 395, 104, 40},
      {cmd::kPeriodFirst + 1, "1 Year", 111, 395, 104, 40},
      {cmd::kPeriodFirst + 2, "6 Months", 215, 395, 104, 40},
      {cmd::kPeriodFirst + 3, "3 Months", 319, 395, 104, 40},
      {cmd::kPeriodFirst + 4, "6 Weeks", 423, 395, 104, 40},
      {cmd::kExitView, "Exit", 527, 395, 105, 40},
  });
  LoadMenu("menu1");
  State().SelectedPeriod = 1;
}

void FrequencyAnalyzerWindow::Paint(Canvas& canvas) {
  PaintFrequencyAnalyzer(canvas, Store(), State());
}

}  // namespace numerant
