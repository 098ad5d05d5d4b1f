/*
 * Builds menu bars from named menu resources in a real QMainWindow and checks what Qt then holds:
 * screen positions, captions, separators, item ids, graying and the commands delivered. The
 * fixture owns one window, one bar and the list of ids its callback receives, so a test builds a
 * bar, acts on it and compares that list. Tests that need several bars make their own windows with
 * a callback that does nothing. Anything that depends on geometry or on open pop-ups first shows
 * the window and lets Qt process its events.
 */
#include "pictures/CommandIds.h"
#include "ui/MenuBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "resources/MenuResources.h"
#include "support/SixOfFifty.h"

namespace numerant {
namespace {

// A pop-up of a bar as it stands on screen.
struct Shown {
  // The raw action text, so the mnemonic mark stays in: "&Game", not "Game".
  std::string title;
  QRect rect;  // in window coordinates
  // Not owned here, and null for a bar entry that opens no pop-up.
  QMenu* menu;
};

// The pop-ups of the window's bar, left to right on screen.
std::vector<Shown> ShownPopups(QMainWindow& window) {
  // The bar is laid out only once the window is shown and its events have run; before that the
  // rectangles below would not be those on screen. Callers therefore get a visible window as a
  // side effect.
  window.show();
  QApplication::processEvents();
  QMenuBar* bar = window.menuBar();
  std::vector<Shown> shown;
  for (QAction* action : bar->actions()) {
    if (action->isSeparator()) continue;
    const QRect local = bar->actionGeometry(action);
    // actionGeometry is relative to the bar, so the corner is mapped to the window to let callers
    // compare it with the window's width.
    shown.push_back({action->text().toStdString(),
                     QRect(bar->mapTo(&window, local.topLeft()), local.size()), action->menu()});
  }
  // The order of the bar's actions need not be their order on screen, so the left edges decide.
  std::sort(shown.begin(), shown.end(),
            [](const Shown& a, const Shown& b) { return a.rect.left() < b.rect.left(); });
  return shown;
}

// A window shaped like the program's: a menu bar above a fixed 640 x 440 drawing area.
void ShapeLikeAView(QMainWindow& window) {
  // Made without a parent because setCentralWidget hands ownership to the window.
  auto* area = new QWidget;
  area->setFixedSize(640, 440);
  window.setCentralWidget(area);
}

class MenuBarTest : public testing::Test {
 protected:
  MenuBarTest() { ShapeLikeAView(window_); }

  // The reference lasts until the next Build or until menu_ is reset. Ids arrive in commands_ in
  // the order they are triggered, and a second Build does not clear them.
  MenuBar& Build(std::string_view name) {
    menu_ = std::make_unique<MenuBar>(
        window_, name, [this](int id) { commands_.push_back(id); }, SixOfFifty());
    return *menu_;
  }

  // Shows the window, as it goes through ShownPopups. The title must match exactly, mnemonic mark
  // included; null means no pop-up has it.
  QMenu* PopupTitled(const std::string& title) {
    for (const Shown& popup : ShownPopups(window_)) {
      if (popup.title == title) return popup.menu;
    }
    return nullptr;
  }

  // Declared before menu_, so the MenuBar is destroyed while its window still exists.
  QMainWindow window_;
  std::unique_ptr<MenuBar> menu_;
  std::vector<int> commands_;
};

TEST_F(MenuBarTest, PopupsRunLeftToRightAndHelpStandsAtTheRightEnd) {
  struct Case {
    const char* name;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"menum", {"About", "&Game", "&Draws", "&Tools", "Help"}},
      {"menu1", {"Help"}},
      {"menu5", {"Go Back", "Go Forward", "Help"}},
      {"menu9", {"Number to Test", "Time Period", "Help"}},
  };
  for (const Case& c : cases) {
    QMainWindow window;
    ShapeLikeAView(window);
    MenuBar menu(
        window, c.name, [](int) {}, SixOfFifty());
    // A native bar would be drawn outside the window, and the positions checked below would mean
    // nothing.
    EXPECT_FALSE(window.menuBar()->isNativeMenuBar()) << c.name;
    const std::vector<Shown> shown = ShownPopups(window);

    std::vector<std::string> titles;
    for (const Shown& popup : shown) titles.push_back(popup.title);
    // Stops the test on a mismatch, so the front() and back() calls below have at least the one
    // title each case lists.
    ASSERT_EQ(titles, c.titles) << c.name;
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list.
    // QRect::right() is the last column inside the rectangle, so a pop-up 50 wide at 0 ends at 49
    // and its neighbour may start at 50.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
      EXPECT_LE(shown[i].rect.right(), shown[i + 1].rect.left()) << c.name << ' ' << titles[i];
    }
    // Help ends at the right edge of the window, far from the pop-ups on the left.
    const QRect help = shown.back().rect;
    EXPECT_GE(help.right(), window.width() - 12) << c.name;
    EXPECT_LT(help.right(), window.width()) << c.name;
    EXPECT_GT(help.left(), window.width() / 2) << c.name;
    if (shown.size() > 1) {
      EXPECT_LT(shown.front().rect.left(), 20) << c.name;
    }
    EXPECT_GT(help.height(), 0) << c.name;
    // The bar sits above the drawing area, whose size is untouched.
    EXPECT_EQ(window.centralWidget()->size(), QSize(640, 440)) << c.name;
    EXPECT_LE(window.menuBar()->geometry().bottom(), window.centralWidget()->geometry().top())
        << c.name;
  }
}

// Walks the built menus and the resource side by side: every caption and item, in order, and a
// separator just where an entry asks for one before it.
void ExpectSameTree(const QMenu& menu, const MenuEntry& popup, const MenuBar& bar,
                    const std::string& where) {
  ASSERT_EQ(menu.title().toStdString(), popup.text) << where;
  QList<QAction*> actions;
  // Runs parallel to actions: entry i tells whether a separator stood just before action i. For
  // item, separator, item it holds false, true.
  std::vector<bool> afterSeparator;
  bool separator = false;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      separator = true;
      continue;
    }
    actions.push_back(action);
    afterSeparator.push_back(separator);
    separator = false;
  }
  // Still set here only when a separator ends the menu with no item after it, which no entry can
  // ask for.
  EXPECT_FALSE(separator) << where;
  // The loop below indexes both lists with one counter, so unequal sizes must end this call first.
  // An ASSERT leaves only the current call; a caller further up goes on with its next entry.
  ASSERT_EQ(static_cast<std::size_t>(actions.size()), popup.Entries().size()) << where;
  for (qsizetype i = 0; i < actions.size(); ++i) {
    const MenuEntry& entry = popup.Entries()[static_cast<std::size_t>(i)];
    EXPECT_EQ(afterSeparator[static_cast<std::size_t>(i)], entry.separatorBefore)
        << where << " #" << i;
    EXPECT_EQ(actions[i]->text().toStdString(), entry.text) << where << " #" << i;
    if (entry.IsPopup()) {
      ASSERT_NE(actions[i]->menu(), nullptr) << where << " #" << i;
      // The path grows with each level, so a failure message names the chain of captions that
      // leads to the entry.
      ExpectSameTree(*actions[i]->menu(), entry, bar, where + " > " + std::string(entry.text));
    } else {
      EXPECT_EQ(actions[i]->menu(), nullptr);
      // Compares the action itself, not just its text, so two entries of one menu sharing an id
      // would fail on at least one of them.
      EXPECT_EQ(bar.Item(entry.id), actions[i]) << where << " id " << entry.id;
    }
  }
}

TEST_F(MenuBarTest, EveryMenuIsBuiltAsItsResourceReads) {
  for (const MenuResource& resource : MenuResources()) {
    QMainWindow window;
    MenuBar menu(
        window, resource.name, [](int) {}, SixOfFifty());
    std::vector<QMenu*> popups;
    // Taken in the bar's own action order, which is what the resource is compared with; the window
    // is not shown, so screen order plays no part.
    for (QAction* action : window.menuBar()->actions())
      if (!action->isSeparator()) popups.push_back(action->menu());
    ASSERT_EQ(popups.size(), resource.popups.size()) << resource.name;
    for (std::size_t i = 0; i < popups.size(); ++i) {
      ASSERT_NE(popups[i], nullptr);
      ExpectSameTree(*popups[i], resource.popups[i], menu, std::string(resource.name));
    }
  }
}

TEST_F(MenuBarTest, TextsWithLeadingBlanksAndQuotesStayExact) {
  MenuBar& menu = Build("menu2");
  EXPECT_EQ(menu.Item(cmd::NumberItem(8))->text(), QStringLiteral("  8"));
  EXPECT_EQ(menu.Item(cmd::NumberItem(9))->text(), QStringLiteral("  9"));
  EXPECT_EQ(menu.Item(cmd::NumberItem(7))->text(), QStringLiteral("7"));
  EXPECT_EQ(menu.Item(cmd::NumberItem(50))->text(), QStringLiteral("50"));
  QMenu* numbers = PopupTitled("Number to Test");
  ASSERT_NE(numbers, nullptr);
  // Seven numbers to a row: row i starts at 7 * i + 1, so the eighth, index 7, starts at 50 and
  // holds that number alone.
  ASSERT_EQ(numbers->actions().size(), 8);
  EXPECT_EQ(numbers->actions()[0]->text(), QStringLiteral("   1    2    3    4    5    6    7"));
  EXPECT_EQ(numbers->actions()[1]->text(), QStringLiteral("   8    9  10  11  12  13  14"));
  EXPECT_EQ(numbers->actions()[7]->text(), QStringLiteral(" 50"));

  QMainWindow main;
  // The name is in capitals here and in small letters in other tests. Both must find the menu,
  // since the items are dereferenced without a null check.
  MenuBar mainMenu(
      main, "MENUM", [](int) {}, SixOfFifty());
  EXPECT_EQ(mainMenu.Item(114)->text(), QStringLiteral("'Patterns' Help"));
  EXPECT_EQ(mainMenu.Item(112)->text(), QStringLiteral("'OVERDUE' Chart Help"));
  QMainWindow date;
  MenuBar dateMenu(
      date, "menu8", [](int) {}, SixOfFifty());
  EXPECT_EQ(dateMenu.Item(301)->text(), QStringLiteral("  100 Draws"));
  EXPECT_EQ(dateMenu.Item(304)->text(), QStringLiteral("1000 Draws"));
  // No text gets a keyboard shortcut from a mnemonic.
  for (int id : {114, 12, 118}) EXPECT_TRUE(mainMenu.Item(id)->shortcut().isEmpty()) << id;
}

TEST_F(MenuBarTest, GrayingByIdAndUnknownIdsIgnored) {
  MenuBar& menu = Build("menum");
  for (int id = 109; id <= 118; ++id) EXPECT_TRUE(menu.IsEnabled(id)) << id;
  menu.EnableMenuItem(12, false);
  menu.EnableMenuItem(113, false);
  EXPECT_FALSE(menu.IsEnabled(12));
  EXPECT_FALSE(menu.Item(12)->isEnabled());
  EXPECT_FALSE(menu.IsEnabled(113));
  // The neighbours 112 and 114 show that graying 113 touched that one id.
  EXPECT_TRUE(menu.IsEnabled(112));
  EXPECT_TRUE(menu.IsEnabled(114));

  // Ids that this menu does not hold change nothing and report as not enabled.
  menu.EnableMenuItem(1131, true);
  // Id 301 belongs to menu8, so graying it here must not reach any item of menum.
  menu.EnableMenuItem(301, false);
  menu.EnableMenuItem(0, false);
  EXPECT_EQ(menu.Item(1131), nullptr);
  EXPECT_FALSE(menu.IsEnabled(1131));
  // Item 113 is still gray from above; the ignored calls must have neither restored it nor grayed
  // another.
  for (int id = 109; id <= 118; ++id) EXPECT_EQ(menu.IsEnabled(id), id != 113) << id;

  menu.EnableMenuItem(113, true);
  menu.EnableMenuItem(12, true);
  EXPECT_TRUE(menu.IsEnabled(113));
  EXPECT_TRUE(menu.IsEnabled(12));
}

TEST_F(MenuBarTest, TriggeringAnItemDeliversItsId) {
  MenuBar& menu = Build("menu9");
  menu.Item(cmd::NumberItem(14))->trigger();
  menu.Item(106)->trigger();
  menu.Item(117)->trigger();  // from the pop-up at the right end
  // The whole list is compared, so order matters and a command delivered twice would fail. Number
  // 14 arrives as id 614.
  EXPECT_EQ(commands_, (std::vector<int>{614, 106, 117}));
}

// Chooses an item the way a user does, from the open pop-up with the keyboard.
void ChooseFromMenu(QMenu& menu, QAction* item) {
  // popup() returns at once, where exec() would wait for a choice and block the test before the
  // key could be sent.
  menu.popup(QPoint(0, 0));
  QApplication::processEvents();
  menu.setActiveAction(item);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&menu, &press);
  QApplication::processEvents();
  // A grayed item may leave the pop-up open, so it is hidden before the next choice.
  menu.hide();
}

TEST_F(MenuBarTest, ChoosingAGrayedItemDeliversNothing) {
  MenuBar& menu = Build("menu5");
  QMenu* help = PopupTitled("Help");
  QMenu* back = PopupTitled("Go Back");
  ASSERT_NE(help, nullptr);
  ASSERT_NE(back, nullptr);

  ChooseFromMenu(*help, menu.Item(1131));
  ChooseFromMenu(*back, menu.Item(303));
  // Shows that this way of choosing does deliver ids; without it, the unchanged list at the end
  // would prove nothing.
  EXPECT_EQ(commands_, (std::vector<int>{1131, 303}));

  menu.EnableMenuItem(1131, false);
  menu.EnableMenuItem(303, false);
  ChooseFromMenu(*help, menu.Item(1131));
  ChooseFromMenu(*back, menu.Item(303));
  EXPECT_EQ(commands_, (std::vector<int>{1131, 303}));
}

TEST_F(MenuBarTest, TheArrowKeysWalkEveryPopupTheHelpAtTheRightEndIncluded) {
  Build("menu5");
  window_.show();
  window_.activateWindow();
  QApplication::processEvents();
  QMenuBar* bar = window_.menuBar();
  const std::vector<Shown> popups = ShownPopups(window_);
  ASSERT_EQ(popups.size(), 3u);
  // Activating a bar entry also opens its pop-up, which becomes the active pop-up widget the loop
  // looks for.
  bar->setActiveAction(popups[0].menu->menuAction());
  QApplication::processEvents();
  std::vector<std::string> walked;
  for (int step = 0; step < 3; ++step) {
    QWidget* open = QApplication::activePopupWidget();
    ASSERT_NE(open, nullptr) << "step " << step;
    // Noted before the key is pressed, so three steps record the three titles and the line after
    // the loop records where the last press led.
    walked.push_back(bar->activeAction()->text().toStdString());
    QTest::keyClick(open, Qt::Key_Right);
    QApplication::processEvents();
  }
  // From Help, the right arrow comes round to the first pop-up again.
  walked.push_back(bar->activeAction()->text().toStdString());
  EXPECT_EQ(walked, (std::vector<std::string>{"Go Back", "Go Forward", "Help", "Go Back"}));
  // The walk has come back to "Go Back", so one step left must wrap the other way, to Help.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
  QApplication::processEvents();
  EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Help"));
  // An open pop-up holds the keyboard and mouse, so it is closed before the window is destroyed.
  if (QWidget* open = QApplication::activePopupWidget()) open->close();
}

TEST_F(MenuBarTest, UnknownResourceLeavesAnEmptyBar) {
  MenuBar& menu = Build("menu_4");
  EXPECT_TRUE(window_.menuBar()->actions().isEmpty());
  EXPECT_EQ(menu.Item(109), nullptr);
  menu.EnableMenuItem(109, false);  // ignored, nothing to gray
  EXPECT_FALSE(menu.IsEnabled(109));
}

TEST_F(MenuBarTest, ItemsStayCallableAfterTheMenuObjectGoes) {
  // The reference Build returns is used only within this statement; the action pointer is what
  // must outlive the reset.
  QAction* item = Build("menu1").Item(109);
  ASSERT_NE(item, nullptr);
  menu_.reset();  // the window still holds its bar
  // The handler still writes to commands_, which belongs to the fixture, so triggering must not
  // depend on the destroyed MenuBar.
  item->trigger();
  EXPECT_EQ(commands_, std::vector<int>{109});
}

}  // namespace
}  // namespace numerant
