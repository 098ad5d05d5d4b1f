#pragma once

#include "history/DrawRecord.h"
#include "ui/AnalysisWindow.h"

namespace numerant {

// The commands that the three date-selection views share: moves of the selection over a month
// calendar, and the redraw of the date panel beside it with the selected draw's date and numbers.
class DateSelectWindow : public AnalysisWindow {
  Q_OBJECT

 public:
  DateSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title, View code,
                   ViewPicture picture);

  bool OwnCommand(int id) override;
  void NavigateCalendar(int id) override;
  // The number of draws when the view opened: views 5 and 8 select below it, view 7 keeps
  // CalendarCursor = Bound() - 209 + EntryRow.
  int Bound() const { return bound_; }

 protected:
  // The open and Exit buttons on top, the moves below; "First Entered Draw" only where the
  // selection may go back to the first draw, "Last Entered Draw" across both columns otherwise.
  void AddSelectionButtons(const char* followOnCaption, bool withFirstEnteredDraw);
  // Moves the selection over the archive, below the bound; the data-entry view moves over the
  // rows of the two-year table instead.
  virtual void Move(int id);
  void SetBound(int bound) { bound_ = bound; }
  // The date texts of the selected draw, which the view opened from this one reads.
  void PrepareInput() override;

 private:
  // Replaces the date texts with those of the selected draw and draws the date panel.
  void ShowDate(Canvas& canvas);

  View code_;  // which of the three views this is: the data entry's panel shows a two-year row
  int bound_;
};

}  // namespace numerant
