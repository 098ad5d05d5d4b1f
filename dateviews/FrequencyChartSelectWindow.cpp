#include "dateviews/FrequencyChartSelectWindow.h"

#include "shell/CommandIds.h"

namespace numerant {

FrequencyChartSelectWindow::FrequencyChartSelectWindow(AppContext& app, AnalysisWindow& owner,
                                                       const QString& title)
    : DateSelectWindow(app, owner, title) {
  State().ViewState = 5;
  AddTopButtons("View Chart");
  AddButtons({
      {cmd::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
      {cmd::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
      {cmd::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
      {cmd::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {cmd::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
      {cmd::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
  });
  LoadMenu("menu5");
  bound_ = Store().DrawCount();
  State().CalendarCursor = bound_ - 1;
}

}  // namespace numerant
