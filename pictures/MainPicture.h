#pragma once

#include "history/Game.h"
#include "pictures/Canvas.h"

namespace numerant {

// The flag that the main window shows for the game: its name stands on it.
Bitmap FlagOfGame(const Game& game);

// The main window's picture: the game's flag above its buttons.
void PaintMainPicture(Canvas& canvas, const Game& game);

}  // namespace numerant
