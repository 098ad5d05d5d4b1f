/*
 * Gives the base analysis window a button for new random numbers and an exit button, side by side:
 * the first is 410 wide from x 7, so the second starts at 417.
 */
#include "ui/RandomGeneratorWindow.h"

#include "pictures/CommandIds.h"
#include "pictures/RandomPicture.h"

namespace numerant {

RandomGeneratorWindow::RandomGeneratorWindow(AppContext& app, AnalysisWindow& owner,
                                             const QString& title, ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  AddButtons({
      {cmd::kGenerateRandom, "Generate New Random Numbers", 7, 386, 410, 50},
      {cmd::kExitView, "Exit", 417, 386, 215, 50},
  });
}

void RandomGeneratorWindow::PrepareInput() {
  SortRandomSet(State().randomSet);
}

}  // namespace numerant
