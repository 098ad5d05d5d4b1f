// The date-selection views through their real windows, offscreen: the selection each opens on,
// the moves of its buttons and menus drawn at once, and its follow-on view on top of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QtMath>

#include "history/DrawCalendar.h"
#include "pictures/CommandIds.h"
#include "support/SixOfFifty.h"
#include "support/WindowFixture.h"
#include "ui/DateSelectWindow.h"
#include "ui/DrawingArea.h"

namespace numerant {
namespace {

// Red frames the selected calendar cell; light grey is what a cell's frame goes back to when the
// selection leaves it.
const QColor kRed(255, 0, 0);
const QColor kLightGrey(192, 192, 192);

class DateSelectWindows : public WindowFixture {
 protected:
  // The checks read pixels from the drawing surface, so the first paint is forced here instead of
  // waiting for the event loop.
  AnalysisWindow& OpenPainted(View view) {
    AnalysisWindow& window = OpenView(view);
    window.Area().PaintPending();
    return window;
  }
  // The top-left pixel of the frame of the calendar cell in week w, column j.
  static QColor CellFrame(const AnalysisWindow& view, int w, int j) {
    // Cells are 40 wide and 36 high. Weeks count from 1 and columns from 0 for Sunday: January 29,
    // 1997, a Wednesday, is week 5, column 3, at pixel (145, 235).
    return Pixel(view, 40 * j + 25, 36 * w + 55);
  }
  // The cast is unchecked, so pass only a view that really is a DateSelectWindow.
  static int Bound(AnalysisWindow& view) { return static_cast<DateSelectWindow&>(view).Bound(); }
};

TEST_F(DateSelectWindows, EachViewOpensOnItsDrawAndSetsTheDateTexts) {
  struct Case {
    View view;
    DrawIndex cursor;
    const char* date;
    int week, column;  // the red frame
  };
  // The built-in history holds 440 draws, indexes 0 to 439. The trend graph starts on the oldest,
  // the other two views on the newest.
  const Case cases[] = {
      {View::FrequencyChartSelect, 439, "Wednesday January 29, 1997", 5, 3},
      {View::TrendGraphSelect, 0, "Saturday November 14, 1992", 2, 6},
      {View::DataEntrySelect, 439, "Wednesday January 29, 1997", 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    AnalysisWindow& view = OpenPainted(c.view);
    EXPECT_EQ(State().CalendarCursor, c.cursor);
    EXPECT_EQ(Bound(view), 440);
    EXPECT_EQ(State().SelectedDateText, c.date);
    // Both dates are 26 characters long, so 29 covers the date and three spaces. A case with a
    // date of another length needs another number here.
    EXPECT_EQ(State().SelectedDateCountText.substr(0, 29), std::string(c.date).append(3, ' '));
    EXPECT_EQ(CellFrame(view, c.week, c.column), kRed);
    EXPECT_EQ(Pixel(view, 1, 1), kRed);
    EXPECT_EQ(Pixel(view, 5, 100), QColor(255, 0, 255));
    Press(view, cmd::kExitView);
  }
  // Row 208 of the two-year table is the newest stored draw; row 209 is kept for the one still to
  // be entered.
  OpenView(View::DataEntrySelect);
  EXPECT_EQ(State().EntryRow, 208);
}

TEST_F(DateSelectWindows, AMoveRedrawsTheDatePanelAtOnce) {
  AnalysisWindow& view = OpenPainted(View::FrequencyChartSelect);
  // The click goes to the button itself with no Settle after it, so the next check sees the state
  // before any queued repaint could run.
  QTest::mouseClick(view.Button(cmd::kOneDrawBack), Qt::LeftButton);
  // Drawn before the event loop runs again: nothing waits for a repaint.
  EXPECT_TRUE(view.Area().PendingRegion().isEmpty());
  EXPECT_EQ(State().CalendarCursor, 438);
  EXPECT_EQ(State().SelectedDateText, "Saturday January 25, 1997");
  // The count is the index plus one: draw 438 is the 439th.
  EXPECT_EQ(State().SelectedDateCountText, "Saturday January 25, 1997     (439 Draws)");
  // The old and the new draw lie in the same month, so the move has to frame one cell and also
  // clear the other.
  EXPECT_EQ(CellFrame(view, 4, 6), kRed);
  EXPECT_EQ(CellFrame(view, 5, 3), kLightGrey);

  // Into another month: December 1996's 31st lies in week 5 on a Tuesday.
  Choose(view, cmd::kGoBackFirst);
  // This menu item goes back 100 draws, from 438 to 338.
  EXPECT_EQ(State().CalendarCursor, 338);
  Press(view, cmd::kLastEnteredDraw);
  EXPECT_EQ(State().CalendarCursor, 439);
  Press(view, cmd::kEightDrawsBack);
  // Eight draws at two a week are four weeks, so January 29 becomes January 1. The day is padded
  // to two characters, hence the double space in the text.
  EXPECT_EQ(State().CalendarCursor, 431);
  EXPECT_EQ(State().SelectedDateText, "Wednesday January  1, 1997");
  EXPECT_EQ(CellFrame(view, 1, 3), kRed);
}

TEST_F(DateSelectWindows, ButtonsAndMenusStopAtTheBounds) {
  // This view opens on draw 0, so the three moves back have nowhere to go and must leave the
  // cursor there.
  AnalysisWindow& graph = OpenPainted(View::TrendGraphSelect);
  Press(graph, cmd::kOneDrawBack);
  Press(graph, cmd::kEightDrawsBack);
  Choose(graph, cmd::kGoBackLast);
  EXPECT_EQ(State().CalendarCursor, 0);
  Choose(graph, cmd::kGoForwardLast);
  EXPECT_EQ(State().CalendarCursor, 439);
  Press(graph, cmd::kOneDrawAhead);
  Press(graph, cmd::kEightDrawsAhead);
  EXPECT_EQ(State().CalendarCursor, 439);
  Press(graph, cmd::kFirstEnteredDraw);
  // The second item of the forward menu moves 200 draws. Starting from draw 0 makes the cursor
  // equal to the step.
  Choose(graph, cmd::kGoForwardFirst + 1);
  EXPECT_EQ(State().CalendarCursor, 200);
  Press(graph, cmd::kExitView);

  // Data entry may go one place past the newest draw, to the draw not yet stored: row 209, index
  // 440. A further step stays there.
  AnalysisWindow& entry = OpenPainted(View::DataEntrySelect);
  Press(entry, cmd::kOneDrawAhead);
  EXPECT_EQ(State().EntryRow, 209);
  EXPECT_EQ(State().CalendarCursor, 440);
  EXPECT_EQ(State().SelectedDateText, "Saturday February  1, 1997");
  Press(entry, cmd::kOneDrawAhead);
  EXPECT_EQ(State().EntryRow, 209);
  Press(entry, cmd::kLastEnteredDraw);
  EXPECT_EQ(State().EntryRow, 208);
  // 30 presses ask for 240 draws back, more than the 207 rows between 208 and 1, so the last ones
  // run into the lower bound. Row 1 is index 440 - 209 + 1 = 232.
  for (int i = 0; i < 30; ++i) Press(entry, cmd::kEightDrawsBack);
  EXPECT_EQ(State().EntryRow, 1);
  EXPECT_EQ(State().CalendarCursor, 232);
  EXPECT_EQ(State().SelectedDateText, SelectedDateText(SixOfFifty(), 232));
}

TEST_F(DateSelectWindows, AFollowOnViewLeavesTheSelectionAndARepaintDrawsTheOwnView) {
  AnalysisWindow& select = OpenPainted(View::TrendGraphSelect);
  Press(select, cmd::kEightDrawsAhead);
  Press(select, cmd::kOpenFollowOn);
  ASSERT_EQ(State().ViewState, View::TrendGraph);
  // Sent straight to the covered window. The cursor is shared state that the open graph starts
  // from, so a move here would shift the graph's start; the commands must have no effect and the
  // cursor stays on 8.
  for (int id : {cmd::kOneDrawAhead, cmd::kLastEnteredDraw, cmd::kFirstEnteredDraw})
    select.Command(id);
  select.Command(cmd::kGoForwardLast);
  EXPECT_EQ(State().CalendarCursor, 8);
  // Repainted under its follow-on view, the date view shows its own draw and calendar.
  select.InvalidateAll();
  select.Area().PaintPending();
  EXPECT_EQ(State().SelectedDateText, SelectedDateText(SixOfFifty(), 8));
  Press(Top(), cmd::kExitSubView);
  EXPECT_EQ(State().ViewState, View::TrendGraphSelect);
  EXPECT_EQ(State().CalendarCursor, 8);
}

TEST_F(DateSelectWindows, AfterANewDrawIsStoredTheEntryCalendarShowsIt) {
  AnalysisWindow& select = OpenPainted(View::DataEntrySelect);
  Press(select, cmd::kOneDrawAhead);
  Press(select, cmd::kOpenFollowOn);
  ASSERT_EQ(State().ViewState, View::DataEntry);
  const DrawRecord entered{{3, 9, 17, 28, 33, 44}};
  // Stored through the context instead of by clicks on the grid, since only the calendar's
  // reaction matters here. EntryRow is 209 at this point, so the draw is appended.
  ASSERT_TRUE(app_.StoreEnteredDraw(State().EntryRow, entered));
  Press(Top(), cmd::kExitSubView);
  ASSERT_EQ(&Top(), &select);
  select.Area().PaintPending();
  // The new draw is now row 208 of the two-year table, and the calendar stays on it.
  EXPECT_EQ(State().EntryRow, 208);
  // The index stays while the row drops by one: with 441 draws, row 208 is index 441 - 209 + 208 =
  // 440.
  EXPECT_EQ(State().CalendarCursor, 440);
  EXPECT_EQ(Bound(select), 441);
  EXPECT_EQ(app_.Store().TwoYearRow(208), entered);
  EXPECT_EQ(State().SelectedDateText, "Saturday February  1, 1997");
  // The next new draw follows it.
  Press(select, cmd::kOneDrawAhead);
  // Row 209 is free again and now means index 441, four days after Saturday February 1.
  EXPECT_EQ(State().EntryRow, 209);
  EXPECT_EQ(State().CalendarCursor, 441);
  EXPECT_EQ(State().SelectedDateText, "Wednesday February  5, 1997");
}

TEST_F(DateSelectWindows, AChangedOldDrawKeepsTheSelection) {
  AnalysisWindow& select = OpenPainted(View::DataEntrySelect);
  // From row 208 and index 439 to row 200 and index 431.
  Press(select, cmd::kEightDrawsBack);
  Press(select, cmd::kOpenFollowOn);
  const DrawRecord changed{{1, 2, 3, 4, 5, 6}};
  ASSERT_TRUE(app_.StoreEnteredDraw(State().EntryRow, changed));
  Press(Top(), cmd::kExitSubView);
  // Rewriting a stored draw leaves the number of draws at 440, so unlike an appended one it shifts
  // no rows.
  EXPECT_EQ(State().EntryRow, 200);
  EXPECT_EQ(State().CalendarCursor, 431);
  EXPECT_EQ(app_.Store().Draw(431), changed);
}

TEST_F(DateSelectWindows, AKeyPressedRightAfterAViewOpensReachesItAndPressesNoButton) {
  for (const View code : {View::FrequencyChartSelect, View::DataEntrySelect}) {
    AnalysisWindow& view = OpenView(code);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->window(), &view);
    EXPECT_EQ(QApplication::activeWindow(), &view);
    EXPECT_EQ(qobject_cast<QPushButton*>(focus), nullptr);
    // Return is the view's own key for its follow-on view; these keys are none of its own, so
    // they would act only on a button that held the focus.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_F2}) {
      QTest::keyClick(focus, key);
      Settle();
    }
    EXPECT_EQ(State().ViewState, code);
    EXPECT_EQ(&Top(), &view);
    EXPECT_EQ(State().CalendarCursor, 439);
    Press(view, cmd::kExitView);
    // Back on the main window, which has the keyboard again; a key opens no view there either.
    EXPECT_EQ(QApplication::activeWindow(), &Main());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    Settle();
    EXPECT_EQ(State().ViewState, View::Main);
  }
}

}  // namespace
}  // namespace numerant
