#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// How many times each number was drawn in one of five periods.
class FrequencyAnalyzerWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  FrequencyAnalyzerWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                          ViewPicture picture);

 protected:
};

}  // namespace numerant
