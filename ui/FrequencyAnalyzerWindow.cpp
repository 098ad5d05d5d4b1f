/*
 * Builds an analysis window whose buttons follow the periods of the game being played.
 */
#include "ui/FrequencyAnalyzerWindow.h"

#include "ui/PeriodButtons.h"

namespace numerant {

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(AppContext& app, AnalysisWindow& owner,
                                                 const QString& title, ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  AddButtons(PeriodButtons(Store().PlayedGame()));
  // Gives the window a selected period before any button is pressed.
  State().SelectedPeriod = 1;
}

}  // namespace numerant
