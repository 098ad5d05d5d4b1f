#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// How often the tested number skipped 0, 1, 2 ... 99 or more draws between two drawings.
class SkippingHabitWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  SkippingHabitWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                      ViewPicture picture);

  bool OwnCommand(int id) override;

 protected:
};

}  // namespace numerant
