// The frequency chart and the trend graph through their real windows, offscreen, opened from
// their date-selection views with the "View Chart" and "View Graph" buttons.
#include <gtest/gtest.h>

#include <QImage>
#include <QtMath>
#include <vector>

#include "history/DrawCalendar.h"
#include "pictures/CommandIds.h"
#include "pictures/TrendGraph.h"
#include "support/SixOfFifty.h"
#include "support/WindowFixture.h"
#include "ui/DrawingArea.h"

namespace numerant {
namespace {

const QColor kPurple(127, 0, 127);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

class ChartWindows : public WindowFixture {
 protected:
  // Opens the date-selection view, selects the draw and sets its date texts as the view's
  // calendar and date panel would, opens the follow-on view with button 1020 and paints it.
  AnalysisWindow& OpenFollowOn(View selectView, DrawIndex cursor) {
    AnalysisWindow& select = OpenView(selectView);
    State().CalendarCursor = cursor;
    State().SelectedDateText = SelectedDateText(SixOfFifty(), cursor);
    State().SelectedDateCountText = SelectedDateCountText(SixOfFifty(), cursor);
    Press(select, cmd::kOpenFollowOn);
    AnalysisWindow& view = Top();
    view.Area().PaintPending();
    return view;
  }
  // The red pixels within three of a corner of the tested number's trend line from draw 0.
  int RedNearLine(const AnalysisWindow& view, int testedNumber, int corner) {
    const TrendPoint point =
        TrendLine(Store(), 0, Store().DrawCount(), testedNumber)[static_cast<std::size_t>(corner)];
    return CountColour(view, QRect(point.x - 3, point.y - 3, 7, 7), kRed);
  }
  DrawStore& Store() { return app_.Store(); }
};

TEST_F(ChartWindows, FrequencyChartCountsUpToTheSelectedDraw) {
  AnalysisWindow& newest = OpenFollowOn(View::FrequencyChartSelect, 439);
  EXPECT_EQ(State().ViewState, View::FrequencyChart);
  EXPECT_EQ(Pixel(newest, 1, 1), kRed);
  // 39, drawn 65 times, reaches y 24; 18, drawn 40 times, is a stub.
  EXPECT_EQ(Pixel(newest, 11 * 39 + 54, 30), kPurple);
  EXPECT_NE(Pixel(newest, 11 * 18 + 54, 300), kPurple);
  EXPECT_GT(CountColour(newest, QRect(51, 415, 290, 16), kBlue), 50);
  Press(newest, cmd::kExitSubView);
  ASSERT_EQ(State().ViewState, View::FrequencyChartSelect);

  // Up to the first draw only its six numbers stand above the axis.
  Press(Top(), cmd::kExitView);
  AnalysisWindow& first = OpenFollowOn(View::FrequencyChartSelect, 0);
  EXPECT_EQ(Pixel(first, 11 * 13 + 54, 30), kPurple);
  EXPECT_NE(Pixel(first, 11 * 39 + 54, 300), kPurple);
}

TEST_F(ChartWindows, TrendGraphRepaintsForTheNewNumberAndKeepsTheStartDate) {
  AnalysisWindow& view = OpenFollowOn(View::TrendGraphSelect, 0);
  ASSERT_EQ(State().ViewState, View::TrendGraph);
  // Near its end the line of 1 stands at y 143 and that of 2 at y 226.
  constexpr int kCorner = 440;
  EXPECT_GT(RedNearLine(view, 1, kCorner - 1), 0);
  EXPECT_EQ(RedNearLine(view, 2, kCorner - 1), 0);
  const QImage startDate = view.Area().Surface().copy(140, 5, 200, 14);

  Press(view, cmd::kNumberUp);
  ASSERT_EQ(State().TestedNumber, 2);
  view.Area().PaintPending();
  EXPECT_EQ(RedNearLine(view, 1, kCorner - 1), 0);
  EXPECT_GT(RedNearLine(view, 2, kCorner - 1), 0);
  EXPECT_EQ(State().CalendarCursor, 0);
  EXPECT_EQ(view.Area().Surface().copy(140, 5, 200, 14), startDate);

  // The "Number to Test" menu redraws it as well.
  Choose(view, cmd::NumberItem(1));
  view.Area().PaintPending();
  EXPECT_GT(RedNearLine(view, 1, kCorner - 1), 0);
  EXPECT_EQ(RedNearLine(view, 2, kCorner - 1), 0);
}

TEST_F(ChartWindows, TrendGraphFromTheNewestDrawIsOneSegment) {
  State().TestedNumber = 6;
  AnalysisWindow& graph = OpenFollowOn(View::TrendGraphSelect, 439);
  // 6 is in the newest draw: one segment up from (7,220) to (8,212), nothing beyond x 10.
  EXPECT_GT(CountColour(graph, QRect(5, 209, 6, 7), kRed), 0);
  EXPECT_EQ(CountColour(graph, QRect(11, 4, 600, 390), kRed), 0);
}

}  // namespace
}  // namespace numerant
