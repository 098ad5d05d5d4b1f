#pragma once

// The pictures that the benchmark times and the pixel comparison checks against its reference
// images, one line each, so that both always list the same pictures. A header here, beside the
// other test helpers, because the benchmark already sees the repository root and a table of
// plain functions needs no library of its own.
//
// Adding a picture: one line in kPictures, then its reference images, written by running
//   NUMERANT_WRITE_PICTURES=1 build/tests/app_tests --gtest_filter='*PictureReference*/NewName'
// (see tests/references/README.md).

#include "pictures/ConjunctionAnalysis.h"
#include "pictures/FrequencyAnalysis.h"
#include "pictures/OverdueAnalysis.h"
#include "pictures/PatternsPicture.h"
#include "pictures/RandomPicture.h"
#include "pictures/RegressionAnalysis.h"
#include "pictures/SkippingHabit.h"
#include "pictures/DataEntryGrid.h"
#include "pictures/DateSelectPicture.h"
#include "pictures/FrequencyChart.h"
#include "pictures/TrendGraph.h"
#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/SharedState.h"

namespace numerant {

// What a paint reads: the built-in history and a fresh shared state, as on start-up.
struct PictureInput {
  DrawStore store;
  SharedState state;
};

struct Picture {
  const char* name;  // also the reference image's file name: letters and digits only
  void (*paint)(Canvas& canvas, PictureInput& input);
};

// One line per picture.
inline constexpr Picture kPictures[] = {
    {"FrequencyAnalyzer",
     [](Canvas& canvas, PictureInput& in) { PaintFrequencyAnalyzer(canvas, in.store, in.state); }},
    {"RegressionAnalyzer",
     [](Canvas& canvas, PictureInput& in) { PaintRegressionAnalyzer(canvas, in.store, in.state); }},
    {"ConjunctionAnalyzer",
     [](Canvas& canvas, PictureInput& in) {
       PaintConjunctionAnalyzer(canvas, in.store, in.state, kNoConjunctionClick);
     }},
    {"OverdueChart", [](Canvas& canvas, PictureInput& in) { PaintOverdueChart(canvas, in.store); }},
    // The two views with an immediate part paint their fixed parts and then run its handler.
    {"Patterns",
     [](Canvas& canvas, PictureInput& in) {
       int noClick = kNoPatternsClick;
       PaintPatternsFixedParts(canvas);
       ShowPatterns(canvas, in.store, in.state, noClick);
     }},
    {"SkippingHabitTable",
     [](Canvas& canvas, PictureInput& in) {
       PaintSkippingGrid(canvas);
       ShowSkipping(canvas, in.store, in.state);
     }},
    {"RandomNumbersGenerator",
     [](Canvas& canvas, PictureInput& in) { PaintRandomGenerator(canvas, in.state.randomSet); }},
    // The date views as they open: the calendar on the newest draw, the chart up to it, the
    // graph from the first draw, and the entry of the two-year table's first row.
    {"FrequencyChartSelect",
     [](Canvas& canvas, PictureInput& in) {
       const DrawIndex newest = in.store.DrawCount() - 1;
       PaintDateSelectFrame(canvas, View::FrequencyChartSelect);
       PaintDatePanel(canvas, newest, in.store.Draw(newest));
     }},
    {"FrequencyChart",
     [](Canvas& canvas, PictureInput& in) {
       const DrawIndex newest = in.store.DrawCount() - 1;
       PaintFrequencyChart(canvas, in.store, newest, SelectedDateCountText(newest));
     }},
    {"TrendGraph",
     [](Canvas& canvas, PictureInput& in) {
       PaintTrendGraph(canvas, in.store, 0, in.store.DrawCount(), in.state.TestedNumber,
                       SelectedDateText(0));
     }},
    {"DataEntry",
     [](Canvas& canvas, PictureInput& in) {
       DrawRecord entry = in.store.TwoYearRow(1);
       PaintEntryFixedParts(canvas, SelectedDateText(in.store.DrawCount() - 208));
       ShowEntry(canvas, entry, ApplyEntryClick(entry, kNoEntryClickX, 0));
     }},
};

}  // namespace numerant
