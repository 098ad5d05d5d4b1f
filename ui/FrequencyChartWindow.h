#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// How many times each number was drawn from the first draw up to the selected one.
class FrequencyChartWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  FrequencyChartWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                       ViewPicture picture);

 protected:
};

}  // namespace numerant
