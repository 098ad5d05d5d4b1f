#include "dateviews/DateSelectWindow.h"

#include "shell/CommandIds.h"

namespace numerant {

DateSelectWindow::DateSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title)
    : AnalysisWindow(app, &owner, title) {}

void DateSelectWindow::AddTopButtons(const char* followOnCaption) {
  AddButtons({
      {cmd::kOpenFollowOn, followOnCaption, 318, 310, 310, 60},
      {cmd::kExitView, "Exit", 318, 370, 310, 60},
  });
}

// The calendar and its moves come with the date panel; until then a move changes nothing.
void DateSelectWindow::NavigateCalendar(int) {}

void DateSelectWindow::Paint(Canvas&) {}

}  // namespace numerant
