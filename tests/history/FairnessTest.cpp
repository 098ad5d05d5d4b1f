/*
 * Checks the statistics of the fairness tests against independent ground: known figures, sums of
 * binomial terms, small histories counted by hand, and random histories made fair or biased on
 * purpose. A history goes through the tests of counts, skips and pairs, whose chi-squared
 * statistics then form the request that Simulate compares with fair histories. Those histories
 * follow from a seed and an index, so a test can rebuild them and recount the p-values. The
 * observed skip classes travel with the request, because simulated skips are sorted into the same
 * classes.
 */
#include "history/Fairness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <ostream>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "history/DrawStore.h"
#include "history/Game.h"
#include "support/BothGames.h"

namespace numerant {
namespace {

DrawRecord Draw(std::array<std::uint8_t, 6> numbers) {
  return DrawRecord{numbers};
}

// The chance of a count of the binomial law below c, or above it, by summing its terms.
double BinomialBelow(int draws, double p, int c) {
  // The terms are added from 0 to c - 1, so c = 0 gives 0. They are computed through logarithms
  // because the binomial coefficients of thousands of draws would overflow a double. p must lie
  // strictly between 0 and 1.
  double sum = 0;
  for (int x = 0; x < c; ++x)
    sum += std::exp(std::lgamma(draws + 1.0) - std::lgamma(x + 1.0) - std::lgamma(draws - x + 1.0) +
                    x * std::log(p) + (draws - x) * std::log1p(-p));
  return sum;
}
double BinomialAbove(int draws, double p, int c) {
  // The draws without the number follow the same law with chance 1 - p, and more than c hits means
  // fewer than draws - c misses. With 5 draws, more than 3 hits is the same as fewer than 2
  // misses.
  return BinomialBelow(draws, 1 - p, draws - c);
}

// The figures are rounded, and the tolerances of the test are half a unit of their last decimal:
// 0.005 for two decimals and 0.0005 for three. The game is held as a function that is called
// wherever the game is needed.
struct WorkedExample {
  const Game& (*game)();
  int draws;
  double expected;
  double chi2;
  double chi2Corrected;
  double p;
  double pUncorrected;
  CountBand band95;
  CountBand bandAll;
  int outsideBand95;  // -1: not given
};

// GoogleTest finds this function by argument-dependent lookup and uses it to describe a parameter.
// Without it the struct would be printed as raw bytes.
void PrintTo(const WorkedExample& example, std::ostream* out) {
  *out << "six of " << example.game().highest << ", " << example.draws << " draws";
}

class WorkedExamples : public testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, CountsTestGivesThePublishedFigures) {
  const WorkedExample& example = GetParam();
  const Game& game = example.game();
  const DrawStore store(game);
  ASSERT_EQ(store.DrawCount(), example.draws);
  const CountsTest test = TestCounts(game.highest, store.DrawArchive());

  EXPECT_EQ(test.highest, game.highest);
  EXPECT_EQ(test.draws, example.draws);
  // A number is expected 6 * draws / highest times: 440 * 6 / 50 = 52.8.
  EXPECT_NEAR(test.expected, example.expected, 0.005);
  EXPECT_NEAR(test.chi2, example.chi2, 0.005);
  // The corrected statistic is the plain one times (N - 1) / (N - 6): 37.80 * 49 / 44 = 42.10. It
  // goes with p, and the plain one with pUncorrected.
  EXPECT_NEAR(test.chi2Corrected, example.chi2Corrected, 0.005);
  EXPECT_EQ(test.df, game.highest - 1);
  EXPECT_NEAR(test.p, example.p, 0.0005);
  EXPECT_NEAR(test.pUncorrected, example.pUncorrected, 0.0005);
  ASSERT_EQ(test.numbers.size(), static_cast<std::size_t>(game.highest));
  int sum = 0;
  int outside = 0;
  for (int n = 1; n <= game.highest; ++n) {
    // The vector starts with number 1, so number n is at place n - 1.
    const NumberCount& number = test.numbers[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(number.number, n);
    EXPECT_EQ(number.band95, example.band95) << n;
    EXPECT_EQ(number.bandAll, example.bandAll) << n;
    sum += number.count;
    if (number.OutsideBand95()) ++outside;
  }
  // A draw adds six to the counts, so 440 draws make 2,640 in all. A number missed or counted
  // twice would break this sum.
  EXPECT_EQ(sum, 6 * example.draws);
  EXPECT_EQ(test.outsideBand95, outside);
  if (example.outsideBand95 >= 0) {
    EXPECT_EQ(test.outsideBand95, example.outsideBand95);
  }
}

// The simulated p-value of the counts is the chi-squared law's within the simulation's error.
TEST_P(WorkedExamples, SimulatedCountsPAgreesWithTheChiSquaredLaw) {
  const WorkedExample& example = GetParam();
  const Game& game = example.game();
  const DrawStore store(game);
  const auto& draws = store.DrawArchive();
  const CountsTest counts = TestCounts(game.highest, draws);
  SimulationRequest request;
  request.highest = game.highest;
  request.draws = static_cast<int>(draws.size());
  request.simulations = 10000;
  request.seed = 20240601;
  // The plain statistic goes in, although the result is compared with the p of the corrected one.
  // Simulated histories are drawn without replacement too, so plain is compared with plain and no
  // correction is needed.
  request.countsChi2 = counts.chi2;
  request.pairsChi2 = TestPairs(game.highest, draws).chi2;
  // This test result has two uses: its classes tell the simulation how to sort skips, and its chi2
  // is the observed value to compare with.
  request.skipsLike = TestSkips(game.highest, draws);
  request.skipsChi2 = request.skipsLike.chi2;
  const SimulationResult result = Simulate(request);
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(result.done, 10000);
  // With 10,000 simulations the standard error is at most 0.005, so 0.02 is at least four of them.
  EXPECT_NEAR(result.countsP, counts.p, 0.02);
  // A simulated p-value cannot be 0, since one is added to both the hits and the simulations: the
  // least here is 1 / 10001.
  EXPECT_GT(result.skipsP, 0);
  EXPECT_LE(result.skipsP, 1);
  EXPECT_GT(result.pairsP, 0);
  EXPECT_LE(result.pairsP, 1);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInDraws, WorkedExamples,
    testing::Values(
        WorkedExample{Game650, 440, 52.8, 37.80, 42.10, 0.747, 0.877, {40, 67}, {32, 76}, -1},
        WorkedExample{
            Game654, 1720, 191.11, 53.41, 58.97, 0.266, 0.458, {166, 217}, {149, 236}, 2}),
    [](const testing::TestParamInfo<WorkedExample>& info) {
      // GoogleTest needs test names that are unique and made of letters, digits or underscores. A
      // second example of the same game would need a longer name.
      return "SixOf" + std::to_string(info.param.game().highest);
    });

// The level is the chance left outside the band on both sides together, so a tail gets half of it.
struct BandCase {
  int draws;
  double p;
  double level;
};

// lo is the largest count with P(X < lo) <= a/2 and hi the smallest with P(X > hi) <= a/2,
// checked against sums of the binomial terms.
TEST(BinomialBand, IsTheExactBandOfTheBinomialLaw) {
  // The cases reach from two draws to 32,000 and from a chance of 6/54 to one of 6/7, where the
  // band leans to the upper end. For 2 draws at 6/50 and 5 %, a count above 1 has chance 0.0144,
  // which fits in 0.025, while a count above 0 has 0.2256, so the band is 0 to 1.
  const BandCase cases[] = {
      {440, 6.0 / 50, 0.05},       {440, 6.0 / 50, 0.001},       {1720, 6.0 / 54, 0.05},
      {1720, 6.0 / 54, 0.05 / 54}, {2, 6.0 / 50, 0.05},          {5, 6.0 / 7, 0.05},
      {30, 6.0 / 50, 0.5},         {32000, 6.0 / 54, 0.05 / 54}, {100, 6.0 / 50, 0.9999}};
  for (const BandCase& c : cases) {
    const CountBand band = BinomialBand(c.draws, c.p, c.level);
    const double tail = c.level / 2;
    SCOPED_TRACE(testing::Message() << c.draws << " draws, p " << c.p << ", level " << c.level);
    ASSERT_LE(0, band.lo);
    ASSERT_LE(band.lo, band.hi);
    ASSERT_LE(band.hi, c.draws);
    // The factors 1 + 1e-9 and 1 - 1e-9 absorb rounding in the summed terms when a tail lies right
    // at its limit.
    EXPECT_LE(BinomialBelow(c.draws, c.p, band.lo), tail * (1 + 1e-9));
    // This half proves that lo is the largest count allowed: one more would put too much below the
    // band. At lo = draws there is no higher count to try.
    if (band.lo < c.draws) {
      EXPECT_GT(BinomialBelow(c.draws, c.p, band.lo + 1), tail * (1 - 1e-9));
    }
    EXPECT_LE(BinomialAbove(c.draws, c.p, band.hi), tail * (1 + 1e-9));
    // Likewise hi has to be the smallest count allowed, and below 0 there is nothing to try.
    if (band.hi > 0) {
      EXPECT_GT(BinomialAbove(c.draws, c.p, band.hi - 1), tail * (1 - 1e-9));
    }
  }
}

// At the level of 0.3 a tail may hold 0.15. The chance of 1/7 = 0.143 for a count of 0 fits in it,
// so lo moves up to 1. Without any draw, 0 is the one possible count and the band shrinks to it.
TEST(BinomialBand, NoDrawOrOneDraw) {
  EXPECT_EQ(BinomialBand(0, 6.0 / 50, 0.05), (CountBand{0, 0}));
  // One draw holds a number or not: both are likelier than 2.5 %.
  EXPECT_EQ(BinomialBand(1, 6.0 / 50, 0.05), (CountBand{0, 1}));
  // At a level of 0.3 a count of 0 (chance 1/7) lies below the band.
  EXPECT_EQ(BinomialBand(1, 6.0 / 7, 0.3), (CountBand{1, 1}));
}

TEST(ChiSquaredTail, KnownQuantilesAndEnds) {
  EXPECT_NEAR(ChiSquaredTail(3.841458820694124, 1), 0.05, 1e-12);
  // The quantile is given to five decimals, hence the wider tolerance.
  EXPECT_NEAR(ChiSquaredTail(66.33865, 49), 0.05, 1e-6);
  // With two degrees of freedom the tail is exp(-x / 2), so x = 2 gives exp(-1).
  EXPECT_NEAR(ChiSquaredTail(2.0, 2), std::exp(-1.0), 1e-12);
  EXPECT_EQ(ChiSquaredTail(0, 49), 1);
  // No degrees of freedom arise when the skips leave a single class. The tail is then 1, so
  // nothing is rejected.
  EXPECT_EQ(ChiSquaredTail(0, 0), 1);
}

// The expected count is 0 here, and dividing by it would not give a number. The test must return a
// statistic of 0 and a p of 1 instead, and still list all 50 numbers.
TEST(TestCounts, NoDrawsGiveNothingToReject) {
  const CountsTest test = TestCounts(50, {});
  EXPECT_EQ(test.draws, 0);
  EXPECT_EQ(test.expected, 0);
  EXPECT_EQ(test.chi2, 0);
  EXPECT_EQ(test.p, 1);
  EXPECT_EQ(test.outsideBand95, 0);
  ASSERT_EQ(test.numbers.size(), 50u);
  EXPECT_EQ(test.numbers[0].band95, (CountBand{0, 0}));
}

// Eight draws of six of 1 to 12 (p = 1/2), whose skips were counted by hand:
// 15 of 0 draws, 15 of 1, 5 of 2 and 1 of 3.
std::vector<DrawRecord> EightDrawsOfTwelve() {
  return {Draw({1, 2, 3, 4, 5, 6}),    Draw({1, 2, 3, 7, 8, 9}),    Draw({1, 4, 5, 7, 10, 11}),
          Draw({1, 2, 6, 8, 10, 12}),  Draw({3, 4, 9, 10, 11, 12}), Draw({6, 5, 4, 3, 2, 1}),
          Draw({7, 8, 9, 10, 11, 12}), Draw({1, 5, 7, 9, 11, 12})};
}

TEST(TestSkips, ClassesOfAHandCountedHistory) {
  // A skip is the number of draws between two appearances of a number, so the first appearance
  // gives none: 48 drawn numbers less 12 first ones leave 36 skips. Number 1 comes in draws 0, 1,
  // 2, 3, 5 and 7 and gives the skips 0, 0, 0, 1, 1.
  const SkipsTest test = TestSkips(12, EightDrawsOfTwelve());
  EXPECT_EQ(test.skips, 36);
  // 36 skips: classes 0, 1 and 2+ expect 18, 9 and 9; a class of its own for 2 would expect 4.5.
  ASSERT_EQ(test.classes.size(), 3u);
  EXPECT_EQ(test.classes[0].from, 0);
  EXPECT_EQ(test.classes[0].to, 0);
  EXPECT_EQ(test.classes[0].observed, 15);
  EXPECT_DOUBLE_EQ(test.classes[0].expected, 18);
  EXPECT_EQ(test.classes[1].from, 1);
  EXPECT_EQ(test.classes[1].to, 1);
  EXPECT_EQ(test.classes[1].observed, 15);
  EXPECT_DOUBLE_EQ(test.classes[1].expected, 9);
  EXPECT_EQ(test.classes[2].from, 2);
  // An empty upper end marks the last class as open. It takes the five skips of 2 and the one of 3
  // together.
  EXPECT_EQ(test.classes[2].to, std::nullopt);
  EXPECT_EQ(test.classes[2].observed, 6);
  EXPECT_DOUBLE_EQ(test.classes[2].expected, 9);
  // 9/18 + 36/9 + 9/9
  EXPECT_DOUBLE_EQ(test.chi2, 5.5);
  EXPECT_EQ(test.df, 2);
  // Sorting the same history into its own classes must give the statistic of the test itself.
  EXPECT_DOUBLE_EQ(SkipsStatistic(12, EightDrawsOfTwelve(), test), 5.5);
}

TEST(TestSkips, ADrawTwiceInARowIsASkipOfNone) {
  // Two alternating halves: every skip is 1, so 48 skips expect 24, 12, 6 and 6 over 0, 1, 2, 3+.
  std::vector<DrawRecord> draws;
  for (int k = 0; k < 10; ++k)
    draws.push_back(k % 2 == 0 ? Draw({1, 2, 3, 4, 5, 6}) : Draw({7, 8, 9, 10, 11, 12}));
  const SkipsTest alternating = TestSkips(12, draws);
  EXPECT_EQ(alternating.skips, 48);
  ASSERT_EQ(alternating.classes.size(), 4u);
  EXPECT_EQ(alternating.classes[1].observed, 48);
  // A class without any skip adds its whole expectation: 24, 6 and 6. Class 1 adds (48 - 12)² / 12
  // = 108, which makes 144 in all.
  EXPECT_DOUBLE_EQ(alternating.chi2, 24 + 36.0 * 36 / 12 + 6 + 6);
  EXPECT_EQ(alternating.df, 3);

  // The same draw ten times: 54 skips of 0.
  const std::vector<DrawRecord> same(10, Draw({1, 2, 3, 4, 5, 6}));
  // Six numbers with nine repeats each give the 54 skips; numbers 7 to 12 are not drawn at all and
  // add none. Class 0 expects 27 of them and holds 54, so it adds (54 - 27)² / 27 = 27.
  const SkipsTest repeated = TestSkips(12, same);
  EXPECT_EQ(repeated.skips, 54);
  EXPECT_EQ(repeated.classes[0].observed, 54);
  // The classes of another history serve for this one, expected from its own 54 skips.
  EXPECT_DOUBLE_EQ(SkipsStatistic(12, same, alternating), 27 + 13.5 + 6.75 + 6.75);
}

TEST(TestSkips, TooFewSkipsLeaveOneClass) {
  const SkipsTest none = TestSkips(50, {});
  EXPECT_EQ(none.skips, 0);
  // One open class is left even without skips, so code that reads the last class finds one.
  ASSERT_EQ(none.classes.size(), 1u);
  EXPECT_EQ(none.classes[0].to, std::nullopt);
  EXPECT_EQ(none.chi2, 0);
  EXPECT_EQ(none.df, 0);

  const SkipsTest two = TestSkips(50, std::vector<DrawRecord>(2, Draw({1, 2, 3, 4, 5, 6})));
  // Six skips at a chance of 6/50 would expect 0.72 in class 0, fewer than five, so everything
  // falls into one open class that expects all 6.
  EXPECT_EQ(two.skips, 6);
  ASSERT_EQ(two.classes.size(), 1u);
  EXPECT_EQ(two.classes[0].observed, 6);
  EXPECT_DOUBLE_EQ(two.classes[0].expected, 6);
}

// Large histories: the pooled skips of a fair history follow the geometric law closely, and the
// classes stop where a class would expect fewer than five.
TEST(TestSkips, ClassesOfAFairHistoryEndWhereAClassWouldExpectFewerThanFive) {
  const SkipsTest test = TestSkips(50, FairHistory(50, 20000, 7));
  const double p = 6.0 / 50;
  ASSERT_GE(test.classes.size(), 2u);
  const int k = test.classes.back().from;
  long long observed = 0;
  for (const SkipClass& c : test.classes) {
    EXPECT_GE(c.expected, 5);
    observed += c.observed;
  }
  EXPECT_EQ(observed, test.skips);
  const auto m = static_cast<double>(test.skips);
  // The open class from k could be split only if both parts expected at least five: the skips of
  // exactly k, m * p * (1 - p)^k, and the longer ones, m * (1 - p)^(k + 1). One of the two must
  // therefore fall short.
  EXPECT_TRUE(m * p * std::pow(1 - p, k) < 5 || m * std::pow(1 - p, k + 1) < 5);
  EXPECT_NEAR(test.classes[0].observed / m, p, 0.005);
  EXPECT_EQ(test.df, static_cast<int>(test.classes.size()) - 1);
}

TEST(TestPairs, CountsOfAHandCountedHistory) {
  // Pairs within 3 to 6 are drawn three times; those with 1 or 2 and 3 to 6, and 1-2, twice;
  // 7-8 and those of 3 to 6 with 7 or 8 once; 1 or 2 with 7 or 8 never.
  const std::vector<DrawRecord> draws = {Draw({1, 2, 3, 4, 5, 6}), Draw({6, 5, 4, 3, 2, 1}),
                                         Draw({3, 4, 5, 6, 7, 8})};
  const PairsTest test = TestPairs(8, draws, 5);
  // Three draws hold 15 pairs each, and these 45 are spread over the 8 * 7 / 2 = 28 possible
  // pairs.
  EXPECT_DOUBLE_EQ(test.expected, 45.0 / 28);
  // Σ O²/E − 45 with Σ O² = 6·9 + 9·4 + 9·1.
  EXPECT_NEAR(test.chi2, 99 * 28.0 / 45 - 45, 1e-12);
  EXPECT_EQ(test.df, 27);
  // Pairs with equal counts are listed by their numbers, the smaller number first. So 5-6, also
  // drawn three times, is the one cut off by the limit of five, and 3-7 is the first of the pairs
  // drawn once to follow the four never drawn.
  const std::vector<PairCount> most = {{3, 4, 3}, {3, 5, 3}, {3, 6, 3}, {4, 5, 3}, {4, 6, 3}};
  const std::vector<PairCount> least = {{1, 7, 0}, {1, 8, 0}, {2, 7, 0}, {2, 8, 0}, {3, 7, 1}};
  EXPECT_EQ(test.most, most);
  EXPECT_EQ(test.least, least);

  // A limit of 0 gives empty lists, and one above the number of pairs gives all 28.
  EXPECT_TRUE(TestPairs(8, draws, 0).most.empty());
  EXPECT_EQ(TestPairs(8, draws, 100).most.size(), 28u);
}

TEST(FairHistory, SixDifferentNumbersOfOneToNFromTheSeed) {
  // A highest number of 7 is the hard case for keeping the numbers different, because a draw
  // leaves out just one of them.
  for (int highest : {7, 50, 54}) {
    const std::vector<DrawRecord> history = FairHistory(highest, 3000, 99);
    ASSERT_EQ(history.size(), 3000u);
    std::vector<int> counts(static_cast<std::size_t>(highest) + 1);
    for (const DrawRecord& draw : history) {
      // A set drops repeats, so a size of six proves six different numbers.
      const std::set<int> numbers(draw.numbers.begin(), draw.numbers.end());
      ASSERT_EQ(numbers.size(), 6u);
      ASSERT_GE(*numbers.begin(), 1);
      ASSERT_LE(*numbers.rbegin(), highest);
      for (int n : numbers) ++counts[static_cast<std::size_t>(n)];
    }
    // Every number is drawn: 3000·6/N times, give or take a few standard deviations.
    const double expected = 3000 * 6.0 / highest;
    for (int n = 1; n <= highest; ++n)
      EXPECT_NEAR(counts[static_cast<std::size_t>(n)], expected, 5 * std::sqrt(expected)) << n;
    // The same seed must give the same history, and the next seed another one.
    EXPECT_EQ(FairHistory(highest, 3000, 99), history);
    EXPECT_NE(FairHistory(highest, 3000, 100), history);
  }
  EXPECT_TRUE(FairHistory(50, 0, 1).empty());
}

// Over many fair histories the corrected test rejects as often as its level says; the plain
// statistic, too small for six numbers drawn without replacement, rejects far less often.
TEST(Calibration, CorrectedCountsTestRejectsFivePercentOfFairHistories) {
  for (int highest : {50, 54}) {
    // With 2,000 histories a rate of 5 % has a standard error of sqrt(0.05 * 0.95 / 2000) = 0.005,
    // so the limits of 4 % and 6 % are about two of them away.
    constexpr int kHistories = 2000;
    int corrected = 0;
    int uncorrected = 0;
    for (int h = 0; h < kHistories; ++h) {
      const CountsTest test = TestCounts(highest, FairHistory(highest, 500, SimulationSeed(5, h)));
      if (test.p < 0.05) ++corrected;
      // For 50 numbers the 5 % limit is about 66.3. The plain statistic reaches it only when the
      // corrected one is at 66.3 * 49 / 44 = 73.9, which is why it rejects so seldom.
      if (test.pUncorrected < 0.05) ++uncorrected;
    }
    const double rate = static_cast<double>(corrected) / kHistories;
    const double plainRate = static_cast<double>(uncorrected) / kHistories;
    SCOPED_TRACE(testing::Message() << "six of " << highest << ": corrected " << rate
                                    << ", uncorrected " << plainRate);
    EXPECT_GE(rate, 0.04);
    EXPECT_LE(rate, 0.06);
    EXPECT_LT(plainRate, 0.025);
  }
}

// Draws in which number 7 comes 25 % more often than in a fair draw.
std::vector<DrawRecord> FavouringSeven(int highest, int draws, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  // For six of 50 the chance rises from 0.12 to 0.15.
  std::bernoulli_distribution holdsSeven(1.25 * 6 / highest);
  std::vector<int> others;
  for (int n = 1; n <= highest; ++n)
    if (n != 7) others.push_back(n);
  std::vector<DrawRecord> history;
  for (int k = 0; k < draws; ++k) {
    DrawRecord draw;
    const bool seven = holdsSeven(random);
    // The list holds all numbers but 7, so its first six are different after the shuffle. If 7 is
    // drawn it takes the first place, and the other five come from places 1 to 5 of the list.
    std::shuffle(others.begin(), others.end(), random);
    for (int i = 0; i < 6; ++i)
      draw.numbers[static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(seven && i == 0 ? 7 : others[static_cast<std::size_t>(i)]);
    history.push_back(draw);
  }
  return history;
}

TEST(Calibration, ANumberDrawnAQuarterMoreOftenIsRejected) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    // In 10,000 draws a number is expected 1,200 times, but 7 comes about 1,500 times. That is
    // some nine standard deviations of 32.5 too many, so the outcome does not hang on the seed.
    const CountsTest test = TestCounts(50, FavouringSeven(50, 10000, seed));
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", count of 7 " << test.numbers[6].count
                                    << ", p " << test.p);
    EXPECT_LT(test.p, 0.05);
    EXPECT_TRUE(test.numbers[6].OutsideBandAll());
  }
}

// At least as large but for rounding: histories with the same sum of squared counts tie.
bool AtLeast(double simulated, double observed) {
  // The same sum of squares can differ in its last bits when added in another order. Without the
  // margin, such a tie would at times be counted as smaller.
  return simulated >= observed * (1 - 1e-9);
}

SimulationRequest RequestFor(int highest, const std::vector<DrawRecord>& draws, int simulations,
                             int threads) {
  // The three statistics come from the same draws whose number is requested, as the simulation
  // compares histories of equal length.
  SimulationRequest request;
  request.highest = highest;
  request.draws = static_cast<int>(draws.size());
  request.simulations = simulations;
  request.seed = 42;
  request.threads = threads;
  request.countsChi2 = TestCounts(highest, draws).chi2;
  request.pairsChi2 = TestPairs(highest, draws).chi2;
  request.skipsLike = TestSkips(highest, draws);
  request.skipsChi2 = request.skipsLike.chi2;
  return request;
}

// Simulation i is the history FairHistory draws from SimulationSeed(seed, i), and the p-values
// count the simulations whose statistics are at least the observed ones.
TEST(Simulate, PValuesCountTheFairHistoriesOfEachSimulationSeed) {
  const DrawStore store(Game650());
  const std::vector<DrawRecord> observed(store.DrawArchive().begin(),
                                         store.DrawArchive().begin() + 200);
  const SimulationRequest request = RequestFor(50, observed, 300, 3);
  int counts = 0;
  int skips = 0;
  int pairs = 0;
  for (int i = 0; i < request.simulations; ++i) {
    // This loop repeats by hand what Simulate has to do, so its tallies must lead to the very same
    // p-values, also when three threads share the work.
    const std::vector<DrawRecord> history = FairHistory(50, 200, SimulationSeed(request.seed, i));
    if (AtLeast(TestCounts(50, history).chi2, request.countsChi2)) ++counts;
    // The classes are those of the observed history, not ones formed anew for the simulated
    // history, since statistics over different classes could not be compared.
    if (AtLeast(SkipsStatistic(50, history, request.skipsLike), request.skipsChi2)) ++skips;
    if (AtLeast(TestPairs(50, history).chi2, request.pairsChi2)) ++pairs;
  }
  // Near a half each, so that a wrong count would show.
  EXPECT_GT(counts, 0);
  EXPECT_LT(counts, request.simulations);
  EXPECT_GT(skips, 0);
  EXPECT_LT(skips, request.simulations);
  EXPECT_GT(pairs, 0);
  EXPECT_LT(pairs, request.simulations);
  const SimulationResult result = Simulate(request);
  EXPECT_EQ(result.done, 300);
  EXPECT_FALSE(result.cancelled);
  // The observed history is counted as one more fair history, which gives 300 + 1 below the line
  // and 1 + counts above it.
  EXPECT_DOUBLE_EQ(result.countsP, (1.0 + counts) / 301);
  EXPECT_DOUBLE_EQ(result.skipsP, (1.0 + skips) / 301);
  EXPECT_DOUBLE_EQ(result.pairsP, (1.0 + pairs) / 301);
}

// A fair history's own statistic is among the simulated ones: it ties with itself.
TEST(Simulate, ASimulatedHistoryTiesWithItself) {
  SimulationRequest request;
  request.highest = 54;
  request.draws = 100;
  request.simulations = 1;
  request.seed = 3;
  const std::vector<DrawRecord> first = FairHistory(54, 100, SimulationSeed(3, 0));
  request.countsChi2 = TestCounts(54, first).chi2;
  request.pairsChi2 = TestPairs(54, first).chi2;
  request.skipsLike = TestSkips(54, first);
  request.skipsChi2 = request.skipsLike.chi2;
  const SimulationResult result = Simulate(request);
  // The one simulation reaches the observed value, so p is (1 + 1) / (1 + 1) = 1.
  EXPECT_EQ(result.countsP, 1);
  EXPECT_EQ(result.skipsP, 1);
  EXPECT_EQ(result.pairsP, 1);
  // A rise of 0.1 % is far more than the margin allowed for ties. The simulated history now falls
  // short, and p is (1 + 0) / (1 + 1) = 0.5.
  request.countsChi2 = std::nextafter(request.countsChi2 * 1.001, 1e300);
  EXPECT_EQ(Simulate(request).countsP, 0.5);
}

TEST(Simulate, TheSameOnOneThreadAsOnFour) {
  const DrawStore store(Game654());
  const std::vector<DrawRecord>& draws = store.DrawArchive();
  const SimulationResult one = Simulate(RequestFor(54, draws, 500, 1));
  const SimulationResult four = Simulate(RequestFor(54, draws, 500, 4));
  EXPECT_EQ(one.done, 500);
  EXPECT_EQ(four.done, 500);
  // Simulation i depends on the seed and i alone, so the division among threads must not change a
  // tally, and the p-values are compared exactly.
  EXPECT_EQ(one.countsP, four.countsP);
  EXPECT_EQ(one.skipsP, four.skipsP);
  EXPECT_EQ(one.pairsP, four.pairsP);
  SimulationRequest otherSeed = RequestFor(54, draws, 500, 4);
  otherSeed.seed = 43;
  const SimulationResult other = Simulate(otherSeed);
  // Another seed has to change at least one p-value. Asking it of all three would be too strict,
  // because two tallies can be equal by chance.
  EXPECT_FALSE(other.countsP == one.countsP && other.skipsP == one.skipsP &&
               other.pairsP == one.pairsP);
}

TEST(Simulate, ReportsProgressOnTheCallingThreadUpToTheEnd) {
  const DrawStore store(Game650());
  const SimulationRequest request = RequestFor(50, store.DrawArchive(), 2000, 2);
  std::vector<int> seen;
  bool otherThread = false;
  const auto caller = std::this_thread::get_id();
  // The callback writes to plain variables without a lock, which works because it runs on the
  // thread that called Simulate.
  Simulate(request, [&](int done, int total) {
    if (std::this_thread::get_id() != caller) otherThread = true;
    EXPECT_EQ(total, 2000);
    seen.push_back(done);
  });
  EXPECT_FALSE(otherThread);
  // Asserted because back() needs an element. The last report must be the full total, so that a
  // progress display can finish.
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), 2000);
}

TEST(Simulate, CancelStopsEarly) {
  const DrawStore store(Game650());
  // The number is so large that the run cannot finish before the callback has set the flag.
  const SimulationRequest request = RequestFor(50, store.DrawArchive(), 10'000'000, 2);
  // Atomic because it is written while the simulation's threads are running.
  std::atomic<bool> cancel{false};
  const SimulationResult result = Simulate(
      request,
      [&](int done, int) {
        if (done > 0) cancel = true;
      },
      &cancel);
  EXPECT_TRUE(result.cancelled);
  EXPECT_GT(result.done, 0);
  EXPECT_LT(result.done, 1'000'000);
  // A run cut short still gives p-values, taken over the simulations that were done.
  EXPECT_GT(result.countsP, 0);
  EXPECT_LE(result.countsP, 1);

  // The flag is still set, so this run stops before its first simulation, and p is (1 + 0) / (1 +
  // 0) = 1. The empty callback shows that progress reports are optional.
  const SimulationResult before = Simulate(request, {}, &cancel);
  EXPECT_TRUE(before.cancelled);
  EXPECT_EQ(before.done, 0);
  EXPECT_EQ(before.countsP, 1);
}

}  // namespace
}  // namespace numerant
