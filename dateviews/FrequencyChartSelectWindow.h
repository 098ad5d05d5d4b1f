#pragma once

#include "dateviews/DateSelectWindow.h"

namespace numerant {

// Selects the end date of the frequency chart on a calendar of the archive.
class FrequencyChartSelectWindow final : public DateSelectWindow {
  Q_OBJECT

 public:
  FrequencyChartSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title);

  // The number of draws when the view opened: the selection stays below it.
  int Bound() const { return bound_; }

 private:
  int bound_ = 0;
};

}  // namespace numerant
