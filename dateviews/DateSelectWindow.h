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

 protected:
  void Paint(Canvas& canvas) override;
  // The buttons 1020 and 1013 stand on top; the caption of 1020 names the follow-on view.
  void AddTopButtons(const char* followOnCaption);
};

}  // namespace numerant
