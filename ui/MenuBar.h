#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include <QAction>
#include <QMenuBar>
#include <QPointer>

#include "history/Game.h"

class QMainWindow;
class QMenu;

namespace numerant {

struct MenuEntry;

// A window's menu bar, built from a named menu resource. Pop-ups follow one another from the
// left; the Help pop-up stands at the right end of the bar. Choosing an item hands its command
// id to the window's command handler.
class MenuBar {
 public:
  // An unknown resource name leaves the bar empty. The "Number to Test" pop-up holds the numbers
  // 1 to the highest of the window's game, and the "Time Period" items name the game's periods.
  MenuBar(QMainWindow& window, std::string_view resourceName, std::function<void(int id)> onCommand,
          const Game& game);
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // Grays or enables the item with that command id; an id the menu does not hold is ignored.
  void EnableMenuItem(int id, bool enabled);
  // False for an id the menu does not hold.
  bool IsEnabled(int id) const;
  // Checks the choice with that command id, which unchecks the other choices of its pop-up; an
  // id the menu does not hold as a choice is ignored.
  void CheckMenuItem(int id, bool checked);
  bool IsChecked(int id) const;
  // The item with that command id, or nullptr.
  QAction* Item(int id) const;

  // The window's menu bar; the Help pop-up stands at its right end, after a separator.
  QMenuBar* Bar() const { return bar_; }
  // The Help pop-up at the bar's right end, or nullptr.
  QMenu* HelpMenu() const { return helpMenu_; }

 private:
  void AddEntries(QMenu& menu, std::span<const MenuEntry> entries, const Game& game);

  QPointer<QMenuBar> bar_;
  QPointer<QMenu> helpMenu_;
  std::unordered_map<int, QPointer<QAction>> items_;
  std::shared_ptr<const std::function<void(int id)>> onCommand_;
};

}  // namespace numerant
