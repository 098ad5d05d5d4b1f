#pragma once

#include <QIcon>
#include <QImage>

#include "pictures/Canvas.h"

namespace numerant {

// The images compiled into the program, read straight from their XPM text: reading them looks
// for no image plugin and unpacks no resource, which keeps both out of the start-up.

// The flag of a bitmap as drawn, 296 x 176 and opaque.
QImage FlagImage(Bitmap bitmap);

// The application icon, 32 x 32 with transparent corners.
QImage ApplicationIconImage();
QIcon ApplicationIcon();

}  // namespace numerant
