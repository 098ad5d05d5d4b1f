#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// The last two years' draws, one mark per drawn number.
class PatternsWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  PatternsWindow(AppContext& app, AnalysisWindow& owner, const QString& title, ViewPicture picture);

  bool OwnCommand(int id) override;

 protected:
  void PrepareInput() override;
  void LeftButtonDown(int x, int y) override;
  // The arrows, + and -, Home and End change the tested number, as a click on its band does.
  bool OwnKey(const QKeyEvent& event) override;

 private:
  // Takes a pending click as the new TestedNumber.
  void TakePendingClick();

  // The y of an accepted click that the redraw has not yet consumed, -1 when none is pending.
  int patternsClickY_ = -1;
};

}  // namespace numerant
