// Every text of the pictures of whether the draws are fair reads at 4.5:1 or more (WCAG's
// contrast of relative luminances) against the background it stands on: as the canvas is told
// to write it, and as its cells come out in pixels, at one and at two device pixels per
// drawing-area pixel, for both games.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "history/DrawStore.h"
#include "history/Fairness.h"
#include "pictures/FairnessPictures.h"
#include "support/BothGames.h"
#include "support/PictureComparison.h"
#include "support/RecordingCanvas.h"
#include "ui/PictureFont.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using picture_comparison::ColorText;
using picture_comparison::FreshSurface;

constexpr double kLeastContrast = 4.5;

// One sRGB channel of 0 to 255, linearised.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(int r, int g, int b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double Contrast(QRgb a, QRgb b) {
  const double la = RelativeLuminance(qRed(a), qGreen(a), qBlue(a));
  const double lb = RelativeLuminance(qRed(b), qGreen(b), qBlue(b));
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb PixelOf(Color color) {
  const Rgb rgb = RgbOf(color);
  return qRgb(rgb.r, rgb.g, rgb.b);
}

// The measure itself, against figures WCAG's own examples give.
TEST(ContrastMeasureTest, MatchesKnownRatios) {
  const struct {
    QRgb a, b;
    double ratio;
  } cases[] = {
      {qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},
      {qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0},
      {qRgb(119, 119, 119), qRgb(255, 255, 255), 4.48},
      {qRgb(192, 192, 192), qRgb(192, 192, 192), 1.0},
      {qRgb(255, 255, 0), qRgb(192, 192, 192), 1.69},  // the old yellow axis numbers
      {qRgb(255, 127, 0), qRgb(192, 192, 192), 1.39},  // the old orange legend
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ColorText(c.a) + " on " + ColorText(c.b));
    EXPECT_NEAR(Contrast(c.a, c.b), c.ratio, 0.01);
  }
}

enum class Chart { Counts, Skips };

struct ContrastPicture {
  const char* name;
  Chart chart;
  const Game& (*game)();
  // Puts the first number above the band for all, so that the picture names it at the top.
  bool oneOutside;
  bool noDraws;
};

const ContrastPicture kPictures[] = {
    {"Counts", Chart::Counts, Game650, false, false},
    {"Counts54", Chart::Counts, Game654, false, false},
    {"CountsOneOutside", Chart::Counts, Game650, true, false},
    {"CountsOneOutside54", Chart::Counts, Game654, true, false},
    {"CountsNoDraws", Chart::Counts, Game650, false, true},
    {"Skips", Chart::Skips, Game650, false, false},
    {"Skips54", Chart::Skips, Game654, false, false},
    {"SkipsNoDraws", Chart::Skips, Game654, false, true},
};

void Paint(Canvas& canvas, const ContrastPicture& picture) {
  const Game& game = picture.game();
  const DrawStore store(game);
  const std::span<const DrawRecord> draws =
      picture.noDraws ? std::span<const DrawRecord>() : store.DrawArchive();
  const std::string range = "Every built-in draw";
  if (picture.chart == Chart::Skips) {
    PaintSkips(canvas, TestSkips(game.highest, draws), "Skips Against the Geometric Law", range);
    return;
  }
  CountsTest counts = TestCounts(game.highest, draws);
  if (picture.oneOutside && !counts.numbers.empty())
    counts.numbers.front().count = counts.numbers.front().bandAll.hi + 5;
  PaintNumberCounts(canvas, counts, "Each Number's Count", range);
}

void PrintTo(const ContrastPicture& picture, std::ostream* out) {
  *out << picture.name;
}

class FairnessPictureContrast : public testing::TestWithParam<std::tuple<ContrastPicture, int>> {
 protected:
  const ContrastPicture& picture() const { return std::get<0>(GetParam()); }
  int ratio() const { return std::get<1>(GetParam()); }
};

TEST_P(FairnessPictureContrast, EveryTextReadsAgainstItsBackground) {
  RecordingCanvas recording;
  Paint(recording, picture());
  const std::vector<RecordingCanvas::Call> texts = recording.Texts();
  ASSERT_GE(texts.size(), 4u);
  if (picture().oneOutside) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const RecordingCanvas::Call& text) {
      return text.text.starts_with("Outside the band for all");
    }));
  }

  QImage surface = FreshSurface(ratio());
  {
    SurfaceCanvas canvas(surface);
    Paint(canvas, picture());
  }
  PictureFont font;
  font.UseRatio(ratio());
  const int cellHeight = font.CellHeight();

  for (const RecordingCanvas::Call& text : texts) {
    SCOPED_TRACE(testing::Message() << text);
    const QRgb ink = PixelOf(text.color);
    const QRgb paper = PixelOf(text.bkColor);
    EXPECT_GE(Contrast(ink, paper), kLeastContrast) << ColorText(ink) << " on " << ColorText(paper);

    // The text's cells, in device pixels, take just its two colours, and the glyphs show.
    const int width = font.StampOf(text.text).width;
    const QRect cells(text.x1 * ratio(), text.y1 * ratio(), width * ratio(), cellHeight * ratio());
    ASSERT_TRUE(surface.rect().contains(cells)) << "cells off the surface";
    std::set<QRgb> seen;
    for (int y = cells.top(); y <= cells.bottom(); ++y)
      for (int x = cells.left(); x <= cells.right(); ++x)
        seen.insert(surface.pixel(x, y) | 0xFF000000u);
    std::string colours;
    for (QRgb pixel : seen) colours += ColorText(pixel) + " ";
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(),
                            [&](QRgb pixel) { return pixel == ink || pixel == paper; }))
        << "colours in the cells: " << colours;
    const bool blank = text.text.find_first_not_of(' ') == std::string::npos;
    if (!blank) {
      EXPECT_TRUE(seen.contains(ink)) << "no glyph pixel; colours in the cells: " << colours;
      EXPECT_TRUE(seen.contains(paper)) << "no background pixel; colours: " << colours;
    }
    // Measured on the pixels: every pair of colours found in the cells reads.
    for (QRgb a : seen)
      for (QRgb b : seen)
        if (a != b) {
          EXPECT_GE(Contrast(a, b), kLeastContrast) << ColorText(a) << " beside " << ColorText(b);
        }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Every, FairnessPictureContrast,
    testing::Combine(testing::ValuesIn(kPictures), testing::Values(1, 2)),
    [](const testing::TestParamInfo<FairnessPictureContrast::ParamType>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == 1 ? "" : "At2x");
    });

}  // namespace
}  // namespace numerant
