#pragma once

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

// All fourteen menu resources.
std::span<const MenuResource> MenuResources();

// The resource of that name, matched without regard to case ("menum", "menu_1"); nullptr when
// there is none.
const MenuResource* FindMenuResource(std::string_view name);

}  // namespace numerant
