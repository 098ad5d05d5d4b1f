#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// The random ticket in large figures, and new tickets on request.
class RandomGeneratorWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  RandomGeneratorWindow(AppContext& app, AnalysisWindow& owner, const QString& title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace numerant
