/*
 * Checks the tables that put pictures into words: named columns, rows of text cells and one
 * describing sentence. A parameterised suite runs the entries of ViewCases on both games' built-in
 * draws and checks what the tables have in common; the tests after it take one view at a time and
 * compare its cells with counts made here or with values worked out by hand. For the latter,
 * StoreOfRows and ShortHistory build histories in which only a few chosen draws hold the tested
 * number. The dates and counts written out for the six-of-50 game depend on its 440 built-in draws
 * and change with them. The last tests cover the tab-separated text that is copied.
 */
#include "pictures/PictureTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/Fairness.h"
#include "pictures/RandomPicture.h"
#include "support/BothGames.h"
#include "support/SixOfFifty.h"
#include "support/SixOfFiftyFour.h"
#include "support/TwoYearFixture.h"

namespace numerant {
namespace {

using testing_fixture::Row;

// The headings of the six number columns, shared by the views that list whole draws.
const std::vector<std::string> kSix{"1st", "2nd", "3rd", "4th", "5th", "6th"};

// Takes the front part by value, so the caller's list, often kSix or a temporary, is left as it
// was. Nested calls join three parts, such as date, numbers and a closing column.
std::vector<std::string> With(std::vector<std::string> front,
                              const std::vector<std::string>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

std::vector<std::string> Cells(const DrawRecord& record) {
  std::vector<std::string> cells;
  // Places run from 1 to 6, and the numbers stay in stored order and unsorted, which the date
  // views and the patterns must show.
  for (int i = 1; i <= 6; ++i) cells.push_back(std::to_string(record.At(i)));
  return cells;
}

// The cell of a row whose first cell is `key`; empty when no row has that key.
std::string CellOf(const PictureTable& table, const std::string& key, std::size_t column) {
  // The first row with the key wins, and a row too short for the column also gives an empty text.
  // The suite below demands that cells are not empty, so an empty answer means that there is no
  // such row.
  for (const std::vector<std::string>& row : table.rows)
    if (!row.empty() && row[0] == key && column < row.size()) return row[column];
  return {};
}

std::vector<std::string> Column(const PictureTable& table, std::size_t column) {
  std::vector<std::string> cells;
  // A row without this column adds an empty text and is not passed over, so entry i still belongs
  // to row i.
  for (const std::vector<std::string>& row : table.rows)
    cells.push_back(column < row.size() ? row[column] : "");
  return cells;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A history of `count` draws of six of 50 that holds none of 1 to 9 except where `special` says.
DrawStore ShortHistory(int count, const std::function<DrawRecord(int)>& special) {
  std::vector<DrawRecord> draws;
  for (int k = 0; k < count; ++k) {
    // A blank record means that draw k is nothing special; it is then replaced and does not enter
    // the history.
    DrawRecord draw = special(k);
    // Even draws hold 10 to 15 and odd ones 20 to 25, so besides 1 to 9 the numbers from 26 up are
    // missing too. The trend test uses that for number 50.
    if (draw == DrawRecord{})
      draw = k % 2 == 0 ? Row(10, 11, 12, 13, 14, 15) : Row(20, 21, 22, 23, 24, 25);
    draws.push_back(draw);
  }
  return DrawStore(SixOfFifty(), std::move(draws));
}

// ---------------------------------------------------------------------------------------------
// Every picture's table, for both games: its columns, one row per item, every row as wide as
// the columns, and no cell that would break the tab-separated text.

struct ViewCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<PictureTable(const DrawStore&)> make;
  std::vector<std::string> columns;
  // Null where the number of rows depends on the draws themselves, as for the skips; the suite
  // then only asks for at least one row.
  std::function<std::size_t(const DrawStore&)> rows;
};

std::size_t OneRow(const DrawStore&) {
  return 1;
}
std::size_t EachNumber(const DrawStore& store) {
  return static_cast<std::size_t>(store.PlayedGame().highest);
}
// The conjunction view leaves out the number it tests, so six of 50 gives 49 rows.
std::size_t EachNumberButOne(const DrawStore& store) {
  return EachNumber(store) - 1;
}
// The regression lists periods 1 to 5. Period 6, which runs since the first draw, has no row
// there.
std::size_t EachPeriod(const DrawStore&) {
  return 5;
}
// Holds for the built-in histories, which are long enough to fill the table. A shorter history
// gives fewer rows, as a test below shows.
std::size_t TwoYears(const DrawStore&) {
  return DrawStore::kRingSlots;
}

// Draws are counted from 0, so the newest of 440 is draw 439.
DrawIndex Newest(const DrawStore& store) {
  return store.DrawCount() - 1;
}

// One entry for each view and its expected columns, built on the first call and kept. A view added
// here is checked for both games without further code.
const std::vector<ViewCase>& ViewCases() {
  static const std::vector<ViewCase> cases{
      {"Main", [](const DrawStore& s) { return MainPictureTable(s); },
       With({"Game", "Draws", "Newest draw"}, kSix), OneRow},
      {"FrequencyAnalyzer",
       [](const DrawStore& s) { return FrequencyAnalyzerTable(s, 1); },
       {"Number", "Times drawn"},
       EachNumber},
      {"RegressionAnalyzer",
       [](const DrawStore& s) { return RegressionAnalyzerTable(s, 7); },
       {"Period", "Regression factor", "Correlation", "Correlation squared", "Frequency",
        "Expected frequency"},
       EachPeriod},
      {"ConjunctionAnalyzer",
       [](const DrawStore& s) { return ConjunctionAnalyzerTable(s, 1, 7); },
       {"Number", "Draws with both"},
       EachNumberButOne},
      {"OverdueChart",
       [](const DrawStore& s) { return OverdueChartTable(s); },
       {"Number", "Overdue rating"},
       EachNumber},
      {"FrequencyChartSelect",
       [](const DrawStore& s) {
         // The pair is a draw's index and its row in the two-year table. Only data entry is given
         // a row here; the other two date views get 0.
         return DateSelectTable(s, View::FrequencyChartSelect, {Newest(s), 0});
       },
       With({"Date"}, kSix), OneRow},
      {"DataEntrySelect",
       [](const DrawStore& s) {
         // The newest draw stands in the last row of the two-year table, so index and row name the
         // same draw.
         return DateSelectTable(s, View::DataEntrySelect, {Newest(s), DrawStore::kRingSlots});
       },
       With({"Date"}, kSix), OneRow},
      {"TrendGraphSelect",
       [](const DrawStore& s) {
         return DateSelectTable(s, View::TrendGraphSelect, {0, 0});
       },
       With({"Date"}, kSix), OneRow},
      {"Patterns", [](const DrawStore& s) { return PatternsTable(s, 7); },
       With(With({"Date"}, kSix), {"Indicated number drawn"}), TwoYears},
      {"SkippingHabit",
       [](const DrawStore& s) { return SkippingHabitTable(s, 7, 1); },
       {"Draws skipped", "Times"},
       nullptr},
      {"RandomGenerator",
       [](const DrawStore&) {
         // A random ticket does not come from the history, so the store is ignored and both games
         // give the same table.
         return RandomGeneratorTable({1, 2, 3, 4, 5, 6});
       },
       kSix, OneRow},
      {"FrequencyChart",
       [](const DrawStore& s) { return FrequencyChartTable(s, Newest(s)); },
       {"Number", "Times drawn"},
       EachNumber},
      {"TrendGraph",
       [](const DrawStore& s) { return TrendGraphTable(s, Newest(s) - 9, s.DrawCount(), 7); },
       {"Date", "Number drawn", "Level"},
       [](const DrawStore&) { return std::size_t{10}; }},
      {"DataEntry", [](const DrawStore& s) { return DataEntryTable(s.TwoYearRow(1), "Someday"); },
       With(With({"Date"}, kSix), {"Can be saved"}), OneRow},
      {"NumberCounts",
       [](const DrawStore& s) {
         // The bands depend on how many draws are counted, so the whole archive is tested first
         // and its result handed to the table.
         return NumberCountsTable(TestCounts(s.PlayedGame().highest, s.DrawArchive()), "Counts",
                                  "All draws");
       },
       {"Number", "Times drawn", "95 % band low", "95 % band high", "Outside its 95 % band",
        "Outside the band for all"},
       EachNumber},
      {"Skips",
       [](const DrawStore& s) {
         return SkipsTable(TestSkips(s.PlayedGame().highest, s.DrawArchive()), "Skips",
                           "All draws");
       },
       {"Skip", "Observed", "Expected"},
       nullptr},
  };
  return cases;
}

class EveryPictureTable : public testing::TestWithParam<ViewCase> {};

TEST_P(EveryPictureTable, NamesItsColumnsAndFillsEveryRowForBothGames) {
  const ViewCase& c = GetParam();
  for (const Game* game : {&Game650(), &Game654()}) {
    SCOPED_TRACE(game->id);
    const DrawStore store(*game);
    const PictureTable table = c.make(store);
    EXPECT_EQ(table.columns, c.columns);
    // An empty function stands for a row count that is not fixed.
    if (c.rows) {
      EXPECT_EQ(table.rows.size(), c.rows(store));
    } else {
      EXPECT_FALSE(table.rows.empty());
    }
    for (const std::vector<std::string>& row : table.rows) {
      EXPECT_EQ(row.size(), table.columns.size());
      for (const std::string& cell : row) {
        EXPECT_FALSE(cell.empty());
        EXPECT_EQ(cell.find_first_of("\t\n"), std::string::npos) << cell;
        // The expectation above does not end the test, and asking an empty text for its first or
        // last character is undefined.
        if (cell.empty()) continue;
        // The pictures pad some texts with blanks to line them up; a cell must come without that
        // padding.
        EXPECT_NE(cell.front(), ' ') << '"' << cell << '"';
        EXPECT_NE(cell.back(), ' ') << '"' << cell << '"';
      }
    }
    EXPECT_FALSE(table.description.empty());
    EXPECT_EQ(table.description.find_first_of("\t\n"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(PictureTables, EveryPictureTable, testing::ValuesIn(ViewCases()),
                         [](const testing::TestParamInfo<ViewCase>& info) {
                           // Names the test after its view and not after its place in the list, so
                           // that a failure tells which table is meant.
                           return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The description follows what the picture shows: a period, a tested number or a date changes
// it.

struct ChangeCase {
  const char* what;
  // The number passed in is whatever the case varies: a period, a tested number or a draw's index.
  std::function<PictureTable(const DrawStore&, int)> make;
  int before;
  int after;
};

// Each case makes two tables that differ in a single input. A description that left this input out
// would come out the same twice.
TEST(PictureTables, TheDescriptionChangesWithThePeriodTheNumberAndTheDate) {
  const std::vector<ChangeCase> cases{
      {"frequency analyzer period",
       [](const DrawStore& s, int p) { return FrequencyAnalyzerTable(s, p); }, 1, 5},
      {"regression number", [](const DrawStore& s, int n) { return RegressionAnalyzerTable(s, n); },
       7, 8},
      {"conjunction period",
       [](const DrawStore& s, int p) { return ConjunctionAnalyzerTable(s, p, 7); }, 1, 4},
      {"conjunction number",
       [](const DrawStore& s, int n) { return ConjunctionAnalyzerTable(s, 1, n); }, 7, 8},
      {"calendar date",
       [](const DrawStore& s, int k) {
         return DateSelectTable(s, View::TrendGraphSelect, {k, 0});
       },
       0, 1},
      {"patterns number", [](const DrawStore& s, int n) { return PatternsTable(s, n); }, 7, 8},
      {"skipping number", [](const DrawStore& s, int n) { return SkippingHabitTable(s, n, 1); }, 7,
       8},
      {"skipping period", [](const DrawStore& s, int p) { return SkippingHabitTable(s, 7, p); }, 1,
       6},
      {"frequency chart date", [](const DrawStore& s, int k) { return FrequencyChartTable(s, k); },
       100, 101},
      {"trend number",
       [](const DrawStore& s, int n) { return TrendGraphTable(s, 0, s.DrawCount(), n); }, 7, 8},
      {"trend start",
       [](const DrawStore& s, int k) { return TrendGraphTable(s, k, s.DrawCount(), 7); }, 0, 10},
  };
  for (const Game* game : {&Game650(), &Game654()}) {
    const DrawStore store(*game);
    for (const ChangeCase& c : cases) {
      SCOPED_TRACE(std::string(game->id) + ": " + c.what);
      const PictureTable before = c.make(store, c.before);
      const PictureTable after = c.make(store, c.after);
      EXPECT_NE(before.description, after.description);
      EXPECT_EQ(c.make(store, c.before), before);  // the same input gives the same table
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The counting views: each row's count against a count made here.

TEST(PictureTables, TheFrequencyChartCountsEveryDrawUpToTheCursor) {
  for (const Game* game : {&Game650(), &Game654()}) {
    const DrawStore store(*game);
    // The first draw alone, one in the middle and the whole history.
    for (const DrawIndex cursor : {0, 57, Newest(store)}) {
      SCOPED_TRACE(std::string(game->id) + " up to draw " + std::to_string(cursor));
      // One slot more than there are numbers, so that a number is its own index; slot 0 stays
      // unused.
      std::vector<int> counts(static_cast<std::size_t>(game->highest) + 1, 0);
      // The draw at the cursor counts as well, so a cursor at 0 covers one draw and not none.
      for (DrawIndex k = 0; k <= cursor; ++k)
        for (const std::uint8_t n : store.Draw(k).numbers) ++counts[n];
      const PictureTable table = FrequencyChartTable(store, cursor);
      ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(game->highest));
      for (int n = 1; n <= game->highest; ++n)
        EXPECT_EQ(table.rows[static_cast<std::size_t>(n - 1)],
                  (std::vector<std::string>{std::to_string(n),
                                            std::to_string(counts[static_cast<std::size_t>(n)])}));
      EXPECT_TRUE(Contains(table.description, PlainDrawDateText(*game, cursor)))
          << table.description;
    }
  }
}

// The built-in six-of-50 history: up to its newest draw the most drawn number counts 65, the
// least drawn 40; after the first draw six numbers count 1.
TEST(PictureTables, TheFrequencyChartTellsTheMostAndLeastDrawnOfTheBuiltInHistory) {
  const DrawStore store(SixOfFifty());
  const std::string all = FrequencyChartTable(store, 439).description;
  EXPECT_TRUE(Contains(all, "most often, 65 times")) << all;
  EXPECT_TRUE(Contains(all, "least often, 40 times")) << all;
  EXPECT_TRUE(
      Contains(all, "440 draws from Saturday November 14, 1992 to Wednesday January 29, 1997"))
      << all;

  const PictureTable first = FrequencyChartTable(store, 0);
  std::vector<std::string> once;
  // The rows run from number 1 upwards, so the numbers are collected in rising order whatever
  // order the draw is stored in.
  for (const std::vector<std::string>& row : first.rows)
    if (row[1] == "1") once.push_back(row[0]);
  EXPECT_EQ(once, (std::vector<std::string>{"13", "16", "22", "29", "32", "36"}));
  EXPECT_TRUE(Contains(first.description, "6 numbers most often, 1 time")) << first.description;
}

TEST(PictureTables, TheFrequencyAnalyzerCountsThePeriodsRowsOfTheTwoYearTable) {
  for (const Game* game : {&Game650(), &Game654()}) {
    const DrawStore store(*game);
    for (int period = 1; period <= 5; ++period) {
      SCOPED_TRACE(std::string(game->id) + " period " + std::to_string(period));
      // A period reaches from its first row to the last row of the two-year table. The shortest
      // one, period 5, has twelve draws and so starts at row 197.
      const int first = PeriodStartRow(period);
      std::vector<int> counts(static_cast<std::size_t>(game->highest) + 1, 0);
      for (int r = first; r <= DrawStore::kRingSlots; ++r)
        for (const std::uint8_t n : store.TwoYearRow(r).numbers) ++counts[n];
      const PictureTable table = FrequencyAnalyzerTable(store, period);
      int sum = 0;
      for (int n = 1; n <= game->highest; ++n) {
        EXPECT_EQ(CellOf(table, std::to_string(n), 1),
                  std::to_string(counts[static_cast<std::size_t>(n)]))
            << n;
        sum += std::stoi(CellOf(table, std::to_string(n), 1));
      }
      // A row adds six numbers to the counts, so the twelve draws of period 5 must sum to 72. This
      // would show a count in the wrong period even if both ways of counting agreed on a single
      // number.
      EXPECT_EQ(sum, 6 * PeriodLength(period));
      EXPECT_TRUE(Contains(table.description, std::string(TimePeriodOf(*game, period).heading)))
          << table.description;
    }
  }
}

// Number 7 in three rows of the last six weeks, with 1 in all three, 2 to 4 in two of them, and
// 5, 6 and 8 to 11 in one.
TEST(PictureTables, TheConjunctionAnalyzerCountsTheDrawsBesideTheTestedNumber) {
  // The three rows lie within period 5, the rows 197 to 208, so all of them count there.
  const DrawStore store = testing_fixture::StoreOfRows([](int r) {
    if (r == 199) return Row(7, 1, 2, 3, 4, 5);
    if (r == 203) return Row(7, 1, 2, 3, 4, 6);
    if (r == 207) return Row(7, 1, 8, 9, 10, 11);
    return Row(20, 21, 22, 23, 24, 25);
  });
  const PictureTable table = ConjunctionAnalyzerTable(store, 5, 7);
  ASSERT_EQ(table.rows.size(), 49u);
  EXPECT_EQ(CellOf(table, "7", 1), "");  // the tested number has no bar and no row
  // 20 and 25 are drawn in all the other rows but not beside 7, so their count is 0 as well: only
  // shared draws count, not the times a number was drawn.
  const std::vector<std::pair<std::vector<int>, std::string>> expected{
      {{1}, "3"}, {{2, 3, 4}, "2"}, {{5, 6, 8, 9, 10, 11}, "1"}, {{12, 19, 20, 25, 50}, "0"}};
  for (const auto& [numbers, count] : expected)
    for (const int n : numbers) EXPECT_EQ(CellOf(table, std::to_string(n), 1), count) << n;
  EXPECT_TRUE(Contains(table.description, "7 drawn 3 times; 1 most often, 3 times"))
      << table.description;

  // 11 occurs in row 207 alone, which asks for the singular in the text, and its table does have a
  // row for 7.
  const PictureTable once = ConjunctionAnalyzerTable(store, 5, 11);
  EXPECT_TRUE(Contains(once.description, "11 drawn 1 time;")) << once.description;
  EXPECT_EQ(CellOf(once, "7", 1), "1");
}

// ---------------------------------------------------------------------------------------------
// The regression: a number in rows 198 and 208 only gives the documented texts of every period.

TEST(PictureTables, TheRegressionRowsAreThePeriodsTextsWithoutTheirPadding) {
  // Both rows lie in the last twelve, so all five periods see the same two drawings and differ
  // only in their length.
  const DrawStore store = testing_fixture::StoreOfRows([](int r) {
    return r == 198 || r == 208 ? Row(50, 1, 2, 3, 4, 5) : testing_fixture::FillerRow(r);
  });
  const PictureTable table = RegressionAnalyzerTable(store, 50);
  // The last period by hand: the drawings are at places 2 and 12 of 12, whose distances from the
  // middle, 6.5, sum to 1. Divided by the places' squared spread of 143 this is a slope of
  // 0.00699, written a thousandfold as 6.99. The frequency is 2 of 12, 16.67 %, and the expected
  // one 6 of 50, 12 %.
  const std::vector<std::vector<std::string>> expected{
      {"Past 2 Years", "0.26", "0.1616", "2.613%", "0.96%", "12.00%"},
      {"Past Year", "0.99", "0.2169", "4.704%", "1.92%", "12.00%"},
      {"Past 6 Months", "3.50", "0.2732", "7.463%", "3.85%", "12.00%"},
      {"Past 3 Months", "10.26", "0.2887", "8.333%", "7.69%", "12.00%"},
      {"Past 6 Weeks", "6.99", "0.0648", "0.420%", "16.67%", "12.00%"},
  };
  EXPECT_EQ(table.rows, expected);
  EXPECT_TRUE(
      Contains(table.description, "drawn in 2 of the latest 208 draws, 0.96% against 12.00%"))
      << table.description;

  // A number never drawn has no correlation.
  const PictureTable never = RegressionAnalyzerTable(store, 49);
  // Without any drawing there is nothing that varies and the correlation would divide by zero, so
  // dashes stand in its place, while the factor and the frequency are plain zeros.
  EXPECT_EQ(never.rows[0], (std::vector<std::string>{"Past 2 Years", "0.00", "--.---", "--.---%",
                                                     "0.00%", "12.00%"}));
}

TEST(PictureTables, TheSixOfFiftyFourRegressionExpectsSixInFiftyFour) {
  const PictureTable table = RegressionAnalyzerTable(DrawStore(Game654()), 7);
  // 6 / 54 is 11.11 %, and it does not depend on the period, so all five rows show it.
  EXPECT_EQ(Column(table, 5), std::vector<std::string>(5, "11.11%"));
  // This game's periods are named by their draws, where the six-of-50 game names them by weeks,
  // months and years.
  EXPECT_EQ(Column(table, 0),
            (std::vector<std::string>{"Past 208 Draws", "Past 104 Draws", "Past 52 Draws",
                                      "Past 26 Draws", "Past 12 Draws"}));
}

// ---------------------------------------------------------------------------------------------

// 49 and 50 never occur in the filler rows: they are the most overdue, at the same rating.
TEST(PictureTables, TheOverdueRatingsRunFromZeroToTenWithTheNeverDrawnOnTop) {
  const DrawStore store = testing_fixture::StoreOfRows(testing_fixture::FillerRow);
  const PictureTable table = OverdueChartTable(store);
  // Both start outside the range of the ratings, so the first row replaces them.
  double most = -1;
  double least = 100;
  for (const std::vector<std::string>& row : table.rows) {
    const double rating = std::stod(row[1]);
    most = std::max(most, rating);
    least = std::min(least, rating);
  }
  EXPECT_EQ(CellOf(table, "49", 1), CellOf(table, "50", 1));
  // Comparing for equality works here because both values are read from the same printed text.
  EXPECT_EQ(std::stod(CellOf(table, "50", 1)), most);
  // The top rating is about 10. The limits leave room for rounding, while the lowest one must be
  // exactly 0.
  EXPECT_GT(most, 9.5);
  EXPECT_LE(most, 10.1);
  EXPECT_EQ(least, 0.0);
  EXPECT_TRUE(Contains(table.description, "49 and 50 most overdue, " + CellOf(table, "50", 1)))
      << table.description;
}

// ---------------------------------------------------------------------------------------------
// The date views show the selected draw's date and its numbers in stored order.

TEST(PictureTables, TheDateViewsShowTheSelectedDrawInStoredOrder) {
  const DrawStore store(SixOfFifty());
  // The oldest row of the two-year table, draw 232.
  EXPECT_EQ(DateSelectTable(store, View::DataEntrySelect, {232, 1}).rows[0],
            With({PlainDrawDateText(SixOfFifty(), 232)}, {"21", "47", "4", "36", "8", "20"}));

  // Draw 440 and row 209 lie one past the newest draw and the last row. They stand for the draw to
  // be entered next, which has a date but only zeros for its numbers.
  const PictureTable newRow = DateSelectTable(store, View::DataEntrySelect, {440, 209});
  EXPECT_EQ(newRow.rows[0], With({"Saturday February 1, 1997"}, std::vector<std::string>(6, "0")));
  EXPECT_TRUE(Contains(newRow.description, "none entered yet")) << newRow.description;

  for (const View view : {View::FrequencyChartSelect, View::TrendGraphSelect}) {
    const PictureTable newest = DateSelectTable(store, view, {439, 0});
    EXPECT_EQ(newest.rows[0], With({"Wednesday January 29, 1997"}, Cells(store.Draw(439))));
    // The description is put together from the row's own cells, so it must give the numbers in the
    // same order as the row.
    EXPECT_EQ(newest.description,
              "Texas 'Lotto 6/50' numbers drawn on Wednesday January 29, 1997: " +
                  newest.rows[0][1] + " " + newest.rows[0][2] + " " + newest.rows[0][3] + " " +
                  newest.rows[0][4] + " " + newest.rows[0][5] + " " + newest.rows[0][6]);
  }
  const PictureTable first = DateSelectTable(store, View::TrendGraphSelect, {0, 0});
  // Leaves out the first cell, the date. The numbers are sorted because only which six were drawn
  // is checked here, not the order they are stored in.
  std::vector<std::string> numbers(first.rows[0].begin() + 1, first.rows[0].end());
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(first.rows[0][0], "Saturday November 14, 1992");
  EXPECT_EQ(numbers, (std::vector<std::string>{"13", "16", "22", "29", "32", "36"}));
}

TEST(PictureTables, TheDataEntryCalendarOfAnEndedGameTellsItTakesNoNewDraws) {
  const Game& game = SixOfFifty();
  // Only a game with a last draw has this value, and the loop below reads it without asking again.
  ASSERT_TRUE(DrawsUpToLast(game).has_value());
  std::vector<DrawRecord> draws;
  // Fills the history up to the game's last draw, so that no further draw can follow. The numbers
  // do not matter, only how many draws there are.
  for (int k = 0; k < *DrawsUpToLast(game); ++k) draws.push_back(testing_fixture::FillerRow(k + 1));
  const DrawStore ended(game, std::move(draws));
  const DrawIndex newest = ended.DrawCount() - 1;
  const std::string told =
      DateSelectTable(ended, View::DataEntrySelect, {newest, DrawStore::kRingSlots}).description;
  EXPECT_TRUE(Contains(told, EndedGameText(game))) << told;
  // The other calendars only choose among past draws, so they must not carry the notice.
  EXPECT_FALSE(Contains(DateSelectTable(ended, View::TrendGraphSelect, {newest, 0}).description,
                        EndedGameText(game)));
  // The same game with only its built-in draws can still take new ones, so the notice depends on
  // the history and not on the game alone.
  EXPECT_FALSE(
      Contains(DateSelectTable(DrawStore(game), View::DataEntrySelect, {439, DrawStore::kRingSlots})
                   .description,
               EndedGameText(game)));
}

// ---------------------------------------------------------------------------------------------

TEST(PictureTables, ThePatternsRowsAreTheLatestDrawsWithTheIndicatedNumberMarked) {
  for (const Game* game : {&Game650(), &Game654()}) {
    SCOPED_TRACE(game->id);
    const DrawStore store(*game);
    const PictureTable table = PatternsTable(store, 7);
    ASSERT_EQ(table.rows.size(), 208u);
    int holding = 0;
    for (int r = 1; r <= 208; ++r) {
      const DrawRecord& row = store.TwoYearRow(r);
      // Row 1 is the oldest draw shown and row 208 the newest: with 440 draws they are the draws
      // 440 - 209 + 1 = 232 and 439.
      const DrawIndex k = store.DrawCount() - 209 + r;
      // Counted along with the rows, to be compared with the total that the description names.
      holding += row.Holds(7) ? 1 : 0;
      EXPECT_EQ(
          table.rows[static_cast<std::size_t>(r - 1)],
          With(With({PlainDrawDateText(*game, k)}, Cells(row)), {row.Holds(7) ? "yes" : "no"}))
          << r;
    }
    EXPECT_TRUE(
        Contains(table.description, "number 7 drawn in " + std::to_string(holding) + " of them"))
        << table.description;
  }
}

// A history shorter than two years leaves rows without a draw, where the picture marks nothing.
TEST(PictureTables, ThePatternsOfAShortHistoryListOnlyItsDraws) {
  const DrawStore store =
      ShortHistory(20, [](int k) { return k == 19 ? Row(7, 1, 2, 3, 4, 5) : DrawRecord{}; });
  const PictureTable table = PatternsTable(store, 7);
  // The table starts with the first draw that exists, without blank lines for the unused rows
  // before it.
  ASSERT_EQ(table.rows.size(), 20u);
  EXPECT_EQ(table.rows.front()[0], PlainDrawDateText(SixOfFifty(), 0));
  EXPECT_EQ(
      table.rows.back(),
      With(With({PlainDrawDateText(SixOfFifty(), 19)}, {"7", "1", "2", "3", "4", "5"}), {"yes"}));
  EXPECT_TRUE(Contains(table.description, "the numbers of 20 draws")) << table.description;
}

// ---------------------------------------------------------------------------------------------
// The skipping table: number 5 drawn in draws 0, 1 and 5 of 150, number 9 only in draw 120.

TEST(PictureTables, TheSkippingRowsAreTheCellsThatShowACount) {
  // Three drawings close to the start leave a long run behind them, and one late drawing leaves a
  // long run in front, so both ends of the history are tested.
  const DrawStore store = ShortHistory(150, [](int k) {
    if (k == 0 || k == 1 || k == 5) return Row(5, 30, 31, 32, 33, 34);
    if (k == 120) return Row(9, 30, 31, 32, 33, 34);
    return DrawRecord{};
  });
  struct SkipCase {
    int number;
    int period;
    std::vector<std::vector<std::string>> rows;
  };
  // For number 5 the skips are 0 before draw 0, 0 between draws 0 and 1, 3 between draws 1 and 5,
  // and 144 in the draws 6 to 149; from 99 on they share one row. For number 9 they are 120 before
  // draw 120 and 29 after it. The run at the end counts in full even where it began before the
  // period.
  const std::vector<SkipCase> cases{
      // Every drawing and the run since the last one, which lasts 144 draws.
      {5, 1, {{"0", "2"}, {"3", "1"}, {"99 or more", "1"}}},
      // The first draw lies outside the window since the first draw.
      {5, 6, {{"0", "1"}, {"3", "1"}, {"99 or more", "1"}}},
      // The last twelve draws hold no drawing: only the run counts.
      {5, 5, {{"99 or more", "1"}}},
      {9, 1, {{"29", "1"}, {"99 or more", "1"}}},
      {9, 5, {{"29", "1"}}},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " in period " + std::to_string(c.period));
    EXPECT_EQ(SkippingHabitTable(store, c.number, c.period).rows, c.rows);
  }
  EXPECT_TRUE(Contains(SkippingHabitTable(store, 5, 6).description,
                       "150 Draws since November 14, 1992: 3 skips"));
  // 4 skips are the 2 of no draws, the 1 of three draws and the 1 still running.
  EXPECT_TRUE(Contains(SkippingHabitTable(store, 5, 1).description,
                       "Past 2 Years - 208 Draws: 4 skips, most often 0 draws, 2 times"));
}

// ---------------------------------------------------------------------------------------------

TEST(PictureTables, TheRandomTicketIsReadBoxByBoxInTheSetsOrder) {
  RandomSet set{42, 7, 19, 3, 50, 28};
  // The table keeps the order of the boxes and does not sort; sorting is left to whoever passes
  // the set in.
  EXPECT_EQ(RandomGeneratorTable(set).rows[0],
            (std::vector<std::string>{"42", "7", "19", "3", "50", "28"}));
  SortRandomSet(set);  // as the window does before it paints
  const PictureTable sorted = RandomGeneratorTable(set);
  EXPECT_EQ(sorted.rows[0], (std::vector<std::string>{"3", "7", "19", "28", "42", "50"}));
  EXPECT_EQ(sorted.description, "A random ticket: 3 7 19 28 42 50");
}

// ---------------------------------------------------------------------------------------------
// The trend graph: the line climbs at a draw with the number and sinks one pixel at every other;
// a level is its height in the grid's 18-pixel steps.

TEST(PictureTables, TheTrendRowsAreTheDrawsPlottedWithTheLinesLevel) {
  const DrawStore store(SixOfFifty());
  const DrawRecord& newest = store.Draw(439);
  const int inNewest = newest.At(1);
  // Picks 1, or 2 when the draw holds 1, which needs the newest draw not to hold both.
  const int notInNewest = newest.Holds(1) ? 2 : 1;
  // One segment from the zero row 220 to 212 (climb 7.33) or to 221.
  EXPECT_EQ(
      TrendGraphTable(store, 439, 440, inNewest).rows,
      (std::vector<std::vector<std::string>>{{"Wednesday January 29, 1997", "yes", "+0.44"}}));
  // One row down is -1 / 18 = -0.06 of a grid step, and the 8 rows up of a drawing are 8 / 18 =
  // 0.44. The climb of 7.33 is 44 / 6, so six drawings in 50 draws make up for the 44 draws
  // without one.
  EXPECT_EQ(TrendGraphTable(store, 439, 440, notInNewest).rows,
            (std::vector<std::vector<std::string>>{{"Wednesday January 29, 1997", "no", "-0.06"}}));

  // The end is exclusive: from 0 to 440 covers the draws 0 to 439, and row k is draw k.
  const PictureTable all = TrendGraphTable(store, 0, 440, 7);
  ASSERT_EQ(all.rows.size(), 440u);
  for (DrawIndex k = 0; k < 440; ++k) {
    EXPECT_EQ(all.rows[static_cast<std::size_t>(k)][0], PlainDrawDateText(SixOfFifty(), k));
    EXPECT_EQ(all.rows[static_cast<std::size_t>(k)][1], store.Draw(k).Holds(7) ? "yes" : "no");
  }
  EXPECT_TRUE(Contains(all.description,
                       "from Saturday November 14, 1992 to Wednesday January 29, 1997, 440 draws"))
      << all.description;
}

TEST(PictureTables, ATrendOfANumberNeverDrawnFallsOnePixelADraw) {
  // No draw is special here, so all of them are filler and number 50 does not occur.
  const DrawStore store = ShortHistory(150, [](int) { return DrawRecord{}; });
  const PictureTable table = TrendGraphTable(store, 0, 150, 50);
  ASSERT_EQ(table.rows.size(), 150u);
  EXPECT_EQ(table.rows[17][2], "-1.00");     // 18 draws: one grid step down
  EXPECT_EQ(table.rows.back()[2], "-8.33");  // 150 pixels below the zero line
  const std::vector<std::string> drawn = Column(table, 1);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "no"), 150);
  EXPECT_TRUE(Contains(table.description, "drawn in 0, the line ending at -8.33 steps"))
      << table.description;
}

TEST(PictureTables, TheSixOfFiftyFourTrendStopsAfterSixHundredDraws) {
  const DrawStore store(Game654());
  // The limit of 600 only shows with a longer history, so a shorter one must stop the test and not
  // pass it.
  ASSERT_GT(store.DrawCount(), 600);
  const PictureTable table = TrendGraphTable(store, 0, store.DrawCount(), 7);
  EXPECT_EQ(table.rows.size(), 600u);
  // The cut falls at the end: the graph keeps the first 600 draws from its start, not the latest
  // ones, and its last row is draw 599.
  EXPECT_EQ(table.rows.back()[0], PlainDrawDateText(Game654(), 599));
  EXPECT_TRUE(
      Contains(table.description, "to " + PlainDrawDateText(Game654(), 599) + ", 600 draws"))
      << table.description;
}

// ---------------------------------------------------------------------------------------------

TEST(PictureTables, TheDataEntryShowsItsSlotsAndWhetherTheyCanBeSaved) {
  // A 0 is an empty slot. The date comes with two blanks before a one-digit day, as it is padded
  // for the picture, and the cell must have a single one.
  const PictureTable part = DataEntryTable(Row(0, 0, 4, 8, 21, 36), "Saturday February  1, 1997");
  EXPECT_EQ(part.rows[0], (std::vector<std::string>{"Saturday February 1, 1997", "0", "0", "4", "8",
                                                    "21", "36", "no"}));
  // The row shows the zeros, while the description leaves them out and says how many of the six
  // are filled.
  EXPECT_EQ(part.description,
            "Numbers entered for Saturday February 1, 1997: 4 8 21 36, 4 of 6; "
            "the data is invalid and can't be saved");
  // The numbers are not in rising order, and that does not keep them from being saved.
  const PictureTable full = DataEntryTable(Row(21, 47, 4, 36, 8, 20), "Saturday February  4, 1995");
  EXPECT_EQ(full.rows[0].back(), "yes");
  EXPECT_TRUE(
      Contains(full.description, "21 47 4 36 8 20, 6 of 6; the data is valid and can be saved"))
      << full.description;
  EXPECT_TRUE(Contains(DataEntryTable(DrawRecord{}, "Today").description, "Today: none, 0 of 6"));
}

// ---------------------------------------------------------------------------------------------
// The fairness pictures.

TEST(PictureTables, TheNumberCountsRowsAreEachNumbersCountBandAndPlace) {
  CountsTest counts;
  counts.highest = 7;
  counts.draws = 70;
  // The values fit together: 70 draws of six numbers out of 7 give 70 * 6 / 7 = 60.
  counts.expected = 60;
  const CountBand band95{50, 70};
  const CountBand bandAll{45, 75};
  // 2 and 6 stand on the ends of the narrow band and count as inside. 3 and 7 lie one past it, 4
  // and 5 one past the wide band as well, so four numbers are outside the first and two outside
  // the second.
  for (const auto& [number, count] : std::vector<std::pair<int, int>>{
           {1, 60}, {2, 50}, {3, 71}, {4, 44}, {5, 76}, {6, 70}, {7, 49}}) {
    NumberCount n{.number = number, .count = count, .band95 = band95, .bandAll = bandAll};
    if (n.OutsideBand95()) ++counts.outsideBand95;
    counts.numbers.push_back(n);
  }
  const PictureTable table = NumberCountsTable(counts, "Each number's count", "All 70 draws");
  const std::vector<std::vector<std::string>> expected{
      {"1", "60", "50", "70", "no", "no"},   {"2", "50", "50", "70", "no", "no"},
      {"3", "71", "50", "70", "yes", "no"},  {"4", "44", "50", "70", "yes", "yes"},
      {"5", "76", "50", "70", "yes", "yes"}, {"6", "70", "50", "70", "no", "no"},
      {"7", "49", "50", "70", "yes", "no"},
  };
  EXPECT_EQ(table.rows, expected);
  EXPECT_TRUE(table.description.starts_with(
      "Each number's count, All 70 draws: each number expected 60.00 times; 4 numbers lie"))
      << table.description;
  // Only the range differs, so the description has to carry it.
  EXPECT_NE(NumberCountsTable(counts, "Each number's count", "The last 7 draws").description,
            table.description);
}

TEST(PictureTables, TheNumberCountsOfTheBuiltInDrawsAreTheirCounts) {
  for (const Game* game : {&Game650(), &Game654()}) {
    SCOPED_TRACE(game->id);
    const DrawStore store(*game);
    const CountsTest counts = TestCounts(game->highest, store.DrawArchive());
    const PictureTable table = NumberCountsTable(counts, "Counts", "All draws");
    ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(game->highest));
    for (const std::vector<std::string>& row : table.rows) {
      const int n = std::stoi(row[0]);
      // Counts the draws that hold the number, which equals the times it was drawn because a draw
      // holds a number at most once.
      const auto drawn = std::count_if(store.DrawArchive().begin(), store.DrawArchive().end(),
                                       [n](const DrawRecord& draw) { return draw.Holds(n); });
      EXPECT_EQ(row[1], std::to_string(drawn)) << n;
    }
  }
}

TEST(PictureTables, TheSkipsRowsAreTheClassesObservedAndExpected) {
  SkipsTest skips;
  skips.skips = 30;
  skips.chi2 = 1.5;
  skips.df = 2;
  // The observed counts 12, 9 and 9 and the expected 10.5, 9.25 and 10.25 both sum to the 30
  // skips, and three classes leave 2 degrees of freedom.
  skips.classes = {{.from = 0, .to = 0, .observed = 12, .expected = 10.5},
                   {.from = 1, .to = 1, .observed = 9, .expected = 9.25},
                   {.from = 2, .to = std::nullopt, .observed = 9, .expected = 10.25}};
  const PictureTable table = SkipsTable(skips, "Skips between draws", "All 440 draws");
  EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{
                            {"0", "12", "10.50"}, {"1", "9", "9.25"}, {"2+", "9", "10.25"}}));
  EXPECT_EQ(table.description,
            "Skips between draws, All 440 draws: X\xB2 = 1.50 with 2 degrees of "
            "freedom, over 30 skips");

  // The built-in draws: every skip in one class.
  const DrawStore store(SixOfFifty());
  const SkipsTest tested = TestSkips(50, store.DrawArchive());
  long long observed = 0;
  for (const std::string& cell : Column(SkipsTable(tested, "", ""), 1))
    observed += std::stoll(cell);
  // A skip that was left out or put in two classes would make the sum of the column differ from
  // the total.
  EXPECT_EQ(observed, tested.skips);
}

// ---------------------------------------------------------------------------------------------

TEST(PictureTables, TabSeparatedTextIsTheColumnsThenALineARow) {
  const PictureTable table{.description = "not in the text",
                           .columns = {"Number", "Times drawn"},
                           .rows = {{"1", "28"}, {"2", "30"}}};
  EXPECT_EQ(TabSeparated(table), "Number\tTimes drawn\n1\t28\n2\t30\n");
  // A table without rows still gives its line of columns.
  EXPECT_EQ(TabSeparated(PictureTable{.description = "", .columns = {"A"}, .rows = {}}), "A\n");

  const PictureTable chart = FrequencyChartTable(DrawStore(SixOfFifty()), 439);
  const std::string text = TabSeparated(chart);
  // 50 numbers and the line of columns make 51 lines, and two columns need one tab in each line,
  // so there are 51 tabs as well.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 51);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 51);
  EXPECT_TRUE(text.starts_with("Number\tTimes drawn\n1\t"));
}

// The copied table's first line names the game and the view, and the period and the tested
// number only where the picture shows them.
TEST(PictureTables, TheCopiedTablesFirstLineNamesWhatThePictureIsOf) {
  const DrawStore fifty(SixOfFifty());
  const DrawStore fiftyFour(testing_fixture::SixOfFiftyFour());
  // A table and the names of its game and view, with the first line expected from them. The parts
  // are parted by tabs, and a part the view lacks is left out without an empty field, so the
  // overdue chart's line has two parts only. The skips picture puts its range where other views
  // have the period.
  const struct {
    PictureTable table;
    std::string game;
    std::string view;
    std::string heading;
  } cases[] = {
      {ConjunctionAnalyzerTable(fiftyFour, 1, 17), "Texas 'Lotto 6/54'", "Conjunction Analyzer",
       "Texas 'Lotto 6/54'\tConjunction Analyzer\tPast 208 Draws\tNumber 17\n"},
      {ConjunctionAnalyzerTable(fifty, 3, 9), "Texas 'Lotto 6/50'", "Conjunction Analyzer",
       "Texas 'Lotto 6/50'\tConjunction Analyzer\tPast 6 Months\tNumber 9\n"},
      {FrequencyAnalyzerTable(fifty, 6), "Texas 'Lotto 6/50'", "Frequency Analyzer",
       "Texas 'Lotto 6/50'\tFrequency Analyzer\tSince November 14, 1992\n"},
      {SkippingHabitTable(fiftyFour, 40, 2), "Texas 'Lotto 6/54'", "Skipping Habit Table",
       "Texas 'Lotto 6/54'\tSkipping Habit Table\tPast 104 Draws\tNumber 40\n"},
      {RegressionAnalyzerTable(fiftyFour, 54), "Texas 'Lotto 6/54'", "Regression Analyzer",
       "Texas 'Lotto 6/54'\tRegression Analyzer\tNumber 54\n"},
      {PatternsTable(fifty, 1), "Texas 'Lotto 6/50'", "Patterns",
       "Texas 'Lotto 6/50'\tPatterns\tNumber 1\n"},
      {OverdueChartTable(fiftyFour), "Texas 'Lotto 6/54'", "'OVERDUE' Chart",
       "Texas 'Lotto 6/54'\t'OVERDUE' Chart\n"},
      {FrequencyChartTable(fifty, 439), "Texas 'Lotto 6/50'", "Frequency Chart",
       "Texas 'Lotto 6/50'\tFrequency Chart\n"},
      {SkipsTable(SkipsTest{}, "Skips", "a range"), "Texas 'Lotto 6/50'", "Skips",
       "Texas 'Lotto 6/50'\tSkips\ta range\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(HeadingLine(c.game, c.view, c.table), c.heading);
    // The copied text is the first line followed by the unchanged table, with nothing in between.
    EXPECT_EQ(CopiedTableText(c.game, c.view, c.table), c.heading + TabSeparated(c.table));
  }
  // The first line is no part of what the table reads: a copy of another period reads the same.
  PictureTable other = OverdueChartTable(fiftyFour);
  // Comparing two tables passes over the period and the tested number, which serve only the first
  // line, so setting them on one of two equal tables must keep them equal.
  other.period = "Past 52 Draws";
  other.testedNumber = 3;
  EXPECT_EQ(other, OverdueChartTable(fiftyFour));
}

}  // namespace
}  // namespace numerant
