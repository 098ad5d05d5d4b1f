#pragma once

#include "shell/AnalysisWindow.h"

namespace numerant {

// The picture and commands that the three date-selection views share: a month calendar with
// the selected draw's day and, beside it, the draw's date and numbers.
class DateSelectWindow : public AnalysisWindow {
  Q_OBJECT

 public:
  DateSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title);

  void NavigateCalendar(int id) override;
  // The number of draws when the view opened: views 5 and 8 select below it, view 7 keeps
  // CalendarCursor = Bound() - 209 + EntryRow.
  int Bound() const { return bound_; }

 protected:
  void Paint(Canvas& canvas) override;
  // The open and Exit buttons on top, the moves below; "First Entered Draw" only where the
  // selection may go back to the first draw, "Last Entered Draw" across both columns otherwise.
  void AddSelectionButtons(const char* followOnCaption, bool withFirstEnteredDraw);

 private:
  int bound_;
};

}  // namespace numerant
