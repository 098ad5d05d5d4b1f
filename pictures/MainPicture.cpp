/*
 * Draws the main window's picture: the bitmap named by the game's flag.
 */
#include "pictures/MainPicture.h"

namespace numerant {

Bitmap FlagOfGame(const Game& game) {
  return Bitmap{game.flag};
}

void PaintMainPicture(Canvas& canvas, const Game& game) {
  canvas.DrawBitmap(FlagOfGame(game), 171, 35);
}

}  // namespace numerant
