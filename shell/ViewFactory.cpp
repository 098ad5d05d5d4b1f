/*
 * Turns a view number into a newly built window. The shared AppContext is taken from the owner, so
 * a view opened from another works on the same context. The numbers are a contract with the
 * callers: changing one here means changing it wherever views are requested.
 */
#include "shell/ViewFactory.h"

#include "analyses/ConjunctionAnalyzerWindow.h"
#include "analyses/FrequencyAnalyzerWindow.h"
#include "analyses/OverdueChartWindow.h"
#include "analyses/PatternsWindow.h"
#include "analyses/RandomGeneratorWindow.h"
#include "analyses/RegressionAnalyzerWindow.h"
#include "analyses/SkippingHabitWindow.h"
#include "dateviews/DataEntrySelectWindow.h"
#include "dateviews/DataEntryWindow.h"
#include "dateviews/FrequencyChartSelectWindow.h"
#include "dateviews/FrequencyChartWindow.h"
#include "dateviews/TrendGraphSelectWindow.h"
#include "dateviews/TrendGraphWindow.h"

namespace numerant {

AnalysisWindow* ConstructView(int viewState, AnalysisWindow& owner) {
  AppContext& app = owner.App();
  switch (viewState) {
    case 1:
      return new FrequencyAnalyzerWindow(app, owner, QStringLiteral("Frequency Analyzer"));
    case 2:
      return new RegressionAnalyzerWindow(app, owner, QStringLiteral("Regression Analyzer"));
    case 3:
      return new ConjunctionAnalyzerWindow(app, owner, QStringLiteral("Conjunction Analyzer"));
    case 4:
      return new OverdueChartWindow(app, owner, QStringLiteral("'OVERDUE' Chart"));
    case 5:
      // States 5, 7 and 8 build the date selection windows; the views titled for the same tasks
      // are 11, 13 and 12, in that order. For the trend graph, 8 selects the date and 12 shows the
      // graph.
      return new FrequencyChartSelectWindow(app, owner,
                                            QStringLiteral("Frequency Chart - Select Date"));
    case 6:
      return new PatternsWindow(app, owner, QStringLiteral("Patterns"));
    case 7:
      return new DataEntrySelectWindow(
          app, owner, QStringLiteral("Enter New or Change Old Data - Select Date"));
    case 8:
      return new TrendGraphSelectWindow(app, owner,
                                        QStringLiteral("Archives - Trend Graph Select Date"));
    case 9:
      return new SkippingHabitWindow(app, owner, QStringLiteral("Skipping Habit Table"));
    case 10:
      return new RandomGeneratorWindow(app, owner, QStringLiteral("Random Numbers Generator"));
    case 11:
      return new FrequencyChartWindow(app, owner, QStringLiteral("Frequency Chart"));
    case 12:
      return new TrendGraphWindow(app, owner, QStringLiteral("Trend Graph"));
    case 13:
      return new DataEntryWindow(app, owner, QStringLiteral("Enter New Data"));
  }
  // Numbers outside 1 to 13, such as 0 or 14, build nothing, so a caller must check for nullptr
  // before using the result.
  return nullptr;
}

}  // namespace numerant
