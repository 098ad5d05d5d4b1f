// The analysis views driven through their real windows, offscreen: what a click or a command
// changes on the window's surface, and whether it waited for a repaint.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QtMath>
#include <algorithm>

#include "pictures/CommandIds.h"
#include "pictures/RandomPicture.h"
#include "support/SixOfFifty.h"
#include "support/WindowFixture.h"
#include "ui/DrawingArea.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

class AnalysisWindows : public WindowFixture {
 protected:
  // Opens the view and paints it once, as the platform does when it is shown.
  AnalysisWindow& OpenPainted(View viewState) {
    AnalysisWindow& view = OpenView(viewState);
    view.Area().PaintPending();
    return view;
  }
  // The pixels of a drawing-area rectangle.
  static QImage Copy(const AnalysisWindow& view, int x, int y, int width, int height) {
    const QImage& surface = view.Area().Surface();
    const qreal ratio = surface.devicePixelRatio();
    return surface.copy(QRectF(x * ratio, y * ratio, width * ratio, height * ratio).toRect());
  }
  // The click is handled before the event loop runs again, so whatever it drew at once is on
  // the surface and whatever it marked for repaint is still pending.
  static void LeftClick(AnalysisWindow& view, int x, int y) {
    QTest::mouseClick(&view.Area(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
  // The band of number b in the Patterns picture.
  static QRect PatternsBand(int b) { return QRect(8, 6 * b + 28, 622, 5); }
};

const QColor kYellow(255, 255, 0);
const QColor kPurple(127, 0, 127);
const QColor kRed(255, 0, 0);

TEST_F(AnalysisWindows, EveryViewPaintsItsPictureOnTheBuiltInHistory) {
  // The first pixel of each picture's outer frame, and a colour the picture must hold.
  struct Case {
    View viewState;
    QColor frame;
  };
  const Case cases[] = {{View::FrequencyAnalyzer, kRed},
                        {View::RegressionAnalyzer, kRed},
                        {View::ConjunctionAnalyzer, kRed},
                        {View::OverdueChart, kRed},
                        {View::Patterns, QColor(127, 0, 255)},
                        {View::SkippingHabit, kRed},
                        {View::RandomGenerator, QColor(255, 0, 255)}};
  for (const Case& c : cases) {
    AnalysisWindow& view = OpenPainted(c.viewState);
    EXPECT_EQ(Pixel(view, 1, 1), c.frame) << c.viewState;
    EXPECT_GT(CountColour(view, QRect(0, 0, 640, 395), QColor(192, 192, 192)), 100000)
        << c.viewState;
    Press(view, cmd::kExitView);
  }
}

TEST_F(AnalysisWindows, PatternsClickTurnsTheRowYellowAtOnceWithoutARepaint) {
  AnalysisWindow& view = OpenPainted(View::Patterns);
  ASSERT_GT(CountColour(view, PatternsBand(1), kYellow), 0);
  const int marksOf5 = CountColour(view, PatternsBand(5), kPurple);
  ASSERT_GT(marksOf5, 0);

  LeftClick(view, 300, 6 * 5 + 28 + 2);  // inside number 5's band (y 58 to 63)
  EXPECT_EQ(State().TestedNumber, 5);
  EXPECT_TRUE(view.Area().PendingRegion().isEmpty());
  EXPECT_EQ(CountColour(view, PatternsBand(5), kYellow), marksOf5);
  EXPECT_EQ(CountColour(view, PatternsBand(5), kPurple), 0);
  EXPECT_EQ(CountColour(view, PatternsBand(1), kYellow), 0);

  // The click was taken once: a repaint shows a number chosen elsewhere since.
  State().TestedNumber = 9;
  view.InvalidateAll();
  view.Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 9);
  EXPECT_GT(CountColour(view, PatternsBand(9), kYellow), 0);
}

TEST_F(AnalysisWindows, PatternsClicksOutsideTheBandsChangeNothingEvenAfterARepaint) {
  AnalysisWindow& view = OpenPainted(View::Patterns);
  State().TestedNumber = 9;
  view.InvalidateAll();
  view.Area().PaintPending();
  for (int y : {33, 334, 380}) LeftClick(view, 300, y);
  view.InvalidateAll();
  view.Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 9);
  LeftClick(view, 10, 333);
  EXPECT_EQ(State().TestedNumber, 50);
  // Another view opened next tests the number chosen here.
  Press(view, cmd::kExitView);
  OpenView(View::RegressionAnalyzer);
  EXPECT_EQ(State().TestedNumber, 50);
}

TEST_F(AnalysisWindows, SkippingTableFollowsNumberAndPeriodAtOnce) {
  AnalysisWindow& view = OpenPainted(View::SkippingHabit);
  const QImage before = Copy(view, 600, 0, 40, 25);
  view.Command(cmd::kNumberUp);
  EXPECT_EQ(State().TestedNumber, 2);
  EXPECT_TRUE(view.Area().PendingRegion().isEmpty());
  EXPECT_NE(Copy(view, 600, 0, 40, 25), before);

  // Period 6 writes the number of draws in yellow before its label.
  ASSERT_EQ(CountColour(view, QRect(200, 5, 30, 15), kYellow), 0);
  view.Command(106);
  EXPECT_TRUE(view.Area().PendingRegion().isEmpty());
  EXPECT_GT(CountColour(view, QRect(200, 5, 30, 15), kYellow), 10);
  view.Command(101);
  EXPECT_EQ(CountColour(view, QRect(200, 5, 30, 15), kYellow), 0);
}

TEST_F(AnalysisWindows, ConjunctionClickChoosesTheNumberOfItsColumnAtTheNextPaint) {
  AnalysisWindow& view = OpenPainted(View::ConjunctionAnalyzer);
  LeftClick(view, 11 * 7 + 52, 200);  // inside the column of 7
  EXPECT_FALSE(view.Area().PendingRegion().isEmpty());
  view.Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 7);
  // The label of 7 is yellow now, that of 1 dark red again.
  EXPECT_GT(CountColour(view, QRect(11 * 7 + 50, 376, 9, 13), kYellow), 0);
  EXPECT_EQ(CountColour(view, QRect(11 * 1 + 50, 376, 9, 13), kYellow), 0);
  // The click stays pending: every paint chooses its number again, whatever changed it.
  State().TestedNumber = 20;
  view.InvalidateViewArea();
  view.Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 7);

  // A refused click repaints nothing and keeps the number through later repaints.
  LeftClick(view, 59, 200);
  EXPECT_TRUE(view.Area().PendingRegion().isEmpty());
  Press(view, 720);
  view.Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 7);
  EXPECT_EQ(State().SelectedPeriod, 4);
}

TEST_F(AnalysisWindows, PeriodAndNumberButtonsRepaintThePicture) {
  AnalysisWindow& frequency = OpenPainted(View::FrequencyAnalyzer);
  const QImage twoYears = Copy(frequency, 0, 0, 640, 395);
  Press(frequency, 721);
  frequency.Area().PaintPending();
  EXPECT_NE(Copy(frequency, 0, 0, 640, 395), twoYears);
  Press(frequency, cmd::kExitView);

  AnalysisWindow& regression = OpenPainted(View::RegressionAnalyzer);
  const QImage one = Copy(regression, 0, 0, 640, 395);
  Press(regression, cmd::kNumberDown);
  regression.Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 50);
  EXPECT_NE(Copy(regression, 0, 0, 640, 395), one);
  Press(regression, cmd::kNumberUp);
  regression.Area().PaintPending();
  EXPECT_EQ(Copy(regression, 0, 0, 640, 395), one);
}

TEST_F(AnalysisWindows, RandomGeneratorShowsTheTicketSortedAndKeepsItSorted) {
  State().randomSet = RandomSet{42, 7, 19, 3, 50, 28};
  const AnalysisWindow& view = OpenPainted(View::RandomGenerator);
  const RandomSet sorted{3, 7, 19, 28, 42, 50};
  EXPECT_EQ(State().randomSet, sorted);
  // The window shows the sorted ticket: its surface is a fresh paint of it.
  QImage fresh = view.Area().Surface();
  fresh.fill(QColor(192, 192, 192));
  {
    SurfaceCanvas canvas(fresh);
    PaintRandomGenerator(canvas, sorted);
  }
  EXPECT_EQ(view.Area().Surface(), fresh);
  Press(Top(), cmd::kGenerateRandom);
  Top().Area().PaintPending();
  RandomSet expected = DrawRandomSet(kClockReading, SixOfFifty().highest);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(State().randomSet, expected);
}

}  // namespace
}  // namespace numerant
