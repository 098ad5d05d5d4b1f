/*
 * Carries out the picture command in two steps. ParsePictureRequest checks the arguments and fills
 * a request; RunPicture loads the stored draws, opens the picture on them, encodes it in memory
 * and writes the bytes. The chosen file is written last, so a failure in an earlier step leaves it
 * as it was.
 */
#include "app/PictureCommand.h"

#include <QGuiApplication>
#include <algorithm>
#include <vector>

#include "app/CommandParts.h"
#include "app/PictureCatalog.h"
#include "history/NumberTexts.h"
#include "ui/AppContext.h"

namespace numerant {

namespace {

constexpr const char* kDrawn = "drawn";

// PNG leaves the switch for the last return, so every path gives a text; without a default, a
// compiler can warn when a new format has no case.
const char* FormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Svg:
      return "an SVG drawing";
    case PictureFormat::Pdf:
      return "a PDF document";
    case PictureFormat::Png:
      break;
  }
  return "a PNG image";
}

}  // namespace

// The checks run in the order name, file ending, scale, and the first that fails sets the reason.
// The pointer for it is written without a test, so it must not be null.
std::optional<PictureRequest> ParsePictureRequest(const std::string& view, const QString& path,
                                                  const std::optional<std::string>& scale,
                                                  std::string* why) {
  PictureRequest request{.view = view, .path = path};
  const std::vector<std::string> names = PictureNames();
  if (std::find(names.begin(), names.end(), view) == names.end()) {
    *why = "there is no picture '" + view + "'; the pictures are " + PictureNameList();
    return std::nullopt;
  }
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format) {
    *why = "--out " + path.toStdString() + ": the file's name ends in .png, .svg or .pdf";
    return std::nullopt;
  }
  request.format = *format;
  if (scale) {
    // The upper bound goes into the parsing and the lower one is tested here, after the test for
    // no value, so that an empty optional is never read.
    const std::optional<std::uint64_t> chosen = WholeNumberOf(*scale, kMostPictureScale);
    if (!chosen || *chosen < kLeastPictureScale) {
      *why = "--scale " + *scale + ": a whole number of " + std::to_string(kLeastPictureScale) +
             " to " + std::to_string(kMostPictureScale);
      return std::nullopt;
    }
    request.scale = static_cast<int>(*chosen);
    // Scale 1 passes for every format: "--scale 1" with an .svg file is accepted, "--scale 2" is
    // refused.
    if (request.format != PictureFormat::Png && request.scale != 1) {
      *why = "--scale goes with a PNG image: an SVG drawing or a PDF document has no pixels";
      return std::nullopt;
    }
  }
  return request;
}

int RunPicture(const Game& game, const PictureRequest& request, const CommandLinePlaces& places,
               std::ostream& out, std::ostream& err) {
  const std::string name = request.path.toStdString();
  // The cast gives null both when no application exists and when it is a plain QCoreApplication.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    return NothingDone(err, name, kDrawn, "a picture needs a GUI application for its fonts");
  if (const std::string own = OwnFileAt(places, request.path); !own.empty())
    return NothingDone(err, name, kDrawn, "it is " + own);
  // The opened picture keeps a reference to these draws, so they must stay alive until the bytes
  // are made.
  const std::optional<DrawStore> stored = StoredDraws(game, places, name, kDrawn, err);
  if (!stored) return kCommandFailed;
  const std::optional<OpenedPicture> picture =
      PictureAsOpened(request.view, *stored, places.clock ? places.clock() : ReadClock());
  // ParsePictureRequest refuses unknown names already; this covers a request that was filled in
  // another way.
  if (!picture) return NothingDone(err, name, kDrawn, "there is no picture '" + request.view + "'");
  const QByteArray bytes = PictureFileBytes(
      request.format, picture->paint, request.scale,
      QString::fromLatin1(picture->title.data(), static_cast<qsizetype>(picture->title.size())));
  if (bytes.isEmpty()) return NothingDone(err, name, kDrawn, "the picture could not be encoded");
  bool inPlace = false;
  const std::string why = WriteChosenFile(
      places, request.path,
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &inPlace);
  // For example "a.png: main-window drawn as a PNG image at scale 2"; the other formats end after
  // their name.
  const std::string done =
      name + ": " + request.view + " drawn as " + FormatName(request.format) +
      (request.format == PictureFormat::Png ? " at scale " + std::to_string(request.scale)
                                            : std::string());
  // Tested before the reason alone, because here the file is in place and the message must not say
  // that nothing was done. The command still counts as failed.
  if (inPlace) {
    err << "numerant: " << done << ", but " << why << '\n';
    return kCommandFailed;
  }
  if (!why.empty()) return NothingDone(err, name, kDrawn, why);
  out << done << '\n';
  return 0;
}

}  // namespace numerant
