#pragma once

#include <optional>

#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/NumberAxis.h"

namespace numerant {

// PatternsClickY when no click waits for the redraw.
inline constexpr int kNoPatternsClick = -1;

// The PatternsClickY that a left click at height y records: y itself when it lies on one of the
// bands of the numbers 1 to N (34 to 333 for six of 50, 34 to 303 for six of 54), nothing when
// the click is to be ignored.
std::optional<int> AcceptPatternsClick(int y, const NumberAxis& axis);

// The number whose band holds the height of an accepted click: 34 to 39 is 1 and 328 to 333 is
// 50 for six of 50; 34 to 38 is 1 and 299 to 303 is 54 for six of 54.
int PatternsNumberAt(int clickY, const NumberAxis& axis);

// The parts of the Patterns picture that never change: frame, the tick under every draw and the
// four texts, which name the 208 draws as the game does.
void PaintPatternsFixedParts(Canvas& canvas, const Game& game);

// The cmShowPatterns redraw: writes the indicated number and every mark of the 208 draws in the
// bands of the store's game, the tested number's marks in yellow.
void ShowPatterns(Canvas& canvas, const DrawStore& store, int testedNumber);

}  // namespace numerant
