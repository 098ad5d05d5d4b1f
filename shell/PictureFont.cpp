/*
 * Builds the picture font, sized in pixels so that screen resolution does not scale it.
 */
#include "shell/PictureFont.h"

namespace numerant {

QFont PictureFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace numerant
