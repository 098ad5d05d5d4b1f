#pragma once

#include "pictures/Canvas.h"

namespace numerant {

// The main window's picture: the flag above its buttons.
void PaintMainPicture(Canvas& canvas);

}  // namespace numerant
