// On a window's surface the canvas writes pixels itself; on any other surface QPainter draws
// them. Both must give the same pixels for every primitive, in every direction, at and beyond
// the surface's edges, through a clip region, and at one, two and four device pixels per
// drawing-area pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <functional>
#include <vector>

#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using Drawing = std::function<void(Canvas&)>;

QImage Drawn(QImage::Format format, int ratio, const Drawing& draw, const QRegion& clip) {
  QImage surface(640 * ratio, 440 * ratio, format);
  surface.setDevicePixelRatio(ratio);
  surface.fill(QColorOf(Color::LightGrey));
  {
    SurfaceCanvas canvas(surface, clip);
    draw(canvas);
  }
  return surface.convertToFormat(QImage::Format_RGB32);
}

// A window's surface against one that only QPainter draws on, with opaque colours alike.
void ExpectWrittenAsQPainterDraws(const Drawing& draw) {
  const QRegion clips[] = {
      QRegion(),
      QRegion(QRect(QPoint(3, 3), QPoint(636, 393)))
          .subtracted(QRect(101, 97, 13, 9))
          .united(QRect(0, 400, 17, 40)),
  };
  // Not 3: there QPainter draws a dot across the surface's edge one device pixel wider.
  for (int ratio : {1, 2, 4})
    for (const QRegion& clip : clips)
      EXPECT_EQ(Drawn(QImage::Format_RGB32, ratio, draw, clip),
                Drawn(QImage::Format_ARGB32_Premultiplied, ratio, draw, clip))
          << (clip.isEmpty() ? "unclipped" : "clipped") << " at ratio " << ratio;
}

TEST(SurfaceWrites, SolidLinesInEveryDirectionAndWidth) {
  ExpectWrittenAsQPainterDraws([](Canvas& canvas) {
    for (int width = 1; width <= 5; ++width) {
      const int d = 12 * width;
      canvas.DrawLine(20, 20 + d, 300, 20 + d, LineStyle::Solid, width, Color::Red);
      canvas.DrawLine(300, 90 + d, 20, 90 + d, LineStyle::Solid, width, Color::Blue);
      canvas.DrawLine(320 + d, 20, 320 + d, 300, LineStyle::Solid, width, Color::Green);
      canvas.DrawLine(400 + d, 300, 400 + d, 20, LineStyle::Solid, width, Color::Purple);
      canvas.DrawLine(100 + d, 200, 180 + d, 260 + d, LineStyle::Solid, width, Color::Orange);
      canvas.DrawLine(100 + d, 110, 100 + d, 111, LineStyle::Solid, width, Color::Black);
    }
    // Across and beyond every edge.
    canvas.DrawLine(-50, 1, 700, 1, LineStyle::Solid, 5, Color::DarkRed);
    canvas.DrawLine(638, -20, 638, 500, LineStyle::Solid, 4, Color::DarkRed);
    canvas.DrawLine(700, 439, -3, 439, LineStyle::Solid, 3, Color::DarkRed);
    canvas.DrawLine(0, 480, 0, -10, LineStyle::Solid, 2, Color::DarkRed);
    canvas.DrawLine(-100, -100, -10, -100, LineStyle::Solid, 1, Color::DarkRed);
  });
}

TEST(SurfaceWrites, DottedLinesOfEveryLengthAndDirection) {
  ExpectWrittenAsQPainterDraws([](Canvas& canvas) {
    for (int length = 1; length <= 12; ++length) {
      canvas.DrawLine(20, 10 + 4 * length, 20 + length, 10 + 4 * length, LineStyle::Dotted, 3,
                      Color::Magenta);
      canvas.DrawLine(80 + length, 10 + 4 * length, 80, 10 + 4 * length, LineStyle::Dotted, 1,
                      Color::Magenta);
      canvas.DrawLine(150 + 4 * length, 20, 150 + 4 * length, 20 + length, LineStyle::Dotted, 1,
                      Color::Cyan);
      canvas.DrawLine(150 + 4 * length, 80 + length, 150 + 4 * length, 80, LineStyle::Dotted, 1,
                      Color::Cyan);
    }
    canvas.DrawLine(45, 100, 600, 100, LineStyle::Dotted, 1, Color::Magenta);
    canvas.DrawLine(-33, 0, 701, 0, LineStyle::Dotted, 1, Color::Blue);
    canvas.DrawLine(639, 480, 639, -7, LineStyle::Dotted, 1, Color::Blue);
    canvas.DrawLine(107, 0, 107, 440, LineStyle::Dotted, 1, Color::Blue);
    canvas.DrawLine(300, 300, 400, 350, LineStyle::Dotted, 1, Color::Blue);
  });
}

TEST(SurfaceWrites, BoxesAndFramesOfEveryWidth) {
  ExpectWrittenAsQPainterDraws([](Canvas& canvas) {
    canvas.DrawFilledBox(1, 1, 637, 439, 3, Color::Red);
    for (int width = 1; width <= 5; ++width) {
      const int d = 60 * width;
      canvas.DrawFilledBox(d, 20, d + 40, 60, width, Color::Blue);
      canvas.DrawFilledBox(d, 80, d + 1, 85, width, Color::Yellow);
      canvas.DrawFilledBox(d, 100, d + 3, 103, width, Color::Green);
      canvas.DrawFrame(d, 150, d + 45, 200, width, Color::Violet);
      canvas.DrawFrame(d + 20, 210, d + 20, 260, width, Color::DarkGreen);
    }
    canvas.DrawFilledBox(-20, 300, 50, 460, 5, Color::Grey);
    canvas.DrawFilledBox(600, -30, 700, 30, 4, Color::Grey);
    canvas.DrawFrame(-2, -2, 642, 442, 3, Color::DarkBlue);
  });
}

TEST(SurfaceWrites, TextsInColoursAndAtTheEdges) {
  ExpectWrittenAsQPainterDraws([](Canvas& canvas) {
    canvas.SetTextColor(Color::Yellow);
    canvas.TextOut(95, 93, "Tested Number: 12");
    canvas.SetBkColor(Color::Black);
    canvas.SetTextColor(Color::Cyan);
    canvas.TextOut(10, 395, "<-Two Years Back");
    canvas.TextOut(600, 430, "Present->");
    canvas.TextOut(-7, 200, "Wy");
    canvas.SetBkColor(Color::LightGrey);
    canvas.TextOut(320, -5, "gjpq", 3);
  });
}

TEST(SurfaceWrites, BitmapsInsideAndAcrossTheEdges) {
  ExpectWrittenAsQPainterDraws([](Canvas& canvas) {
    canvas.DrawBitmap(Bitmap{"MainBitmap"}, 171, 35);
    canvas.DrawBitmap(Bitmap{"MainBitmap"}, -150, -90);
    canvas.DrawBitmap(Bitmap{"MainBitmap"}, 500, 350);
  });
}

// A name that no built-in bitmap has draws nothing, on a window's surface and on any other.
TEST(SurfaceWrites, ABitmapOfNoNameDrawsNothing) {
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB16})
    for (const int ratio : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "format " << format << ", ratio " << ratio);
      QImage surface(640 * ratio, 440 * ratio, format);
      surface.setDevicePixelRatio(ratio);
      surface.fill(QColorOf(Color::LightGrey));
      const QImage fresh = surface.copy();
      {
        SurfaceCanvas canvas(surface);
        canvas.DrawBitmap(Bitmap{"NoSuchFlag"}, 171, 35);
        canvas.DrawBitmap(Bitmap{""}, 0, 0);
      }
      EXPECT_TRUE(surface == fresh);
    }
}

// The canvas holds slanted lines back to draw them in one batch; whatever the picture draws
// after them must still lie over them, as if every drawing were made on its own.
class DrawingOrder : public testing::TestWithParam<int> {
 protected:
  int ratio() const { return GetParam(); }

  // Each drawing in turn on one canvas, or on a canvas of its own, which holds nothing back.
  QImage Drawn(const std::vector<Drawing>& drawings, bool oneCanvas) const {
    QImage surface(640 * ratio(), 440 * ratio(), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio());
    surface.fill(QColorOf(Color::LightGrey));
    if (oneCanvas) {
      SurfaceCanvas canvas(surface);
      for (const Drawing& draw : drawings) draw(canvas);
    } else {
      for (const Drawing& draw : drawings) {
        SurfaceCanvas canvas(surface);
        draw(canvas);
      }
    }
    return surface;
  }

  // The device pixels of the colour within a rectangle of drawing-area pixels.
  int Count(const QImage& surface, const QRect& area, Color color) const {
    int count = 0;
    for (int y = area.top() * ratio(); y < (area.bottom() + 1) * ratio(); ++y)
      for (int x = area.left() * ratio(); x < (area.right() + 1) * ratio(); ++x)
        count += surface.pixel(x, y) == QColorOf(color).rgb();
    return count;
  }
};

TEST_P(DrawingOrder, WhatIsDrawnAfterASlantedLineLiesOverIt) {
  const std::vector<Drawing> drawings = {
      [](Canvas& c) { c.DrawLine(40, 60, 600, 380, LineStyle::Solid, 7, Color::Red); },
      [](Canvas& c) { c.DrawFilledBox(420, 200, 560, 340, 2, Color::Green); },
      [](Canvas& c) {
        c.SetBkColor(Color::Yellow);
        c.SetTextColor(Color::Black);
        c.TextOut(120, 100, "Over the line");
      },
      // Two more pens in a row, the first crossing the red line at (320, 220), the second the
      // blue one at (180, 260); then more over the lines.
      [](Canvas& c) { c.DrawLine(40, 300, 600, 140, LineStyle::Solid, 3, Color::Blue); },
      [](Canvas& c) { c.DrawLine(150, 160, 210, 360, LineStyle::Solid, 5, Color::DarkGreen); },
      [](Canvas& c) { c.DrawLine(0, 90, 640, 90, LineStyle::Dotted, 1, Color::Magenta); },
      [](Canvas& c) { c.DrawFrame(60, 70, 110, 120, 3, Color::DarkBlue); },
      [](Canvas& c) { c.DrawBitmap(Bitmap{"MainBitmap"}, 400, 20); },
  };
  const QImage drawn = Drawn(drawings, true);
  EXPECT_TRUE(drawn == Drawn(drawings, false))
      << "drawn on one canvas, the pixels differ from those of a canvas for each drawing";

  // The box wipes its inside, the text its cells: none of the line is left there.
  const QRect insideTheBox(QPoint(421, 201), QPoint(557, 337));
  EXPECT_EQ(Count(drawn, insideTheBox, Color::LightGrey),
            insideTheBox.width() * insideTheBox.height() * ratio() * ratio());
  const QRect cells(120, 100, 60, 14);
  EXPECT_EQ(Count(drawn, cells, Color::Red), 0);
  EXPECT_GT(Count(drawn, cells, Color::Yellow), 0);
  // Each line lies over the one before and under the bitmap; the first is still there outside
  // the box and the text.
  EXPECT_EQ(drawn.pixel(320 * ratio(), 220 * ratio()), QColorOf(Color::Blue).rgb());
  EXPECT_EQ(drawn.pixel(180 * ratio(), 260 * ratio()), QColorOf(Color::DarkGreen).rgb());
  EXPECT_EQ(Count(drawn, QRect(400, 20, 240, 176), Color::Blue), 0);
  EXPECT_GT(Count(drawn, QRect(200, 140, 100, 100), Color::Red), 500 * ratio() * ratio());
}

INSTANTIATE_TEST_SUITE_P(AtRatio, DrawingOrder, testing::Values(1, 2));

}  // namespace
}  // namespace numerant
