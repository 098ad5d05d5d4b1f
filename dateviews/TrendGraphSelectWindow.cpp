#include "dateviews/TrendGraphSelectWindow.h"

#include "shell/CommandIds.h"

namespace numerant {

TrendGraphSelectWindow::TrendGraphSelectWindow(AppContext& app, AnalysisWindow& owner,
                                               const QString& title)
    : DateSelectWindow(app, owner, title) {
  State().ViewState = 8;
  AddTopButtons("View Graph");
  AddButtons({
      {cmd::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
      {cmd::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
      {cmd::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
      {cmd::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {cmd::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
      {cmd::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
  });
  LoadMenu("menu8");
  bound_ = Store().DrawCount();
  State().CalendarCursor = 0;
}

}  // namespace numerant
