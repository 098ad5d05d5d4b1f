#pragma once

#include <QSettings>
#include <string>

namespace numerant {

// Why nothing can be kept when the user has no folder for the settings.
inline constexpr char kNoSettingsFolder[] =
    "there is no folder for the settings: neither HOME nor XDG_CONFIG_HOME is set to an absolute "
    "path";

// Writes the settings' changes to their file now, so that a run killed later keeps them; why
// they could not be written, naming the file, or empty when they were.
std::string SyncSettings(QSettings& settings);

}  // namespace numerant
