/*
 * Checks the popups that NumberToTestMenu builds for a given highest number. BuiltFor makes a menu
 * and PopupsOf copies its entries into plain Popup values, so that whole menus compare with == and
 * print readably. The menu for 50 is held against the ones stored in the resources, the one for 54
 * against written-out captions, texts and ids, and a parameterized suite looks at the last popup
 * for several highest numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/CommandIds.h"
#include "resources/MenuResources.h"

namespace numerant {
namespace {

struct Popup {
  std::string caption;
  std::vector<int> ids;
  std::vector<std::string> texts;
  friend bool operator==(const Popup&, const Popup&) = default;
};

void PrintTo(const Popup& popup, std::ostream* out) {
  *out << '"' << popup.caption << "\" with " << popup.ids.size() << " items";
}

// Reads two levels. An entry of the wrong kind is reported, but the copy goes on, as EXPECT does
// not end the function.
std::vector<Popup> PopupsOf(std::span<const MenuEntry> entries) {
  std::vector<Popup> popups;
  for (const MenuEntry& entry : entries) {
    EXPECT_TRUE(entry.IsPopup()) << entry.text;
    Popup popup{std::string(entry.text), {}, {}};
    for (const MenuEntry& item : entry.Entries()) {
      EXPECT_FALSE(item.IsPopup()) << item.text;
      popup.ids.push_back(item.id);
      popup.texts.emplace_back(item.text);
    }
    popups.push_back(popup);
  }
  return popups;
}

// The menu ends on return, which is fine because the Popup values hold copies of its texts.
std::vector<Popup> BuiltFor(int highest) {
  const NumberToTestMenu menu(highest);
  return PopupsOf(menu.Popups());
}

TEST(NumberToTestMenu, SixOfFiftyReadsAsTheResource) {
  for (const char* name : {"menu2", "menu9", "menu_2"}) {
    const MenuResource* resource = FindMenuResource(name);
    ASSERT_NE(resource, nullptr);
    const MenuEntry& numbers = resource->popups.front();
    EXPECT_EQ(numbers.text, "Number to Test");
    EXPECT_TRUE(numbers.numbersOfGame) << name;
    EXPECT_EQ(BuiltFor(50), PopupsOf(numbers.Entries())) << name;
  }
}

TEST(NumberToTestMenu, SixOfFiftyFourEndsWithFiftyToFiftyFour) {
  const std::vector<Popup> popups = BuiltFor(54);
  // Stops on a wrong count, since index 7 below would run past the end.
  ASSERT_EQ(popups.size(), 8u);
  EXPECT_EQ(popups[1].caption, "   8    9  10  11  12  13  14");
  EXPECT_EQ(popups[1].texts.front(), "  8");
  EXPECT_EQ(popups[6].caption, " 43  44  45  46  47  48  49");
  EXPECT_EQ(
      popups[7],
      (Popup{" 50  51  52  53  54", {650, 651, 652, 653, 654}, {"50", "51", "52", "53", "54"}}));
  std::vector<int> ids;
  for (const Popup& popup : popups) ids.insert(ids.end(), popup.ids.begin(), popup.ids.end());
  ASSERT_EQ(ids.size(), 54u);
  // The ids run on across the popups: number 1 is at index 0, number 54 at index 53.
  for (int n = 1; n <= 54; ++n) EXPECT_EQ(ids[static_cast<std::size_t>(n - 1)], cmd::NumberItem(n));
}

struct LastPopupCase {
  int highest;
  std::size_t popups;
  std::string lastCaption;
};

class NumberToTestLastPopup : public testing::TestWithParam<LastPopupCase> {};

TEST_P(NumberToTestLastPopup, HoldsTheNumbersLeftAndListsThem) {
  const LastPopupCase& c = GetParam();
  const std::vector<Popup> popups = BuiltFor(c.highest);
  ASSERT_EQ(popups.size(), c.popups);
  EXPECT_EQ(popups.back().caption, c.lastCaption);
  EXPECT_EQ(popups.back().ids.back(), cmd::NumberItem(c.highest));
}

// Seven numbers go into a popup and the last holds the rest: 49 fills the seventh exactly, while
// 51 leaves 50 and 51 for an eighth.
INSTANTIATE_TEST_SUITE_P(Games, NumberToTestLastPopup,
                         testing::Values(LastPopupCase{56, 8, " 50  51  52  53  54  55  56"},
                                         LastPopupCase{51, 8, " 50  51"},
                                         LastPopupCase{49, 7, " 43  44  45  46  47  48  49"},
                                         LastPopupCase{45, 7, " 43  44  45"},
                                         LastPopupCase{40, 6, " 36  37  38  39  40"}),
                         [](const auto& info) { return "N" + std::to_string(info.param.highest); });

}  // namespace
}  // namespace numerant
