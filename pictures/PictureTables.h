#pragma once

#include <string_view>

#include "history/DrawRecord.h"
#include "history/DrawStore.h"
#include "history/Fairness.h"
#include "pictures/DateSelectPicture.h"
#include "pictures/PictureTable.h"
#include "pictures/SharedState.h"
#include "pictures/ViewCode.h"

namespace numerant {

// The numbers that each picture shows, as a table, from the same values that its paint reads
// and by the same computations, so that the table of a picture always matches what it draws.

// The main window: the game whose flag it shows, with its draws and the newest one.
PictureTable MainPictureTable(const DrawStore& store);

// A row a number: its count in the period (1 to 5).
PictureTable FrequencyAnalyzerTable(const DrawStore& store, int period);

// A row a period, 1 to 5: the texts the picture writes for the tested number.
PictureTable RegressionAnalyzerTable(const DrawStore& store, int testedNumber);

// A row for every number but the tested one: the draws of the period that hold both.
PictureTable ConjunctionAnalyzerTable(const DrawStore& store, int period, int testedNumber);

// A row a number: its bar's height on the chart's scale of 0 to 10.
PictureTable OverdueChartTable(const DrawStore& store);

// The selected draw's date and its six numbers as the date panel of the view shows them.
PictureTable DateSelectTable(const DrawStore& store, View view, CalendarSelection selection);

// A row for each of the latest 208 draws that the picture marks: its numbers and whether it
// holds the indicated number.
PictureTable PatternsTable(const DrawStore& store, int testedNumber);

// A row for each cell that shows a count: the skip length and how often the number skipped it.
PictureTable SkippingHabitTable(const DrawStore& store, int testedNumber, int period);

// The six numbers of the ticket, box by box.
PictureTable RandomGeneratorTable(const RandomSet& set);

// A row a number: its count from the first draw up to the cursor.
PictureTable FrequencyChartTable(const DrawStore& store, DrawIndex cursor);

// A row for each draw plotted: its date, whether it holds the number, and the line's level there
// in the grid's steps above (+) or below (-) the zero line.
PictureTable TrendGraphTable(const DrawStore& store, DrawIndex start, int bound, int testedNumber);

// The six slots as entered so far, and whether they can be saved.
PictureTable DataEntryTable(const DrawRecord& entrySlots, std::string_view selectedDateText);

// A row a number: its count, its 95 % band and whether it lies outside that band or the band for
// all numbers.
PictureTable NumberCountsTable(const CountsTest& counts, std::string_view title,
                               std::string_view rangeText);

// A row a skip class: its label, the skips observed and the count a fair draw expects.
PictureTable SkipsTable(const SkipsTest& skips, std::string_view title, std::string_view rangeText);

}  // namespace numerant
