#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// The last two years' draws, one mark per drawn number.
class PatternsWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  PatternsWindow(AppContext& app, AnalysisWindow& owner, const QString& title);

  bool OwnCommand(int id) override;

 protected:
  void Paint(Canvas& canvas) override;
  void LeftButtonDown(int x, int y) override;

 private:
  // The y of an accepted click that the redraw has not yet consumed, -1 when none is pending.
  int patternsClickY_ = -1;
};

}  // namespace numerant
