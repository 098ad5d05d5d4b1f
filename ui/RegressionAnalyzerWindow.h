#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// The least-squares trend of the tested number's drawings in the five periods.
class RegressionAnalyzerWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  RegressionAnalyzerWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                           ViewPicture picture);

 protected:
};

}  // namespace numerant
