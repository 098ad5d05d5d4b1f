#pragma once

#include "dateviews/DateSelectWindow.h"

namespace numerant {

// Selects a draw of the last two years, or the next new draw, whose numbers are to be entered.
class DataEntrySelectWindow final : public DateSelectWindow {
  Q_OBJECT

 public:
  DataEntrySelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title);

  // The number of draws when the view opened; CalendarCursor = this - 209 + EntryRow.
  int DrawCountCopy() const { return drawCountCopy_; }

 private:
  int drawCountCopy_ = 0;
};

}  // namespace numerant
