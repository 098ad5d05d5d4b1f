#pragma once

#include <QIcon>
#include <QImage>

#include "pictures/Canvas.h"

namespace numerant {

// The images compiled into the program, read straight from their XPM text: reading them looks
// for no image plugin and unpacks no resource, which keeps both out of the start-up.

// The built-in flag of that name, by the names the games' rows give them, 296 x 176 and opaque;
// a null image for a name of no flag.
QImage FlagImage(Bitmap bitmap);
// The same in the 32-bit form that a canvas copies, made once on first use.
const QImage& DrawnFlagImage(Bitmap bitmap);

// The application icon, 32 x 32 with transparent corners.
QImage ApplicationIconImage();
QIcon ApplicationIcon();

}  // namespace numerant
