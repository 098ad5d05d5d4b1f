#pragma once

#include "ui/DateSelectWindow.h"

namespace numerant {

// Selects the end date of the frequency chart on a calendar of the archive.
class FrequencyChartSelectWindow final : public DateSelectWindow {
  Q_OBJECT

 public:
  FrequencyChartSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                             ViewPicture picture);
};

}  // namespace numerant
