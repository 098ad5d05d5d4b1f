#include "ui/BuiltInImages.h"

#include <QPixmap>
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace numerant {

namespace {
// Each file is a C array of the image's lines.
#include "resources/AppIcon.xpm"
#include "resources/MainBitmap.xpm"
#include "resources/MainBitmap654.xpm"

// The flags by the names that the games' rows give them.
struct BuiltInFlag {
  std::string_view name;
  const char* const* xpm;
};
constexpr std::array<BuiltInFlag, 2> kFlags{{
    {"MainBitmap", MainBitmap},
    {"MainBitmap654", MainBitmap654},
}};

// The flag of that name's place in kFlags, or kFlags.size().
std::size_t PlaceOfFlag(Bitmap bitmap) {
  const auto found = std::find_if(kFlags.begin(), kFlags.end(), [&](const BuiltInFlag& flag) {
    return flag.name == bitmap.name;
  });
  return static_cast<std::size_t>(found - kFlags.begin());
}

// Flag I as the canvas copies it, made on its first use from the compiled-in image and never
// changed: constant data, not state. A flag has no transparent pixels, so its 32-bit form is what
// the canvas copies.
template <std::size_t I>
const QImage& ConvertedFlag() {
  static const QImage flag = QImage(kFlags[I].xpm).convertToFormat(QImage::Format_RGB32);
  return flag;
}

template <std::size_t... I>
constexpr std::array<const QImage& (*)(), sizeof...(I)> ConvertedFlags(std::index_sequence<I...>) {
  return {&ConvertedFlag<I>...};
}

// Each flag its own, so that a start converts only the flag it shows.
constexpr auto kConvertedFlags = ConvertedFlags(std::make_index_sequence<kFlags.size()>());

}  // namespace

QImage FlagImage(Bitmap bitmap) {
  const std::size_t place = PlaceOfFlag(bitmap);
  return place == kFlags.size() ? QImage() : QImage(kFlags[place].xpm);
}

const QImage& DrawnFlagImage(Bitmap bitmap) {
  static const QImage none;
  const std::size_t place = PlaceOfFlag(bitmap);
  return place == kFlags.size() ? none : kConvertedFlags[place]();
}

QImage ApplicationIconImage() {
  return QImage(AppIcon);
}

QIcon ApplicationIcon() {
  return QIcon(QPixmap::fromImage(ApplicationIconImage()));
}

}  // namespace numerant
