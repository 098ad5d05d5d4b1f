#include "ui/RandomGeneratorWindow.h"

#include "pictures/RandomPicture.h"
#include "pictures/CommandIds.h"

namespace numerant {

RandomGeneratorWindow::RandomGeneratorWindow(AppContext& app, AnalysisWindow& owner,
                                             const QString& title)
    : AnalysisWindow(app, &owner, title) {
  AddButtons({
      {cmd::kGenerateRandom, "Generate New Random Numbers", 7, 386, 410, 50},
      {cmd::kExitView, "Exit", 417, 386, 215, 50},
  });
}

void RandomGeneratorWindow::Paint(Canvas& canvas) {
  PaintRandomGenerator(canvas, State().randomSet);
}

}  // namespace numerant
