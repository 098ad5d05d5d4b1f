#pragma once

#include "dateviews/DateSelectWindow.h"

namespace numerant {

// Selects the start date of the trend graph on a calendar of the archive.
class TrendGraphSelectWindow final : public DateSelectWindow {
  Q_OBJECT

 public:
  TrendGraphSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title);

  // The number of draws when the view opened: the selection stays below it.
  int Bound() const { return bound_; }

 private:
  int bound_ = 0;
};

}  // namespace numerant
