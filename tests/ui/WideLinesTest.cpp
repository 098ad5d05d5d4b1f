// The canvas writes wide slanted lines itself: every pixel must be the one QPainter's raster
// engine gives for the same pen (aliased, flat caps), for any width, in every direction, short
// and long, with ends on, near and beyond the surface's edges, through clip regions, at one to
// four device pixels per drawing-area pixel. The lines come from a seeded table, so that a
// failure names a line that fails again.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ui/SurfaceCanvas.h"
#include "ui/WideLines.h"

namespace numerant {
namespace {

struct Line {
  int x1, y1, x2, y2, width;
};

std::string Describe(const Line& line, int ratio, int clip) {
  std::ostringstream text;
  text << "(" << line.x1 << ", " << line.y1 << ") to (" << line.x2 << ", " << line.y2 << ") width "
       << line.width << " at ratio " << ratio << ", clip " << clip;
  return text.str();
}

// A small surface, so that thousands of lines are each compared alone.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

QImage Fresh(int ratio) {
  QImage surface(kWidth * ratio, kHeight * ratio, QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(QColorOf(Color::LightGrey));
  return surface;
}

// No clip, one rectangle, and a region of several with a hole and a part beyond the surface,
// whose bounding rectangle is larger than the surface's.
std::vector<QRegion> Clips() {
  return {
      QRegion(),
      QRegion(QRect(5, 7, 41, 30)),
      QRegion(QRect(QPoint(2, 2), QPoint(58, 40)))
          .subtracted(QRegion(QRect(20, 15, 9, 7)))
          .united(QRect(50, 30, 40, 30)),
  };
}

QImage DrawnByQPainter(const Line& line, int ratio, const QRegion& clip) {
  QImage surface = Fresh(ratio);
  QPainter painter(&surface);
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (!clip.isEmpty()) painter.setClipRegion(clip);
  painter.setPen(QPen(QColorOf(Color::Red), line.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawLine(line.x1, line.y1, line.x2, line.y2);
  return surface;
}

// The spans in device pixels, within the clip's bounding rectangle on the surface as the
// painter bounds them, then within each rectangle of the clip.
QImage WrittenFromSpans(const Line& line, int ratio, const QRegion& clip) {
  QImage surface = Fresh(ratio);
  const QRect device = surface.rect();
  std::vector<QRect> parts;
  if (clip.isEmpty()) {
    parts.push_back(device);
  } else {
    for (const QRect& rect : clip)
      parts.emplace_back(rect.left() * ratio, rect.top() * ratio, rect.width() * ratio,
                         rect.height() * ratio);
  }
  QRect bounding;
  for (const QRect& part : parts) bounding |= part;
  bounding &= device;
  std::vector<LineSpan> spans;
  WideLineSpans(line.x1 * ratio, line.y1 * ratio, line.x2 * ratio, line.y2 * ratio,
                line.width * ratio,
                {bounding.left(), bounding.top(), bounding.right(), bounding.bottom()}, spans);
  const QRgb red = QColorOf(Color::Red).rgb();
  for (const LineSpan& span : spans) {
    EXPECT_TRUE(bounding.contains(QRect(span.x, span.y, span.length, 1)))
        << "span (" << span.x << ", " << span.y << ") of " << span.length << " beyond the bounds";
    for (const QRect& part : parts) {
      const QRect pixels = QRect(span.x, span.y, span.length, 1) & part & device;
      auto* row = reinterpret_cast<QRgb*>(surface.scanLine(pixels.top()));
      for (int x = pixels.left(); x <= pixels.right(); ++x) row[x] = red;
    }
  }
  return surface;
}

// Slanted lines of widths 1 to 6: ends anywhere on the surface or up to 30 pixels beyond it,
// the other end a short step, a long way, or far beyond the opposite edge away.
std::vector<Line> RandomLines(unsigned seed, int count) {
  std::mt19937 random(seed);
  const auto within = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<Line> lines;
  while (static_cast<int>(lines.size()) < count) {
    Line line{within(-30, kWidth + 30), within(-30, kHeight + 30), 0, 0, within(1, 6)};
    switch (within(0, 3)) {
      case 0:  // short: a pixel or a few
        line.x2 = line.x1 + within(-3, 3);
        line.y2 = line.y1 + within(-3, 3);
        break;
      case 1:  // across a good part of the surface
        line.x2 = line.x1 + within(-kWidth, kWidth);
        line.y2 = line.y1 + within(-kHeight, kHeight);
        break;
      case 2:  // nearly level or nearly upright
        if (within(0, 1)) {
          line.x2 = line.x1 + within(-kWidth, kWidth);
          line.y2 = line.y1 + within(-1, 1);
        } else {
          line.x2 = line.x1 + within(-1, 1);
          line.y2 = line.y1 + within(-kHeight, kHeight);
        }
        break;
      default:  // an end near an edge, the other far outside
        line.x1 = within(0, 1) ? within(-2, 2) : kWidth + within(-2, 2);
        line.x2 = within(-400, 400);
        line.y2 = within(-400, 400);
        break;
    }
    if (line.x1 != line.x2 && line.y1 != line.y2) lines.push_back(line);
  }
  return lines;
}

class WideLineRatio : public testing::TestWithParam<int> {
 protected:
  int ratio() const { return GetParam(); }
};

TEST_P(WideLineRatio, SpansAreQPaintersPixelsForSeededLines) {
  const std::vector<QRegion> clips = Clips();
  std::vector<std::string> failures;
  int compared = 0;
  for (const Line& line : RandomLines(2400u + static_cast<unsigned>(ratio()), 2500)) {
    // A pen of one device pixel is the cosmetic stroker's, which the canvas leaves to QPainter.
    if (line.width * ratio() < 2) continue;
    for (int c = 0; c < static_cast<int>(clips.size()); ++c) {
      ++compared;
      if (WrittenFromSpans(line, ratio(), clips[c]) != DrawnByQPainter(line, ratio(), clips[c]))
        failures.push_back(Describe(line, ratio(), c));
    }
  }
  ASSERT_GT(compared, 0);
  std::string shown;
  for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 10); ++i)
    shown += "\n  " + failures[i];
  EXPECT_TRUE(failures.empty()) << failures.size() << " of " << compared
                                << " lines differ:" << shown;
}

// Lines whose corners or edges fall exactly on pixel centres and on the 1/64 grid, where the
// tie rules decide, and the trend graph's own steps.
TEST_P(WideLineRatio, SpansAreQPaintersPixelsOnTies) {
  std::vector<Line> lines;
  for (int width = 1; width <= 6; ++width)
    for (const auto& [dx, dy] : {std::pair{1, 1},
                                 {1, -1},
                                 {-1, 1},
                                 {-1, -1},
                                 {2, 1},
                                 {1, 2},
                                 {1, 3},
                                 {3, 4},
                                 {4, 3},
                                 {1, 8},
                                 {8, 1},
                                 {5, 12},
                                 {40, 1}})
      lines.push_back({20, 20, 20 + dx, 20 + dy, width});
  // The trend graph's red line: a step of one pixel right, up or down by a few.
  for (int dy : {-8, -7, -1, 1}) lines.push_back({30, 24, 31, 24 + dy, 4});
  const std::vector<QRegion> clips = Clips();
  for (const Line& line : lines) {
    if (line.width * ratio() < 2) continue;
    for (int c = 0; c < static_cast<int>(clips.size()); ++c)
      EXPECT_EQ(WrittenFromSpans(line, ratio(), clips[c]), DrawnByQPainter(line, ratio(), clips[c]))
          << Describe(line, ratio(), c);
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, WideLineRatio, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) {
                           return "At" + std::to_string(info.param) + "x";
                         });

// One raster for many lines, as the canvas keeps for a paint: lines of the same run and rise in
// other widths and places, cut or not, each get the pixels a line alone gets.
TEST(WideLines, OneRasterGivesEachOfManyLinesItsOwnPixels) {
  const DeviceRect bounds{3, 5, 230, 170};
  WideLineRaster raster(bounds);
  std::vector<LineSpan> shared;
  std::vector<LineSpan> alone;
  for (const auto& [dx, dy] : {std::pair{1, -8}, {1, 1}, {1, -7}, {-3, 2}, {5, -12}})
    for (int width : {2, 10, 5, 13, 4})
      for (const auto& [x, y] : {std::pair{10, 50}, {120, 80}, {-2, 100}, {228, 4}, {60, 168}}) {
        shared.clear();
        alone.clear();
        raster.Spans(x, y, x + dx, y + dy, width, shared);
        WideLineSpans(x, y, x + dx, y + dy, width, bounds, alone);
        EXPECT_EQ(shared, alone) << "(" << x << ", " << y << ") by (" << dx << ", " << dy
                                 << ") width " << width;
      }
}

TEST(WideLines, NothingForAPointOrAnEmptyBoundOrAPenOfNoWidth) {
  std::vector<LineSpan> spans;
  WideLineSpans(5, 5, 5, 5, 4, {0, 0, 99, 99}, spans);
  WideLineSpans(5, 5, 40, 30, 4, {10, 10, 9, 50}, spans);
  WideLineSpans(5, 5, 40, 30, 0, {0, 0, 99, 99}, spans);
  EXPECT_TRUE(spans.empty());
}

// Through the canvas, on a whole surface: wide slanted lines the canvas writes, interleaved with
// what QPainter still draws (dotted slanted lines, pens of one device pixel) and with boxes, in
// the order drawn, as on a surface where QPainter draws everything.
QImage Drawn(QImage::Format format, int ratio, const QRegion& clip,
             const std::vector<Line>& lines) {
  QImage surface(640 * ratio, 440 * ratio, format);
  surface.setDevicePixelRatio(ratio);
  surface.fill(QColorOf(Color::LightGrey));
  {
    SurfaceCanvas canvas(surface, clip);
    const Color colours[] = {Color::Red, Color::Blue, Color::DarkGreen, Color::Magenta};
    int k = 0;
    for (const Line& line : lines) {
      const Color colour = colours[k++ % 4];
      canvas.DrawLine(line.x1, line.y1, line.x2, line.y2, LineStyle::Solid, line.width, colour);
      if (k % 5 == 0)
        canvas.DrawLine(line.x2, line.y1, line.x1, line.y2, LineStyle::Dotted, 1, Color::Black);
      if (k % 7 == 0) canvas.DrawFilledBox(line.x1, line.y1, line.x1 + 9, line.y1 + 6, 1, colour);
    }
  }
  return surface.convertToFormat(QImage::Format_RGB32);
}

TEST(WideLinesOnTheCanvas, InTheOrderDrawnAsQPainterDrawsThem) {
  std::mt19937 random(24u);
  const auto within = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<Line> lines;
  // The trend graph's way: a long run of steps of one pixel across, width 4.
  int y = 220;
  for (int x = 7; x < 620; ++x) {
    const int next = std::clamp(y + within(-8, 1), -5, 445);
    lines.push_back({x, y, x + 1, next, 4});
    y = next;
  }
  for (int i = 0; i < 300; ++i)
    lines.push_back(
        {within(-40, 680), within(-40, 480), within(-40, 680), within(-40, 480), within(1, 6)});
  const QRegion clips[] = {
      QRegion(),
      QRegion(QRect(QPoint(3, 3), QPoint(636, 393)))
          .subtracted(QRect(101, 97, 130, 90))
          .united(QRect(0, 400, 17, 40)),
  };
  for (int ratio : {1, 2, 3, 4})
    for (const QRegion& clip : clips)
      EXPECT_EQ(Drawn(QImage::Format_RGB32, ratio, clip, lines),
                Drawn(QImage::Format_ARGB32_Premultiplied, ratio, clip, lines))
          << (clip.isEmpty() ? "unclipped" : "clipped") << " at ratio " << ratio;
}

}  // namespace
}  // namespace numerant
