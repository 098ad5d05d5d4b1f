/*
 * The base class does the selecting; this constructor only gives it the button caption and a
 * cursor starting at draw index 0.
 */
#include "ui/TrendGraphSelectWindow.h"

namespace numerant {

TrendGraphSelectWindow::TrendGraphSelectWindow(AppContext& app, AnalysisWindow& owner,
                                               const QString& title, ViewPicture picture)
    : DateSelectWindow(app, owner, title, View::TrendGraphSelect, picture) {
  AddSelectionButtons("View Graph", true);
  State().CalendarCursor = 0;  // the first draw
}

}  // namespace numerant
