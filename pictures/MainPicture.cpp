#include "pictures/MainPicture.h"

namespace numerant {

void PaintMainPicture(Canvas& canvas) {
  canvas.DrawBitmap(Bitmap::MainFlag, 171, 35);
}

}  // namespace numerant
