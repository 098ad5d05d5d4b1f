#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "history/Game.h"

namespace numerant {

// One entry of a menu: an item carrying a command id, or a pop-up holding further entries.
struct MenuEntry {
  std::string_view text;
  int id = 0;                          // the item's command id; 0 for a pop-up
  const MenuEntry* entries = nullptr;  // a pop-up's entries, in order
  std::size_t entryCount = 0;
  bool atRightEnd = false;  // a pop-up of the bar that stands at the bar's right end (Help)
  bool choice = false;      // one of its pop-up's exclusive choices, checked while chosen
  // The "Number to Test" pop-up: its entries are those of the six-of-50 game; a window of
  // another game shows the NumberToTestMenu of its own game in their place.
  bool numbersOfGame = false;
  // The text marks its mnemonic with '&', as the program's own menus do; the resources' texts
  // carry none, and show every '&' as written.
  bool marksMnemonic = false;
  // A separator stands before the entry in its pop-up.
  bool separatorBefore = false;

  bool IsPopup() const { return entries != nullptr; }
  std::span<const MenuEntry> Entries() const { return {entries, entryCount}; }
};

// A named menu bar: its pop-ups from left to right, the one at the right end last.
struct MenuResource {
  std::string_view name;
  std::span<const MenuEntry> popups;
};

// The text of a game's item in the main window's "Game" pop-up: "Texas 'Lotto 6/54'  (since 2000)".
std::string GameItemText(const Game& game);
// The same with its mnemonic marked: the last letter or digit of the game's name that no game
// before it in Games() has taken, "Texas 'Lotto 6/5&4'  (since 2000)".
std::string GameItemLabel(std::span<const Game> games, std::size_t place);

// The entry's text without its mnemonic marker: what a reader of the menu hears.
std::string PlainMenuText(const MenuEntry& entry);

// All fourteen menu resources.
std::span<const MenuResource> MenuResources();

// The resource of that name, matched without regard to case ("menum", "menu_1"); nullptr when
// there is none.
const MenuResource* FindMenuResource(std::string_view name);

// The entries of the "Number to Test" pop-up for a game of the numbers 1 to highest (up to 56):
// sub-pop-ups of seven items, item n carrying command 600 + n, the last one holding the numbers
// left (" 50  51  52  53  54" for six of 54). Each caption lists its numbers as the six-of-50
// captions do: one blank before the first, two before each other, and two more in place of the
// missing tens digit of 1 to 9. For highest 50 the entries read exactly as in the resources.
class NumberToTestMenu {
 public:
  explicit NumberToTestMenu(int highest);
  // The entries point into the object's own captions.
  NumberToTestMenu(const NumberToTestMenu&) = delete;
  NumberToTestMenu& operator=(const NumberToTestMenu&) = delete;

  std::span<const MenuEntry> Popups() const { return {popups_.data(), count_}; }

 private:
  static constexpr std::size_t kMostPopups = 8;
  std::array<std::string, kMostPopups> captions_;
  std::array<MenuEntry, kMostPopups> popups_{};
  std::size_t count_ = 0;
};

}  // namespace numerant
