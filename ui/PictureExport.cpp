#include "ui/PictureExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "ui/DrawingArea.h"
#include "ui/PainterCanvas.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {

namespace {

constexpr int kWidth = DrawingArea::kWidth;
constexpr int kHeight = DrawingArea::kHeight;
// The screen's pixels per inch, at which a drawing-area pixel is 0.75 points.
constexpr int kScreenDpi = 96;
// A PNG's nominal density at one device pixel per drawing-area pixel, in dots per metre.
constexpr int kScreenDotsPerMetre = 3780;

// Scales and centres the painter so that the picture fills as much of the target (device
// coordinates) as it can with its aspect kept.
void FitPicture(QPainter& painter, const QRect& target) {
  const qreal scale = std::min(static_cast<qreal>(target.width()) / kWidth,
                               static_cast<qreal>(target.height()) / kHeight);
  painter.translate(target.left() + (target.width() - kWidth * scale) / 2,
                    target.top() + (target.height() - kHeight * scale) / 2);
  painter.scale(scale, scale);
}

void PaintVector(QPainter& painter, const PicturePaint& paint) {
  // The light grey of a fresh window beneath the picture, as on the screen.
  painter.fillRect(QRect(0, 0, kWidth, kHeight), QColorOf(Color::LightGrey));
  PainterCanvas canvas(painter);
  paint(canvas);
}

QByteArray PngBytes(const PicturePaint& paint, int scale) {
  QImage image = PictureImage(paint, scale);
  if (image.isNull()) return {};
  // Marked as that many times the screen's density, so that a viewer shows it at the size of
  // the window.
  image.setDotsPerMeterX(kScreenDotsPerMetre * scale);
  image.setDotsPerMeterY(kScreenDotsPerMetre * scale);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
  return bytes;
}

QByteArray SvgBytes(const PicturePaint& paint, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(kWidth, kHeight));
  svg.setViewBox(QRect(0, 0, kWidth, kHeight));
  svg.setResolution(kScreenDpi);
  // Written into the file as it stands, so that a title's own & or < must be escaped first.
  svg.setTitle(title.toHtmlEscaped());
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  PaintVector(painter, paint);
  if (!painter.end()) return {};
  return bytes;
}

QByteArray PdfBytes(const PicturePaint& paint, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setResolution(kScreenDpi);
    const QPageSize page(QSizeF(kWidth * 72.0 / kScreenDpi, kHeight * 72.0 / kScreenDpi),
                         QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()))) return {};
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    FitPicture(painter, painter.viewport());
    PaintVector(painter, paint);
    if (!painter.end()) return {};
  }
  return bytes;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix();
  if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) return PictureFormat::Png;
  if (suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) return PictureFormat::Svg;
  if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) return PictureFormat::Pdf;
  return std::nullopt;
}

QImage PictureImage(const PicturePaint& paint, int scale) {
  if (scale < kLeastPictureScale || scale > kMostPictureScale) return {};
  QImage surface(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
  surface.setDevicePixelRatio(scale);
  surface.fill(QColorOf(Color::LightGrey));
  {
    SurfaceCanvas canvas(surface);
    paint(canvas);
  }
  return surface;
}

QByteArray PictureFileBytes(PictureFormat format, const PicturePaint& paint, int scale,
                            const QString& title) {
  switch (format) {
    case PictureFormat::Png:
      return PngBytes(paint, scale);
    case PictureFormat::Svg:
      return SvgBytes(paint, title);
    case PictureFormat::Pdf:
      return PdfBytes(paint, title);
  }
  return {};
}

bool PrintPicture(QPaintDevice& printer, const PicturePaint& paint) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  FitPicture(painter, painter.viewport());
  PaintVector(painter, paint);
  return painter.end();
}

}  // namespace numerant
