#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QColor;
class QPainter;
class QString;

namespace numerant {

// The one font of all picture text: DejaVu Sans Bold at 11 pixels, drawn without
// anti-aliasing. Its digits are 8 pixels wide and its cells 13 pixels tall (14 with the row of
// leading the canvas adds), the nearest match to the old system font that still fits the
// tightest layouts: "Data is INVALID and CAN'T be Saved" from x 65 ends at x 290 (limit 353),
// the widest skipping-table period label from x 240 at x 448 (limit 500), and the widest date
// centred in 50 characters from x 320 at x 605 (limit 632). At 12 pixels that date would end at
// x 631, too close to the panel's frame.
//
// An object of it keeps every text it has written as a stamp: the width of the text's cells and
// the pixels of its glyphs, taken from QPainter's own drawing of the whole text (kerning
// included) at the surface's device pixel ratio, so that writing the text again copies exactly
// those pixels instead of laying the text out anew. It keeps the stamps of each ratio it has
// served, so that one font serves windows on screens of different densities and pictures saved
// at other scales without taking a stamp twice.
class PictureFont {
 public:
  // A character cell holds one row of leading above the font's own height, as the old system
  // font's cells did: the pictures wipe a cell's count from its third row down (the skipping
  // table's cells), which clears every glyph only when the glyphs start below it.
  static constexpr int kCellLeading = 1;

  // Glyph pixels on one row of device pixels, from the top-left corner of the text's first cell.
  struct Run {
    int dx, dy, length;
  };
  struct Stamp {
    int width = 0;          // of the cells, which the background colour fills first
    std::vector<Run> runs;  // the pixels of the text colour, drawn over the cells
    QRect ink;              // the runs' bounding rectangle in device pixels, empty for blanks
    // False when QPainter drew pixels that are neither (a blended edge, say): such a text is
    // written with QPainter every time.
    bool exact = true;
  };

  static QFont Font();
  // Writes text the one way the pictures' text looks: its cells, width pixels wide (the text's
  // horizontal advance), filled with bkColor, then the glyphs in textColor, the first cell's
  // top-left corner at (x, y).
  static void Write(QPainter& painter, const QFontMetrics& metrics, int x, int y,
                    const QString& text, int width, const QColor& textColor, const QColor& bkColor);

  PictureFont();
  ~PictureFont();
  PictureFont(const PictureFont&) = delete;
  PictureFont& operator=(const PictureFont&) = delete;

  // Takes the stamps for a surface of ratio device pixels per drawing-area pixel from now on
  // (one at first). The stamps of the other ratios stay, up to kMostRatios of them.
  void UseRatio(int ratio);
  // The height of one character cell in drawing-area pixels: 14.
  int CellHeight() const { return sheet_->metrics.height() + kCellLeading; }
  // The stamp of the Latin-1 text on a surface of the ratio in use, made on its first use.
  const Stamp& StampOf(std::string_view text);
  // How many texts the ratio in use keeps stamps of.
  std::size_t StampCount() const { return sheet_->stamps.size(); }

  // More ratios than a run meets (screens and saved scales), so that the stamps stay bounded.
  static constexpr std::size_t kMostRatios = 4;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };

  // The stamps of one ratio and what they are taken with.
  struct Sheet {
    Sheet(const QFont& font, int ratio);
    int ratio;
    QImage scratch;        // where a text is drawn to take its stamp, kept for the next one
    QFontMetrics metrics;  // of the scratch image, which has the sheet's ratio
    // Kept open on the scratch image (and declared after it, so that it ends first): beginning a
    // painter costs more than drawing a short text.
    std::unique_ptr<QPainter> painter;
    std::unordered_map<std::string, Stamp, TextHash, std::equal_to<>> stamps;
  };

  Stamp MakeStamp(Sheet& sheet, std::string_view text) const;

  QFont font_;
  std::vector<std::unique_ptr<Sheet>> sheets_;  // the most recently used first
  Sheet* sheet_;                                // of the ratio in use
};

}  // namespace numerant
