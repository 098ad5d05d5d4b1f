#pragma once

#include "ui/DateSelectWindow.h"

namespace numerant {

// Selects the start date of the trend graph on a calendar of the archive.
class TrendGraphSelectWindow final : public DateSelectWindow {
  Q_OBJECT

 public:
  TrendGraphSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                         ViewPicture picture);
};

}  // namespace numerant
