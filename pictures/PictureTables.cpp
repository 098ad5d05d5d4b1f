/*
 * Turns the values behind each picture into a table of text cells and one descriptive sentence.
 * Each public function gets its figures from the picture's own computations or from a finished
 * test, formats them with the small text helpers above it, and puts the sentence together from the
 * same values, so that rows and sentence agree. The period and tested number are filled in where a
 * copied table's heading has to name them. Nothing is remembered between calls. Periods, draw
 * indexes and tested numbers are used as they come, so callers must pass them within range.
 */
#include "pictures/PictureTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/FairnessReport.h"
#include "history/NumberTexts.h"
#include "history/TimePeriod.h"
#include "pictures/ConjunctionAnalysis.h"
#include "pictures/DataEntryGrid.h"
#include "pictures/FairnessPictures.h"
#include "pictures/FrequencyAnalysis.h"
#include "pictures/FrequencyChart.h"
#include "pictures/NumberAxis.h"
#include "pictures/NumberCounts.h"
#include "pictures/OverdueAnalysis.h"
#include "pictures/RegressionAnalysis.h"
#include "pictures/SkippingHabit.h"
#include "pictures/TrendGraph.h"

namespace numerant {

namespace {

// The overdue chart's scale labels 0 to 10 stand this many pixels apart.
constexpr int kOverduePixelsPerStep = 33;
// The trend graph's grid lines, labelled +1 to +9 and -1 to -9, stand this many pixels apart.
constexpr int kTrendPixelsPerStep = 18;
// More numbers than this at one extreme are told by their count, not one by one.
constexpr std::size_t kMostNamed = 3;

// The column names that go with the six cells of SixCells; the two must keep the same length and
// order, or cells would stand under the wrong heading.
const std::vector<std::string> kSixPlaces{"1st", "2nd", "3rd", "4th", "5th", "6th"};

// The front list is taken by value, extended and handed back, so calls can be nested to put cells
// both before and after the six numbers. Columns and rows are built by the same nesting, which
// keeps their widths equal.
std::vector<std::string> Joined(std::vector<std::string> front,
                                const std::vector<std::string>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

// The six numbers' cells in stored order; an empty place shows 0, as the pictures write it.
std::vector<std::string> SixCells(const DrawRecord& record) {
  std::vector<std::string> cells;
  for (int i = 1; i <= 6; ++i) cells.push_back(std::to_string(record.At(i)));
  return cells;
}

std::string YesNo(bool yes) {
  return yes ? "yes" : "no";
}

// A picture's text without the blanks and braces that only set it in its place.
std::string Bare(std::string_view text) {
  // Blanks and opening braces are cut only at the front, blanks and closing braces only at the
  // end: "{12.00%}" becomes "12.00%". A text of nothing but blanks finds no first character and
  // returns empty before a length is worked out.
  const std::size_t first = text.find_first_not_of(" {");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" }");
  return std::string(text.substr(first, last - first + 1));
}

// The same text with every run of blanks made one, as a sentence reads it.
std::string SingleSpaced(std::string_view text) {
  std::string spaced;
  // A blank is kept only when something precedes it and the last kept character is not a blank.
  // Leading blanks therefore vanish, longer runs shrink to one, and at most one blank is left at
  // the end to be removed below: "  5   May " becomes "5 May".
  for (const char c : text)
    if (c != ' ' || (!spaced.empty() && spaced.back() != ' ')) spaced += c;
  if (!spaced.empty() && spaced.back() == ' ') spaced.pop_back();
  return spaced;
}

std::string Times(long long count) {
  // Only exactly 1 takes the singular; 0 reads "0 times".
  return count == 1 ? "1 time" : Thousands(count) + " times";
}

std::string Draws(long long count) {
  return count == 1 ? "1 draw" : Thousands(count) + " draws";
}

// "13", "13 and 27", "1, 7 and 9", or "12 numbers" when more share the place.
std::string NumbersNamed(const std::vector<int>& numbers) {
  if (numbers.size() > kMostNamed) return std::to_string(numbers.size()) + " numbers";
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The last number follows " and ", the ones between follow a comma. With two numbers the
    // second is already the last, so no comma appears. An empty list gives an empty text.
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

// The numbers at the highest and at the lowest value of 1 to highest, the excluded one (0 for
// none) left out.
struct Extremes {
  // Both lists are in ascending order. They are empty when no number was looked at, and each holds
  // every number looked at when all the values are equal.
  std::vector<int> most;
  std::vector<int> least;
  long long mostValue = 0;
  long long leastValue = 0;
};

// One pass finds both ends. The first number looked at fills both lists because they are still
// empty, so the starting values of 0 never compete with real ones. A new extreme replaces its list
// and an equal value joins it: the values 3, 5, 5, 1 for the numbers 1 to 4 give most {2, 3} at 5
// and least {4} at 1. Any array indexed by number will do, which lets counts and bar heights share
// it.
template <class Values>
Extremes ExtremesOf(const Values& values, int highest, int excluded) {
  Extremes found;
  for (int n = 1; n <= highest; ++n) {
    if (n == excluded) continue;
    const auto value = static_cast<long long>(values[static_cast<std::size_t>(n)]);
    if (found.most.empty() || value > found.mostValue) {
      found.most = {n};
      found.mostValue = value;
    } else if (value == found.mostValue) {
      found.most.push_back(n);
    }
    if (found.least.empty() || value < found.leastValue) {
      found.least = {n};
      found.leastValue = value;
    } else if (value == found.leastValue) {
      found.least.push_back(n);
    }
  }
  return found;
}

// "13 most often, 35 times; 1 least often, 15 times".
std::string CountExtremesText(const NumberCounts& counts, int highest, int excluded) {
  const Extremes found = ExtremesOf(counts, highest, excluded);
  // No number was looked at, so there are no names or values to put into the sentence.
  if (found.most.empty()) return "no numbers";
  return NumbersNamed(found.most) + " most often, " + Times(found.mostValue) + "; " +
         NumbersNamed(found.least) + " least often, " + Times(found.leastValue);
}

// A row a number of 1 to highest with its count, the excluded one (0 for none) left out.
std::vector<std::vector<std::string>> CountRows(const NumberCounts& counts, int highest,
                                                int excluded) {
  std::vector<std::vector<std::string>> rows;
  for (int n = 1; n <= highest; ++n) {
    if (n == excluded) continue;
    rows.push_back({std::to_string(n), std::to_string(counts[static_cast<std::size_t>(n)])});
  }
  return rows;
}

// Empty places, stored as 0, are dropped, so the size is the count of places filled and an empty
// result means that the record holds no numbers. The date, patterns and data entry tables rely on
// both.
std::vector<int> NumbersOf(const DrawRecord& record) {
  std::vector<int> numbers;
  for (int i = 1; i <= 6; ++i)
    if (record.At(i) != 0) numbers.push_back(record.At(i));
  return numbers;
}

std::string NumbersInWords(const DrawRecord& record) {
  const std::vector<int> numbers = NumbersOf(record);
  // NumbersText is given bytes here, so the numbers must fit in eight bits.
  std::vector<std::uint8_t> chosen(numbers.begin(), numbers.end());
  return NumbersText(chosen);
}

// A level in the grid's steps, signed: "+0.44", "-1.06", "0.00".
std::string SignedSteps(double steps) {
  const std::string text = Fixed(steps, 2);
  // The formatted text is tested as well as the value, so that a small positive level that rounds
  // to "0.00" gets no plus sign.
  return steps > 0 && text != "0.00" ? "+" + text : text;
}

}  // namespace

PictureTable MainPictureTable(const DrawStore& store) {
  const Game& game = store.PlayedGame();
  // Draws are indexed from 0, so the newest is one below the count. The store must hold at least
  // one draw, or this index would be -1.
  const DrawIndex newest = store.DrawCount() - 1;
  const std::string newestDate = PlainDrawDateText(game, newest);
  PictureTable table;
  table.columns = Joined({"Game", "Draws", "Newest draw"}, kSixPlaces);
  table.rows.push_back(
      Joined({std::string(game.name), std::to_string(store.DrawCount()), newestDate},
             SixCells(store.Draw(newest))));
  table.description = "The flag of " + std::string(game.name) + "; " + Draws(store.DrawCount()) +
                      " held, the newest on " + newestDate + ": " +
                      NumbersInWords(store.Draw(newest));
  return table;
}

PictureTable FrequencyAnalyzerTable(const DrawStore& store, int period) {
  const Game& game = store.PlayedGame();
  const NumberCounts counts = CountPeriodNumbers(store, period);
  PictureTable table;
  table.columns = {"Number", "Times drawn"};
  // Excluding 0 leaves out no number, since the rows start at 1; a number never drawn still gets
  // its row, with a count of 0.
  table.rows = CountRows(counts, game.highest, 0);
  // The menu text names the period in a copy's heading line, while the sentence below uses the
  // period's heading text.
  table.period = TimePeriodOf(game, period).menuText;
  table.description = "Times each number was drawn, " +
                      std::string(TimePeriodOf(game, period).heading) + ": " +
                      CountExtremesText(counts, game.highest, 0);
  return table;
}

PictureTable RegressionAnalyzerTable(const DrawStore& store, int testedNumber) {
  const Game& game = store.PlayedGame();
  // The same flags feed the five regressions and the tally of draws in the sentence, so both speak
  // of the same rows.
  const DrawnFlag flags = BuildDrawnFlag(store, testedNumber);
  const std::array<PeriodRegression, 5> regressions = ComputePeriodRegressions(flags);
  // The expected frequency depends on the game alone, so it is worked out once and repeated in
  // each period's row.
  const std::string expected = Bare(ExpectedFrequencyText(NumberAxisOf(game)));
  PictureTable table;
  table.columns = {"Period",    "Regression factor", "Correlation", "Correlation squared",
                   "Frequency", "Expected frequency"};
  table.testedNumber = testedNumber;
  for (int period = 1; period <= 5; ++period) {
    // Periods count from 1 and the array from 0, so period 1 is entry 0, the one that the sentence
    // quotes.
    const RegressionTexts texts =
        RegressionTextsOf(regressions[static_cast<std::size_t>(period - 1)]);
    table.rows.push_back({std::string(TimePeriodOf(game, period).menuText), Bare(texts.regression),
                          Bare(texts.correlation), Bare(texts.percent), Bare(texts.frequency),
                          expected});
  }
  int drawn = 0;
  // Each flag is 0 or 1, so their sum is the number of draws that hold the tested number. Entry 0
  // is unused and stays out of the sum, and the last slot must not pass the end of DrawnFlag.
  for (int r = 1; r <= DrawStore::kRingSlots; ++r) drawn += flags[static_cast<std::size_t>(r)];
  table.description = "Frequency and regression of number " + std::to_string(testedNumber) +
                      " in five periods: drawn in " + std::to_string(drawn) + " of the latest " +
                      std::to_string(DrawStore::kRingSlots) + " draws, " +
                      Bare(RegressionTextsOf(regressions[0]).frequency) + " against " + expected +
                      " expected";
  return table;
}

PictureTable ConjunctionAnalyzerTable(const DrawStore& store, int period, int testedNumber) {
  const Game& game = store.PlayedGame();
  const ConjunctionCounts counted = CountConjunctions(store, period, testedNumber);
  PictureTable table;
  table.columns = {"Number", "Draws with both"};
  // The tested number is left out of the rows and of the extremes, because a number is not its own
  // companion. How often it was drawn itself is told separately in the sentence.
  table.rows = CountRows(counted.counts, game.highest, testedNumber);
  table.period = TimePeriodOf(game, period).menuText;
  table.testedNumber = testedNumber;
  table.description = "Numbers drawn beside number " + std::to_string(testedNumber) + ", " +
                      std::string(TimePeriodOf(game, period).heading) + ": " +
                      std::to_string(testedNumber) + " drawn " + Times(counted.TestedNumberDraws) +
                      "; " + CountExtremesText(counted.counts, game.highest, testedNumber);
  return table;
}

PictureTable OverdueChartTable(const DrawStore& store) {
  const int highest = store.PlayedGame().highest;
  const OverdueRating rating = RateOverdue(ScoreOverdue(store), highest);
  // Converts a bar height in pixels into the chart's scale: 128 pixels are 128 / 33, shown as 3.9.
  // The height becomes a double before the division, or the decimal would be lost. As bars are
  // multiples of 4 and reach at most 331 pixels, the tallest possible is 328, shown as 9.9.
  const auto steps = [&](long long height) {
    return Fixed(static_cast<double>(height) / kOverduePixelsPerStep, 1);
  };
  PictureTable table;
  table.columns = {"Number", "Overdue rating"};
  for (int n = 1; n <= highest; ++n)
    table.rows.push_back({std::to_string(n), steps(rating.heights[static_cast<std::size_t>(n)])});
  // The extremes are taken from the bar heights and not from the raw scores. Numbers whose scores
  // truncate to the same height therefore tie here, just as their bars look equal.
  const Extremes found = ExtremesOf(rating.heights, highest, 0);
  table.description =
      "How overdue each number is, from 0 (drawn often lately) to 10: " + NumbersNamed(found.most) +
      " most overdue, " + steps(found.mostValue) + "; " + NumbersNamed(found.least) + " least, " +
      steps(found.leastValue);
  return table;
}

PictureTable DateSelectTable(const DrawStore& store, View view, CalendarSelection selection) {
  const Game& game = store.PlayedGame();
  // Which numbers belong to the panel depends on the view as well as on the selection, whereas the
  // date below comes from the cursor alone.
  const DrawRecord& numbers = PanelNumbers(store, view, selection);
  const std::string date = PlainDrawDateText(game, selection.cursor);
  PictureTable table;
  table.columns = Joined({"Date"}, kSixPlaces);
  // The row shows 0 in each empty place. The sentence names only the places filled, and says "none
  // entered yet" when all six are empty.
  table.rows.push_back(Joined({date}, SixCells(numbers)));
  const std::string drawn =
      NumbersOf(numbers).empty() ? "none entered yet" : NumbersInWords(numbers);
  table.description = std::string(game.name) + " numbers drawn on " + date + ": " + drawn;
  // The note about an ended game is added only in the two data entry views, and only when the
  // store takes no new draws.
  if ((view == View::DataEntrySelect || view == View::DataEntry) && !TakesNewDraws(store))
    table.description += "; " + EndedGameText(game);
  return table;
}

PictureTable PatternsTable(const DrawStore& store, int testedNumber) {
  const Game& game = store.PlayedGame();
  // Row r of the two-year table is this draw plus r.
  const DrawIndex beforeFirstRow = store.DrawCount() - DrawStore::kTwoYearRows;
  PictureTable table;
  table.columns = Joined(Joined({"Date"}, kSixPlaces), {"Indicated number drawn"});
  table.testedNumber = testedNumber;
  int holding = 0;
  // A row without numbers is passed over before its index is turned into a date. The sentence
  // therefore counts the rows kept, and the share holding the indicated number is a share of
  // those.
  for (int r = 1; r <= DrawStore::kRingSlots; ++r) {
    const DrawRecord& row = store.TwoYearRow(r);
    if (NumbersOf(row).empty()) continue;  // no draw: the picture marks nothing there
    const bool holds = row.Holds(testedNumber);
    holding += holds ? 1 : 0;
    // The nesting gives date, six numbers and yes or no, eight cells in the order of the columns
    // above.
    table.rows.push_back(Joined(
        Joined({PlainDrawDateText(game, beforeFirstRow + r)}, SixCells(row)), {YesNo(holds)}));
  }
  table.description = std::string(TimePeriodOf(game, 1).spanCaption) + ": the numbers of " +
                      Draws(static_cast<long long>(table.rows.size())) + ", the indicated number " +
                      std::to_string(testedNumber) + " drawn in " + std::to_string(holding) +
                      " of them";
  return table;
}

PictureTable SkippingHabitTable(const DrawStore& store, int testedNumber, int period) {
  const Game& game = store.PlayedGame();
  const SkipCounts counts = TallySkips(store, testedNumber, period);
  // The last index of the tally, taken from the array's own type so that it follows a change of
  // size: eleven entries would make it 10. That entry stands for its length and all longer skips,
  // hence "or more" in its label.
  constexpr int kLongSkips = static_cast<int>(std::tuple_size_v<SkipCounts>) - 1;
  const auto skipText = [](int length) {
    return length == kLongSkips ? std::to_string(length) + " or more" : std::to_string(length);
  };
  PictureTable table;
  table.columns = {"Draws skipped", "Times"};
  table.period = TimePeriodOf(game, period).menuText;
  table.testedNumber = testedNumber;
  long long skips = 0;
  // Stays -1 until a length with a count is found, which is also how the sentence below recognises
  // that there are no skips.
  int usual = -1;
  for (int length = 0; length <= kLongSkips; ++length) {
    const int count = counts[static_cast<std::size_t>(length)];
    if (count <= 0) continue;  // an empty cell
    table.rows.push_back({skipText(length), std::to_string(count)});
    skips += count;
    // Only a greater count replaces the length held, so on a tie the shorter skip stays: counts of
    // 5, 8 and 8 for the lengths 0, 1 and 2 give 1. The test for -1 comes first, so that it is
    // never used as an index.
    if (usual < 0 || count > counts[static_cast<std::size_t>(usual)]) usual = length;
  }
  std::string periodText(TimePeriodOf(game, period).heading);
  // The last period's heading gets the store's count of draws put in front of it; the other
  // headings are used as they are.
  if (period == kPeriodCount) periodText = std::to_string(store.DrawCount()) + " " + periodText;
  table.description = "Draws that number " + std::to_string(testedNumber) +
                      " skipped between its drawings, " + periodText + ": ";
  if (usual < 0) {
    table.description += "no skips";
  } else {
    // Two plurals are chosen separately, one by the number of skips and one by the skip's length.
    // A length of 0 reads "0 draws", and the last class reads as its number followed by "or more
    // draws".
    table.description += Thousands(skips) + (skips == 1 ? " skip" : " skips") + ", most often " +
                         skipText(usual) + (usual == 1 ? " draw, " : " draws, ") +
                         Times(counts[static_cast<std::size_t>(usual)]);
  }
  return table;
}

PictureTable RandomGeneratorTable(const RandomSet& set) {
  PictureTable table;
  table.columns = kSixPlaces;
  std::vector<std::string> row;
  // The ticket's order is kept, so the cells match the boxes only if the set is passed in the
  // order painted. The bytes go through to_string because appending them directly would give
  // characters instead of digits.
  for (const std::uint8_t number : set) row.push_back(std::to_string(number));
  table.rows.push_back(std::move(row));
  table.description = "A random ticket: " + NumbersText(set);
  return table;
}

PictureTable FrequencyChartTable(const DrawStore& store, DrawIndex cursor) {
  const Game& game = store.PlayedGame();
  const NumberCounts counts = CountDrawsUpTo(store, cursor);
  // The cursor counts from 0 and its own draw is included, so cursor 9 means 10 draws. Cursor 0 is
  // worded apart, because a single draw has no span and both dates would be the same.
  const std::string span = cursor == 0 ? "the draw of " + PlainDrawDateText(game, 0)
                                       : "the " + Draws(cursor + 1) + " from " +
                                             PlainDrawDateText(game, 0) + " to " +
                                             PlainDrawDateText(game, cursor);
  PictureTable table;
  table.columns = {"Number", "Times drawn"};
  table.rows = CountRows(counts, game.highest, 0);
  table.description =
      "Times each number was drawn in " + span + ": " + CountExtremesText(counts, game.highest, 0);
  return table;
}

PictureTable TrendGraphTable(const DrawStore& store, DrawIndex start, int bound, int testedNumber) {
  const Game& game = store.PlayedGame();
  // The line holds its starting point and then one point for each draw plotted. It must hold at
  // least the starting point, since the first and last points are read without a check.
  const std::vector<TrendPoint> line = TrendLine(store, start, bound, testedNumber);
  // The line starts on the zero line.
  const int zeroRow = line.front().y;
  // Rows of pixels count downwards, so a point above the zero line has the smaller y and the
  // difference comes out positive. A point 8 pixels above gives 8 / 18, shown as "+0.44"; 19
  // pixels below gives "-1.06".
  const auto level = [&](const TrendPoint& point) {
    return SignedSteps(static_cast<double>(zeroRow - point.y) / kTrendPixelsPerStep);
  };
  PictureTable table;
  table.columns = {"Date", "Number drawn", "Level"};
  table.testedNumber = testedNumber;
  int drawn = 0;
  // Begins at 1 because point 0 is the starting point and belongs to no draw. Point i is the level
  // after draw start + i - 1, so point 1 goes with the draw at start itself.
  for (std::size_t i = 1; i < line.size(); ++i) {
    const DrawIndex k = start + static_cast<DrawIndex>(i) - 1;
    const bool holds = store.Draw(k).Holds(testedNumber);
    drawn += holds ? 1 : 0;
    table.rows.push_back({PlainDrawDateText(game, k), YesNo(holds), level(line[i])});
  }
  // The end date is worked out from the same start and bound as the line, not read from the last
  // row, so TrendLine and TrendEndDraw must agree on where the plot ends.
  table.description = "Trend of number " + std::to_string(testedNumber) + " from " +
                      PlainDrawDateText(game, start) + " to " +
                      PlainDrawDateText(game, TrendEndDraw(start, bound)) + ", " +
                      Draws(static_cast<long long>(table.rows.size())) + ": drawn in " +
                      std::to_string(drawn) + ", the line ending at " + level(line.back()) +
                      " steps";
  return table;
}

PictureTable DataEntryTable(const DrawRecord& entrySlots, std::string_view selectedDateText) {
  const std::string date = SingleSpaced(selectedDateText);
  // The verdict is EntryValid's alone and does not follow from the count of filled slots given
  // below. It is asked once and used for both the cell and the sentence, so the two can't differ.
  const bool valid = EntryValid(entrySlots);
  PictureTable table;
  table.columns = Joined(Joined({"Date"}, kSixPlaces), {"Can be saved"});
  table.rows.push_back(Joined(Joined({date}, SixCells(entrySlots)), {YesNo(valid)}));
  // Empty slots are not counted, so this runs from 0 to 6; at 0 the sentence says "none" instead
  // of listing numbers.
  const std::size_t chosen = NumbersOf(entrySlots).size();
  table.description = "Numbers entered for " + date + ": " +
                      (chosen == 0 ? std::string("none") : NumbersInWords(entrySlots)) + ", " +
                      std::to_string(chosen) + " of 6; the data is " +
                      (valid ? "valid and can be saved" : "invalid and can't be saved");
  return table;
}

PictureTable NumberCountsTable(const CountsTest& counts, std::string_view title,
                               std::string_view rangeText) {
  PictureTable table;
  table.columns = {"Number",         "Times drawn",           "95 % band low",
                   "95 % band high", "Outside its 95 % band", "Outside the band for all"};
  table.period = rangeText;
  for (const NumberCount& number : counts.numbers) {
    // Entries whose number lies outside 1 to highest stand for no number of the game and get no
    // row.
    if (number.number < 1 || number.number > counts.highest) continue;
    // Without draws there is no band to read.
    const bool any = counts.draws > 0;
    // Without draws the four band cells are left blank but still written, so that each row keeps
    // its six cells under the six columns.
    table.rows.push_back(
        {std::to_string(number.number), Thousands(number.count),
         any ? Thousands(number.band95.lo) : "", any ? Thousands(number.band95.hi) : "",
         any ? YesNo(number.OutsideBand95()) : "", any ? YesNo(number.OutsideBandAll()) : ""});
  }
  // The sentence goes on after a semicolon: no capital, no full stop.
  std::string outside = OutsideBand95Sentence(counts);
  // The emptiness tests here and below must come before back() and front(), which may not be
  // called on an empty string.
  if (!outside.empty() && outside.back() == '.') outside.pop_back();
  // Only a plain capital letter is changed, by its distance from 'A': 'N' becomes 'n'. A sentence
  // that begins with a digit stays as it is.
  if (!outside.empty() && outside.front() >= 'A' && outside.front() <= 'Z')
    outside.front() = static_cast<char>(outside.front() - 'A' + 'a');
  table.description = std::string(title) + ", " + std::string(rangeText) +
                      ": each number expected " + GroupedFixed(counts.expected, 2) + " times; " +
                      outside;
  // The second sentence is added only when there is one, after a full stop, and so keeps its
  // capital. Its last character is cut off without a look, so it must end in a full stop. The test
  // for empty also keeps the size less 1 from wrapping round.
  if (const std::string named = OutsideBandAllSentence(counts); !named.empty())
    table.description += ". " + named.substr(0, named.size() - 1);
  return table;
}

PictureTable SkipsTable(const SkipsTest& skips, std::string_view title,
                        std::string_view rangeText) {
  PictureTable table;
  table.columns = {"Skip", "Observed", "Expected"};
  table.period = rangeText;
  // Each class gets a row, even with no skips observed, because the expected count beside it still
  // has a meaning. Observed skips are whole numbers, while expected ones are fractions and are
  // shown with two decimals.
  for (const SkipClass& skipClass : skips.classes)
    table.rows.push_back({SkipClassLabel(skipClass), Thousands(skipClass.observed),
                          GroupedFixed(skipClass.expected, 2)});
  table.description =
      std::string(title) + ", " + std::string(rangeText) + ": " + SkipsStatisticSentence(skips);
  return table;
}

}  // namespace numerant
