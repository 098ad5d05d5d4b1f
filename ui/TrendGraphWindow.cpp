#include "ui/TrendGraphWindow.h"

#include "pictures/CommandIds.h"
#include "ui/DateSelectWindow.h"

namespace numerant {

TrendGraphWindow::TrendGraphWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                                   ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  AddButtons({
      {cmd::kNumberDown, "Number DN", 7, 395, 208, 40},
      {cmd::kNumberUp, "Number UP", 215, 395, 208, 40},
      {cmd::kExitSubView, "Exit", 423, 395, 209, 40},
  });
}

ViewInput TrendGraphWindow::Input() const {
  ViewInput input = AnalysisWindow::Input();
  // The graph ends at the bound that the start-date view below took when it opened.
  input.bound = static_cast<const DateSelectWindow&>(*Owner()).Bound();
  return input;
}

}  // namespace numerant
