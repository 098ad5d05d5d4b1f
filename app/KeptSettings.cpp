/*
 * Flushes settings to disk, reporting failure as text.
 */
#include "app/KeptSettings.h"

namespace numerant {

std::string SyncSettings(QSettings& settings) {
  settings.sync();
  // sync() returns nothing; only status() tells of an error.
  if (settings.status() == QSettings::NoError) return {};
  return settings.fileName().toStdString() + " cannot be written";
}

}  // namespace numerant
