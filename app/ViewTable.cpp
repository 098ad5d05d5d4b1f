/*
 * Maps each view code to one constant row that says how its window is built, painted, put into a
 * table of numbers, opened and left. Small adapters give paint and table routines with differing
 * parameters one signature taking a ViewInput, so that a row can hold them as function pointers. A
 * button id leads through ViewOpenedBy, or a code through ViewRowOf, to a row, and OpenViewWindow
 * turns that row into a shown window. The rows never change; what OpenViewWindow changes is the
 * owner's ViewState, set before the window is built. Rows must stand in the order of their codes,
 * which is checked while compiling.
 */
#include "app/ViewTable.h"

#include <algorithm>
#include <array>

#include "pictures/CommandIds.h"
#include "pictures/ConjunctionAnalysis.h"
#include "pictures/DataEntryGrid.h"
#include "pictures/DateSelectPicture.h"
#include "pictures/FrequencyAnalysis.h"
#include "pictures/FrequencyChart.h"
#include "pictures/MainPicture.h"
#include "pictures/OverdueAnalysis.h"
#include "pictures/PatternsPicture.h"
#include "pictures/PictureTables.h"
#include "pictures/RandomPicture.h"
#include "pictures/RegressionAnalysis.h"
#include "pictures/SkippingHabit.h"
#include "pictures/TrendGraph.h"
#include "ui/AnalysisWindow.h"
#include "ui/ConjunctionAnalyzerWindow.h"
#include "ui/DataEntrySelectWindow.h"
#include "ui/DataEntryWindow.h"
#include "ui/FrequencyAnalyzerWindow.h"
#include "ui/FrequencyChartSelectWindow.h"
#include "ui/FrequencyChartWindow.h"
#include "ui/OverdueChartWindow.h"
#include "ui/PatternsWindow.h"
#include "ui/RandomGeneratorWindow.h"
#include "ui/RegressionAnalyzerWindow.h"
#include "ui/SkippingHabitWindow.h"
#include "ui/TrendGraphSelectWindow.h"
#include "ui/TrendGraphWindow.h"

namespace numerant {

namespace {

// A constructor has no address that a table could hold, so each window class gets an instance of
// this function instead. W must derive from AnalysisWindow and have a constructor taking these
// four arguments in this order.
template <class W>
AnalysisWindow* Construct(AppContext& app, AnalysisWindow& owner, const QString& title,
                          ViewPicture picture) {
  return new W(app, owner, title, picture);
}

// Each view's picture of its input; a view whose picture has a part drawn at once paints its
// fixed parts and then that part, so that both paths draw the same picture.
void MainPicture(Canvas& canvas, const ViewInput& in) {
  // The picture needs only the game played, while MainNumbers below hands the whole store to its
  // table.
  PaintMainPicture(canvas, in.store.PlayedGame());
}
void FrequencyAnalyzerPicture(Canvas& canvas, const ViewInput& in) {
  PaintFrequencyAnalyzer(canvas, in.store, in.state.SelectedPeriod);
}
void RegressionAnalyzerPicture(Canvas& canvas, const ViewInput& in) {
  PaintRegressionAnalyzer(canvas, in.store, in.state.TestedNumber);
}
void ConjunctionAnalyzerPicture(Canvas& canvas, const ViewInput& in) {
  // Period first, then tested number; ShowSkipping below takes the same two in the opposite order.
  PaintConjunctionAnalyzer(canvas, in.store, in.state.SelectedPeriod, in.state.TestedNumber);
}
void OverdueChartPicture(Canvas& canvas, const ViewInput& in) {
  PaintOverdueChart(canvas, in.store);
}
// One body serves the three date-selection views. The view is a template argument, not a
// parameter, because a row holds a bare function pointer with no room for extra data. The row's
// code, its picture and its table must therefore all name the same view; the order check below
// compares only the code.
template <View V>
void DateSelectPicture(Canvas& canvas, const ViewInput& in) {
  PaintDateSelect(canvas, in.store, V, {in.state.CalendarCursor, in.state.EntryRow});
}
void PatternsPicture(Canvas& canvas, const ViewInput& in) {
  // The fixed parts depend on the game alone; the tested number matters only to the second call.
  PaintPatternsFixedParts(canvas, in.store.PlayedGame());
  ShowPatterns(canvas, in.store, in.state.TestedNumber);
}
void SkippingHabitPicture(Canvas& canvas, const ViewInput& in) {
  PaintSkippingGrid(canvas);
  // This row is the only one with a redraw command, cmShowSkipping, so a new tested number or
  // period redraws it at once instead of marking the picture area for repaint.
  ShowSkipping(canvas, in.store, in.state.TestedNumber, in.state.SelectedPeriod);
}
void RandomGeneratorPicture(Canvas& canvas, const ViewInput& in) {
  PaintRandomGenerator(canvas, in.state.randomSet);
}
void FrequencyChartPicture(Canvas& canvas, const ViewInput& in) {
  PaintFrequencyChart(canvas, in.store, in.state.CalendarCursor, in.state.SelectedDateCountText);
}
void TrendGraphPicture(Canvas& canvas, const ViewInput& in) {
  PaintTrendGraph(canvas, in.store, in.state.CalendarCursor, in.bound, in.state.TestedNumber,
                  in.state.SelectedDateText);
}
void DataEntryPicture(Canvas& canvas, const ViewInput& in) {
  // The entry slots come from the input itself and not from its state, unlike the date text. The
  // game's highest number goes to the fixed parts, so they can differ from game to game.
  PaintEntryFixedParts(canvas, in.state.SelectedDateText, in.store.PlayedGame().highest);
  ShowEntry(canvas, in.entrySlots, std::nullopt);
}

// Each view's table of the numbers in its picture, from the same input as the picture above.
PictureTable MainNumbers(const ViewInput& in) {
  return MainPictureTable(in.store);
}
PictureTable FrequencyAnalyzerNumbers(const ViewInput& in) {
  return FrequencyAnalyzerTable(in.store, in.state.SelectedPeriod);
}
PictureTable RegressionAnalyzerNumbers(const ViewInput& in) {
  return RegressionAnalyzerTable(in.store, in.state.TestedNumber);
}
PictureTable ConjunctionAnalyzerNumbers(const ViewInput& in) {
  return ConjunctionAnalyzerTable(in.store, in.state.SelectedPeriod, in.state.TestedNumber);
}
PictureTable OverdueChartNumbers(const ViewInput& in) {
  return OverdueChartTable(in.store);
}
// Must be instantiated with the same view as the DateSelectPicture in its row, or the table would
// be asked for another view than the one painted.
template <View V>
PictureTable DateSelectNumbers(const ViewInput& in) {
  return DateSelectTable(in.store, V, {in.state.CalendarCursor, in.state.EntryRow});
}
PictureTable PatternsNumbers(const ViewInput& in) {
  return PatternsTable(in.store, in.state.TestedNumber);
}
PictureTable SkippingHabitNumbers(const ViewInput& in) {
  return SkippingHabitTable(in.store, in.state.TestedNumber, in.state.SelectedPeriod);
}
PictureTable RandomGeneratorNumbers(const ViewInput& in) {
  return RandomGeneratorTable(in.state.randomSet);
}
PictureTable FrequencyChartNumbers(const ViewInput& in) {
  // The picture's SelectedDateCountText is not passed on: the table is made from the store and the
  // calendar cursor alone.
  return FrequencyChartTable(in.store, in.state.CalendarCursor);
}
PictureTable TrendGraphNumbers(const ViewInput& in) {
  // Takes the same bound as the picture, so that both are given the same limits; only the selected
  // date's text is left out.
  return TrendGraphTable(in.store, in.state.CalendarCursor, in.bound, in.state.TestedNumber);
}
PictureTable DataEntryNumbers(const ViewInput& in) {
  return DataEntryTable(in.entrySlots, in.state.SelectedDateText);
}

using V = View;
// clang-format off
constexpr std::array<ViewRow, kViewCount> kViewTable{{
    // code                   name                      title                                         menu      help                            opened by                  opens              returns to               redraw at once  built by                               picture                                     table
    {V::Main,                 "MainWindow",             "Numerant",                                   "menum",  0,                              0,                         V::Main,           V::Main,                 0,              nullptr,                               MainPicture,                                MainNumbers},
    {V::FrequencyAnalyzer,    "FrequencyAnalyzer",      "Frequency Analyzer",                         "menu1",  cmd::kFrequencyAnalyzerHelp,    cmd::kFrequencyAnalyses,   V::Main,           V::Main,                 0,              Construct<FrequencyAnalyzerWindow>,    FrequencyAnalyzerPicture,                   FrequencyAnalyzerNumbers},
    {V::RegressionAnalyzer,   "RegressionAnalyzer",     "Regression Analyzer",                        "menu2",  cmd::kRegressionAnalyzerHelp,   cmd::kRegressionAnalyses,  V::Main,           V::Main,                 0,              Construct<RegressionAnalyzerWindow>,   RegressionAnalyzerPicture,                  RegressionAnalyzerNumbers},
    {V::ConjunctionAnalyzer,  "ConjunctionAnalyzer",    "Conjunction Analyzer",                       "menu3",  cmd::kConjunctionAnalyzerHelp,  cmd::kConjunctionAnalyses, V::Main,           V::Main,                 0,              Construct<ConjunctionAnalyzerWindow>,  ConjunctionAnalyzerPicture,                 ConjunctionAnalyzerNumbers},
    {V::OverdueChart,         "OverdueChart",           "'OVERDUE' Chart",                            "menu4",  cmd::kOverdueChartHelp,         cmd::kOverdueChart,        V::Main,           V::Main,                 0,              Construct<OverdueChartWindow>,         OverdueChartPicture,                        OverdueChartNumbers},
    {V::FrequencyChartSelect, "FrequencyChartSelect",   "Frequency Chart - Select Date",              "menu5",  cmd::kFrequencyChartSelectHelp, cmd::kFrequencyChart,      V::FrequencyChart, V::Main,                 0,              Construct<FrequencyChartSelectWindow>, DateSelectPicture<V::FrequencyChartSelect>, DateSelectNumbers<V::FrequencyChartSelect>},
    {V::Patterns,             "Patterns",               "Patterns",                                   "menu6",  cmd::kPatternsHelp,             cmd::kPatterns,            V::Main,           V::Main,                 0,              Construct<PatternsWindow>,             PatternsPicture,                            PatternsNumbers},
    {V::DataEntrySelect,      "DataEntrySelect",        "Enter New or Change Old Data - Select Date", "menu7",  cmd::kDataEntrySelectHelp,      cmd::kEnterData,           V::DataEntry,      V::Main,                 0,              Construct<DataEntrySelectWindow>,      DateSelectPicture<V::DataEntrySelect>,      DateSelectNumbers<V::DataEntrySelect>},
    {V::TrendGraphSelect,     "TrendGraphSelect",       "Archives - Trend Graph Select Date",         "menu8",  cmd::kTrendGraphSelectHelp,     cmd::kArchives,            V::TrendGraph,     V::Main,                 0,              Construct<TrendGraphSelectWindow>,     DateSelectPicture<V::TrendGraphSelect>,     DateSelectNumbers<V::TrendGraphSelect>},
    {V::SkippingHabit,        "SkippingHabitTable",     "Skipping Habit Table",                       "menu9",  cmd::kSkippingHabitHelp,        cmd::kSkippingHabit,       V::Main,           V::Main,                 cmShowSkipping, Construct<SkippingHabitWindow>,        SkippingHabitPicture,                       SkippingHabitNumbers},
    {V::RandomGenerator,      "RandomNumbersGenerator", "Random Numbers Generator",                   "menu0",  cmd::kRandomGeneratorHelp,      cmd::kRandomGenerator,     V::Main,           V::Main,                 0,              Construct<RandomGeneratorWindow>,      RandomGeneratorPicture,                     RandomGeneratorNumbers},
    {V::FrequencyChart,       "FrequencyChart",         "Frequency Chart",                            "menu_1", cmd::kFrequencyChartHelp,       cmd::kOpenFollowOn,        V::Main,           V::FrequencyChartSelect, 0,              Construct<FrequencyChartWindow>,       FrequencyChartPicture,                      FrequencyChartNumbers},
    {V::TrendGraph,           "TrendGraph",             "Trend Graph",                                "menu_2", cmd::kTrendGraphHelp,           cmd::kOpenFollowOn,        V::Main,           V::TrendGraphSelect,     0,              Construct<TrendGraphWindow>,           TrendGraphPicture,                          TrendGraphNumbers},
    {V::DataEntry,            "DataEntry",              "Enter New Data",                             "menu_3", cmd::kDataEntryHelp,            cmd::kOpenFollowOn,        V::Main,           V::DataEntrySelect,      0,              Construct<DataEntryWindow>,            DataEntryPicture,                           DataEntryNumbers},
}};
// clang-format on

// The table is indexed by the code.
constexpr bool RowsInCodeOrder() {
  // Compares each row's code with its index. Patterns stands at index 6 and DataEntrySelect at 7;
  // with the two rows swapped, index 6 would hold code 7 and the result would be false.
  for (std::size_t i = 0; i < kViewTable.size(); ++i)
    if (static_cast<std::size_t>(kViewTable[i].code) != i) return false;
  return true;
}
// Stops the build when a row is out of place, since ViewRowOf indexes without searching. It also
// catches a forgotten row: the array is filled up to kViewCount with zeroed rows, whose code 0
// cannot equal their index at the end of the table.
static_assert(RowsInCodeOrder());

}  // namespace

// The span refers to a constant with static storage, so it and pointers to its rows stay valid for
// the whole run. Rows come in code order, Main first.
std::span<const ViewRow> ViewTable() {
  return kViewTable;
}

// The reference is valid for every value passed. With 14 rows the codes run from 0 to 13; 14 or
// more gives the main window's row, and so does a negative value, which turns into a huge index
// when cast to unsigned.
const ViewRow& ViewRowOf(View code) {
  const auto i = static_cast<std::size_t>(code);
  return i < kViewTable.size() ? kViewTable[i] : kViewTable[0];
}

const ViewRow* ViewOpenedBy(int mainButtonId) {
  const auto found = std::find_if(kViewTable.begin(), kViewTable.end(), [&](const ViewRow& row) {
    // Follow-on views share the id kOpenFollowOn, which cannot tell them apart, so rows that do
    // not return to Main are passed over. Main returns to itself and has 0 as its button, so
    // without the second test an id of 0 would find it.
    return row.returnsTo == View::Main && row.code != View::Main && row.openedBy == mainButtonId;
  });
  // The first match wins, so two views opened from the main window must not share a button id. The
  // pointer leads into the constant table and needs no freeing.
  return found == kViewTable.end() ? nullptr : &*found;
}

bool IsFollowOnView(View code) {
  // FrequencyChart returns to FrequencyChartSelect, so it counts; FrequencyChartSelect itself
  // returns to Main and does not. A code outside the table gets Main's row and gives false.
  return ViewRowOf(code).returnsTo != View::Main;
}

AnalysisWindow* OpenViewWindow(const ViewRow& row, AnalysisWindow& owner) {
  // Only the main window's row has no constructor function. Leaving here, before the state is
  // touched, keeps the open view's code as it was.
  if (row.construct == nullptr) return nullptr;
  // Set before the window is built, so that code which reads the owner's state during
  // construction, menu loading or showing finds the new view's code and not the previous one.
  owner.State().ViewState = row.code;
  AnalysisWindow* view =
      row.construct(owner.App(), owner, QString::fromLatin1(row.title), row.picture);
  view->setObjectName(QString::fromLatin1(row.name));
  // The table comes from the same row as the picture given to the constructor, which keeps the two
  // describing one view. Name, table and menu are all set before the window is shown.
  view->SetPictureTable(row.table);
  view->LoadMenu(row.menu);
  view->ShowAsActiveView();
  return view;
}

}  // namespace numerant
