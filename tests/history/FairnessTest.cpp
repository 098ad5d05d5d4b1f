#include "history/Fairness.h"

#include <gtest/gtest.h>
#include <sched.h>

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
      // The game's id, "lotto_texas_6_50", as a test's name may be written.
      std::string name(info.param.game().id);
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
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

// A count lies outside the band of level a exactly when its two-sided p is at most a, so that
// the number farthest out is outside the band for all exactly when N times its p is <= 0.05.
TEST(TwoSidedBinomialP, IsAtMostTheLevelExactlyOutsideTheBand) {
  const BandCase cases[] = {{440, 6.0 / 50, 0.05},
                            {440, 6.0 / 50, 0.05 / 50},
                            {1720, 6.0 / 54, 0.05 / 54},
                            {12, 6.0 / 50, 0.05 / 50},
                            {1, 6.0 / 50, 0.05}};
  for (const BandCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.draws << " draws, level " << c.level);
    const CountBand band = BinomialBand(c.draws, c.p, c.level);
    for (int count = 0; count <= c.draws; ++count) {
      const double p = TwoSidedBinomialP(c.draws, c.p, count);
      const double smaller =
          std::min(BinomialBelow(c.draws, c.p, count + 1), BinomialAbove(c.draws, c.p, count - 1));
      EXPECT_NEAR(p, std::min(1.0, 2 * smaller), 1e-9 * std::max(p, 1e-300) + 1e-15) << count;
      EXPECT_EQ(p <= c.level, count < band.lo || count > band.hi) << count;
    }
  }
  // 440 draws of six of 50: number 18's 40 has p 0.064, too little for the band for all.
  const CountsTest test = TestCounts(50, DrawStore(Game650()).DrawArchive());
  EXPECT_EQ(test.farthest, 18);
  EXPECT_NEAR(test.smallestP, TwoSidedBinomialP(440, 0.12, 40), 1e-15);
  EXPECT_DOUBLE_EQ(test.farthestP, std::min(1.0, 50 * test.smallestP));
  EXPECT_LT(test.leastFarthestP, 1e-10);
  // One draw: no count can lie outside the band for all.
  const std::vector<DrawRecord> one{Draw({1, 2, 3, 4, 5, 6})};
  EXPECT_GT(TestCounts(50, one).leastFarthestP, 0.05);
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
  const SkipsTest test = TestSkips(12, EightDrawsOfTwelve());
  EXPECT_EQ(test.draws, 8);
  EXPECT_EQ(test.skips, 36);
  // Over 8 draws a skip of s is expected 12·(7 − s)/4/2^s times: 21, 9, then 3.75 for s = 2, so
  // 2 opens the last class, 3.75 + 1.5 + 0.5625 + 0.1875 + 0.046875 = 6.046875.
  ASSERT_EQ(test.classes.size(), 3u);
  EXPECT_EQ(test.classes[0].from, 0);
  EXPECT_EQ(test.classes[0].to, 0);
  EXPECT_EQ(test.classes[0].observed, 15);
  EXPECT_DOUBLE_EQ(test.classes[0].expected, 21);
  EXPECT_EQ(test.classes[1].from, 1);
  EXPECT_EQ(test.classes[1].to, 1);
  EXPECT_EQ(test.classes[1].observed, 15);
  EXPECT_DOUBLE_EQ(test.classes[1].expected, 9);
  EXPECT_EQ(test.classes[2].from, 2);
  EXPECT_EQ(test.classes[2].to, std::nullopt);
  EXPECT_EQ(test.classes[2].observed, 6);
  EXPECT_DOUBLE_EQ(test.classes[2].expected, 6.046875);
  const double chi2 = 36.0 / 21 + 36.0 / 9 + 0.046875 * 0.046875 / 6.046875;
  EXPECT_DOUBLE_EQ(test.chi2, chi2);
  EXPECT_EQ(test.df, 2);
  EXPECT_TRUE(test.CanReject());
  EXPECT_DOUBLE_EQ(SkipsStatistic(12, EightDrawsOfTwelve(), test), chi2);
}

TEST(TestSkips, ADrawTwiceInARowIsASkipOfNone) {
  // Two alternating halves: every skip is 1, 48 of them, against 27, 12 and 9.01171875 over 0, 1
  // and 2+ in 10 draws.
  std::vector<DrawRecord> draws;
  for (int k = 0; k < 10; ++k)
    draws.push_back(k % 2 == 0 ? Draw({1, 2, 3, 4, 5, 6}) : Draw({7, 8, 9, 10, 11, 12}));
  const SkipsTest alternating = TestSkips(12, draws);
  EXPECT_EQ(alternating.skips, 48);
  ASSERT_EQ(alternating.classes.size(), 3u);
  EXPECT_EQ(alternating.classes[1].observed, 48);
  EXPECT_DOUBLE_EQ(alternating.chi2, 27 + 36.0 * 36 / 12 + 9.01171875);
  EXPECT_EQ(alternating.df, 2);

  // The same draw ten times: 54 skips of 0, against the same expected counts of 10 draws.
  const std::vector<DrawRecord> same(10, Draw({1, 2, 3, 4, 5, 6}));
  const SkipsTest repeated = TestSkips(12, same);
  EXPECT_EQ(repeated.skips, 54);
  EXPECT_EQ(repeated.classes[0].observed, 54);
  EXPECT_DOUBLE_EQ(SkipsStatistic(12, same, alternating), 27 + 12 + 9.01171875);
}

TEST(TestSkips, TooFewSkipsLeaveOneClass) {
  const SkipsTest none = TestSkips(50, {});
  EXPECT_EQ(none.skips, 0);
  ASSERT_EQ(none.classes.size(), 1u);
  EXPECT_EQ(none.classes[0].to, std::nullopt);
  EXPECT_EQ(none.chi2, 0);
  EXPECT_EQ(none.df, 0);
  EXPECT_FALSE(none.CanReject());

  // Two draws: only a skip of 0 can be, expected 50·0.12² = 0.72 times.
  const SkipsTest two = TestSkips(50, std::vector<DrawRecord>(2, Draw({1, 2, 3, 4, 5, 6})));
  EXPECT_EQ(two.skips, 6);
  ASSERT_EQ(two.classes.size(), 1u);
  EXPECT_EQ(two.classes[0].observed, 6);
  EXPECT_DOUBLE_EQ(two.classes[0].expected, 50 * 0.12 * 0.12);
  EXPECT_FALSE(two.CanReject());
}

// The skips of s a fair draw expects over D draws, N·(D − s − 1)·p²·(1 − p)^s.
double FiniteLaw(int highest, int draws, int s) {
  const double p = 6.0 / highest;
  return highest * std::max(draws - s - 1, 0) * p * p * std::pow(1 - p, s);
}

// The classes stop where a class would expect fewer than five under the law of D draws.
TEST(TestSkips, ClassesEndWhereAClassWouldExpectFewerThanFive) {
  for (int draws : {12, 54, 440, 3000}) {
    SCOPED_TRACE(draws);
    const SkipsTest test = TestSkips(50, FairHistory(50, draws, 7));
    ASSERT_GE(test.classes.size(), 2u);
    const int k = test.classes.back().from;
    long long observed = 0;
    double open = 0;
    for (int s = k; s < draws; ++s) open += FiniteLaw(50, draws, s);
    for (const SkipClass& c : test.classes) {
      EXPECT_GE(c.expected, 5);
      if (c.to) {
        EXPECT_DOUBLE_EQ(c.expected, FiniteLaw(50, draws, c.from));
      }
      observed += c.observed;
    }
    EXPECT_NEAR(test.classes.back().expected, open, 1e-9 * open);
    EXPECT_EQ(observed, test.skips);
    double nextOpen = open - FiniteLaw(50, draws, k);
    EXPECT_TRUE(FiniteLaw(50, draws, k) < 5 || nextOpen < 5);
    EXPECT_EQ(test.df, static_cast<int>(test.classes.size()) - 1);
  }
}

// Over fair histories of D draws the classes' mean counts are the expected ones, and the
// statistic's mean is its degrees of freedom within a few percent. 2,000 histories a length: the
// statistic's standard deviation is about √(2·df), so its mean is known to about 1 % of df.
TEST(TestSkips, TheExpectationIsThatOfFairHistoriesOfAsManyDraws) {
  for (int highest : {50, 54}) {
    for (int draws : {20, 52, 208, 440}) {
      SCOPED_TRACE(testing::Message() << "six of " << highest << ", " << draws << " draws");
      const SkipsTest like = TestSkips(highest, FairHistory(highest, draws, 1));
      constexpr int kHistories = 2000;
      std::vector<double> meanCounts(like.classes.size(), 0);
      double meanChi2 = 0;
      for (int h = 0; h < kHistories; ++h) {
        const std::vector<DrawRecord> history = FairHistory(highest, draws, SimulationSeed(11, h));
        const SkipsTest test = TestSkips(highest, history);
        // The classes depend on N and D alone.
        ASSERT_EQ(test.classes.size(), like.classes.size());
        for (std::size_t c = 0; c < test.classes.size(); ++c)
          meanCounts[c] += static_cast<double>(test.classes[c].observed);
        meanChi2 += SkipsStatistic(highest, history, like);
      }
      meanChi2 /= kHistories;
      for (std::size_t c = 0; c < like.classes.size(); ++c) {
        const double mean = meanCounts[c] / kHistories;
        // A class's count varies about as a Poisson count: 4 standard errors of its mean.
        EXPECT_NEAR(mean, like.classes[c].expected,
                    4 * std::sqrt(like.classes[c].expected / kHistories) + 0.01)
            << "class " << c;
      }
      EXPECT_NEAR(meanChi2 / like.df, 1, 0.06) << "mean " << meanChi2 << ", df " << like.df;
    }
  }
}

TEST(TestPairs, CountsOfAHandCountedHistory) {
  // Pairs within 3 to 6 are drawn three times; those with 1 or 2 and 3 to 6, and 1-2, twice;
  // 7-8 and those of 3 to 6 with 7 or 8 once; 1 or 2 with 7 or 8 never.
  const std::vector<DrawRecord> draws = {Draw({1, 2, 3, 4, 5, 6}), Draw({6, 5, 4, 3, 2, 1}),
                                         Draw({3, 4, 5, 6, 7, 8})};
  const PairsTest test = TestPairs(8, draws, 5);
  EXPECT_DOUBLE_EQ(test.expected, 45.0 / 28);
  EXPECT_EQ(test.df, 1);  // 28 − 5·8 is below 1
  const std::vector<PairCount> most = {{3, 4, 3}, {3, 5, 3}, {3, 6, 3}, {4, 5, 3}, {4, 6, 3}};
  const std::vector<PairCount> least = {{1, 7, 0}, {1, 8, 0}, {2, 7, 0}, {2, 8, 0}, {3, 7, 1}};
  EXPECT_EQ(test.most, most);
  EXPECT_EQ(test.least, least);

  // Each number's expected pairs add up to its own count of pairs, c·5: 10, 10, 15 × 4, 5, 5.
  const std::vector<double> expected = PairsExpected(8, draws);
  ASSERT_EQ(expected.size(), 28u);
  const int counts[] = {0, 2, 2, 3, 3, 3, 3, 1, 1};
  auto at = [&](int a, int b) {
    if (a > b) std::swap(a, b);
    int index = 0;
    for (int x = 1; x < a; ++x) index += 8 - x;
    return expected[static_cast<std::size_t>(index + b - a - 1)];
  };
  std::vector<std::vector<int>> observed(9, std::vector<int>(9, 0));
  for (const DrawRecord& draw : draws)
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        if (i != j)
          ++observed[draw.numbers[static_cast<std::size_t>(i)]]
                    [draw.numbers[static_cast<std::size_t>(j)]];
  double chi2 = 0;
  for (int a = 1; a <= 8; ++a) {
    double sum = 0;
    for (int b = 1; b <= 8; ++b)
      if (b != a) sum += at(a, b);
    EXPECT_NEAR(sum, counts[a] * 5, 1e-9) << a;
    for (int b = a + 1; b <= 8; ++b) {
      const double d =
          observed[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] - at(a, b);
      chi2 += d * d / at(a, b);
    }
  }
  // Numbers of equal counts expect alike, the more often drawn the more.
  EXPECT_NEAR(at(1, 3), at(2, 6), 1e-12);
  EXPECT_GT(at(3, 4), at(1, 3));
  EXPECT_GT(at(1, 3), at(1, 7));
  EXPECT_NEAR(test.chi2, chi2, 1e-9);

  EXPECT_TRUE(TestPairs(8, draws, 0).most.empty());
  EXPECT_EQ(TestPairs(8, draws, 100).most.size(), 28u);
}

// Over fair histories the pairs' statistic averages its degrees of freedom within a few percent.
TEST(TestPairs, TheStatisticAveragesItsDegreesOfFreedom) {
  for (int highest : {50, 54}) {
    constexpr int kHistories = 200;
    double mean = 0;
    int df = 0;
    for (int h = 0; h < kHistories; ++h) {
      const PairsTest test = TestPairs(highest, FairHistory(highest, 440, SimulationSeed(9, h)));
      mean += test.chi2 / kHistories;
      df = test.df;
    }
    EXPECT_EQ(df, highest * (highest - 1) / 2 - 5 * highest);
    EXPECT_NEAR(mean / df, 1, 0.04) << "six of " << highest << ": mean " << mean;
  }
}

// With every count alike, each pair expects the same D·15/(N(N − 1)/2): seven draws of six of 7
// leave out each number once, and every pair comes 5 times, as expected.
TEST(TestPairs, EqualCountsExpectEveryPairAlike) {
  std::vector<DrawRecord> draws;
  for (int out = 1; out <= 7; ++out) {
    DrawRecord draw;
    int i = 0;
    for (int n = 1; n <= 7; ++n)
      if (n != out) draw.numbers[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(n);
    draws.push_back(draw);
  }
  for (double e : PairsExpected(7, draws)) EXPECT_NEAR(e, 5, 1e-9);
  EXPECT_NEAR(TestPairs(7, draws).chi2, 0, 1e-9);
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

// Draws in which number 7 comes `factor` times as often as in a fair draw.
std::vector<DrawRecord> FavouringSeven(int highest, int draws, std::uint64_t seed,
                                       double factor = 1.25) {
  std::mt19937_64 random(seed);
  std::bernoulli_distribution holdsSeven(factor * 6 / highest);
  std::vector<int> others;
  for (int n = 1; n <= highest; ++n)
    if (n != 7) others.push_back(n);
  std::vector<DrawRecord> history;
  for (int k = 0; k < draws; ++k) {
    DrawRecord draw;
    const bool seven = holdsSeven(random);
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
  return simulated >= observed - 1e-9 * std::abs(observed);
}

SimulationRequest RequestFor(int highest, const std::vector<DrawRecord>& draws, int simulations,
                             int threads) {
  SimulationRequest request;
  request.highest = highest;
  request.draws = static_cast<int>(draws.size());
  request.simulations = simulations;
  request.seed = 42;
  request.threads = threads;
  request.countsChi2 = TestCounts(highest, draws).chi2;
  request.smallestP = TestCounts(highest, draws).smallestP;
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

// The family's p by brute force: each simulated history's p of each test by rank among all the
// histories, the real one among them, and the share whose smallest p is at most the real one's.
TEST(Simulate, TheFamilysPIsTheShareOfHistoriesWithATestAsExtreme) {
  const DrawStore store(Game650());
  const std::vector<DrawRecord> observed(store.DrawArchive().begin(),
                                         store.DrawArchive().begin() + 120);
  SimulationRequest request = RequestFor(50, observed, 150, 3);
  const CountsTest counts = TestCounts(50, observed);
  request.smallestP = counts.smallestP;
  // Row 0 the real history, then the simulations; each larger the more extreme.
  std::vector<std::array<double, 4>> rows;
  rows.push_back({request.countsChi2, -request.smallestP, request.skipsChi2, request.pairsChi2});
  for (int i = 0; i < request.simulations; ++i) {
    const std::vector<DrawRecord> history = FairHistory(50, 120, SimulationSeed(request.seed, i));
    rows.push_back({TestCounts(50, history).chi2, -TestCounts(50, history).smallestP,
                    SkipsStatistic(50, history, request.skipsLike), TestPairs(50, history).chi2});
  }
  std::vector<int> smallest(rows.size(), static_cast<int>(rows.size()));
  std::array<int, 4> observedCounts{};
  for (std::size_t t = 0; t < 4; ++t)
    for (std::size_t x = 0; x < rows.size(); ++x) {
      int atLeast = 0;
      for (std::size_t y = 0; y < rows.size(); ++y)
        if (AtLeast(rows[y][t], rows[x][t])) ++atLeast;
      smallest[x] = std::min(smallest[x], atLeast);
      if (x == 0) observedCounts[t] = atLeast;
    }
  int family = 0;
  for (int s : smallest)
    if (s <= smallest[0]) ++family;
  const SimulationResult result = Simulate(request);
  const double pool = 151;
  EXPECT_DOUBLE_EQ(result.countsP, observedCounts[0] / pool);
  EXPECT_DOUBLE_EQ(result.farthestP, observedCounts[1] / pool);
  EXPECT_DOUBLE_EQ(result.skipsP, observedCounts[2] / pool);
  EXPECT_DOUBLE_EQ(result.pairsP, observedCounts[3] / pool);
  EXPECT_DOUBLE_EQ(result.familyP, family / pool);
  // Not at an end, so that a wrong count would show; and at most four times the least.
  EXPECT_GT(result.familyP, 0.05);
  EXPECT_LT(result.familyP, 0.99);
  const double least = std::min({result.countsP, result.farthestP, result.skipsP, result.pairsP});
  EXPECT_GE(result.familyP, least);
  EXPECT_LE(result.familyP, 4 * least + 1 / pool);
  EXPECT_LE(result.familyLeast, 0.05);
}

// The pairs are held against the counts' own margins: a number drawn twice as often makes the
// counts reject but not the pairs, which the flat expectation did.
TEST(Simulate, ThePairsDoNotRepeatTheCounts) {
  const std::vector<DrawRecord> history = FavouringSeven(50, 400, 3, 2.0);
  const SimulationRequest request = RequestFor(50, history, 400, 4);
  const SimulationResult result = Simulate(request);
  EXPECT_LT(result.countsP, 0.01);
  EXPECT_LT(result.farthestP, 0.01);
  EXPECT_GT(result.pairsP, 0.05);
}

// The workers follow the processors the process may run on, not the machine's count.
TEST(UsableProcessors, FollowsTheAffinityMask) {
  cpu_set_t before;
  CPU_ZERO(&before);
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(UsableProcessors(), CPU_COUNT(&before));
  int first = 0;
  while (!CPU_ISSET(first, &before)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int seen = UsableProcessors();
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(seen, 1);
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
