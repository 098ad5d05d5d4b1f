#pragma once

#include "history/DrawRecord.h"
#include "ui/AnalysisWindow.h"

namespace numerant {

// The picture and commands that the three date-selection views share: a month calendar with
// the selected draw's day and, beside it, the draw's date and numbers.
class DateSelectWindow : public AnalysisWindow {
  Q_OBJECT

 public:
  DateSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title, View code);

  bool OwnCommand(int id) override;
  void NavigateCalendar(int id) override;
  // The number of draws when the view opened: views 5 and 8 select below it, view 7 keeps
  // CalendarCursor = Bound() - 209 + EntryRow.
  int Bound() const { return bound_; }

 protected:
  void Paint(Canvas& canvas) override;
  // The open and Exit buttons on top, the moves below; "First Entered Draw" only where the
  // selection may go back to the first draw, "Last Entered Draw" across both columns otherwise.
  void AddSelectionButtons(const char* followOnCaption, bool withFirstEnteredDraw);
  // Moves the selection over the archive, below the bound; the data-entry view moves over the
  // rows of the two-year table instead.
  virtual void Move(int id);
  // The numbers the date panel shows for the selection: the archive's draw at the cursor.
  virtual const DrawRecord& SelectedNumbers() const;
  void SetBound(int bound) { bound_ = bound; }

 private:
  // Replaces the date texts with those of the selected draw and draws the date panel.
  void ShowDate(Canvas& canvas);

  View code_;  // which of the three views this is, for its instruction also under a follow-on
  int bound_;
};

}  // namespace numerant
