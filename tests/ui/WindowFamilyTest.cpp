/*
 * Drives the main window, the views it opens and the follow-on views behind the date selections,
 * then checks what a command changed: the shared state, the window on top, the grayed menu items
 * and the part of the picture still to be painted. Expected titles and buttons stand in tables,
 * which ExpectButtons compares by position with the rows ButtonsOf reads from the real widgets.
 * Windows stack as main window, view, follow-on view, and a lower one ignores its commands until
 * the upper one is left, so tests exit one view before they open the next. State() is shared by
 * the windows, so some tests preset a field first, to tell a value set by opening a view from one
 * left over.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <string>
#include <vector>

#include "pictures/CommandIds.h"
#include "pictures/RandomTicket.h"
#include "support/SixOfFifty.h"
#include "support/WindowFixture.h"
#include "ui/DataEntryWindow.h"
#include "ui/DrawingArea.h"
#include "ui/HelpDialog.h"
#include "ui/MenuBar.h"

namespace numerant {
namespace {

// Serves both as an expected row and as a row read from a live window. The position is relative to
// the drawing area, and id stays -1 for a button that no command id was found for.
struct ButtonRow {
  int id;
  std::string caption;
  int x, y, width, height;
};

// The buttons of a window in the order of creation, as the drawing area holds them.
std::vector<ButtonRow> ButtonsOf(const AnalysisWindow& window) {
  std::vector<ButtonRow> rows;
  for (QPushButton* button : window.Area().findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    // The widget is not asked for its id; the window's id lookup is run backwards instead, trying
    // each candidate until one yields this button. The upper limit must stay above the highest
    // button id in the tables, now 1026, or a button would be reported as -1.
    int id = -1;
    for (int candidate = 0; candidate < 2000; ++candidate)
      if (window.Button(candidate) == button) id = candidate;
    const QRect g = button->geometry();
    rows.push_back({id, button->text().toStdString(), g.x(), g.y(), g.width(), g.height()});
  }
  return rows;
}

// Order counts: row i is compared with the i-th button created, so moving a button's creation
// fails here even if its place on the screen is the same.
void ExpectButtons(const AnalysisWindow& window, const std::vector<ButtonRow>& expected) {
  const std::vector<ButtonRow> actual = ButtonsOf(window);
  // Guards the indexing below. In a helper function a failed ASSERT leaves only the helper, so the
  // calling test still goes on to its next step.
  ASSERT_EQ(actual.size(), expected.size()) << window.windowTitle().toStdString();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].id, expected[i].id) << i;
    EXPECT_EQ(actual[i].caption, expected[i].caption) << i;
    EXPECT_EQ(QRect(actual[i].x, actual[i].y, actual[i].width, actual[i].height),
              QRect(expected[i].x, expected[i].y, expected[i].width, expected[i].height))
        << expected[i].caption;
  }
  // Unlike ButtonsOf, this search also descends into nested children.
  for (QPushButton* button : window.Area().findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    EXPECT_FALSE(button->autoDefault()) << button->text().toStdString();
  }
}

// Used in both directions: these items must be disabled while a view is open and enabled again
// after its exit. The list holds 1 + 10 + 2 + 3 + 3 + 5 = 24 ids, so a new main menu item that
// should gray with a view has to be added here to be covered.
std::vector<int> MainMenuItemsGrayedWithAView() {
  std::vector<int> ids{cmd::kAbout};
  for (int id = 109; id <= 118; ++id) ids.push_back(id);
  for (int id : {801, 802}) ids.push_back(id);       // the games
  for (int id : {901, 902, 903}) ids.push_back(id);  // the draws
  for (int id : {951, 952, 953}) ids.push_back(id);  // the tools
  // The help of the tools and of the draws, and the version.
  for (int id : {961, 962, 963, 964, 970}) ids.push_back(id);
  return ids;
}

using WindowFamily = WindowFixture;

TEST_F(WindowFamily, StartsWithTheSharedDataPrepared) {
  EXPECT_EQ(State().ViewState, View::Main);
  EXPECT_EQ(State().TestedNumber, 1);
  // Recomputed from the fixture's fixed clock reading, so the test needs no literal numbers, only
  // that the same reading gives the same set.
  EXPECT_EQ(State().randomSet, DrawRandomSet(kClockReading, SixOfFifty().highest));
  EXPECT_EQ(app_.Store().DrawCount(), 440);
  // Row 209 is the empty row for a new draw. It follows row 208, where the newest of the 440 draws
  // stands.
  EXPECT_EQ(app_.Store().TwoYearRow(209), DrawRecord{});
}

TEST_F(WindowFamily, MainWindowHasItsTitlePlaceAreaAndElevenButtons) {
  EXPECT_EQ(Main().windowTitle(), "Numerant");
  EXPECT_EQ(Main().pos(), QPoint(0, 0));
  EXPECT_EQ(Main().Area().size(), QSize(640, 440));
  // Only the width is the picture's own; the window is taller than its area, since it also holds
  // the status line.
  EXPECT_EQ(Main().width(), 640);
  ExpectButtons(Main(), {
                            {1000, "Frequency Analyses", 10, 260, 229, 35},
                            {1001, "Regression Analyses", 30, 295, 229, 35},
                            {1002, "Conjunction Analyses", 50, 330, 229, 35},
                            {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
                            {1004, "Frequency Chart", 90, 400, 229, 35},
                            {1005, "Patterns", 399, 260, 229, 35},
                            {1008, "Skipping Habit Table", 379, 295, 229, 35},
                            {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
                            {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
                            {1009, "Random Generator", 319, 400, 229, 35},
                            {1010, "Exit Program", 259, 260, 120, 70},
                        });
}

// One view opened from the main window, with the buttons in their order of creation.
struct ViewRow {
  View viewState;
  const char* title;
  std::vector<ButtonRow> buttons;
};

// Must stay defined above kViews, which copies it while the file's globals are initialized in
// order; below it, the copy would be made from a vector not yet constructed. Five buttons of 104
// and an Exit of 105 fill the 625 pixels from x = 7 to 632, the same span as a lone Exit button.
const std::vector<ButtonRow> kPeriodButtons = {
    {717, "2 Years", 7, 395, 104, 40},    {718, "1 Year", 111, 395, 104, 40},
    {719, "6 Months", 215, 395, 104, 40}, {720, "3 Months", 319, 395, 104, 40},
    {721, "6 Weeks", 423, 395, 104, 40},  {1013, "Exit", 527, 395, 105, 40},
};

std::vector<ButtonRow> DateButtons(const char* followOn, bool firstEntered) {
  std::vector<ButtonRow> rows = {
      {1020, followOn, 318, 310, 310, 60},
      {1013, "Exit", 318, 370, 310, 60},
      {1021, "1 Draw Back", 10, 310, 150, 40},
      {1023, "8 Draws Back", 10, 350, 150, 40},
      {1025, "First Entered Draw", 10, 390, 150, 40},
      {1022, "1 Draw Ahead", 160, 310, 150, 40},
      {1024, "8 Draws Ahead", 160, 350, 150, 40},
      {1026, "Last Entered Draw", 160, 390, 150, 40},
  };
  // Index 4 is "First Entered Draw". Once it is erased, "Last Entered Draw" is still the last row
  // and is replaced by one that fills both columns: 150 + 150 = 300 wide, starting at x = 10.
  if (!firstEntered) {
    rows.erase(rows.begin() + 4);
    rows.back() = {1026, "Last Entered Draw", 10, 390, 300, 40};
  }
  return rows;
}

// Ten rows, one for each main window button except "Exit Program". The follow-on views are absent
// because they open from a date selection, not from the main window.
const ViewRow kViews[] = {
    {View::FrequencyAnalyzer, "Frequency Analyzer", kPeriodButtons},
    {View::RegressionAnalyzer,
     "Regression Analyzer",
     {{1015, "Number DOWN", 7, 395, 208, 40},
      {1016, "Number UP", 215, 395, 208, 40},
      {1013, "Exit", 423, 395, 209, 40}}},
    {View::ConjunctionAnalyzer, "Conjunction Analyzer", kPeriodButtons},
    {View::OverdueChart, "'OVERDUE' Chart", {{1013, "Exit", 7, 395, 625, 40}}},
    {View::FrequencyChartSelect, "Frequency Chart - Select Date", DateButtons("View Chart", true)},
    {View::Patterns, "Patterns", {{1013, "Exit", 7, 395, 625, 40}}},
    {View::DataEntrySelect, "Enter New or Change Old Data - Select Date",
     DateButtons("Enter/Change Data", false)},
    {View::TrendGraphSelect, "Archives - Trend Graph Select Date", DateButtons("View Graph", true)},
    {View::SkippingHabit,
     "Skipping Habit Table",
     {{1015, "Number DN", 7, 395, 208, 40},
      {1016, "Number UP", 215, 395, 208, 40},
      {1013, "Exit", 423, 395, 209, 40}}},
    {View::RandomGenerator,
     "Random Numbers Generator",
     {{1019, "Generate New Random Numbers", 7, 386, 410, 50}, {1013, "Exit", 417, 386, 215, 50}}},
};

// The views run one after another in the same program, so each pass also relies on the exit before
// it: a view left open would keep the main window's next button from working.
TEST_F(WindowFamily, EveryMainButtonOpensItsViewAndExitReturnsToTheMainWindow) {
  for (const ViewRow& row : kViews) {
    SCOPED_TRACE(row.title);
    AnalysisWindow& view = OpenView(row.viewState);
    ASSERT_NE(&view, &Main());
    EXPECT_EQ(State().ViewState, row.viewState);
    EXPECT_EQ(view.windowTitle(), row.title);
    EXPECT_EQ(view.Owner(), &Main());
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.pos(), QPoint(0, 0));
    // The main window's size but for the status line under its picture.
    EXPECT_EQ(view.size(), Main().size() - QSize(0, Main().statusBar()->height()));
    ExpectButtons(view, row.buttons);
    for (int id : MainMenuItemsGrayedWithAView()) EXPECT_FALSE(Main().IsMenuItemEnabled(id)) << id;

    Press(view, cmd::kExitView);
    EXPECT_EQ(State().ViewState, View::Main);
    EXPECT_EQ(&Top(), &Main());
    for (int id : MainMenuItemsGrayedWithAView()) EXPECT_TRUE(Main().IsMenuItemEnabled(id)) << id;
  }
}

// The draws and the tools act only while no view is open, and only from the main window.
TEST_F(WindowFamily, DrawsAndToolsItemsActOnlyWhileNoViewIsOpen) {
  std::vector<int> run;
  // One recorder serves both the draws and the tools, so the order across the two menus is checked
  // as well as the ids.
  const auto record = [&run](AnalysisWindow& window, int id) {
    EXPECT_TRUE(window.IsMainWindow());
    run.push_back(id);
  };
  app_.SetDrawsActions(record);
  app_.SetToolsActions(record);
  const std::vector<int> items{cmd::kImportDraws, cmd::kMyTickets, cmd::kCheckNumbers,
                               cmd::kDrawFairness};
  // Command is called directly rather than through the menu, so the later refusal is tested in the
  // command itself and not just in the graying of the item.
  for (int id : items) Main().Command(id);
  EXPECT_EQ(run, items);
  AnalysisWindow& view = OpenView(View::FrequencyAnalyzer);
  for (int id : items) {
    Main().Command(id);
    view.Command(id);
  }
  // Eight more commands were given, four to each window, and the list must still hold the first
  // four only.
  EXPECT_EQ(run, items) << "nothing more while a view is open";
}

TEST_F(WindowFamily, MainWindowButtonsDoNothingWhileAViewIsOpen) {
  AnalysisWindow& view = OpenView(View::RegressionAnalyzer);
  Press(Main(), cmd::kFrequencyAnalyses);
  Press(Main(), cmd::kExitProgram);
  EXPECT_EQ(State().ViewState, View::RegressionAnalyzer);
  EXPECT_EQ(&Top(), &view);
  EXPECT_TRUE(Main().isVisible());
  // Grayed items cannot be chosen.
  Choose(Main(), cmd::kAbout);
  EXPECT_EQ(&Top(), &view);
}

// The number runs in a ring from 1 to 50: down from the starting 1 gives 50, up from 50 gives 1.
// The menu sets it directly, and the buttons go on from there.
TEST_F(WindowFamily, NumberButtonsWrapAroundAndTheMenuSetsTheNumber) {
  AnalysisWindow& view = OpenView(View::RegressionAnalyzer);
  Press(view, cmd::kNumberDown);
  EXPECT_EQ(State().TestedNumber, 50);
  Press(view, cmd::kNumberUp);
  EXPECT_EQ(State().TestedNumber, 1);
  Press(view, cmd::kNumberUp);
  EXPECT_EQ(State().TestedNumber, 2);
  Choose(view, cmd::NumberItem(50));
  EXPECT_EQ(State().TestedNumber, 50);
  Press(view, cmd::kNumberUp);
  EXPECT_EQ(State().TestedNumber, 1);
  Choose(view, cmd::NumberItem(8));
  EXPECT_EQ(State().TestedNumber, 8);
}

TEST_F(WindowFamily, TestedNumberStaysFromViewToViewAndPeriodStartsAtTwoYears) {
  AnalysisWindow& regression = OpenView(View::RegressionAnalyzer);
  Choose(regression, cmd::NumberItem(17));
  Press(regression, cmd::kExitView);
  OpenView(View::SkippingHabit);
  EXPECT_EQ(State().TestedNumber, 17);
  // Menu items count periods from 101, so 105 is period 5. The buttons count from 717, so 721
  // below is also period 5 and 719 is period 3.
  Choose(Top(), 105);
  EXPECT_EQ(State().SelectedPeriod, 5);
  Press(Top(), cmd::kExitView);

  AnalysisWindow& conjunction = OpenView(View::ConjunctionAnalyzer);
  Press(conjunction, 721);
  // Leaving the view with period 5 is what gives the next check its meaning: the 1 found in the
  // frequency analyzer can then only come from opening it.
  EXPECT_EQ(State().SelectedPeriod, 5);
  Press(conjunction, cmd::kExitView);
  OpenView(View::FrequencyAnalyzer);
  EXPECT_EQ(State().SelectedPeriod, 1);
  EXPECT_EQ(State().TestedNumber, 17);
  Press(Top(), 719);
  EXPECT_EQ(State().SelectedPeriod, 3);
}

TEST_F(WindowFamily, ViewsThatChooseAPeriodOpenOnTwoYearsAndTheOthersLeaveIt) {
  for (int code = 1; code <= 10; ++code) {
    const View view = static_cast<View>(code);
    // Preset again on each pass, because the view before may have put the period back to 1.
    // Neither 5 nor 23 is a starting value, so an unwanted reset shows.
    State().SelectedPeriod = 5;
    State().TestedNumber = 23;
    OpenView(view);
    const bool choosesPeriod =
        code == 1 || code == 2 || code == 3 || code == 4 || code == 6 || code == 9;
    EXPECT_EQ(State().SelectedPeriod, choosesPeriod ? 1 : 5) << view;
    EXPECT_EQ(State().TestedNumber, 23) << view;
    Press(Top(), cmd::kExitView);
  }
}

TEST_F(WindowFamily, DateSelectionViewsOpenOnTheirDraw) {
  OpenView(View::FrequencyChartSelect);
  // Draws count from 0, so 439 is the newest of 440. The trend graph selection opens at the other
  // end, on the oldest.
  EXPECT_EQ(State().CalendarCursor, 439);
  Press(Top(), cmd::kExitView);
  OpenView(View::TrendGraphSelect);
  EXPECT_EQ(State().CalendarCursor, 0);
  Press(Top(), cmd::kExitView);
  // A row far from the expected one, so that 208 below proves that opening the view sets the row.
  State().EntryRow = 1;
  OpenView(View::DataEntrySelect);
  EXPECT_EQ(State().EntryRow, 208);
  EXPECT_EQ(State().CalendarCursor, 439);
  Press(Top(), cmd::kOpenFollowOn);
  auto* entry = dynamic_cast<DataEntryWindow*>(&Top());
  ASSERT_NE(entry, nullptr);
  // Row 208 belongs to an existing draw, so the entry view starts with that draw's six numbers and
  // not with empty slots.
  EXPECT_EQ(entry->EntrySlots(), (DrawRecord{{6, 27, 41, 46, 48, 50}}));
}

// The button row offers five periods, 717 to 721; the sixth is reached here through the menu, as
// item 106.
TEST_F(WindowFamily, TimePeriodMenuCoversTheWholeHistory) {
  OpenView(View::SkippingHabit);
  for (int id = 101; id <= 106; ++id) {
    Choose(Top(), id);
    EXPECT_EQ(State().SelectedPeriod, id - 100);
  }
}

TEST_F(WindowFamily, NumberCommandRedrawsTheSkippingTableAtOnceAndMarksOtherPictures) {
  AnalysisWindow& regression = OpenView(View::RegressionAnalyzer);
  // Paints what opening the view left over, so that the region read afterwards comes from the
  // command alone. Command is used instead of Press, since handling events could paint the region
  // before it is read.
  regression.Area().PaintPending();
  ASSERT_TRUE(regression.Area().PendingRegion().isEmpty());
  regression.Command(cmd::kNumberUp);
  EXPECT_EQ(regression.Area().PendingRegion(), QRegion(QRect(QPoint(3, 3), QPoint(636, 393))));
  Press(regression, cmd::kExitView);

  AnalysisWindow& skipping = OpenView(View::SkippingHabit);
  skipping.Area().PaintPending();
  skipping.Command(cmd::kNumberUp);
  skipping.Command(cmd::NumberItem(5));
  skipping.Command(103);
  // The skipping table has already painted itself by the time each command returns, whether number
  // step, number choice or period choice, so nothing is left waiting.
  EXPECT_TRUE(skipping.Area().PendingRegion().isEmpty());
}

TEST_F(WindowFamily, PeriodButtonsMarkThePictureAreaWithoutTheButtonRow) {
  AnalysisWindow& view = OpenView(View::FrequencyAnalyzer);
  view.Area().PaintPending();
  view.Command(720);
  const QRegion pending = view.Area().PendingRegion();
  EXPECT_TRUE(pending.contains(QPoint(3, 3)));
  // QRect corners given as points are inclusive: (636, 393) is the last pixel marked and (637,
  // 394) the first beyond it. The button row starts at y = 395, so a period change leaves it
  // alone.
  EXPECT_TRUE(pending.contains(QPoint(636, 393)));
  EXPECT_FALSE(pending.contains(QPoint(637, 394)));
  EXPECT_FALSE(pending.contains(QPoint(320, 400)));
  EXPECT_FALSE(pending.contains(QPoint(2, 2)));
}

// goMenus tells whether items 301 to 304 and 401 to 404 must be enabled again after the return.
// Where it is false, they are checked only as disabled while the follow-on view is open.
struct FollowOn {
  View selectView, followOnView;
  const char* title;
  int helpItem;
  bool goMenus;
};

TEST_F(WindowFamily, DateSelectionViewsOpenTheirFollowOnViewAndGetBackTheirMenus) {
  const FollowOn cases[] = {
      {View::FrequencyChartSelect, View::FrequencyChart, "Frequency Chart", 1131, true},
      {View::TrendGraphSelect, View::TrendGraph, "Trend Graph", 1161, true},
      {View::DataEntrySelect, View::DataEntry, "Enter New Data", 1151, false},
  };
  for (const FollowOn& c : cases) {
    SCOPED_TRACE(c.title);
    AnalysisWindow& select = OpenView(c.selectView);
    // Kept to show that neither the refused "1 Draw Back" nor the trip through the follow-on view
    // moves the selection.
    const int cursor = State().CalendarCursor;
    Press(select, cmd::kOpenFollowOn);
    AnalysisWindow& followOn = Top();
    ASSERT_NE(&followOn, &select);
    EXPECT_EQ(State().ViewState, c.followOnView);
    EXPECT_EQ(followOn.windowTitle(), c.title);
    EXPECT_EQ(followOn.Owner(), &select);
    EXPECT_EQ(followOn.pos(), QPoint(0, 0));
    EXPECT_FALSE(select.IsMenuItemEnabled(c.helpItem));
    for (int id : {301, 302, 303, 304, 401, 402, 403, 404})
      EXPECT_EQ(select.IsMenuItemEnabled(id), false) << id;

    // The date-selection view's commands do nothing meanwhile, its Exit included.
    Press(select, cmd::kOpenFollowOn);
    Press(select, cmd::kExitView);
    Press(select, cmd::kOneDrawBack);
    EXPECT_EQ(State().ViewState, c.followOnView);
    EXPECT_EQ(&Top(), &followOn);
    EXPECT_EQ(State().CalendarCursor, cursor);

    // Follow-on views have an exit command of their own, 1017 in the button tables against 1013
    // for views opened from the main window, so leaving one goes back a single level.
    Press(followOn, cmd::kExitSubView);
    EXPECT_EQ(State().ViewState, c.selectView);
    EXPECT_EQ(&Top(), &select);
    EXPECT_EQ(State().CalendarCursor, cursor);
    EXPECT_TRUE(select.IsMenuItemEnabled(c.helpItem));
    if (c.goMenus) {
      for (int id : {301, 302, 303, 304, 401, 402, 403, 404})
        EXPECT_TRUE(select.IsMenuItemEnabled(id)) << id;
    }
    Press(select, cmd::kExitView);
    EXPECT_EQ(State().ViewState, View::Main);
  }
}

TEST_F(WindowFamily, FollowOnViewsHaveTheirButtons) {
  OpenView(View::FrequencyChartSelect);
  Press(Top(), cmd::kOpenFollowOn);
  ExpectButtons(Top(), {{1017, "Exit", 383, 396, 250, 40}});
  Press(Top(), cmd::kExitSubView);
  Press(Top(), cmd::kExitView);

  OpenView(View::TrendGraphSelect);
  Press(Top(), cmd::kOpenFollowOn);
  ExpectButtons(Top(), {{1015, "Number DN", 7, 395, 208, 40},
                        {1016, "Number UP", 215, 395, 208, 40},
                        {1017, "Exit", 423, 395, 209, 40}});
  Press(Top(), cmd::kNumberDown);
  EXPECT_EQ(State().TestedNumber, 50);
  Press(Top(), cmd::kExitSubView);
  Press(Top(), cmd::kExitView);

  OpenView(View::DataEntrySelect);
  Press(Top(), cmd::kOpenFollowOn);
  // Ids are unique only within a window: 1000 is the save button here and "Frequency Analyses" on
  // the main window.
  ExpectButtons(Top(), {{1000, "Save New Data and Exit", 353, 140, 279, 80},
                        {1017, "Exit without Saving", 353, 356, 279, 80}});
}

TEST_F(WindowFamily, SaveOfAnIncompleteEntryDoesNothing) {
  OpenView(View::DataEntrySelect);
  Press(Top(), cmd::kOneDrawAhead);
  State().EntryRow = 209;  // the new-draw row, six empty slots
  Press(Top(), cmd::kOpenFollowOn);
  AnalysisWindow& entry = Top();
  // The six slots are still zero, so the draw is incomplete and Save neither stores nor leaves. A
  // complete draw would raise the count to 441 and return to the date selection.
  Press(entry, cmd::kSaveNewData);
  EXPECT_EQ(State().ViewState, View::DataEntry);
  EXPECT_EQ(&Top(), &entry);
  EXPECT_EQ(app_.Store().DrawCount(), 440);
  // The save button of view 13 is its own entry, not the main window's "Frequency Analyses".
  EXPECT_EQ(State().ViewState, View::DataEntry);
  Press(entry, cmd::kExitSubView);
  EXPECT_EQ(State().ViewState, View::DataEntrySelect);
}

TEST_F(WindowFamily, ClosingAViewThroughTheWindowManagerActsAsItsExit) {
  AnalysisWindow& view = OpenView(View::OverdueChart);
  view.close();
  Settle();
  EXPECT_EQ(State().ViewState, View::Main);
  EXPECT_EQ(&Top(), &Main());
  EXPECT_TRUE(Main().IsMenuItemEnabled(cmd::kAbout));

  AnalysisWindow& select = OpenView(View::FrequencyChartSelect);
  Press(select, cmd::kOpenFollowOn);
  Top().close();
  Settle();
  EXPECT_EQ(State().ViewState, View::FrequencyChartSelect);
  EXPECT_EQ(&Top(), &select);
  EXPECT_TRUE(select.IsMenuItemEnabled(1131));
  // The date-selection view's own close is refused while its follow-on view is open, as its
  // Exit button is.
  Press(select, cmd::kOpenFollowOn);
  // Refused closing must change nothing: the follow-on view stays current and the selection window
  // stays on the screen.
  select.close();
  Settle();
  EXPECT_EQ(State().ViewState, View::FrequencyChart);
  EXPECT_TRUE(select.isVisible());
}

TEST_F(WindowFamily, EveryWindowAndTheAboutDialogCarryTheApplicationIcon) {
  EXPECT_FALSE(Main().windowIcon().isNull());
  EXPECT_FALSE(OpenView(View::ConjunctionAnalyzer).windowIcon().isNull());
  const std::unique_ptr<QDialog> about = BuildDialog("ABOUT", &Main(), SixOfFifty());
  ASSERT_NE(about, nullptr);
  // Each label with a picture adds 1, so the final check fails for a missing icon as well as for a
  // second one.
  int icons = 0;
  for (const QLabel* label : about->findChildren<QLabel*>()) icons += !label->pixmap().isNull();
  EXPECT_EQ(icons, 1);
}

TEST_F(WindowFamily, ExitProgramClosesTheMainWindowWhenNoViewIsOpen) {
  Press(Main(), cmd::kExitProgram);
  EXPECT_FALSE(Main().isVisible());
}

// The same close is tried twice: refused while a view is open, then accepted once that view has
// been left.
TEST_F(WindowFamily, ClosingTheMainWindowActsAsExitProgram) {
  OpenView(View::FrequencyAnalyzer);
  Main().close();
  Settle();
  EXPECT_TRUE(Main().isVisible());
  Press(Top(), cmd::kExitView);
  Main().close();
  Settle();
  EXPECT_FALSE(Main().isVisible());
}

TEST_F(WindowFamily, GenerateNewRandomNumbersDrawsFromTheClock) {
  // The program already drew from this same clock reading at its start, so without other numbers
  // here the test could not tell a new draw from the old set. They also show that opening the view
  // draws nothing.
  State().randomSet = RandomSet{1, 2, 3, 4, 5, 6};
  AnalysisWindow& view = OpenView(View::RandomGenerator);
  EXPECT_EQ(State().randomSet, (RandomSet{1, 2, 3, 4, 5, 6}));
  view.Area().PaintPending();
  Press(view, cmd::kGenerateRandom);
  RandomSet expected = DrawRandomSet(kClockReading, SixOfFifty().highest);
  // Compares the numbers whatever their order, so the view may keep the set arranged differently
  // from how it was drawn.
  EXPECT_TRUE(std::is_permutation(expected.begin(), expected.end(), State().randomSet.begin()));
}

}  // namespace
}  // namespace numerant
