#pragma once

#include <array>

#include "history/Game.h"
#include "pictures/CommandIds.h"
#include "ui/AnalysisWindow.h"

namespace numerant {

// The bottom row of the frequency and conjunction views: the five period buttons with the
// game's captions, then Exit.
inline std::array<AnalysisWindow::ButtonSpec, 6> PeriodButtons(const Game& game) {
  const auto button = [&game](int period, int x) {
    return AnalysisWindow::ButtonSpec{
        cmd::PeriodButton(period), TimePeriodOf(game, period).buttonCaption, x, 395, 104, 40};
  };
  return {button(1, 7),   button(2, 111),
          button(3, 215), button(4, 319),
          button(5, 423), AnalysisWindow::ButtonSpec{cmd::kExitView, "Exit", 527, 395, 105, 40}};
}

}  // namespace numerant
