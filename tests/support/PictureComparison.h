#pragma once

// The pixel comparison of a painted picture with its reference image in tests/references, at one
// and at two device pixels per drawing-area pixel. With NUMERANT_WRITE_PICTURES=1 in the
// environment a reference test writes the images instead of comparing (see
// tests/references/README.md).

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>

#include "history/Game.h"
#include "pictures/Canvas.h"
#include "support/PictureNames.h"
#include "ui/SurfaceCanvas.h"

namespace numerant::picture_comparison {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 440;

// The surface a window starts with, whatever QT_SCALE_FACTOR the test runs under.
inline QImage FreshSurface(int ratio) {
  QImage surface(kWidth * ratio, kHeight * ratio, QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(QColorOf(Color::LightGrey));
  return surface;
}

// The reference image of the picture of that name of the game, at the ratio (see PictureNames.h).
inline QString FileName(std::string_view picture, const Game& game, int ratio) {
  return QString::fromStdString(ReferenceFileName(picture, game, ratio));
}

inline QString ReferencePath(std::string_view picture, const Game& game, int ratio) {
  return QDir(QStringLiteral(NUMERANT_PICTURE_REFERENCES)).filePath(FileName(picture, game, ratio));
}

inline std::string ColorText(QRgb rgb) {
  return QColor(rgb).name().toStdString();
}

// Says where the images differ, and keeps the painted one in the temporary folder to look at.
inline testing::AssertionResult SamePixels(const QImage& expectedImage, const QImage& paintedImage,
                                           const QString& keptName) {
  const QImage expected = expectedImage.convertToFormat(QImage::Format_RGB32);
  const QImage painted = paintedImage.convertToFormat(QImage::Format_RGB32);
  if (expected.size() != painted.size())
    return testing::AssertionFailure()
           << "the reference is " << expected.width() << " x " << expected.height()
           << " pixels, the painted image " << painted.width() << " x " << painted.height();
  int differing = 0;
  std::optional<QPoint> first;
  for (int y = 0; y < painted.height(); ++y) {
    const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    const auto* got = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
    for (int x = 0; x < painted.width(); ++x) {
      if (qRgb(qRed(want[x]), qGreen(want[x]), qBlue(want[x])) ==
          qRgb(qRed(got[x]), qGreen(got[x]), qBlue(got[x])))
        continue;
      if (!first) first = QPoint(x, y);
      ++differing;
    }
  }
  if (differing == 0) return testing::AssertionSuccess();
  const QString kept = QDir::temp().filePath(keptName);
  const bool saved = painted.save(kept);
  return testing::AssertionFailure()
         << differing << " pixels differ, the first at device pixel (" << first->x() << ", "
         << first->y() << "): the reference has " << ColorText(expected.pixel(*first))
         << ", the paint " << ColorText(painted.pixel(*first)) << "; "
         << (saved ? "the painted image is " + kept.toStdString()
                   : "the painted image could not be kept");
}

inline bool WritingReferences() {
  return qEnvironmentVariableIntValue("NUMERANT_WRITE_PICTURES") != 0;
}

}  // namespace numerant::picture_comparison
