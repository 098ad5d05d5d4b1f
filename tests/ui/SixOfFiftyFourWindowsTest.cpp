// The windows of a run on a six-of-54 history: the number commands wrap at 54, the Number to
// Test menu holds 54 items, and the clicks on the charts name the numbers of 10-pixel columns
// and 5-pixel bands.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <set>

#include "pictures/CommandIds.h"
#include "support/SixOfFifty.h"
#include "support/SixOfFiftyFour.h"
#include "support/WindowFixture.h"
#include "ui/DrawingArea.h"
#include "ui/MenuBar.h"

namespace numerant {
namespace {

using namespace testing_fixture;

// Every draw holds 1 to 6 or 49 to 54, in turn.
DrawStore HandMadeSixOfFiftyFour() {
  return SixOfFiftyFourStore(
      [](int r) { return r % 2 == 1 ? Row(1, 2, 3, 4, 5, 6) : Row(49, 50, 51, 52, 53, 54); });
}

class SixOfFiftyFourWindows : public WindowFixture {
 protected:
  SixOfFiftyFourWindows() : WindowFixture(HandMadeSixOfFiftyFour()) {}

  AnalysisWindow& OpenPainted(View viewState) {
    AnalysisWindow& view = OpenView(viewState);
    view.Area().PaintPending();
    return view;
  }
  static void LeftClick(AnalysisWindow& view, int x, int y) {
    QTest::mouseClick(&view.Area(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
  // The "Number to Test" pop-up of the view's menu bar.
  static QMenu* NumbersPopup(AnalysisWindow& view) {
    for (QAction* action : view.menuBar()->actions())
      if (action->menu() != nullptr && action->text() == QStringLiteral("Number to Test"))
        return action->menu();
    return nullptr;
  }
};

TEST_F(SixOfFiftyFourWindows, NumberButtonsWrapAtFiftyFour) {
  AnalysisWindow& view = OpenView(View::RegressionAnalyzer);
  Press(view, cmd::kNumberDown);
  EXPECT_EQ(State().TestedNumber, 54);
  Press(view, cmd::kNumberDown);
  EXPECT_EQ(State().TestedNumber, 53);
  Press(view, cmd::kNumberUp);
  Press(view, cmd::kNumberUp);
  EXPECT_EQ(State().TestedNumber, 1);
  State().TestedNumber = 50;
  Press(view, cmd::kNumberUp);
  EXPECT_EQ(State().TestedNumber, 51);
}

TEST_F(SixOfFiftyFourWindows, NumberToTestHoldsItemsOneToFiftyFourInEightPopups) {
  for (View code : {View::RegressionAnalyzer, View::SkippingHabit}) {
    AnalysisWindow& view = OpenView(code);
    for (int n = 1; n <= 54; ++n) EXPECT_NE(view.Menu().Item(600 + n), nullptr) << n;
    EXPECT_EQ(view.Menu().Item(655), nullptr);
    QMenu* numbers = NumbersPopup(view);
    ASSERT_NE(numbers, nullptr);
    const QList<QAction*> popups = numbers->actions();
    ASSERT_EQ(popups.size(), 8);
    EXPECT_EQ(popups[0]->text(), QStringLiteral("   1    2    3    4    5    6    7"));
    EXPECT_EQ(popups[7]->text(), QStringLiteral(" 50  51  52  53  54"));
    ASSERT_NE(popups[7]->menu(), nullptr);
    const QList<QAction*> last = popups[7]->menu()->actions();
    ASSERT_EQ(last.size(), 5);
    EXPECT_EQ(last.front(), view.Menu().Item(650));
    EXPECT_EQ(last.back(), view.Menu().Item(654));
    EXPECT_EQ(last.back()->text(), QStringLiteral("54"));
    Choose(view, 654);
    EXPECT_EQ(State().TestedNumber, 54);
    // An item id past the game's numbers names nothing.
    view.Command(655);
    EXPECT_EQ(State().TestedNumber, 54);
    Press(view, cmd::kExitView);
  }
}

TEST_F(SixOfFiftyFourWindows, ConjunctionClickOnTheLastColumnChoosesFiftyFour) {
  AnalysisWindow& view = OpenPainted(View::ConjunctionAnalyzer);
  LeftClick(view, 598, 200);
  view.Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 54);
  // The label of 54 is yellow, at x 590.
  EXPECT_GT(CountColour(view, QRect(590, 376, 9, 13), QColor(255, 255, 0)), 0);
  LeftClick(view, 69, 200);
  view.Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 2);
  // Right of the last column the click is refused and the number stays.
  LeftClick(view, 599, 200);
  view.Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 2);
}

TEST_F(SixOfFiftyFourWindows, PatternsClickOnTheLastBandIndicatesFiftyFour) {
  AnalysisWindow& view = OpenPainted(View::Patterns);
  LeftClick(view, 300, 303);
  EXPECT_EQ(State().TestedNumber, 54);
  // 54's marks, rows 299 to 302 of the even draws, are yellow at once.
  EXPECT_GT(CountColour(view, QRect(8, 299, 622, 4), QColor(255, 255, 0)), 100);
  LeftClick(view, 300, 304);
  EXPECT_EQ(State().TestedNumber, 54);
  LeftClick(view, 300, 38);
  EXPECT_EQ(State().TestedNumber, 1);
}

TEST_F(SixOfFiftyFourWindows, GeneratedTicketIsOfOneToFiftyFour) {
  AnalysisWindow& view = OpenView(View::RandomGenerator);
  Press(view, cmd::kGenerateRandom);
  // The fixture's clock reads 12:34:56.78: 43 37 31 28 35 27, sorted when painted.
  const RandomSet& set = State().randomSet;
  EXPECT_EQ(std::set<int>(set.begin(), set.end()), (std::set<int>{27, 28, 31, 35, 37, 43}));
}

TEST(MenuBarOfAGame, SixOfFiftyBuildsTheResourcesOwnPopup) {
  QMainWindow window;
  MenuBar menu(
      window, "menu_2", [](int) {}, SixOfFifty());
  EXPECT_NE(menu.Item(650), nullptr);
  EXPECT_EQ(menu.Item(651), nullptr);
}

// The skipping table's "Time Period" items name the periods as the game does.
TEST(MenuBarOfAGame, TimePeriodItemsNameTheGamesPeriods) {
  struct Case {
    const Game& game;
    const char* first;
    const char* whole;
  };
  const Case cases[] = {{SixOfFifty(), "Past 2 Years", "Since November 14, 1992"},
                        {*GameById("lotto-texas-6-54"), "Past 208 Draws", "Since July 19, 2000"}};
  for (const Case& c : cases) {
    QMainWindow window;
    MenuBar menu(
        window, "menu9", [](int) {}, c.game);
    ASSERT_NE(menu.Item(cmd::PeriodItem(1)), nullptr);
    ASSERT_NE(menu.Item(cmd::PeriodItem(6)), nullptr);
    EXPECT_EQ(menu.Item(cmd::PeriodItem(1))->text().toStdString(), c.first);
    EXPECT_EQ(menu.Item(cmd::PeriodItem(6))->text().toStdString(), c.whole);
  }
}

}  // namespace
}  // namespace numerant
