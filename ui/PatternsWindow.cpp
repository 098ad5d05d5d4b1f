#include "ui/PatternsWindow.h"

#include "pictures/PatternsPicture.h"
#include "pictures/CommandIds.h"

namespace numerant {

PatternsWindow::PatternsWindow(AppContext& app, AnalysisWindow& owner, const QString& title)
    : AnalysisWindow(app, &owner, title) {
  patternsClickY_ = kNoPatternsClick;
  AddButtons({
      {cmd::kExitView, "Exit", 7, 395, 625, 40},
  });
  State().SelectedPeriod = 1;
}

void PatternsWindow::Paint(Canvas& canvas) {
  PaintPatternsFixedParts(canvas);
  ShowPatterns(canvas, Store(), State(), patternsClickY_);
}

void PatternsWindow::LeftButtonDown(int, int y) {
  const std::optional<int> accepted = AcceptPatternsClick(y);
  if (!accepted) return;
  patternsClickY_ = *accepted;
  SendCommand(cmShowPatterns);
}

bool PatternsWindow::OwnCommand(int id) {
  if (id != cmShowPatterns) return false;
  // Drawn at once on the surface: the highlight moves without a repaint.
  DrawNow([this](Canvas& canvas) { ShowPatterns(canvas, Store(), State(), patternsClickY_); });
  return true;
}

}  // namespace numerant
