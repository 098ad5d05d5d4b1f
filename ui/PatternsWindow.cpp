/*
 * Turns clicks and keys into the tested number and redraws the highlight for it. A click leaves
 * its height in patternsClickY_, while a key writes TestedNumber directly; both then send
 * cmShowPatterns. Whichever of PrepareInput and OwnCommand runs first after a click turns the
 * waiting height into the number and clears it.
 */
#include "ui/PatternsWindow.h"

#include "pictures/CommandIds.h"
#include "pictures/PatternsPicture.h"

namespace numerant {

PatternsWindow::PatternsWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                               ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  patternsClickY_ = kNoPatternsClick;
  AddButtons({
      {cmd::kExitView, "Exit", 7, 395, 625, 40},
  });
  State().SelectedPeriod = 1;
}

void PatternsWindow::PrepareInput() {
  TakePendingClick();
}

void PatternsWindow::TakePendingClick() {
  // Only a height on a band names a number; anything else pending is dropped unread.
  const NumberAxis axis = NumberAxisOf(Store().PlayedGame());
  // Checked again although LeftButtonDown accepted it, because the axis here is that of the game
  // played now.
  if (AcceptPatternsClick(patternsClickY_, axis))
    State().TestedNumber = static_cast<std::int16_t>(PatternsNumberAt(patternsClickY_, axis));
  patternsClickY_ = kNoPatternsClick;
}

bool PatternsWindow::OwnKey(const QKeyEvent& event) {
  const std::optional<int> number = TestedNumberAfterKey(event);
  if (!number) return false;
  // A click still waiting would otherwise be taken in OwnCommand and could overwrite the number
  // set here.
  patternsClickY_ = kNoPatternsClick;
  State().TestedNumber = static_cast<std::int16_t>(*number);
  SendCommand(cmShowPatterns);
  return true;
}

void PatternsWindow::LeftButtonDown(int, int y) {
  const std::optional<int> accepted = AcceptPatternsClick(y, NumberAxisOf(Store().PlayedGame()));
  if (!accepted) return;
  patternsClickY_ = *accepted;
  SendCommand(cmShowPatterns);
}

bool PatternsWindow::OwnCommand(int id) {
  if (id != cmShowPatterns) return false;
  TakePendingClick();
  // Drawn at once on the surface: the highlight moves without a repaint.
  DrawNow([this](Canvas& canvas) { ShowPatterns(canvas, Store(), State().TestedNumber); });
  return true;
}

}  // namespace numerant
