#pragma once

#include <QString>
#include <optional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "history/Game.h"
#include "ui/PictureExport.h"

namespace numerant {

// --picture VIEW --out FILE [--scale K]: which picture, into which file, at which scale.
struct PictureRequest {
  std::string view;
  QString path;
  PictureFormat format = PictureFormat::Png;
  int scale = 1;
};

// nullopt, with why, for a name that is no picture's, a file name without .png, .svg or .pdf,
// or a scale that is not a whole number of 1 to 4.
std::optional<PictureRequest> ParsePictureRequest(const std::string& view, const QString& path,
                                                  const std::optional<std::string>& scale,
                                                  std::string* why);

// Draws the picture as its window opens on the game's stored history and writes the file whole,
// through the places' file system; 0, or 1 with the reason told on err. Needs a GUI application
// for the fonts.
int RunPicture(const Game& game, const PictureRequest& request, const CommandLinePlaces& places,
               std::ostream& out, std::ostream& err);

}  // namespace numerant
