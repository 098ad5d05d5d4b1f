#pragma once

#include <cstdint>
#include <ostream>

namespace numerant {

// Which window is the open view: the value of ViewState. The main window's buttons open the
// views up to RandomGenerator; the last three open on top of a date-selection view.
enum class View : std::int16_t {
  Main = 0,
  FrequencyAnalyzer = 1,
  RegressionAnalyzer = 2,
  ConjunctionAnalyzer = 3,
  OverdueChart = 4,
  FrequencyChartSelect = 5,
  Patterns = 6,
  DataEntrySelect = 7,
  TrendGraphSelect = 8,
  SkippingHabit = 9,
  RandomGenerator = 10,
  FrequencyChart = 11,
  TrendGraph = 12,
  DataEntry = 13,
};

// The number of views, the main window's included: one row each in the table of views.
inline constexpr int kViewCount = 14;

inline std::ostream& operator<<(std::ostream& out, View view) {
  return out << "view " << static_cast<int>(view);
}

}  // namespace numerant
