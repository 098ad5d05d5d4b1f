/*
 * Picks one of two flag bitmaps by the game's highest number and draws it.
 */
#include "pictures/MainPicture.h"

namespace numerant {

Bitmap FlagOfGame(const Game& game) {
  return game.highest == 54 ? Bitmap::MainFlag654 : Bitmap::MainFlag;
}

void PaintMainPicture(Canvas& canvas, const Game& game) {
  canvas.DrawBitmap(FlagOfGame(game), 171, 35);
}

}  // namespace numerant
