#pragma once

#include "shell/AnalysisWindow.h"

namespace numerant {

// The last two years' draws, one mark per drawn number.
class PatternsWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  PatternsWindow(AppContext& app, AnalysisWindow& owner, const QString& title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace numerant
