#include "app/ViewTable.h"

#include <algorithm>
#include <array>

#include "ui/ConjunctionAnalyzerWindow.h"
#include "ui/FrequencyAnalyzerWindow.h"
#include "ui/OverdueChartWindow.h"
#include "ui/PatternsWindow.h"
#include "ui/RandomGeneratorWindow.h"
#include "ui/RegressionAnalyzerWindow.h"
#include "ui/SkippingHabitWindow.h"
#include "ui/DataEntrySelectWindow.h"
#include "ui/DataEntryWindow.h"
#include "ui/FrequencyChartSelectWindow.h"
#include "ui/FrequencyChartWindow.h"
#include "ui/TrendGraphSelectWindow.h"
#include "ui/TrendGraphWindow.h"
#include "ui/AnalysisWindow.h"
#include "pictures/CommandIds.h"

namespace numerant {

namespace {

template <class W>
AnalysisWindow* Construct(AppContext& app, AnalysisWindow& owner, const QString& title) {
  return new W(app, owner, title);
}

using V = View;
// clang-format off
constexpr std::array<ViewRow, 14> kViewTable{{
    // code                     title                                         menu      help                           opened by                 opens                    returns to                  redraw at once
    {V::Main,                   "Numerant",                                   "menum",  0,                             0,                        V::Main,                 V::Main,                    0,              nullptr},
    {V::FrequencyAnalyzer,      "Frequency Analyzer",                         "menu1",  109,                           cmd::kFrequencyAnalyses,  V::Main,                 V::Main,                    0,              Construct<FrequencyAnalyzerWindow>},
    {V::RegressionAnalyzer,     "Regression Analyzer",                        "menu2",  110,                           cmd::kRegressionAnalyses, V::Main,                 V::Main,                    0,              Construct<RegressionAnalyzerWindow>},
    {V::ConjunctionAnalyzer,    "Conjunction Analyzer",                       "menu3",  111,                           cmd::kConjunctionAnalyses, V::Main,                V::Main,                    0,              Construct<ConjunctionAnalyzerWindow>},
    {V::OverdueChart,           "'OVERDUE' Chart",                            "menu4",  112,                           cmd::kOverdueChart,       V::Main,                 V::Main,                    0,              Construct<OverdueChartWindow>},
    {V::FrequencyChartSelect,   "Frequency Chart - Select Date",              "menu5",  cmd::kFrequencyChartSelectHelp, cmd::kFrequencyChart,    V::FrequencyChart,       V::Main,                    0,              Construct<FrequencyChartSelectWindow>},
    {V::Patterns,               "Patterns",                                   "menu6",  114,                           cmd::kPatterns,           V::Main,                 V::Main,                    0,              Construct<PatternsWindow>},
    {V::DataEntrySelect,        "Enter New or Change Old Data - Select Date", "menu7",  cmd::kDataEntrySelectHelp,     cmd::kEnterData,          V::DataEntry,            V::Main,                    0,              Construct<DataEntrySelectWindow>},
    {V::TrendGraphSelect,       "Archives - Trend Graph Select Date",         "menu8",  cmd::kTrendGraphSelectHelp,    cmd::kArchives,           V::TrendGraph,           V::Main,                    0,              Construct<TrendGraphSelectWindow>},
    {V::SkippingHabit,          "Skipping Habit Table",                       "menu9",  117,                           cmd::kSkippingHabit,      V::Main,                 V::Main,                    cmShowSkipping, Construct<SkippingHabitWindow>},
    {V::RandomGenerator,        "Random Numbers Generator",                   "menu0",  118,                           cmd::kRandomGenerator,    V::Main,                 V::Main,                    0,              Construct<RandomGeneratorWindow>},
    {V::FrequencyChart,         "Frequency Chart",                            "menu_1", cmd::kFrequencyChartHelp,      cmd::kOpenFollowOn,       V::Main,                 V::FrequencyChartSelect,    0,              Construct<FrequencyChartWindow>},
    {V::TrendGraph,             "Trend Graph",                                "menu_2", cmd::kTrendGraphHelp,          cmd::kOpenFollowOn,       V::Main,                 V::TrendGraphSelect,        0,              Construct<TrendGraphWindow>},
    {V::DataEntry,              "Enter New Data",                             "menu_3", cmd::kDataEntryHelp,           cmd::kOpenFollowOn,       V::Main,                 V::DataEntrySelect,         0,              Construct<DataEntryWindow>},
}};
// clang-format on

// The table is indexed by the code.
constexpr bool RowsInCodeOrder() {
  for (std::size_t i = 0; i < kViewTable.size(); ++i)
    if (static_cast<std::size_t>(kViewTable[i].code) != i) return false;
  return true;
}
static_assert(RowsInCodeOrder());

}  // namespace

std::span<const ViewRow> ViewTable() {
  return kViewTable;
}

const ViewRow& ViewRowOf(View code) {
  const auto i = static_cast<std::size_t>(code);
  return i < kViewTable.size() ? kViewTable[i] : kViewTable[0];
}

const ViewRow* ViewOpenedBy(int mainButtonId) {
  const auto found = std::find_if(kViewTable.begin(), kViewTable.end(), [&](const ViewRow& row) {
    return row.returnsTo == View::Main && row.code != View::Main && row.openedBy == mainButtonId;
  });
  return found == kViewTable.end() ? nullptr : &*found;
}

bool IsFollowOnView(View code) {
  return ViewRowOf(code).returnsTo != View::Main;
}

AnalysisWindow* OpenViewWindow(const ViewRow& row, AnalysisWindow& owner) {
  if (row.construct == nullptr) return nullptr;
  owner.State().ViewState = row.code;
  AnalysisWindow* view = row.construct(owner.App(), owner, QString::fromLatin1(row.title));
  view->LoadMenu(row.menu);
  view->ShowAsActiveView();
  return view;
}

}  // namespace numerant
