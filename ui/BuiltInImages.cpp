#include "ui/BuiltInImages.h"

#include <QPixmap>

namespace numerant {

namespace {
// Each file is a C array of the image's lines.
#include "resources/AppIcon.xpm"
#include "resources/MainBitmap.xpm"
#include "resources/MainBitmap654.xpm"
}  // namespace

QImage FlagImage(Bitmap bitmap) {
  switch (bitmap) {
    case Bitmap::MainFlag:
      break;
    case Bitmap::MainFlag654:
      return QImage(MainBitmap654);
  }
  return QImage(MainBitmap);
}

QImage ApplicationIconImage() {
  return QImage(AppIcon);
}

QIcon ApplicationIcon() {
  return QIcon(QPixmap::fromImage(ApplicationIconImage()));
}

}  // namespace numerant
