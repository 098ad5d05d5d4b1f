#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// The 0 to 10 rating of every number, from hot to overdue.
class OverdueChartWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  OverdueChartWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                     ViewPicture picture);

 protected:
};

}  // namespace numerant
