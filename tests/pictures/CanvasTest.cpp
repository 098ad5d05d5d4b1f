/*
 * Checks number formatting, the colour values and the drawing calls by reading back single pixels
 * of an image in memory. Each drawing test paints through a SurfaceCanvas in an inner block, so
 * the canvas is gone before the surface is examined. The expected coordinates rest on one rule: a
 * line or box includes its first coordinate and stops one pixel short of its second.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "pictures/Canvas.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

// The width is a minimum: 123 at width 2 stays three characters long. A minus sign counts towards
// it, so -4 at width 3 gets one leading space and -12 at width 2 gets none.
TEST(FormatNumber, RightAlignsWithoutEverCutting) {
  struct Case {
    int value, width;
    const char* text;
  };
  const Case cases[] = {
      {7, 2, " 7"},  {123, 2, "123"}, {5, 3, "  5"},   {-4, 3, " -4"},
      {12, 0, "12"}, {0, 2, " 0"},    {440, 3, "440"}, {-12, 2, "-12"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.width), c.text) << c.value;
}

TEST(Colors, HaveTheirNamedRgbValues) {
  EXPECT_EQ(RgbOf(Color::LightGrey), (Rgb{192, 192, 192}));
  EXPECT_EQ(RgbOf(Color::Grey), (Rgb{127, 127, 127}));
  EXPECT_EQ(RgbOf(Color::Orange), (Rgb{255, 127, 0}));
  EXPECT_EQ(RgbOf(Color::DarkGreen), (Rgb{0, 127, 0}));
  EXPECT_EQ(RgbOf(Color::DarkBlue), (Rgb{0, 0, 127}));
  EXPECT_EQ(RgbOf(Color::Purple), (Rgb{127, 0, 127}));
  EXPECT_EQ(RgbOf(Color::Violet), (Rgb{127, 0, 255}));
  EXPECT_EQ(RgbOf(Color::Magenta), (Rgb{255, 0, 255}));
  EXPECT_EQ(RgbOf(Color::Cyan), (Rgb{0, 255, 255}));
}

// A light grey 640 x 440 surface, as every window starts.
class SurfaceCanvasTest : public testing::Test {
 protected:
  SurfaceCanvasTest() : surface_(640, 440, QImage::Format_RGB32) {
    // QImage leaves the pixels of a new image uninitialised, so without this fill the checks for
    // untouched background would read arbitrary values.
    surface_.fill(QColor(192, 192, 192));
  }

  Rgb Pixel(int x, int y) const {
    const QColor c = surface_.pixelColor(x, y);
    return {c.red(), c.green(), c.blue()};
  }
  int CountPixels(const QRect& area, Color color) const {
    int count = 0;
    // The bounds are inclusive because QRect's bottom() is top + height - 1: a rectangle at y 19
    // with height 3 covers rows 19 to 21.
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += Pixel(x, y) == RgbOf(color);
    return count;
  }

  QImage surface_;
};

// The end is left out in whichever direction the line runs: upwards from 40 to 30 lights rows 40
// to 31, so the excluded pixel is the one with the smaller coordinate.
TEST_F(SurfaceCanvasTest, LineIncludesItsStartAndStopsShortOfItsEnd) {
  {
    SurfaceCanvas canvas(surface_);
    canvas.DrawLine(10, 20, 30, 20, LineStyle::Solid, 1, Color::Red);     // to the right
    canvas.DrawLine(50, 40, 50, 30, LineStyle::Solid, 1, Color::Blue);    // upwards
    canvas.DrawLine(100, 50, 90, 50, LineStyle::Solid, 1, Color::Green);  // to the left
  }
  EXPECT_EQ(Pixel(10, 20), RgbOf(Color::Red));
  EXPECT_EQ(Pixel(29, 20), RgbOf(Color::Red));
  EXPECT_EQ(Pixel(30, 20), RgbOf(Color::LightGrey));
  EXPECT_EQ(Pixel(50, 40), RgbOf(Color::Blue));
  EXPECT_EQ(Pixel(50, 31), RgbOf(Color::Blue));
  EXPECT_EQ(Pixel(50, 30), RgbOf(Color::LightGrey));
  EXPECT_EQ(Pixel(100, 50), RgbOf(Color::Green));
  EXPECT_EQ(Pixel(90, 50), RgbOf(Color::LightGrey));
  // Columns 10 to 29 make 20 pixels. Counting the rows above and below as well shows that the pen
  // is one pixel thick.
  EXPECT_EQ(CountPixels(QRect(0, 19, 640, 3), Color::Red), 20);
}

TEST_F(SurfaceCanvasTest, WidePenIsCentredOnTheLine) {
  {
    SurfaceCanvas canvas(surface_);
    // A pen of 3 covers columns 99 to 101. Its width must not lengthen the line, so row 43 stays
    // grey across all three columns.
    canvas.DrawLine(100, 355, 100, 43, LineStyle::Solid, 3, Color::Purple);
  }
  for (int x : {99, 100, 101}) {
    EXPECT_EQ(Pixel(x, 355), RgbOf(Color::Purple)) << x;
    EXPECT_EQ(Pixel(x, 44), RgbOf(Color::Purple)) << x;
    EXPECT_EQ(Pixel(x, 43), RgbOf(Color::LightGrey)) << x;
  }
  EXPECT_EQ(Pixel(98, 200), RgbOf(Color::LightGrey));
  EXPECT_EQ(Pixel(102, 200), RgbOf(Color::LightGrey));
}

TEST_F(SurfaceCanvasTest, DottedLineLightsEveryOtherPixel) {
  {
    SurfaceCanvas canvas(surface_);
    canvas.DrawLine(41, 100, 61, 100, LineStyle::Dotted, 1, Color::Magenta);
  }
  EXPECT_EQ(Pixel(41, 100), RgbOf(Color::Magenta));
  EXPECT_EQ(Pixel(42, 100), RgbOf(Color::LightGrey));
  EXPECT_EQ(Pixel(43, 100), RgbOf(Color::Magenta));
  // The line spans columns 41 to 60, and the pattern begins with a lit pixel, so the 10 odd
  // columns are lit.
  EXPECT_EQ(CountPixels(QRect(40, 99, 30, 3), Color::Magenta), 10);
}

TEST_F(SurfaceCanvasTest, SlantedLineStopsShortOfItsEnd) {
  {
    SurfaceCanvas canvas(surface_);
    canvas.DrawLine(10, 10, 20, 20, LineStyle::Solid, 1, Color::Black);
  }
  EXPECT_EQ(Pixel(10, 10), RgbOf(Color::Black));
  EXPECT_EQ(Pixel(15, 15), RgbOf(Color::Black));
  EXPECT_EQ(Pixel(20, 20), RgbOf(Color::LightGrey));
}

TEST_F(SurfaceCanvasTest, LightGreyFrameErasesAFrameAndLeavesTheInside) {
  {
    SurfaceCanvas canvas(surface_);
    canvas.DrawFilledBox(100, 100, 200, 200, 1, Color::Blue);  // something inside
    canvas.DrawLine(120, 150, 180, 150, LineStyle::Solid, 2, Color::Yellow);
    canvas.DrawFrame(90, 90, 210, 210, 3, Color::Red);
  }
  // This makes sure that the frame was really drawn; otherwise the later count of zero red pixels
  // would pass with nothing erased.
  ASSERT_GT(CountPixels(QRect(85, 85, 130, 130), Color::Red), 4 * 115);
  // Taken before the erasing as the reference: the rectangle covers 100 to 199 both ways, the same
  // area as the blue box, so a grey frame that also filled its inside would lower the count.
  const int inside = CountPixels(QRect(100, 100, 100, 100), Color::Blue) +
                     CountPixels(QRect(100, 100, 100, 100), Color::Yellow);
  {
    SurfaceCanvas canvas(surface_);
    canvas.DrawFrame(90, 90, 210, 210, 3, Color::LightGrey);
  }
  EXPECT_EQ(CountPixels(QRect(0, 0, 640, 440), Color::Red), 0);
  EXPECT_EQ(CountPixels(QRect(100, 100, 100, 100), Color::Blue) +
                CountPixels(QRect(100, 100, 100, 100), Color::Yellow),
            inside);
}

TEST_F(SurfaceCanvasTest, FilledBoxWipesItsInsideAndOutlinesItsEdge) {
  {
    SurfaceCanvas canvas(surface_);
    // A pen of 5 centred on row 30 covers rows 28 to 32, so the line crosses the box drawn next
    // between its top and bottom edges.
    canvas.DrawLine(0, 30, 640, 30, LineStyle::Solid, 5, Color::Green);
    canvas.DrawFilledBox(10, 20, 40, 50, 1, Color::Red);
  }
  // The box covers (10,20) up to (39,49); its outline is the edge of that area.
  EXPECT_EQ(Pixel(10, 20), RgbOf(Color::Red));
  EXPECT_EQ(Pixel(39, 49), RgbOf(Color::Red));
  EXPECT_EQ(Pixel(40, 49), RgbOf(Color::LightGrey));
  EXPECT_EQ(Pixel(25, 30), RgbOf(Color::LightGrey));  // the green line is gone inside
  EXPECT_EQ(Pixel(45, 30), RgbOf(Color::Green));      // and stays outside
  // The rectangle runs from 11 to 38 and from 21 to 48, which is the box without its one-pixel
  // outline.
  EXPECT_EQ(CountPixels(QRect(11, 21, 28, 28), Color::Green), 0);
}

TEST_F(SurfaceCanvasTest, OnePixelWideBoxIsAVerticalLine) {
  {
    SurfaceCanvas canvas(surface_);
    // From 8 to 9 leaves a single column and from 34 to 39 five rows, so the box has no inside and
    // its outline alone must give 5 pixels.
    canvas.DrawFilledBox(8, 34, 9, 39, 1, Color::Yellow);
  }
  EXPECT_EQ(CountPixels(QRect(0, 0, 40, 60), Color::Yellow), 5);
  for (int y = 34; y <= 38; ++y) EXPECT_EQ(Pixel(8, y), RgbOf(Color::Yellow)) << y;
}

TEST_F(SurfaceCanvasTest, TextFillsItsCellsWithTheBackgroundColour) {
  {
    SurfaceCanvas canvas(surface_);
    canvas.DrawFilledBox(0, 0, 640, 440, 1, Color::Black);
    // The line covers rows 104 to 106 and so passes through the text cells, which start at row 100
    // and are 13 high.
    canvas.DrawLine(0, 105, 640, 105, LineStyle::Solid, 3, Color::Red);
    canvas.SetBkColor(Color::LightGrey);
    canvas.SetTextColor(Color::Blue);
    canvas.TextOut(50, 100, "88", 2);
  }
  // The red line is wiped inside the cells, which hold light grey and blue glyph pixels.
  const QRect cells(50, 100, 14, 13);
  EXPECT_EQ(CountPixels(cells, Color::Red), 0);
  EXPECT_GT(CountPixels(cells, Color::Blue), 10);
  // Two characters of 7 x 13 pixels make 182. The sum reaches that only if each pixel is exactly
  // one of the two colours, so smoothed glyph edges with blended shades would fail here.
  EXPECT_EQ(CountPixels(cells, Color::Blue) + CountPixels(cells, Color::LightGrey), 14 * 13);
  EXPECT_EQ(Pixel(120, 105), RgbOf(Color::Red));
}

TEST_F(SurfaceCanvasTest, TextOutDrawsOnlyCountCharacters) {
  int twoDigits = 0;
  {
    SurfaceCanvas canvas(surface_);
    canvas.SetTextColor(Color::Black);
    canvas.TextOut(10, 10, "12", 2);
    // FormatNumber gives the full "123" here, and the count of 2 is what cuts the text to "12".
    // The areas counted below are wide enough to catch a third digit.
    canvas.TextOut(10, 40, FormatNumber(123, 2), 2);
  }
  twoDigits = CountPixels(QRect(0, 5, 100, 20), Color::Black);
  ASSERT_GT(twoDigits, 0);
  EXPECT_EQ(CountPixels(QRect(0, 35, 100, 20), Color::Black), twoDigits);
}

TEST_F(SurfaceCanvasTest, DrawsOnlyInsideItsClipRegion) {
  {
    // The region covers columns 3 to 636 and rows 3 to 393. An outline 3 wide around the whole
    // surface lies in the outermost three pixels on each side, hence entirely outside it, and no
    // red may appear.
    SurfaceCanvas canvas(surface_, QRegion(QRect(3, 3, 634, 391)));
    canvas.DrawFilledBox(0, 0, 640, 440, 3, Color::Red);
  }
  EXPECT_EQ(Pixel(1, 1), RgbOf(Color::LightGrey));
  EXPECT_EQ(Pixel(320, 438), RgbOf(Color::LightGrey));
  EXPECT_EQ(Pixel(320, 200), RgbOf(Color::LightGrey));
  EXPECT_EQ(CountPixels(QRect(0, 0, 640, 440), Color::Red), 0);
}

}  // namespace
}  // namespace numerant
