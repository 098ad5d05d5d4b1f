/*
 * Checks the table that ties the program's views together, first as plain data and then through a
 * running window. The data tests walk the rows of ViewTable() and compare links, names, pictures
 * and accessible tables with one another, using an OpenedView as the input and a RecordingCanvas
 * to catch what a picture paints. The window tests open views through a fixture, trigger help
 * items and read the name of the modal dialog that appears. They put the window back to the main
 * one after each row, because the next row starts from there. A last test pins the arithmetic of
 * command ids.
 */
#include "app/ViewTable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "pictures/CommandIds.h"
#include "resources/MenuResources.h"
#include "support/BothGames.h"
#include "support/RecordingCanvas.h"
#include "support/ViewPictures.h"
#include "support/WindowFixture.h"
#include "ui/MenuBar.h"

namespace numerant {
namespace {

TEST(ViewTable, EveryFollowOnViewReturnsToTheViewThatOpensIt) {
  // Counted so that the checks inside the branch cannot pass merely because no row opens another
  // view.
  int followOnViews = 0;
  for (const ViewRow& row : ViewTable()) {
    SCOPED_TRACE(row.title);
    if (row.opens != View::Main) {
      // The link is checked from both ends: here from the opener to the view it opens, and below
      // from the follow-on view back to its opener. A row edited on one side only fails one of the
      // two.
      EXPECT_EQ(ViewRowOf(row.opens).returnsTo, row.code);
      EXPECT_EQ(ViewRowOf(row.opens).openedBy, cmd::kOpenFollowOn);
      ++followOnViews;
    }
    EXPECT_EQ(IsFollowOnView(row.code), row.returnsTo != View::Main);
    if (IsFollowOnView(row.code)) {
      EXPECT_EQ(ViewRowOf(row.returnsTo).opens, row.code);
    }
  }
  EXPECT_EQ(followOnViews, 3);
}

TEST(ViewTable, EachMainWindowButtonOpensOneViewOfItsOwn) {
  const View expected[] = {View::FrequencyAnalyzer,    View::RegressionAnalyzer,
                           View::ConjunctionAnalyzer,  View::OverdueChart,
                           View::FrequencyChartSelect, View::Patterns,
                           View::DataEntrySelect,      View::TrendGraphSelect,
                           View::SkippingHabit,        View::RandomGenerator};
  // The ids must be consecutive and in the order of the array above, since the offset from the
  // first id is the index: the first id gives entry 0 and the tenth gives entry 9. A button added
  // to the range needs an entry too, or the index runs past the end.
  for (int id = cmd::kFrequencyAnalyses; id <= cmd::kRandomGenerator; ++id) {
    const ViewRow* row = ViewOpenedBy(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->code, expected[id - cmd::kFrequencyAnalyses]) << id;
  }
  // Commands that open no view through a main window button must yield null, including the
  // follow-on command, which several rows share as their openedBy.
  EXPECT_EQ(ViewOpenedBy(cmd::kExitProgram), nullptr);
  EXPECT_EQ(ViewOpenedBy(cmd::kOpenFollowOn), nullptr);
}

TEST(ViewTable, EveryRowHasADistinctNameOfLettersAndDigitsAPictureAndAWindow) {
  std::set<std::string> names;
  for (const ViewRow& row : ViewTable()) {
    const std::string name = row.name;
    EXPECT_FALSE(name.empty()) << row.title;
    // The parameter is unsigned char because std::isalnum is undefined for a negative value other
    // than EOF, which a plain char may hold.
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char c) {
      return std::isalnum(c) != 0;
    })) << name;
    // insert() reports false in second when the name is already in the set, so a duplicate fails
    // at the row that repeats it.
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_NE(row.picture, nullptr) << name;
    // The main window is built by the application itself, every view by its row.
    EXPECT_EQ(row.construct == nullptr, row.code == View::Main) << name;
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kViewCount));
}

TEST(ViewTable, OnlyTheSkippingTableRedrawsAtOnce) {
  for (const ViewRow& row : ViewTable())
    EXPECT_EQ(row.immediateRedraw, row.code == View::SkippingHabit ? cmShowSkipping : 0)
        << row.title;
}

// What a row's picture and its table read, as the window holds it when the view opens; change
// alters it before the paint.
struct OpenedView {
  OpenedView(const Game& game, View code) : input(game) {
    view_pictures::Select(code, input);
    // Read after Select has been given the input, so that the row is looked up with the EntryRow
    // that the view opens with. For other views the entry stays all zeros.
    if (code == View::DataEntry) entry = input.store.TwoYearRow(input.state.EntryRow);
  }
  // Built anew at each call, so that a change made to input or entry after construction shows in
  // the next picture or table.
  ViewInput In() const {
    return {.store = input.store,
            .state = input.state,
            .bound = input.store.DrawCount(),
            .entrySlots = entry};
  }
  PictureInput input;
  DrawRecord entry{};
};

std::vector<RecordingCanvas::Call> PaintedCalls(const ViewRow& row, const ViewInput& in) {
  // A new canvas for each painting keeps the calls of two paintings apart, so that the lists can
  // be compared whole.
  RecordingCanvas canvas;
  row.picture(canvas, in);
  return canvas.Calls();
}

TEST(ViewTable, EveryRowsTableNamesItsColumnsAndFillsItsRowsForBothGames) {
  for (const Game* game : {&Game650(), &Game654()}) {
    for (const ViewRow& row : ViewTable()) {
      SCOPED_TRACE(std::string(game->id) + " " + row.name);
      ASSERT_NE(row.table, nullptr);
      const OpenedView opened(*game, row.code);
      const PictureTable table = row.table(opened.In());
      EXPECT_FALSE(table.description.empty());
      EXPECT_FALSE(table.columns.empty());
      EXPECT_FALSE(table.rows.empty());
      for (const std::vector<std::string>& cells : table.rows)
        EXPECT_EQ(cells.size(), table.columns.size());
    }
  }
}

// A row's table reads what its picture reads: a change of the input changes the table exactly
// when it changes the picture.
TEST(ViewTable, EveryRowsTableChangesWithItsPicture) {
  const std::vector<std::pair<const char*, std::function<void(OpenedView&)>>> changes{
      {"tested number", [](OpenedView& v) { v.input.state.TestedNumber = 2; }},
      {"period", [](OpenedView& v) { v.input.state.SelectedPeriod = 3; }},
      {"calendar",
       [](OpenedView& v) {
         int& cursor = v.input.state.CalendarCursor;
         // Steps down from a positive cursor and up otherwise, so the value always differs and
         // never drops from 0 to -1: 5 becomes 4, and 0 becomes 1.
         cursor += cursor > 0 ? -1 : 1;
       }},
      {"random set", [](OpenedView& v) { v.input.state.randomSet = {4, 8, 15, 16, 23, 42}; }},
      {"entry slots", [](OpenedView& v) { v.entry.numbers = {0, 0, 0, 1, 2, 3}; }},
  };
  for (const ViewRow& row : ViewTable()) {
    for (const auto& [what, change] : changes) {
      SCOPED_TRACE(std::string(row.name) + ", " + what);
      const OpenedView before(Game650(), row.code);
      // Both start from the same game and view, so the one change applied here is the only
      // difference between them.
      OpenedView after(Game650(), row.code);
      change(after);
      const bool pictureChanged = PaintedCalls(row, before.In()) != PaintedCalls(row, after.In());
      // Compares two booleans, so it fails both when the picture changes and the table does not,
      // and when the table changes alone. A change that a view ignores must leave both as they
      // were.
      EXPECT_EQ(row.table(before.In()) != row.table(after.In()), pictureChanged);
    }
  }
}

// Every help item of every menu.
const int kHelpItems[] = {
    cmd::kFrequencyAnalyzerHelp,    cmd::kRegressionAnalyzerHelp,
    cmd::kConjunctionAnalyzerHelp,  cmd::kOverdueChartHelp,
    cmd::kFrequencyChartMainHelp,   cmd::kPatternsHelp,
    cmd::kDataEntryMainHelp,        cmd::kTrendGraphMainHelp,
    cmd::kSkippingHabitHelp,        cmd::kRandomGeneratorHelp,
    cmd::kFrequencyChartSelectHelp, cmd::kFrequencyChartHelp,
    cmd::kDataEntrySelectHelp,      cmd::kDataEntryHelp,
    cmd::kTrendGraphSelectHelp,     cmd::kTrendGraphHelp,
};

// True when the entries, or the pop-ups among them, hold an item with that id.
bool Holds(std::span<const MenuEntry> entries, int id) {
  // A pop-up is searched through its entries and its own id is not compared. An empty list gives
  // false, which ends the recursion.
  return std::any_of(entries.begin(), entries.end(), [id](const MenuEntry& entry) {
    return entry.IsPopup() ? Holds(entry.Entries(), id) : entry.id == id;
  });
}

// The name of the dialog that run() opened modally, which is then closed; empty for none.
std::string DialogOpenedBy(const std::function<void()>& run, QWidget** parent = nullptr) {
  std::string name;
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      name = dialog->objectName().toStdString();
      if (parent != nullptr) *parent = dialog->parentWidget();
      dialog->accept();
    }
  });
  // Started before run(), because a modal dialog blocks run() in its own event loop, and that loop
  // is what fires the timer. If run() opens nothing, it returns with the timer still pending; the
  // timer is then destroyed with this function and the name stays empty.
  closer.start(0);
  run();
  return name;
}

class ViewHelp : public WindowFixture {
 protected:
  // Opens the view as a user does: a follow-on view from the view it returns to.
  AnalysisWindow& Open(const ViewRow& row) {
    if (!IsFollowOnView(row.code)) return OpenView(row.code);
    Press(OpenView(row.returnsTo), cmd::kOpenFollowOn);
    return Top();
  }
  void Close(const ViewRow& row) {
    // A follow-on view takes two steps to leave: the first goes back to its opener, the second
    // from there to the main window.
    if (IsFollowOnView(row.code)) Press(Top(), cmd::kExitSubView);
    Press(Top(), cmd::kExitView);
  }
};

// The help item of each view is its row's: it stands in the Help pop-up of the view's menu, it
// opens the view's own help dialog over the view, and the view runs no other help item.
TEST_F(ViewHelp, EachViewsHelpItemIsItsRowsAndOpensItsDialog) {
  // Has no entry for the main view, which the loop skips. A new view needs one here, as at()
  // throws for a missing key.
  const std::map<View, std::string> dialogs{
      {View::FrequencyAnalyzer, "DIALOG_1"},
      {View::RegressionAnalyzer, "DIALOG_2"},
      {View::ConjunctionAnalyzer, "DIALOG_3"},
      {View::OverdueChart, "DIALOG_4"},
      {View::FrequencyChartSelect, "DIALOG_5A"},
      {View::Patterns, "DIALOG_6"},
      {View::DataEntrySelect, "DIALOG_7A"},
      {View::TrendGraphSelect, "DIALOG_8A"},
      {View::SkippingHabit, "DIALOG_9"},
      {View::RandomGenerator, "DIALOG_0"},
      {View::FrequencyChart, "DIALOG_5B"},
      {View::TrendGraph, "DIALOG_8B"},
      {View::DataEntry, "DIALOG_7B"},
  };
  for (const ViewRow& row : ViewTable()) {
    if (row.code == View::Main) continue;
    SCOPED_TRACE(row.name);
    const MenuResource* menu = FindMenuResource(row.menu);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->popups.empty());
    EXPECT_TRUE(menu->popups.back().atRightEnd);
    EXPECT_EQ(menu->popups.back().text, "Help");
    EXPECT_TRUE(Holds(menu->popups.back().Entries(), row.helpItem));

    AnalysisWindow& view = Open(row);
    ASSERT_EQ(State().ViewState, row.code);
    QAction* item = view.Menu().Item(row.helpItem);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    QWidget* parent = nullptr;
    EXPECT_EQ(DialogOpenedBy([item] { item->trigger(); }, &parent), dialogs.at(row.code));
    EXPECT_EQ(parent, &view);
    // Sent through Command() rather than a menu item, since the view's menu need not hold the
    // other ids. An empty name means that no dialog was open when the command ended.
    for (const int other : kHelpItems) {
      if (other == row.helpItem) continue;
      EXPECT_EQ(DialogOpenedBy([&] { view.Command(other); }), "") << other;
    }
    Close(row);
    ASSERT_EQ(&Top(), &Main());
  }
}

// The main window's help items open the help of every view while no view is open, and none
// while one is.
TEST_F(ViewHelp, TheMainWindowsHelpItemsRunWhileNoViewIsOpen) {
  // Indexed by the offset from kMainHelpFirst, so the order must follow the ids. Entries 5, 7 and
  // 8 carry no letter here, unlike the dialogs of the views themselves, which split into A and B.
  const std::string dialogs[] = {"DIALOG_1", "DIALOG_2", "DIALOG_3", "DIALOG_4", "DIALOG_5",
                                 "DIALOG_6", "DIALOG_7", "DIALOG_8", "DIALOG_9", "DIALOG_0"};
  for (int id = cmd::kMainHelpFirst; id <= cmd::kMainHelpLast; ++id) {
    QAction* item = Main().Menu().Item(id);
    ASSERT_NE(item, nullptr) << id;
    EXPECT_EQ(DialogOpenedBy([item] { item->trigger(); }), dialogs[id - cmd::kMainHelpFirst]);
  }
  OpenView(View::OverdueChart);
  for (int id = cmd::kMainHelpFirst; id <= cmd::kMainHelpLast; ++id)
    EXPECT_EQ(DialogOpenedBy([&] { Main().Command(id); }), "") << id;
}

// The fixed values pin both ends of each range, for example number 50 at 650 and period button 5
// at 721. The loops then check that each inverse undoes its mapping. Periods run to 6 as menu
// items but are checked only to 5 as buttons.
TEST(CommandIds, DerivedIdsRoundTrip) {
  EXPECT_EQ(cmd::NumberItem(1), 601);
  EXPECT_EQ(cmd::NumberItem(50), 650);
  EXPECT_EQ(cmd::PeriodButton(1), 717);
  EXPECT_EQ(cmd::PeriodButton(5), 721);
  EXPECT_EQ(cmd::PeriodItem(1), 101);
  EXPECT_EQ(cmd::PeriodItem(6), 106);
  for (int n = 1; n <= 50; ++n) EXPECT_EQ(cmd::NumberOfItem(cmd::NumberItem(n)), n);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(cmd::PeriodOfItem(cmd::PeriodItem(p)), p);
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(cmd::PeriodOfButton(cmd::PeriodButton(p)), p);
}

}  // namespace
}  // namespace numerant
