/*
 * Holds what the date-selection views have in common: the draw count and the buttons. A derived
 * constructor calls AddSelectionButtons itself, since the caption and the choice of buttons differ
 * by view.
 */
#include "dateviews/DateSelectWindow.h"

#include "shell/CommandIds.h"

namespace numerant {

// The count is read once, so a draw stored while the view is open does not move its bound.
DateSelectWindow::DateSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title)
    : AnalysisWindow(app, &owner, title), bound_(app.Store().DrawCount()) {}

void DateSelectWindow::AddSelectionButtons(const char* followOnCaption, bool withFirstEnteredDraw) {
  AddButtons({
      {cmd::kOpenFollowOn, followOnCaption, 318, 310, 310, 60},
      {cmd::kExitView, "Exit", 318, 370, 310, 60},
      {cmd::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
      {cmd::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
  });
  if (withFirstEnteredDraw)
    AddButtons({{cmd::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40}});
  AddButtons({
      {cmd::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {cmd::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
  });
  // The columns start at 10 and 160, each 150 wide, so a lone button of width 300 fills the row.
  if (withFirstEnteredDraw)
    AddButtons({{cmd::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40}});
  else
    AddButtons({{cmd::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40}});
}

// The calendar and its moves come with the date panel; until then a move changes nothing.
void DateSelectWindow::NavigateCalendar(int) {}

void DateSelectWindow::Paint(Canvas&) {}

}  // namespace numerant
