/*
 * Checks the menu table against expected values written out here: which menus exist, the captions
 * of their pop-ups, and the id, text, order and flags of their items. A test looks a menu up by
 * name, picks a pop-up by caption or flattens the whole tree, then compares plain copies of id and
 * text with its own list. The helpers hand back pointers and references into the menu data itself,
 * and a look-up that finds nothing gives nullptr. The tests change nothing they share, so they can
 * run in any order.
 */
#include "resources/MenuResources.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numerant {
namespace {

// Walks the tree by recursion: a pop-up is replaced by its contents at the place where it stands,
// so the order in the list is the order read down the menu. Appends to the caller's list without
// clearing it, which lets the nested calls build one list together. The pointers lead to the
// menu's own entries.
void CollectItems(std::span<const MenuEntry> entries, std::vector<const MenuEntry*>& items) {
  for (const MenuEntry& entry : entries) {
    if (entry.IsPopup())
      CollectItems(entry.Entries(), items);
    else
      items.push_back(&entry);
  }
}

// Every command item of the menu, depth first in menu order; pop-ups are not listed.
std::vector<const MenuEntry*> MenuItems(const MenuResource& menu) {
  std::vector<const MenuEntry*> items;
  CollectItems(menu.popups, items);
  return items;
}

// The command item with that id, or nullptr when the menu holds none.
const MenuEntry* FindMenuItem(const MenuResource& menu, int id) {
  // The list from MenuItems is a temporary, but the pointer returned leads into the menu's entries
  // and so outlives it. Should an id stand twice in one menu, the first in menu order wins.
  for (const MenuEntry* item : MenuItems(menu))
    if (item->id == id) return item;
  return nullptr;
}

// Looks a menu up for a test that expects it to exist. An unknown name marks the test as failed
// but still yields a menu to work on, so a loop over many names goes on and reports the others
// too.
const MenuResource& Menu(std::string_view name) {
  const MenuResource* menu = FindMenuResource(name);
  // ASSERT_NE would not compile here: GoogleTest's fatal checks return without a value, and this
  // function must return a reference.
  if (menu == nullptr) ADD_FAILURE() << "no menu " << name;
  // Static because it is returned by reference. It has no pop-ups, so counts over it come out 0
  // and searches in it give nullptr.
  static const MenuResource kNone{"", {}};
  return menu != nullptr ? *menu : kNone;
}

// Captions of the bar only, left to right; sub-pop-ups are not entered. The '&' markers stay in,
// so expected lists must write "&Game", not "Game".
std::vector<std::string> PopupCaptions(const MenuResource& menu) {
  std::vector<std::string> captions;
  for (const MenuEntry& popup : menu.popups) captions.emplace_back(popup.text);
  return captions;
}

// Exact match on the bar's captions, marker and case included: "&Draws" is found, "Draws" is not.
// A sub-pop-up further down is not found this way.
const MenuEntry* Popup(const MenuResource& menu, std::string_view caption) {
  for (const MenuEntry& popup : menu.popups) {
    if (popup.text == caption) return &popup;
  }
  return nullptr;
}

// An entry cut down to the two values most tests compare. The text is an own copy, and the
// defaulted comparison lets whole vectors be compared, so a wrong order fails just as a wrong text
// does.
struct Item {
  int id;
  std::string text;
  friend bool operator==(const Item&, const Item&) = default;
};

// GoogleTest finds this by its name and argument type, and a failed comparison then shows 601 "1"
// instead of the raw bytes of the struct.
void PrintTo(const Item& item, std::ostream* os) {
  *os << item.id << " \"" << item.text << '"';
}

// Takes one level only. A nested pop-up in it fails the test but is still listed, so the
// comparison that follows shows where it stands. For nested menus, call it on each sub-pop-up, as
// the test of the numbers does.
std::vector<Item> ItemsOf(const MenuEntry& popup) {
  std::vector<Item> items;
  for (const MenuEntry& entry : popup.Entries()) {
    EXPECT_FALSE(entry.IsPopup()) << entry.text;
    items.push_back({entry.id, std::string(entry.text)});
  }
  return items;
}

TEST(MenuResources, FourteenMenusFoundByNameWhateverTheCase) {
  struct Case {
    const char* asked;
    const char* name;
  };
  // Sixteen spellings of fourteen names, as MENUM is asked for in three ways. Together with the
  // size check at the end, this leaves no room for a menu that is not listed here.
  const Case cases[] = {
      {"menum", "MENUM"}, {"MENUM", "MENUM"},   {"MenuM", "MENUM"},   {"menu0", "MENU0"},
      {"menu1", "MENU1"}, {"menu2", "MENU2"},   {"menu3", "MENU3"},   {"menu4", "MENU4"},
      {"menu5", "MENU5"}, {"menu6", "MENU6"},   {"menu7", "MENU7"},   {"menu8", "MENU8"},
      {"menu9", "MENU9"}, {"menu_1", "MENU_1"}, {"menu_2", "MENU_2"}, {"MENU_3", "MENU_3"},
  };
  for (const Case& c : cases) {
    const MenuResource* menu = FindMenuResource(c.asked);
    ASSERT_NE(menu, nullptr) << c.asked;
    // The name stored is in capitals however it was asked for; this also shows that the right menu
    // came back, not just some menu.
    EXPECT_EQ(menu->name, c.name) << c.asked;
  }
  EXPECT_EQ(MenuResources().size(), 14u);
}

TEST(MenuResources, UnknownNamesFindNothing) {
  // Near misses: a bare prefix, one digit too many, numbers just outside MENU_1 to MENU_3, a
  // trailing space, and a hyphen for the underscore. The look-up may ignore case but nothing else.
  for (const char* name : {"", "menu", "menu10", "menu_0", "menu_4", "menum ", "menu-1"}) {
    EXPECT_EQ(FindMenuResource(name), nullptr) << '"' << name << '"';
  }
}

TEST(MenuResources, EveryMenuHoldsItsNumberOfItems) {
  struct Case {
    const char* name;
    std::size_t items;
  };
  // About, the two games, the three Draws items, the three Tools items, ten help items of the views
  // and five of the program's own; fifty numbers; four back, four forward; six periods.
  const Case cases[] = {
      {"MENUM", 24}, {"MENU0", 1},  {"MENU1", 1},   {"MENU2", 51}, {"MENU3", 1},
      {"MENU4", 1},  {"MENU5", 9},  {"MENU6", 1},   {"MENU7", 1},  {"MENU8", 9},
      {"MENU9", 57}, {"MENU_1", 1}, {"MENU_2", 51}, {"MENU_3", 1},
  };
  // The count takes in nested items but not the pop-ups around them. MENUM has 1 + 2 + 3 + 3 + 10
  // + 5 = 24; MENU9 has 50 numbers, 6 periods and 1 help item, 57 in all.
  for (const Case& c : cases) {
    EXPECT_EQ(MenuItems(Menu(c.name)).size(), c.items) << c.name;
  }
}

TEST(MenuResources, PopupsLeftToRightWithHelpLastAtTheRightEnd) {
  using Captions = std::vector<std::string>;
  struct Case {
    const char* name;
    Captions popups;
  };
  const Case cases[] = {
      {"MENUM", {"About", "&Game", "&Draws", "&Tools", "Help"}},
      {"MENU0", {"Help"}},
      {"MENU1", {"Help"}},
      {"MENU2", {"Number to Test", "Help"}},
      {"MENU3", {"Help"}},
      {"MENU4", {"Help"}},
      {"MENU5", {"Go Back", "Go Forward", "Help"}},
      {"MENU6", {"Help"}},
      {"MENU7", {"Help"}},
      {"MENU8", {"Go Back", "Go Forward", "Help"}},
      {"MENU9", {"Number to Test", "Time Period", "Help"}},
      {"MENU_1", {"Help"}},
      {"MENU_2", {"Number to Test", "Help"}},
      {"MENU_3", {"Help"}},
  };
  for (const Case& c : cases) {
    const MenuResource& menu = Menu(c.name);
    EXPECT_EQ(PopupCaptions(menu), c.popups) << c.name;
    for (const MenuEntry& popup : menu.popups) {
      EXPECT_TRUE(popup.IsPopup()) << c.name << ' ' << popup.text;
      // Compares two truths, so it fails both when Help lacks the flag and when another pop-up
      // carries it.
      EXPECT_EQ(popup.atRightEnd, popup.text == "Help") << c.name << ' ' << popup.text;
    }
  }
}

// One choice a game, in the order of the games, named with its years; no other menu chooses.
TEST(MenuResources, MainMenuChoosesOneGameOfTheGamesInTheirOrder) {
  const MenuEntry* game = Popup(Menu("menum"), "&Game");
  ASSERT_NE(game, nullptr);
  // The raw texts, with '&' before the character that serves as mnemonic. PlainMenuText takes it
  // out below, so "6/5&0" is compared as "6/50".
  EXPECT_EQ(ItemsOf(*game), (std::vector<Item>{{801, "Texas 'Lotto 6/5&0'  (1992-2000)"},
                                               {802, "Texas 'Lotto 6/5&4'  (since 2000)"}}));
  // Ties the menu to the list of games: a game added without its item, or the reverse, stops here,
  // before the loop indexes both by the same position.
  ASSERT_EQ(game->Entries().size(), Games().size());
  for (std::size_t i = 0; i < Games().size(); ++i) {
    EXPECT_TRUE(game->Entries()[i].choice);
    EXPECT_EQ(PlainMenuText(game->Entries()[i]), GameItemText(Games()[i]));
  }
  // Holds in both directions over all menus: items 801 and 802 are choices, and an item with any
  // other id must not be one.
  for (const MenuResource& menu : MenuResources())
    for (const MenuEntry* item : MenuItems(menu))
      EXPECT_EQ(item->choice, item->id >= 801 && item->id <= 802) << menu.name << ' ' << item->id;
}

// The stored draws come and go through the main window's "Draws" pop-up, and only there.
TEST(MenuResources, MainMenuHoldsTheDrawsItemsAfterTheGames) {
  const MenuEntry* draws = Popup(Menu("menum"), "&Draws");
  ASSERT_NE(draws, nullptr);
  EXPECT_EQ(ItemsOf(*draws), (std::vector<Item>{{901, "&Update from the Texas Lottery..."},
                                                {902, "&Import from File..."},
                                                {903, "&Export to File..."}}));
  for (const MenuResource& menu : MenuResources()) {
    // Plain comparison is enough here, since the stored names are in capitals; only
    // FindMenuResource takes any case.
    if (menu.name == "MENUM") continue;
    for (int id = 901; id <= 903; ++id) EXPECT_EQ(FindMenuItem(menu, id), nullptr) << menu.name;
  }
}

// The ticket book and the number check stand after the draws, on the main window only.
TEST(MenuResources, MainMenuHoldsTheToolsAfterTheDraws) {
  const MenuEntry* tools = Popup(Menu("menum"), "&Tools");
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(ItemsOf(*tools), (std::vector<Item>{{951, "&My Tickets..."},
                                                {952, "&Check Numbers..."},
                                                {953, "&Is the Draw Fair?..."}}));
  // Searches by id through every level of the other menus, so a tools item tucked into a
  // sub-pop-up would be caught as well.
  for (const MenuResource& menu : MenuResources()) {
    if (menu.name == "MENUM") continue;
    for (int id = 951; id <= 953; ++id) EXPECT_EQ(FindMenuItem(menu, id), nullptr) << menu.name;
  }
}

// The views' ten help items first, as they always were, then apart the help of the tools and of
// the draws, and apart again the version last.
TEST(MenuResources, MainMenuHoldsAboutAndTheViewsHelpThenTheProgramsOwn) {
  const MenuResource& menu = Menu("menum");
  EXPECT_EQ(ItemsOf(*Popup(menu, "About")), (std::vector<Item>{{12, "About Numerant"}}));
  // The order is the menu's, not that of the ids: 117, 116 and 115 run backwards between 114 and
  // 118. Sorting this list would break the comparison.
  const std::vector<Item> help = {
      {109, "Frequency Analyzer Help"},
      {110, "Regression Analyzer Help"},
      {111, "Conjunction Analyzer Help"},
      {112, "'OVERDUE' Chart Help"},
      {113, "Frequency Chart Help"},
      {114, "'Patterns' Help"},
      {117, "Skipping Habit Table Help"},
      {116, "Archives and Trend Graph Help"},
      {115, "Enter New or Change Old Data Help"},
      {118, "Random Generator Help"},
      {961, "&My Tickets Help"},
      {962, "&Check Numbers Help"},
      {963, "&Is the Draw Fair? Help"},
      {964, "&Draws Help"},
      {970, "&Version and Licence..."},
  };
  const MenuEntry* popup = Popup(menu, "Help");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ItemsOf(*popup), help);
  for (const MenuEntry& entry : popup->Entries()) {
    // The ten view items, 109 to 118, mark no mnemonic; those from 961 up do.
    EXPECT_EQ(entry.marksMnemonic, entry.id >= 961) << entry.id;
    // Separators before 961 and 970 part the fifteen items into groups of ten, four and one.
    EXPECT_EQ(entry.separatorBefore, entry.id == 961 || entry.id == 970) << entry.id;
  }
}

TEST(MenuResources, EachViewHelpPopupHoldsItsOneItem) {
  struct Case {
    const char* name;
    Item item;
  };
  // Where the main menu has one help item, some views have two, with a digit added to its id: 113
  // there, but 1131 in MENU5 for selecting the date and 1132 in MENU_1 for the chart. The same
  // goes for 115 and 116.
  const Case cases[] = {
      {"MENU1", {109, "Frequency Analyzer Help"}},
      {"MENU2", {110, "Regression Analyzer Help"}},
      {"MENU3", {111, "Conjunction Analyzer Help"}},
      {"MENU4", {112, "'OVERDUE' Chart Help"}},
      {"MENU5", {1131, "Frequency Chart - Select Date Help"}},
      {"MENU6", {114, "Patterns Help"}},
      {"MENU7", {1151, "Entering New or Changing Old Data Help"}},
      {"MENU8", {1161, "Archives and Trend Graph - Select Date Help"}},
      {"MENU9", {117, "Skipping Habit Table Help"}},
      {"MENU0", {118, "Random Number Generator Help"}},
      {"MENU_1", {1132, "Frequency Chart Help"}},
      {"MENU_2", {1162, "Trend Graph Help"}},
      {"MENU_3", {1152, "Enter New or Change Old Data Help"}},
  };
  for (const Case& c : cases) {
    const MenuEntry* help = Popup(Menu(c.name), "Help");
    ASSERT_NE(help, nullptr) << c.name;
    EXPECT_EQ(ItemsOf(*help), std::vector<Item>{c.item}) << c.name;
  }
}

// Neither id nor text alone identifies an item across menus: 114 is worded differently in MENUM
// and MENU6, while "Frequency Chart Help" is 113 in one menu and 1132 in another. Look items up by
// menu and id.
TEST(MenuResources, SameCommandCarriesDifferentTextsInMainWindowAndView) {
  EXPECT_EQ(FindMenuItem(Menu("MENUM"), 114)->text, "'Patterns' Help");
  EXPECT_EQ(FindMenuItem(Menu("MENU6"), 114)->text, "Patterns Help");
  EXPECT_EQ(FindMenuItem(Menu("MENUM"), 118)->text, "Random Generator Help");
  EXPECT_EQ(FindMenuItem(Menu("MENU0"), 118)->text, "Random Number Generator Help");
  // Same text, different commands.
  EXPECT_EQ(FindMenuItem(Menu("MENUM"), 113)->text, "Frequency Chart Help");
  EXPECT_EQ(FindMenuItem(Menu("MENU_1"), 1132)->text, "Frequency Chart Help");
  EXPECT_EQ(FindMenuItem(Menu("MENU_1"), 113), nullptr);
}

TEST(MenuResources, NumberToTestHoldsEightSubPopupsOfNumbers) {
  // The spaces are part of the texts and are compared exactly. A caption lists the numbers its
  // sub-pop-up holds, seven to a row, so number n stands in row (n - 1) / 7, counted from 0: 15 in
  // row 2, and 50 alone in row 7.
  const std::vector<std::string> captions = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
      " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
      " 43  44  45  46  47  48  49",        " 50",
  };
  // The id is 600 plus the number. Only 8 and 9, which share a row with two-digit numbers, are
  // padded with two spaces; 1 to 7 are not.
  const std::vector<std::vector<Item>> subPopups = {
      {{601, "1"}, {602, "2"}, {603, "3"}, {604, "4"}, {605, "5"}, {606, "6"}, {607, "7"}},
      {{608, "  8"}, {609, "  9"}, {610, "10"}, {611, "11"}, {612, "12"}, {613, "13"}, {614, "14"}},
      {{615, "15"}, {616, "16"}, {617, "17"}, {618, "18"}, {619, "19"}, {620, "20"}, {621, "21"}},
      {{622, "22"}, {623, "23"}, {624, "24"}, {625, "25"}, {626, "26"}, {627, "27"}, {628, "28"}},
      {{629, "29"}, {630, "30"}, {631, "31"}, {632, "32"}, {633, "33"}, {634, "34"}, {635, "35"}},
      {{636, "36"}, {637, "37"}, {638, "38"}, {639, "39"}, {640, "40"}, {641, "41"}, {642, "42"}},
      {{643, "43"}, {644, "44"}, {645, "45"}, {646, "46"}, {647, "47"}, {648, "48"}, {649, "49"}},
      {{650, "50"}},
  };
  for (const char* name : {"MENU2", "MENU9", "MENU_2"}) {
    const MenuEntry* numbers = Popup(Menu(name), "Number to Test");
    ASSERT_NE(numbers, nullptr) << name;
    // Must stop the test on a mismatch, since the loop below uses one index for the entries, the
    // captions and the rows.
    ASSERT_EQ(numbers->Entries().size(), captions.size()) << name;
    for (std::size_t i = 0; i < captions.size(); ++i) {
      const MenuEntry& sub = numbers->Entries()[i];
      EXPECT_TRUE(sub.IsPopup()) << name << ' ' << i;
      EXPECT_EQ(sub.text, captions[i]) << name << ' ' << i;
      EXPECT_EQ(ItemsOf(sub), subPopups[i]) << name << ' ' << i;
    }
  }
}

// Both pop-ups carry the same four texts, so only the id tells the direction: 302 goes back 200
// draws, 402 goes forward 200.
TEST(MenuResources, GoBackAndGoForwardInBothDateMenusOnly) {
  const std::vector<Item> back = {
      {301, "  100 Draws"}, {302, "  200 Draws"}, {303, "  500 Draws"}, {304, "1000 Draws"}};
  const std::vector<Item> forward = {
      {401, "  100 Draws"}, {402, "  200 Draws"}, {403, "  500 Draws"}, {404, "1000 Draws"}};
  for (const char* name : {"MENU5", "MENU8"}) {
    EXPECT_EQ(ItemsOf(*Popup(Menu(name), "Go Back")), back) << name;
    EXPECT_EQ(ItemsOf(*Popup(Menu(name), "Go Forward")), forward) << name;
  }
  // MENU7 stands for the menus without dates, checked once by caption and once by id.
  EXPECT_EQ(Popup(Menu("MENU7"), "Go Back"), nullptr);
  EXPECT_EQ(FindMenuItem(Menu("MENU7"), 301), nullptr);
}

TEST(MenuResources, TimePeriodPopupOfTheSkippingTable) {
  const std::vector<Item> periods = {
      {101, "Past 2 Years"},  {102, "Past Year"},    {103, "Past 6 Months"},
      {104, "Past 3 Months"}, {105, "Past 6 Weeks"}, {106, "Since November 14, 1992"},
  };
  EXPECT_EQ(ItemsOf(*Popup(Menu("MENU9"), "Time Period")), periods);
}

TEST(MenuResources, ItemsAreListedDepthFirstInMenuOrder) {
  const std::vector<const MenuEntry*> items = MenuItems(Menu("menu9"));
  // Fatal, because the fixed positions below reach up to index 56.
  ASSERT_EQ(items.size(), 57u);
  // The eight sub-pop-ups leave no gap in the flat list: number 1 is at index 0 and 50 at index
  // 49. The periods follow from index 50 to 55, and help comes last at 56.
  for (int n = 1; n <= 50; ++n) EXPECT_EQ(items[n - 1]->id, 600 + n);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(items[49 + p]->id, 100 + p);
  EXPECT_EQ(items[56]->id, 117);
  for (const MenuEntry* item : items) EXPECT_FALSE(item->IsPopup());
}

TEST(MenuResources, AMenuHoldsNoItemOfAnotherMenu) {
  EXPECT_EQ(FindMenuItem(Menu("MENU1"), 12), nullptr);
  EXPECT_EQ(FindMenuItem(Menu("MENU1"), 601), nullptr);
  EXPECT_EQ(FindMenuItem(Menu("MENUM"), 0), nullptr);  // pop-ups carry no command
  // 650 is the single item of the last sub-pop-up, two levels down, so finding it shows that the
  // search goes through to the end of the nested entries.
  ASSERT_NE(FindMenuItem(Menu("MENU_2"), 650), nullptr);
  EXPECT_EQ(FindMenuItem(Menu("MENU_2"), 650)->text, "50");
}

}  // namespace
}  // namespace numerant
