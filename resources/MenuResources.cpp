/*
 * Holds the menu bars as constant tables of nested MenuEntry rows and looks a bar up by its name.
 * Small builder functions make the rows; a pop-up row stores the address and length of a static
 * array of further rows, so the tables stand bottom up: items, pop-ups, bars, then the table of
 * bars. The Game pop-up is made at run time from the rows of Games(). The bars with a number
 * pop-up carry the numbers 1 to 50, and NumberToTestMenu builds the like for another highest
 * number out of one shared array of items.
 */
#include "resources/MenuResources.h"
#include "pictures/CommandIds.h"
#include "resources/ResourceName.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace numerant {
namespace {

// The null entries pointer is what makes this row an item, since IsPopup() tests nothing else.
// marksMnemonic stays false, so an '&' in the text counts as a character to show.
constexpr MenuEntry Item(int id, std::string_view text) {
  return {text, id, nullptr, 0, false};
}

// Takes the array by reference, so N comes from its type and the count cannot disagree with the
// entries. The row keeps just the address: the array must outlive it, as the tables at namespace
// scope do.
template <std::size_t N>
constexpr MenuEntry Popup(std::string_view text, const MenuEntry (&entries)[N]) {
  return {text, 0, entries, N, false};
}

// The program's own items and pop-ups, beside the resources', each with its mnemonic marked.
constexpr MenuEntry MarkedItem(int id, std::string_view text, bool separatorBefore = false) {
  return {.text = text, .id = id, .marksMnemonic = true, .separatorBefore = separatorBefore};
}
template <std::size_t N>
constexpr MenuEntry MarkedPopup(std::string_view text, const MenuEntry (&entries)[N]) {
  return {.text = text, .entries = entries, .entryCount = N, .marksMnemonic = true};
}

// Help stands at the right end of every bar.
template <std::size_t N>
constexpr MenuEntry HelpPopup(const MenuEntry (&entries)[N]) {
  // The values go by position and the closing true is atRightEnd; a field put in front of it in
  // MenuEntry would shift it.
  return {"Help", 0, entries, N, true};
}

// "Number to Test", shared by MENU2, MENU9 and MENU_2: item n tests number n.
constexpr MenuEntry kNumbers1To7[] = {
    Item(cmd::NumberItem(1), "1"), Item(cmd::NumberItem(2), "2"), Item(cmd::NumberItem(3), "3"),
    Item(cmd::NumberItem(4), "4"), Item(cmd::NumberItem(5), "5"), Item(cmd::NumberItem(6), "6"),
    Item(cmd::NumberItem(7), "7"),
};
// Two blanks before 8 and 9 take the room of the missing tens digit and line them up with 10 to
// 14. The pop-up of 1 to 7 holds one-digit numbers alone and needs none.
constexpr MenuEntry kNumbers8To14[] = {
    Item(cmd::NumberItem(8), "  8"), Item(cmd::NumberItem(9), "  9"),
    Item(cmd::NumberItem(10), "10"), Item(cmd::NumberItem(11), "11"),
    Item(cmd::NumberItem(12), "12"), Item(cmd::NumberItem(13), "13"),
    Item(cmd::NumberItem(14), "14"),
};
constexpr MenuEntry kNumbers15To21[] = {
    Item(cmd::NumberItem(15), "15"), Item(cmd::NumberItem(16), "16"),
    Item(cmd::NumberItem(17), "17"), Item(cmd::NumberItem(18), "18"),
    Item(cmd::NumberItem(19), "19"), Item(cmd::NumberItem(20), "20"),
    Item(cmd::NumberItem(21), "21"),
};
constexpr MenuEntry kNumbers22To28[] = {
    Item(cmd::NumberItem(22), "22"), Item(cmd::NumberItem(23), "23"),
    Item(cmd::NumberItem(24), "24"), Item(cmd::NumberItem(25), "25"),
    Item(cmd::NumberItem(26), "26"), Item(cmd::NumberItem(27), "27"),
    Item(cmd::NumberItem(28), "28"),
};
constexpr MenuEntry kNumbers29To35[] = {
    Item(cmd::NumberItem(29), "29"), Item(cmd::NumberItem(30), "30"),
    Item(cmd::NumberItem(31), "31"), Item(cmd::NumberItem(32), "32"),
    Item(cmd::NumberItem(33), "33"), Item(cmd::NumberItem(34), "34"),
    Item(cmd::NumberItem(35), "35"),
};
constexpr MenuEntry kNumbers36To42[] = {
    Item(cmd::NumberItem(36), "36"), Item(cmd::NumberItem(37), "37"),
    Item(cmd::NumberItem(38), "38"), Item(cmd::NumberItem(39), "39"),
    Item(cmd::NumberItem(40), "40"), Item(cmd::NumberItem(41), "41"),
    Item(cmd::NumberItem(42), "42"),
};
constexpr MenuEntry kNumbers43To49[] = {
    Item(cmd::NumberItem(43), "43"), Item(cmd::NumberItem(44), "44"),
    Item(cmd::NumberItem(45), "45"), Item(cmd::NumberItem(46), "46"),
    Item(cmd::NumberItem(47), "47"), Item(cmd::NumberItem(48), "48"),
    Item(cmd::NumberItem(49), "49"),
};
constexpr MenuEntry kNumber50[] = {
    Item(cmd::NumberItem(50), "50"),
};
// "Number to Test" as a pop-up of the bar, whose entries follow the window's game.
template <std::size_t N>
constexpr MenuEntry NumbersPopup(const MenuEntry (&entries)[N]) {
  return {.text = "Number to Test", .entries = entries, .entryCount = N, .numbersOfGame = true};
}

// The items of every number a game may have, for the menus built for a game.
constexpr int kMostNumberItems = 56;
// Text n - 1 belongs to number n and must match the tables above, blanks included, because
// NumberToTestMenu for highest 50 is to give the same entries as kNumberToTest. A list shorter
// than 56 would still compile and leave the last texts empty.
constexpr std::array<std::string_view, kMostNumberItems> kNumberItemTexts{
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "  8", "  9", "10", "11", "12", "13", "14",
    "15", "16", "17", "18", "19", "20", "21", "22",  "23",  "24", "25", "26", "27", "28",
    "29", "30", "31", "32", "33", "34", "35", "36",  "37",  "38", "39", "40", "41", "42",
    "43", "44", "45", "46", "47", "48", "49", "50",  "51",  "52", "53", "54", "55", "56",
};
// Puts item n at index n - 1, so item 50 is at 49. The texts are views of string literals, so they
// stay valid when the array is returned by value.
constexpr std::array<MenuEntry, kMostNumberItems> NumberItems() {
  std::array<MenuEntry, kMostNumberItems> items{};
  for (int n = 1; n <= kMostNumberItems; ++n)
    items[static_cast<std::size_t>(n - 1)] =
        Item(cmd::NumberItem(n), kNumberItemTexts[static_cast<std::size_t>(n - 1)]);
  return items;
}
// NumberToTestMenu points into this array instead of copying items, so it needs static storage and
// its items must stay in number order without gaps.
constexpr std::array<MenuEntry, kMostNumberItems> kNumberItems = NumberItems();
// 56 items at 7 a pop-up make 8 pop-ups, the size of NumberToTestMenu's arrays. A smaller value
// here, or a larger kMostNumberItems, needs a larger kMostPopups too.
constexpr int kNumbersPerPopup = 7;

// The captions keep the spacing that the NumberToTestMenu constructor produces, so a change on one
// side belongs on the other. A number that opens a caption has one blank before it, or three if it
// is below 10; a later one has two, or four if below 10.
constexpr MenuEntry kNumberToTest[] = {
    Popup("   1    2    3    4    5    6    7", kNumbers1To7),
    Popup("   8    9  10  11  12  13  14", kNumbers8To14),
    Popup(" 15  16  17  18  19  20  21", kNumbers15To21),
    Popup(" 22  23  24  25  26  27  28", kNumbers22To28),
    Popup(" 29  30  31  32  33  34  35", kNumbers29To35),
    Popup(" 36  37  38  39  40  41  42", kNumbers36To42),
    Popup(" 43  44  45  46  47  48  49", kNumbers43To49),
    Popup(" 50", kNumber50),
};

// "Go Back" and "Go Forward", shared by MENU5 and MENU8.
constexpr MenuEntry kGoBack[] = {
    Item(301, "  100 Draws"),
    Item(302, "  200 Draws"),
    Item(303, "  500 Draws"),
    Item(304, "1000 Draws"),
};
// Each id is that of the same distance in kGoBack plus 100: 303 and 403 both stand for 500 draws.
constexpr MenuEntry kGoForward[] = {
    Item(401, "  100 Draws"),
    Item(402, "  200 Draws"),
    Item(403, "  500 Draws"),
    Item(404, "1000 Draws"),
};

// The resource names the periods as the six-of-50 game does, in whose names every text of the
// resources is written; a window's menu bar shows its own game's names in their place.
constexpr MenuEntry kTimePeriod[] = {
    Item(cmd::PeriodItem(1), "Past 2 Years"),  Item(cmd::PeriodItem(2), "Past Year"),
    Item(cmd::PeriodItem(3), "Past 6 Months"), Item(cmd::PeriodItem(4), "Past 3 Months"),
    Item(cmd::PeriodItem(5), "Past 6 Weeks"),  Item(cmd::PeriodItem(6), "Since November 14, 1992"),
};

// MENUM, the main window.
constexpr MenuEntry kMainAbout[] = {
    Item(cmd::kAbout, "About Numerant"),
};
// The marked rows need letters that differ within the pop-up: M, C, I, D and V. The frequency
// chart, the trend graph and the data entry have Main command constants here, apart from those in
// the views' own Help pop-ups.
constexpr MenuEntry kMainHelp[] = {
    Item(cmd::kFrequencyAnalyzerHelp, "Frequency Analyzer Help"),
    Item(cmd::kRegressionAnalyzerHelp, "Regression Analyzer Help"),
    Item(cmd::kConjunctionAnalyzerHelp, "Conjunction Analyzer Help"),
    Item(cmd::kOverdueChartHelp, "'OVERDUE' Chart Help"),
    Item(cmd::kFrequencyChartMainHelp, "Frequency Chart Help"),
    Item(cmd::kPatternsHelp, "'Patterns' Help"),
    Item(cmd::kSkippingHabitHelp, "Skipping Habit Table Help"),
    Item(cmd::kTrendGraphMainHelp, "Archives and Trend Graph Help"),
    Item(cmd::kDataEntryMainHelp, "Enter New or Change Old Data Help"),
    Item(cmd::kRandomGeneratorHelp, "Random Generator Help"),
    // The program's own help after the views', apart from it, and the version last.
    MarkedItem(cmd::kMyTicketsHelp, "&My Tickets Help", true),
    MarkedItem(cmd::kCheckNumbersHelp, "&Check Numbers Help"),
    MarkedItem(cmd::kDrawFairnessHelp, "&Is the Draw Fair? Help"),
    MarkedItem(cmd::kDrawsHelp, "&Draws Help"),
    MarkedItem(cmd::kVersionAndLicence, "&Version and Licence...", true),
};
// "Game": one choice a game, in the order of Games(), made once from the games' rows.
MenuEntry GamePopup() {
  // Static, because the entries below hold views of these strings and kMenuM keeps using them. The
  // vector must be complete before items is made: growing it later could move the strings and
  // leave the views pointing at freed memory.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> made;
    for (std::size_t i = 0; i < Games().size(); ++i) made.push_back(GameItemLabel(Games(), i));
    return made;
  }();
  // The same index picks the label and makes the command id, which keeps the two paired. The order
  // of Games() therefore decides which id a game gets.
  static const std::vector<MenuEntry> items = [] {
    std::vector<MenuEntry> made;
    for (std::size_t i = 0; i < texts.size(); ++i)
      made.push_back({.text = texts[i],
                      .id = cmd::GameItem(static_cast<int>(i)),
                      .choice = true,
                      .marksMnemonic = true});
    return made;
  }();
  // The row points at the vector's storage, so items must not grow or shrink once this has run.
  return {
      .text = "&Game", .entries = items.data(), .entryCount = items.size(), .marksMnemonic = true};
}

constexpr MenuEntry kMainTools[] = {
    MarkedItem(cmd::kMyTickets, "&My Tickets..."),
    MarkedItem(cmd::kCheckNumbers, "&Check Numbers..."),
    MarkedItem(cmd::kDrawFairness, "&Is the Draw Fair?..."),
};
constexpr MenuEntry kMainDraws[] = {
    MarkedItem(cmd::kUpdateDraws, "&Update from the Texas Lottery..."),
    MarkedItem(cmd::kImportDraws, "&Import from File..."),
    MarkedItem(cmd::kExportDraws, "&Export to File..."),
};

// Not constexpr like the other bars, because GamePopup() builds its strings at run time. The
// marked letters of this bar are G, D and T; About and Help use unmarked text.
const MenuEntry kMenuM[] = {
    Popup("About", kMainAbout),        GamePopup(),          MarkedPopup("&Draws", kMainDraws),
    MarkedPopup("&Tools", kMainTools), HelpPopup(kMainHelp),
};

// The views' help pop-ups.
constexpr MenuEntry kHelp1[] = {Item(cmd::kFrequencyAnalyzerHelp, "Frequency Analyzer Help")};
// Even a single item needs a named array, because HelpPopup() keeps its address and a temporary
// list would be gone once the row was made.
constexpr MenuEntry kHelp2[] = {Item(cmd::kRegressionAnalyzerHelp, "Regression Analyzer Help")};
constexpr MenuEntry kHelp3[] = {Item(cmd::kConjunctionAnalyzerHelp, "Conjunction Analyzer Help")};
constexpr MenuEntry kHelp4[] = {Item(cmd::kOverdueChartHelp, "'OVERDUE' Chart Help")};
constexpr MenuEntry kHelp5[] = {
    Item(cmd::kFrequencyChartSelectHelp, "Frequency Chart - Select Date Help")};
constexpr MenuEntry kHelp6[] = {Item(cmd::kPatternsHelp, "Patterns Help")};
constexpr MenuEntry kHelp7[] = {
    Item(cmd::kDataEntrySelectHelp, "Entering New or Changing Old Data Help")};
constexpr MenuEntry kHelp8[] = {
    Item(cmd::kTrendGraphSelectHelp, "Archives and Trend Graph - Select Date Help")};
constexpr MenuEntry kHelp9[] = {Item(cmd::kSkippingHabitHelp, "Skipping Habit Table Help")};
constexpr MenuEntry kHelp0[] = {Item(cmd::kRandomGeneratorHelp, "Random Number Generator Help")};
// The views opened from a date selection send other help commands than the selection itself: the
// chart has kFrequencyChartHelp, while its date selection has kFrequencyChartSelectHelp in kHelp5.
constexpr MenuEntry kHelpSub1[] = {Item(cmd::kFrequencyChartHelp, "Frequency Chart Help")};
constexpr MenuEntry kHelpSub2[] = {Item(cmd::kTrendGraphHelp, "Trend Graph Help")};
constexpr MenuEntry kHelpSub3[] = {Item(cmd::kDataEntryHelp, "Enter New or Change Old Data Help")};

constexpr MenuEntry kMenu1[] = {HelpPopup(kHelp1)};
// kNumberToTest is shared by address, so an edit to it shows in MENU2, MENU9 and MENU_2 alike.
constexpr MenuEntry kMenu2[] = {NumbersPopup(kNumberToTest), HelpPopup(kHelp2)};
constexpr MenuEntry kMenu3[] = {HelpPopup(kHelp3)};
constexpr MenuEntry kMenu4[] = {HelpPopup(kHelp4)};
constexpr MenuEntry kMenu5[] = {Popup("Go Back", kGoBack), Popup("Go Forward", kGoForward),
                                HelpPopup(kHelp5)};
constexpr MenuEntry kMenu6[] = {HelpPopup(kHelp6)};
constexpr MenuEntry kMenu7[] = {HelpPopup(kHelp7)};
constexpr MenuEntry kMenu8[] = {Popup("Go Back", kGoBack), Popup("Go Forward", kGoForward),
                                HelpPopup(kHelp8)};
constexpr MenuEntry kMenu9[] = {NumbersPopup(kNumberToTest), Popup("Time Period", kTimePeriod),
                                HelpPopup(kHelp9)};
constexpr MenuEntry kMenu0[] = {HelpPopup(kHelp0)};
constexpr MenuEntry kMenuSub1[] = {HelpPopup(kHelpSub1)};
constexpr MenuEntry kMenuSub2[] = {NumbersPopup(kNumberToTest), HelpPopup(kHelpSub2)};
constexpr MenuEntry kMenuSub3[] = {HelpPopup(kHelpSub3)};

// This table can be constexpr although kMenuM is filled at run time: a span holds the array's
// address and length, which the compiler knows. Names must differ in more than case, since
// FindMenuResource() stops at the first match.
constexpr MenuResource kMenus[] = {
    {"MENUM", kMenuM},     {"MENU0", kMenu0},     {"MENU1", kMenu1}, {"MENU2", kMenu2},
    {"MENU3", kMenu3},     {"MENU4", kMenu4},     {"MENU5", kMenu5}, {"MENU6", kMenu6},
    {"MENU7", kMenu7},     {"MENU8", kMenu8},     {"MENU9", kMenu9}, {"MENU_1", kMenuSub1},
    {"MENU_2", kMenuSub2}, {"MENU_3", kMenuSub3},
};

}  // namespace

// The text must begin with the unchanged name, because GameItemLabel() uses a position in the name
// as a position in this text.
std::string GameItemText(const Game& game) {
  return std::string(game.name) + "  (" + std::string(game.years) + ")";
}

// Goes through the games from the first up to place, since the characters left for a game depend
// on those before it. If "Texas 'Lotto 6/50'" comes first, it takes the 0, and "Texas 'Lotto
// 6/54'" after it takes the 4. A place past the end gives the last game's label, and an empty list
// an empty string.
std::string GameItemLabel(std::span<const Game> games, std::size_t place) {
  // A mnemonic key is the same in both cases, so once 'T' is taken 't' is too.
  const auto folded = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  // Passes over quotes, blanks and '/': in "Texas 'Lotto 6/54'" the closing quote is skipped and
  // the 4 is tried first.
  const auto alphanumeric = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  // Stands outside the loop so that a later game sees the characters given to earlier ones.
  std::string taken;
  std::string label;
  for (std::size_t i = 0; i <= place && i < games.size(); ++i) {
    const std::string_view name = games[i].name;
    label = GameItemText(games[i]);
    // The test comes before the decrement, so position 0 is tried too and the unsigned index does
    // not wrap inside the body. If no character is free, the label keeps no marker.
    for (std::size_t at = name.size(); at-- > 0;) {
      const char c = name[at];
      if (!alphanumeric(c) || taken.find(folded(c)) != std::string::npos) continue;
      taken += folded(c);
      label.insert(at, 1, '&');
      break;
    }
  }
  return label;
}

// Undoes the marking for text that is read out or compared: "&Draws" gives "Draws", and "6/5&4"
// gives "6/54".
std::string PlainMenuText(const MenuEntry& entry) {
  if (!entry.marksMnemonic) return std::string(entry.text);
  std::string plain;
  for (std::size_t at = 0; at < entry.text.size(); ++at) {
    // "&&" stands for one '&'; a lone '&' marks the next character.
    if (entry.text[at] == '&' && ++at == entry.text.size()) break;
    // After a marker, at already stands on the marked character, so that character is added here.
    // A '&' at the very end marks nothing and is dropped.
    plain += entry.text[at];
  }
  return plain;
}

std::span<const MenuResource> MenuResources() {
  return kMenus;
}

// The pointer leads into the static table: the caller does not own it, and must test it for
// nullptr when the name may be unknown.
const MenuResource* FindMenuResource(std::string_view name) {
  for (const MenuResource& menu : kMenus) {
    if (SameResourceName(menu.name, name)) return &menu;
  }
  return nullptr;
}

NumberToTestMenu::NumberToTestMenu(int highest) {
  // Keeps the runs within kNumberItems and the eight caption slots: a highest above 56 is cut to
  // 56, and one of zero or less makes no pop-ups.
  const int last = std::clamp(highest, 0, kMostNumberItems);
  for (int first = 1; first <= last; first += kNumbersPerPopup) {
    // The last run may be short: for highest 54 it starts at 50 and has min(7, 54 - 50 + 1) = 5
    // numbers.
    const int count = std::min(kNumbersPerPopup, last - first + 1);
    // Written straight into its final slot, because the entry made below views the characters of
    // this very string.
    std::string& caption = captions_[count_];
    for (int n = first; n < first + count; ++n) {
      caption += n == first ? " " : "  ";
      // A digit is as wide as two blanks: a one-digit number keeps the place of its tens digit.
      if (n < 10) caption += "  ";
      caption += std::to_string(n);
    }
    // Must come after the caption loop, since the view fixes the address and length that the
    // string has now. The entries are a slice of kNumberItems: the run from 50 starts at index 49.
    popups_[count_] = {caption,
                       0,
                       &kNumberItems[static_cast<std::size_t>(first - 1)],
                       static_cast<std::size_t>(count),
                       false,
                       false};
    // Raised last, so that a caption and its entry share one index and Popups() ends at the last
    // one filled.
    ++count_;
  }
}

}  // namespace numerant
