#include "ui/PictureFont.h"

#include <QColor>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace numerant {

namespace {

// Far more texts than a window writes, so that the stamps stay bounded whatever is shown.
constexpr std::size_t kMostStamps = 1024;

// Room around a text's cells for glyphs that reach outside them; a text whose glyphs reach
// the edge of that room is written with QPainter instead.
constexpr int kStampMargin = 4;

// Three colours a stamp is taken with: outside the cells, the cells, the glyphs.
constexpr QRgb kOutsideColor = 0xff102030;
constexpr QRgb kCellColor = 0xff000000;
constexpr QRgb kGlyphColor = 0xffffffff;

}  // namespace

QFont PictureFont::Font() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void PictureFont::Write(QPainter& painter, const QFontMetrics& metrics, int x, int y,
                        const QString& text, int width, const QColor& textColor,
                        const QColor& bkColor) {
  // Opaque text: the cells are filled with the background colour before the glyphs.
  painter.fillRect(QRect(x, y, width, metrics.height() + kCellLeading), bkColor);
  painter.setPen(textColor);
  painter.drawText(QPoint(x, y + kCellLeading + metrics.ascent()), text);
}

// The metrics are those of a surface like the windows' own at the sheet's ratio.
PictureFont::Sheet::Sheet(const QFont& font, int sheetRatio)
    : ratio(sheetRatio),
      scratch([sheetRatio] {
        QImage image(sheetRatio, sheetRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(sheetRatio);
        return image;
      }()),
      metrics(font, &scratch) {}

PictureFont::PictureFont() : font_(Font()) {
  sheets_.push_back(std::make_unique<Sheet>(font_, 1));
  sheet_ = sheets_.front().get();
}

PictureFont::~PictureFont() = default;

void PictureFont::UseRatio(int ratio) {
  if (ratio == sheet_->ratio) return;
  auto found = std::find_if(sheets_.begin(), sheets_.end(),
                            [ratio](const auto& sheet) { return sheet->ratio == ratio; });
  if (found == sheets_.end()) {
    if (sheets_.size() >= kMostRatios) sheets_.pop_back();
    sheets_.push_back(std::make_unique<Sheet>(font_, ratio));
    found = sheets_.end() - 1;
  }
  // The sheet in use moves to the front, so that the one used longest ago goes first.
  std::rotate(sheets_.begin(), found, found + 1);
  sheet_ = sheets_.front().get();
}

const PictureFont::Stamp& PictureFont::StampOf(std::string_view text) {
  auto& stamps = sheet_->stamps;
  if (const auto found = stamps.find(text); found != stamps.end()) return found->second;
  if (stamps.size() >= kMostStamps) stamps.clear();
  return stamps.emplace(std::string(text), MakeStamp(*sheet_, text)).first->second;
}

PictureFont::Stamp PictureFont::MakeStamp(Sheet& sheet, std::string_view text) const {
  const QString characters = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics& metrics = sheet.metrics;
  const int cellHeight = metrics.height() + kCellLeading;
  Stamp stamp;
  stamp.width = metrics.horizontalAdvance(characters);
  // Drawn in drawing-area pixels, read in device pixels.
  const int r = sheet.ratio;
  const int margin = kStampMargin * r;
  const int cellsRight = margin + stamp.width * r - 1;
  const int cellsBottom = margin + cellHeight * r - 1;
  // Only this part of the scratch image is drawn on and read.
  const QSize drawn(std::max(stamp.width, 0) + 2 * kStampMargin, cellHeight + 2 * kStampMargin);
  const int width = drawn.width() * r;
  const int height = drawn.height() * r;
  QImage& scratch = sheet.scratch;
  if (scratch.width() < width || scratch.height() < height) {
    sheet.painter.reset();
    // Room for the longest texts at once, so that the painter is rarely begun again.
    scratch = QImage(
        drawn.expandedTo(scratch.deviceIndependentSize().toSize()).expandedTo(QSize(700, 40)) * r,
        QImage::Format_RGB32);
    scratch.setDevicePixelRatio(r);
  }
  if (!sheet.painter) {
    sheet.painter = std::make_unique<QPainter>(&scratch);
    sheet.painter->setRenderHint(QPainter::Antialiasing, false);
    sheet.painter->setRenderHint(QPainter::TextAntialiasing, false);
    sheet.painter->setFont(font_);
  }
  sheet.painter->fillRect(QRect(QPoint(0, 0), drawn), QColor(kOutsideColor));
  Write(*sheet.painter, metrics, kStampMargin, kStampMargin, characters, stamp.width,
        QColor(kGlyphColor), QColor(kCellColor));

  // Outside the glyphs each pixel keeps the cells' colour or, beyond the cells, the outside's.
  int inkLeft = width, inkRight = -1, inkTop = height, inkBottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    const bool cellRow = y >= margin && y <= cellsBottom;
    int x = 0;
    while (x < width) {
      // Along a stretch of one plain colour up to the next pixel of another.
      const bool inCells = cellRow && x >= margin && x <= cellsRight;
      const QRgb plain = inCells ? kCellColor : kOutsideColor;
      const int end = !cellRow ? width : x < margin ? margin : inCells ? cellsRight + 1 : width;
      while (x < end && row[x] == plain) ++x;
      if (x == end) continue;
      if (row[x] != kGlyphColor) {
        stamp.exact = false;
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && row[x] == kGlyphColor) ++x;
      // A glyph on the edge of the part drawn may reach beyond it, where nothing is read.
      if (start == 0 || x == width || y == 0 || y == height - 1) stamp.exact = false;
      stamp.runs.push_back({start - margin, y - margin, x - start});
      inkLeft = std::min(inkLeft, start);
      inkRight = std::max(inkRight, x - 1);
      inkTop = std::min(inkTop, y);
      inkBottom = std::max(inkBottom, y);
    }
  }
  if (!stamp.runs.empty())
    stamp.ink =
        QRect(QPoint(inkLeft, inkTop), QPoint(inkRight, inkBottom)).translated(-margin, -margin);
  return stamp;
}

}  // namespace numerant
