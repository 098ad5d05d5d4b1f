#include "resources/ToolsHelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/CommandIds.h"
#include "resources/MenuResources.h"
#include "support/BothGames.h"

namespace numerant {
namespace {

const MenuEntry* MainPopup(std::string_view caption) {
  const MenuResource* menu = FindMenuResource("MENUM");
  if (menu == nullptr) return nullptr;
  for (const MenuEntry& popup : menu->popups)
    if (popup.text == caption) return &popup;
  return nullptr;
}

// The character after the one '&' of a marked text, lower case; 0 when there is none.
char MnemonicOf(std::string_view text) {
  char found = 0;
  int count = 0;
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != '&') continue;
    if (text[at + 1] == '&') {
      ++at;
      continue;
    }
    ++count;
    found = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
  }
  return count == 1 ? found : 0;
}

// Each window's help and the Draws pop-up's, by the id its Help button, F1 or the menu gives.
TEST(ToolsHelp, EachHelpHasItsTitleAndAFewParagraphs) {
  struct Case {
    int id;
    const char* title;
    const char* mentions;  // a button or item the text names as it stands
  };
  const Case cases[] = {
      {cmd::kMyTicketsHelp, "My Tickets Help", "Add..."},
      {cmd::kCheckNumbersHelp, "Check Numbers Help", "All draws"},
      {cmd::kDrawFairnessHelp, "Is the Draw Fair? Help", "Run Simulations"},
      {cmd::kDrawsHelp, "Draws Help", "Update from the Texas Lottery..."},
      {cmd::kTicketHelp, "Add or Edit Ticket Help", "First draw"},
  };
  ASSERT_EQ(ToolsHelpTexts().size(), std::size(cases));
  for (const Case& c : cases) {
    const ToolsHelpText* help = FindToolsHelp(c.id);
    ASSERT_NE(help, nullptr) << c.id;
    EXPECT_EQ(help->id, c.id);
    EXPECT_EQ(help->title, c.title);
    EXPECT_NE(help->text.find(c.mentions), std::string_view::npos) << c.title;
    // Paragraphs parted by one blank line, none empty, each a sentence or more.
    std::size_t start = 0;
    int paragraphs = 0;
    while (start <= help->text.size()) {
      const std::size_t end = std::min(help->text.find("\n\n", start), help->text.size());
      const std::string_view paragraph = help->text.substr(start, end - start);
      EXPECT_GT(paragraph.size(), 20u) << c.title << " paragraph " << paragraphs;
      EXPECT_EQ(paragraph.find('\n'), std::string_view::npos) << c.title;
      EXPECT_TRUE(paragraph.ends_with('.')) << c.title << ": " << paragraph;
      ++paragraphs;
      start = end + 2;
    }
    EXPECT_GE(paragraphs, 3) << c.title;
  }
  EXPECT_EQ(FindToolsHelp(cmd::kMyTickets), nullptr);
  EXPECT_EQ(FindToolsHelp(cmd::kFrequencyAnalyzerHelp), nullptr);
}

// The Help pop-up's own items name the help they open, in the table's order, the version last.
TEST(ToolsHelp, TheHelpPopupListsEveryMenuHelpOfTheTableAfterTheViewsHelp) {
  const MenuEntry* help = MainPopup("Help");
  ASSERT_NE(help, nullptr);
  const auto entries = help->Entries();
  ASSERT_GE(entries.size(), 11u);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_GE(entries[i].id, cmd::kMainHelpFirst) << i;
    EXPECT_LE(entries[i].id, cmd::kMainHelpLast) << i;
  }
  std::vector<int> own;
  for (std::size_t i = 10; i + 1 < entries.size(); ++i) {
    own.push_back(entries[i].id);
    const ToolsHelpText* text = FindToolsHelp(entries[i].id);
    ASSERT_NE(text, nullptr) << entries[i].text;
    EXPECT_EQ(PlainMenuText(entries[i]), text->title);
  }
  EXPECT_EQ(own, (std::vector<int>{cmd::kMyTicketsHelp, cmd::kCheckNumbersHelp,
                                   cmd::kDrawFairnessHelp, cmd::kDrawsHelp}));
  EXPECT_EQ(entries.back().id, cmd::kVersionAndLicence);
  EXPECT_EQ(PlainMenuText(entries.back()), "Version and Licence...");
}

// Within each pop-up of the program's own, and along the bar, every marked entry has one mnemonic
// and no two are alike; the resources' own entries mark none.
TEST(ToolsHelp, TheProgramsOwnMenuEntriesHaveMnemonicsNoTwoAlike) {
  const MenuResource* menu = FindMenuResource("MENUM");
  ASSERT_NE(menu, nullptr);
  std::set<char> bar;
  for (const MenuEntry& popup : menu->popups) {
    const bool own = popup.text != "About" && popup.text != "Help";
    EXPECT_EQ(popup.marksMnemonic, own) << popup.text;
    if (own) {
      EXPECT_TRUE(bar.insert(MnemonicOf(popup.text)).second) << popup.text;
    }
    std::set<char> taken;
    for (const MenuEntry& entry : popup.Entries()) {
      if (!entry.marksMnemonic) {
        EXPECT_FALSE(own) << entry.text;
        continue;
      }
      const char mnemonic = MnemonicOf(entry.text);
      EXPECT_NE(mnemonic, 0) << entry.text;
      EXPECT_TRUE(taken.insert(mnemonic).second) << popup.text << ": " << entry.text;
    }
  }
  EXPECT_FALSE(bar.contains(0));
  for (const MenuResource& other : MenuResources()) {
    if (other.name == "MENUM") continue;
    for (const MenuEntry& popup : other.popups) EXPECT_FALSE(popup.marksMnemonic) << other.name;
  }
}

TEST(ToolsHelp, PlainMenuTextDropsTheMarkerOnly) {
  struct Case {
    std::string_view text;
    bool marked;
    const char* plain;
  };
  const Case cases[] = {
      {"&Draws Help", true, "Draws Help"},
      {"Is the Draw &Fair?", true, "Is the Draw Fair?"},
      {"Salt && &Pepper", true, "Salt & Pepper"},
      {"Trailing &", true, "Trailing "},
      {"R&D as written", false, "R&D as written"},
  };
  for (const Case& c : cases) {
    MenuEntry entry{.text = c.text, .id = 1, .marksMnemonic = c.marked};
    EXPECT_EQ(PlainMenuText(entry), c.plain) << c.text;
  }
}

// A game's item takes the last letter or digit of its name that no game before it took, whatever
// its case; a name with none left goes without.
TEST(ToolsHelp, GameItemsTakeTheLastFreeCharacterOfTheirName) {
  EXPECT_EQ(GameItemLabel(Games(), 0), "Texas 'Lotto 6/5&0'  (1992-2000)");
  EXPECT_EQ(GameItemLabel(Games(), 1), "Texas 'Lotto 6/5&4'  (since 2000)");

  struct Case {
    std::vector<const char*> names;
    const char* last;  // the label of the last of them
  };
  const Case cases[] = {
      {{"Pick 3", "Daily 3"}, "Dail&y 3  (1992-2000)"},
      {{"Cash A", "Lotto a"}, "Lott&o a  (1992-2000)"},
      {{"ab", "AB", "Ba"}, "Ba  (1992-2000)"},
      {{"One"}, "On&e  (1992-2000)"},
  };
  for (const Case& c : cases) {
    std::vector<Game> games;
    for (const char* name : c.names) {
      Game game = Game650();
      game.name = name;
      games.push_back(game);
    }
    EXPECT_EQ(GameItemLabel(games, games.size() - 1), c.last) << c.names.back();
  }
}

// No two commands share an id: the ranges of the command ids, derived ones included, lie apart.
TEST(ToolsHelp, CommandIdRangesLieApart) {
  struct Range {
    int first;
    int last;
  };
  const Range ranges[] = {
      {cmd::kAbout, cmd::kAbout},
      {cmd::kTimePeriodFirst, cmd::kTimePeriodLast},
      {cmd::kMainHelpFirst, cmd::kMainHelpLast},
      {cmd::kGoBackFirst, cmd::kGoBackLast},
      {cmd::kGoForwardFirst, cmd::kGoForwardLast},
      {cmd::kNumberToTestFirst, cmd::kNumberToTestLast},
      {cmd::kPeriodFirst, cmd::kPeriodLast},
      {cmd::kGameFirst, cmd::kGameLast},
      {cmd::kDrawsFirst, cmd::kDrawsLast},
      {cmd::kToolsFirst, cmd::kToolsLast},
      {cmd::kToolsHelpFirst, cmd::kToolsHelpLast},
      {cmd::kVersionAndLicence, cmd::kVersionAndLicence},
      {cmd::kFrequencyChartSelectHelp, cmd::kFrequencyChartHelp},
      {cmd::kDataEntrySelectHelp, cmd::kDataEntryHelp},
      {cmd::kTrendGraphSelectHelp, cmd::kTrendGraphHelp},
      {cmd::kFrequencyAnalyses, cmd::kLastEnteredDraw},
  };
  for (const Range& a : ranges)
    for (const Range& b : ranges) {
      if (&a == &b) continue;
      EXPECT_TRUE(a.last < b.first || b.last < a.first)
          << a.first << "-" << a.last << " and " << b.first << "-" << b.last;
    }
  EXPECT_LE(cmd::GameItem(static_cast<int>(Games().size()) - 1), cmd::kGameLast);
  for (const ToolsHelpText& help : ToolsHelpTexts()) {
    EXPECT_GE(help.id, cmd::kToolsHelpFirst);
    EXPECT_LE(help.id, cmd::kToolsHelpLast);
  }
}

}  // namespace
}  // namespace numerant
