// On a window's surface the canvas writes pixels itself; on any other surface QPainter draws
// them. Both must give the same pixels for every primitive, in every direction, at and beyond
// the surface's edges, and through a clip region.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <functional>

#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using Drawing = std::function<void(Canvas&)>;

QImage Drawn(QImage::Format format, const Drawing& draw, const QRegion& clip) {
  QImage surface(640, 440, format);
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
  for (const QRegion& clip : clips)
    EXPECT_EQ(Drawn(QImage::Format_RGB32, draw, clip),
              Drawn(QImage::Format_ARGB32_Premultiplied, draw, clip))
        << (clip.isEmpty() ? "unclipped" : "clipped");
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

}  // namespace
}  // namespace numerant
