/*
 * Pins down the words and figures of a fairness report on a lottery history. Reports with made-up
 * p-values drive the verdict text, so its wording is tested without running a simulation, while
 * reports built from stored draws check the figures. On the real path, ExactFairness cuts a range
 * to the archive and runs the exact tests, RequestFor turns that report into a simulation request,
 * and Simulate gives p-values for the same statistics. Expected sentences are compared as exact
 * text, so a change of wording or rounding has to be made here as well.
 */
#include "history/FairnessReport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "history/DrawStore.h"
#include "history/Game.h"
#include "support/BothGames.h"

namespace numerant {
namespace {

// A report of the six-of-50 game whose p-values are the ones given; simulation nullopt for a
// report whose simulation has not run.
FairnessReport MadeUp(double countsP, std::optional<SimulationResult> simulation) {
  // The skips and pairs tests keep their defaults, because their p-values reach the verdict
  // through the simulation alone. The counts have an exact p-value beside the simulated one and
  // can therefore be judged before a simulation has run.
  FairnessReport report;
  report.highest = 50;
  report.range = {0, 439};
  report.counts.highest = 50;
  report.counts.draws = 440;
  report.counts.p = countsP;
  report.simulated = simulation;
  report.simulations = 10000;
  report.seed = 1;
  return report;
}
SimulationResult Simulated(double countsP, double skipsP, double pairsP, int done = 10000) {
  SimulationResult result;
  result.done = done;
  // Fewer than the 10,000 simulations that MadeUp asks for marks a run that was cut short.
  result.cancelled = done < 10000;
  result.countsP = countsP;
  result.skipsP = skipsP;
  result.pairsP = pairsP;
  return result;
}

// The leading space lets this text follow a finished sentence directly. One in twenty is the 5 %
// level in other words.
constexpr const char* kCaution =
    " Chance alone does this to one fair test in twenty, so it is a reason to look closer, not a "
    "proof of an unfair draw.";

struct VerdictCase {
  const char* what;
  FairnessReport report;
  std::string verdict;
  std::vector<bool> beyond;  // by test: counts, skips, pairs, counts by simulation
};

TEST(FairnessReport, TheVerdictSortsEachTestByItsPValue) {
  // Passing tests come first, then failing ones with the caution, then those without a simulated
  // p-value. A p-value of exactly 0.05 already counts as beyond chance. Zero finished simulations
  // read as not simulated, even with p-values of 1, while 3,000 of 10,000 are enough to be
  // reported.
  const std::vector<VerdictCase> cases{
      {"every test passes",
       MadeUp(0.747, Simulated(0.7452, 0.431, 0.612)),
       "Nothing beyond chance at the 5 % level: the counts (p = 0.747), the skips (p = 0.431), "
       "the pairs (p = 0.612) and the counts by simulation (p = 0.745).",
       {false, false, false, false}},
      {"every test fails",
       MadeUp(0.0004, Simulated(0.0009, 0.012, 0.05)),
       std::string("Beyond chance at the 5 % level: the counts (p < 0.001), the skips (p = 0.012), "
                   "the pairs (p = 0.050) and the counts by simulation (p < 0.001).") +
           kCaution,
       {true, true, true, true}},
      {"only the counts fail",
       MadeUp(0.031, Simulated(0.034, 0.5, 0.9)),
       std::string("Nothing beyond chance at the 5 % level: the skips (p = 0.500) and the pairs "
                   "(p = 0.900). Beyond chance at the 5 % level: the counts (p = 0.031) and the "
                   "counts by simulation (p = 0.034).") +
           kCaution,
       {true, false, false, true}},
      {"only the skips fail",
       MadeUp(0.2, Simulated(0.21, 0.0499, 0.3)),
       std::string("Nothing beyond chance at the 5 % level: the counts (p = 0.200), the pairs "
                   "(p = 0.300) and the counts by simulation (p = 0.210). Beyond chance at the 5 % "
                   "level: the skips (p = 0.0499).") +
           kCaution,
       {false, true, false, false}},
      {"only the pairs fail",
       MadeUp(0.2, Simulated(0.21, 0.3, 0.0001)),
       std::string("Nothing beyond chance at the 5 % level: the counts (p = 0.200), the skips "
                   "(p = 0.300) and the counts by simulation (p = 0.210). Beyond chance at the 5 % "
                   "level: the pairs (p < 0.001).") +
           kCaution,
       {false, false, true, false}},
      {"nothing simulated yet",
       MadeUp(0.747, std::nullopt),
       "Nothing beyond chance at the 5 % level: the counts (p = 0.747). Not simulated yet: the "
       "skips, the pairs and the counts by simulation.",
       {false, false, false, false}},
      {"failing counts, nothing simulated",
       MadeUp(0.002, std::nullopt),
       std::string("Beyond chance at the 5 % level: the counts (p = 0.002).") + kCaution +
           " Not simulated yet: the skips, the pairs and the counts by simulation.",
       {true, false, false, false}},
      {"cancelled before one simulation",
       MadeUp(0.747, Simulated(1, 1, 1, 0)),
       "Nothing beyond chance at the 5 % level: the counts (p = 0.747). Not simulated yet: the "
       "skips, the pairs and the counts by simulation.",
       {false, false, false, false}},
      {"cancelled after some simulations",
       MadeUp(0.747, Simulated(0.75, 0.02, 0.6, 3000)),
       std::string("Nothing beyond chance at the 5 % level: the counts (p = 0.747), the pairs "
                   "(p = 0.600) and the counts by simulation (p = 0.750). Beyond chance at the "
                   "5 % level: the skips (p = 0.020).") +
           kCaution,
       {false, true, false, false}},
  };
  for (const VerdictCase& c : cases) {
    EXPECT_EQ(VerdictText(c.report), c.verdict) << c.what;
    const std::vector<FairnessOutcome> outcomes = FairnessOutcomes(c.report);
    // Four outcomes are expected even when nothing has been simulated, and one without a p-value
    // must answer false to BeyondChance. The size is asserted because the loop indexes c.beyond by
    // the same place.
    ASSERT_EQ(outcomes.size(), 4u) << c.what;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
      EXPECT_EQ(outcomes[i].BeyondChance(), c.beyond[i]) << c.what << ", " << outcomes[i].name;
  }
}

// Three decimals are the rule, but a p-value that they would show as 0.050 without being 0.05 gets
// as many more as tell the two apart. Four decimals would still turn 0.04996 into 0.0500, so it is
// written with five. Otherwise a reader could see the same figure on both sides of the level.
TEST(FairnessReport, PValuesKeepTheirSideOfTheLevel) {
  // The lower limit is applied before rounding: 0.000999 would round to 0.001 but reads p < 0.001.
  // The value 500 / 10001 is what a simulation gives when 499 of 10,000 fair histories reach the
  // observed statistic, and it takes six decimals to differ from 0.05.
  const struct {
    double p;
    const char* text;
  } cases[] = {
      {0.747, "p = 0.747"},
      {0.7464, "p = 0.746"},
      {1, "p = 1.000"},
      {0.001, "p = 0.001"},
      {0.000999, "p < 0.001"},
      {0.0001, "p < 0.001"},
      {0.05, "p = 0.050"},
      {0.0503, "p = 0.0503"},
      {0.04996, "p = 0.04996"},
      {0.0504, "p = 0.0504"},
      {500.0 / 10001, "p = 0.049995"},
      {0.0495, "p = 0.0495"},
      {0.051, "p = 0.051"},
      {0.049, "p = 0.049"},
  };
  for (const auto& c : cases) EXPECT_EQ(PValueText(c.p), c.text) << c.p;
}

// With N as the highest number, the factor is (N - 1) / (N - 6), and the number of pairs is N * (N
// - 1) / 2: 50 * 49 / 2 = 1,225 and 54 * 53 / 2 = 1,431.
TEST(FairnessReport, TheSentencesNameTheGamesOwnFigures) {
  EXPECT_EQ(FreshDrawSentence(50),
            "Each draw is a fresh draw: every number's chance to be drawn next is 6 in 50, "
            "whatever it did before.");
  EXPECT_EQ(FreshDrawSentence(54),
            "Each draw is a fresh draw: every number's chance to be drawn next is 6 in 54, "
            "whatever it did before.");
  EXPECT_EQ(PValueSentence(50),
            "The p-value is the chance that a fair draw spreads the counts at least this "
            "unevenly; the statistic is multiplied by 49/44 because six different numbers in "
            "each draw keep the counts closer together than the plain test assumes.");
  // For the second game just the part that depends on N is searched for, since the full sentence
  // is compared above.
  EXPECT_NE(PValueSentence(54).find(" by 53/48 because"), std::string::npos);
  EXPECT_EQ(PairsWarning(50),
            "Among 1,225 pairs, chance alone makes some look unusually frequent or rare: the "
            "most and least frequent pairs are expected to look unusual, and they say nothing "
            "about the next draw.");
  EXPECT_NE(PairsWarning(54).find("Among 1,431 pairs,"), std::string::npos);
}

// Every word is ASCII, so that a picture's Latin-1 text or a terminal shows it unchanged.
TEST(FairnessReport, TheWordsAreAscii) {
  // Between them, the two reports bring out the caution and the sentence about tests not yet
  // simulated.
  const FairnessReport failing = MadeUp(0.0004, Simulated(0.0009, 0.012, 0.05));
  const FairnessReport waiting = MadeUp(0.5, std::nullopt);
  // The cast to signed char makes a byte from 0x80 up negative whether or not plain char is
  // signed, so the check means the same on each platform.
  for (const std::string& text :
       {FreshDrawSentence(54), VerdictText(failing), VerdictText(waiting), PValueSentence(54),
        PairsWarning(54),
        OutsideBand95Sentence(TestCounts(54, DrawStore(Game654()).DrawArchive()))})
    for (char c : text) EXPECT_GE(static_cast<signed char>(c), 0) << text;
}

// N times the chance of a count outside the 95 % band, summed exactly over the binomial law:
// 2.00770 for 440 draws of six of 50 in [40, 67], 2.48215 for 1,720 of six of 54 in [166, 217].
TEST(FairnessReport, ChanceFillsTheBandsOutsidesALittleUnderFivePercent) {
  const CountsTest six50 = TestCounts(50, DrawStore(Game650()).DrawArchive());
  // The first number's band serves for the whole game, because the numbers share the same chance
  // and the same count of draws.
  ASSERT_EQ(six50.numbers.front().band95, (CountBand{40, 67}));
  // Counts are whole numbers, so a tail of the band holds at most 2.5 % and here less. The 50
  // numbers give about 2.0 outside, 4.0 % of them, where a full 5 % would give 2.5.
  EXPECT_NEAR(ExpectedOutsideBand95(six50), 2.00769898501982, 1e-9);
  const CountsTest six54 = TestCounts(54, DrawStore(Game654()).DrawArchive());
  ASSERT_EQ(six54.numbers.front().band95, (CountBand{166, 217}));
  EXPECT_NEAR(ExpectedOutsideBand95(six54), 2.482151482721928, 1e-9);
  EXPECT_EQ(OutsideBand95Sentence(six54),
            "2 numbers lie outside their own 95 % band; chance puts about 2.5 there.");

  // The loop below changes nothing but the tally in this copy. Chance's share does not depend on
  // the tally, so it stays at 2.0 while the wording goes through none, one and several.
  CountsTest made = six50;
  const struct {
    int outside;
    const char* text;
  } cases[] = {
      {0, "No number lies outside its own 95 % band; chance puts about 2.0 there."},
      {1, "1 number lies outside its own 95 % band; chance puts about 2.0 there."},
      {7, "7 numbers lie outside their own 95 % band; chance puts about 2.0 there."},
  };
  for (const auto& c : cases) {
    made.outsideBand95 = c.outside;
    EXPECT_EQ(OutsideBand95Sentence(made), c.text);
  }
  // One draw: every count, 0 or 1, lies inside [0, 1].
  const std::vector<DrawRecord> one{DrawRecord{{1, 2, 3, 4, 5, 6}}};
  // The expected number is exactly 0 here, and the sentence then says none instead of a rounded
  // 0.0.
  const CountsTest single = TestCounts(50, one);
  EXPECT_EQ(ExpectedOutsideBand95(single), 0);
  EXPECT_EQ(OutsideBand95Sentence(single),
            "No number lies outside its own 95 % band; chance puts none there.");
  EXPECT_EQ(ExpectedOutsideBand95(TestCounts(50, {})), 0);
}

TEST(FairnessReport, TheExactTestsAreThoseOfTheRangesDraws) {
  const Game& game = Game650();
  const DrawStore store(game);
  const std::vector<DrawRecord>& archive = store.DrawArchive();
  ASSERT_EQ(archive.size(), 440u);

  // Both ends of a range belong to it, so {0, 439} is 440 draws.
  const FairnessReport whole = ExactFairness(game, archive, {0, 439});
  EXPECT_EQ(whole.highest, 50);
  EXPECT_EQ(whole.range.Count(), 440);
  EXPECT_EQ(whole.counts.draws, 440);
  EXPECT_NEAR(whole.counts.chi2, 37.80, 0.005);
  EXPECT_NEAR(whole.counts.p, 0.747, 0.0005);
  // ExactFairness runs no simulation, so this part of its report stays empty.
  EXPECT_FALSE(whole.simulated);

  const std::span<const DrawRecord> all(archive);
  // A range is cut to the stored draws: {400, 10000} keeps draws 400 to 439, which is 40, and {-5,
  // 9} keeps draws 0 to 9, which is 10.
  const struct {
    DrawRange asked;
    DrawIndex first;
    int count;
  } cases[] = {
      {{100, 199}, 100, 100},   // inside
      {{400, 10000}, 400, 40},  // past the newest draw: up to it
      {{-5, 9}, 0, 10},         // before the first
      {{439, 439}, 439, 1},     // one draw
  };
  for (const auto& c : cases) {
    const FairnessReport report = ExactFairness(game, archive, c.asked);
    EXPECT_EQ(report.range.first, c.first);
    EXPECT_EQ(report.range.Count(), c.count);
    // The reference tests see these draws alone. A skip that began before the range must therefore
    // not be counted in the report.
    const std::span<const DrawRecord> draws =
        all.subspan(static_cast<std::size_t>(c.first), static_cast<std::size_t>(c.count));
    const CountsTest counts = TestCounts(50, draws);
    EXPECT_EQ(report.counts.draws, c.count);
    EXPECT_DOUBLE_EQ(report.counts.chi2, counts.chi2) << c.first;
    for (int n = 0; n < 50; ++n)
      EXPECT_EQ(report.counts.numbers[static_cast<std::size_t>(n)].count,
                counts.numbers[static_cast<std::size_t>(n)].count);
    EXPECT_DOUBLE_EQ(report.skips.chi2, TestSkips(50, draws).chi2) << c.first;
    EXPECT_EQ(report.skips.skips, TestSkips(50, draws).skips) << c.first;
    EXPECT_DOUBLE_EQ(report.pairs.chi2, TestPairs(50, draws).chi2) << c.first;
    EXPECT_EQ(report.pairs.most, TestPairs(50, draws).most) << c.first;
  }
  // A range wholly past the newest draw becomes empty instead of moving to the nearest draw, and
  // so does a default one.
  EXPECT_EQ(ExactFairness(game, archive, {500, 600}).range.Count(), 0);
  EXPECT_EQ(ExactFairness(game, archive, {}).counts.draws, 0);
}

// The simulation compares like with like: the counts' simulated p agrees with the chi-squared p
// of the uncorrected statistic's order, which a corrected one given in its place would not.
TEST(FairnessReport, TheRequestSimulatesTheReportsOwnStatistics) {
  const Game& game = Game654();
  const DrawStore store(game);
  const std::vector<DrawRecord>& archive = store.DrawArchive();
  const FairnessReport report = ExactFairness(game, archive, {0, 719});
  const SimulationRequest request = RequestFor(report, 2000, 77);
  EXPECT_EQ(request.highest, 54);
  EXPECT_EQ(request.draws, 720);
  EXPECT_EQ(request.simulations, 2000);
  EXPECT_EQ(request.seed, 77u);
  EXPECT_EQ(request.threads, 0);
  // Compared exactly, not within a tolerance, because the request has to carry the very statistics
  // of the report.
  EXPECT_EQ(request.pairsChi2, report.pairs.chi2);
  EXPECT_EQ(request.skipsChi2, report.skips.chi2);
  // The simulation sorts its skips into the report's classes, so these must arrive unchanged. The
  // size is asserted before back() is used.
  ASSERT_EQ(request.skipsLike.classes.size(), report.skips.classes.size());
  EXPECT_EQ(request.skipsLike.classes.back().from, report.skips.classes.back().from);

  const SimulationResult result = Simulate(request);
  EXPECT_EQ(result.done, 2000);
  // The report's p belongs to the corrected statistic, whereas simulated histories already contain
  // the effect of six different numbers per draw. With 2,000 simulations the standard error is at
  // most sqrt(0.25 / 2000) = 0.011, which leaves room within 0.03.
  EXPECT_NEAR(result.countsP, report.counts.p, 0.03);
  // The skips' statistic (about 30) and the pairs' (about 1,430) given in each other's place
  // would put both p-values at an end of 1/2001 to 1.
  for (double p : {result.skipsP, result.pairsP}) {
    EXPECT_GT(p, 0.01);
    EXPECT_LT(p, 0.99);
  }
}

}  // namespace
}  // namespace numerant
