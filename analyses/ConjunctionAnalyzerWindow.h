#pragma once

#include "shell/AnalysisWindow.h"

namespace numerant {

// How many times each number was drawn together with the tested number.
class ConjunctionAnalyzerWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  ConjunctionAnalyzerWindow(AppContext& app, AnalysisWindow& owner, const QString& title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace numerant
