#include "dateviews/DataEntrySelectWindow.h"

#include "shell/CommandIds.h"

namespace numerant {

DataEntrySelectWindow::DataEntrySelectWindow(AppContext& app, AnalysisWindow& owner,
                                             const QString& title)
    : DateSelectWindow(app, owner, title) {
  State().ViewState = 7;
  AddTopButtons("Enter/Change Data");
  AddButtons({
      {cmd::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
      {cmd::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
      {cmd::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {cmd::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
      // No "First Entered Draw" here: the last button spans both columns.
      {cmd::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40},
  });
  LoadMenu("menu7");
  State().EntryRow = 208;
  drawCountCopy_ = Store().DrawCount();
  State().CalendarCursor = drawCountCopy_ - 1;
}

}  // namespace numerant
