#include "app/ViewTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "pictures/CommandIds.h"

namespace numerant {
namespace {

TEST(ViewTable, EveryFollowOnViewReturnsToTheViewThatOpensIt) {
  int followOnViews = 0;
  for (const ViewRow& row : ViewTable()) {
    SCOPED_TRACE(row.title);
    if (row.opens != View::Main) {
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
  for (int id = cmd::kFrequencyAnalyses; id <= cmd::kRandomGenerator; ++id) {
    const ViewRow* row = ViewOpenedBy(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->code, expected[id - cmd::kFrequencyAnalyses]) << id;
  }
  EXPECT_EQ(ViewOpenedBy(cmd::kExitProgram), nullptr);
  EXPECT_EQ(ViewOpenedBy(cmd::kOpenFollowOn), nullptr);
}

TEST(ViewTable, EveryRowHasADistinctNameOfLettersAndDigitsAPictureAndAWindow) {
  std::set<std::string> names;
  for (const ViewRow& row : ViewTable()) {
    const std::string name = row.name;
    EXPECT_FALSE(name.empty()) << row.title;
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char c) {
      return std::isalnum(c) != 0;
    })) << name;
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
