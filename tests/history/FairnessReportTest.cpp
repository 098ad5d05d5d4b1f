/*
 * Checks the fairness report from its statistics down to its wording. Draws, taken from the
 * built-in archives or made from fixed seeds, pass through ExactFairness into a report; RequestFor
 * and Simulate may then add simulated p-values, and FairnessOutcomes, FamilyOf and VerdictText
 * judge the result. The wording tests skip the simulation and plant p-values in a real report
 * through MadeUp and Simulated, so that each sentence can be reached at will. The calibration
 * tests run the whole path over many generated histories and check how often it rejects. Expected
 * sentences are compared literally, so a change of wording has to be made here too.
 */
#include "history/FairnessReport.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "history/DrawStore.h"
#include "history/Game.h"
#include "support/BothGames.h"

namespace numerant {
namespace {

// The report of the six-of-50 game's 440 built-in draws (no number outside the band for all,
// the counts' p 0.747), with the simulated p-values given; simulation nullopt for a report whose
// simulation has not run.
FairnessReport MadeUp(std::optional<SimulationResult> simulation) {
  // The store ends with this function while the report lives on in the cases, so a report must
  // hold its own figures and not refer to the archive. The range includes both ends: 0 to 439 is
  // 440 draws.
  const DrawStore store(Game650());
  FairnessReport report = ExactFairness(Game650(), store.DrawArchive(), {0, 439});
  // Only the simulated part is planted; the counts and the farthest number keep their exact
  // p-values from the real draws. That is why the verdicts can show two values for one test, such
  // as 0.747 exact beside 0.745 simulated.
  report.simulated = simulation;
  report.simulations = 10000;
  report.seed = 1;
  return report;
}
// Builds a simulation result from chosen p-values without running one. Fewer than 10,000 done
// counts as cancelled, matching the number MadeUp writes into the report as asked for.
SimulationResult Simulated(double familyP, double countsP, double farthestP, double skipsP,
                           double pairsP, int done = 10000) {
  SimulationResult result;
  result.done = done;
  result.cancelled = done < 10000;
  result.familyP = familyP;
  result.countsP = countsP;
  result.farthestP = farthestP;
  result.skipsP = skipsP;
  result.pairsP = pairsP;
  // The smallest p-value that `done` simulations can give, since the observed history counts as
  // one of them: 1/10001 after 10,000, and 1 after none. A test whose least p is too high could
  // not reject whatever the draws were.
  const double least = 1.0 / (1 + done);
  result.countsLeast = result.farthestLeast = result.skipsLeast = result.pairsLeast =
      result.familyLeast = least;
  return result;
}

// Ends just before the family's p, so that a case can append the p it expects and check the two as
// one unbroken piece of text.
constexpr const char* kFour =
    "Weighing 4 tests together (the counts, the number farthest outside its band, the skips and "
    "the pairs) by 10,000 simulated fair histories: ";

struct VerdictCase {
  const char* what;
  FairnessReport report;
  std::vector<std::string> parts;   // in the verdict, in this order
  std::vector<std::string> absent;  // nowhere in it
  std::vector<bool> beyond;         // by test: counts, farthest, skips, pairs
  bool familyBeyond;
};

TEST(FairnessReport, TheVerdictWeighsTheFamilyOfTests) {
  // Shared by two cases with opposite demands: it must follow when the family p is just under the
  // level, and must be missing when chance explains fewer than one history in 1,000.
  const std::string twenty = "so it is a reason to look closer, not a proof of an unfair draw.";
  // The figures follow from the planted p-values. The margin is 1.96 * sqrt(p(1 - p) / done):
  // 0.009 for p = 0.31 after 10,000 simulations, 0.014 for p = 0.2 after 3,000. For p = 0.048 it
  // is 0.004, so the interval from 0.044 to 0.052 contains 0.05 and the verdict must add the
  // sentence about more simulations; 1/0.048 = 20.8 gives "one fair history in 21".
  const std::vector<VerdictCase> cases{
      {"every test passes",
       MadeUp(Simulated(0.31, 0.7452, 0.9, 0.431, 0.612)),
       {kFour + std::string("p = 0.310 +/- 0.009, the share of them in which at least one test "
                            "looks as extreme as here."),
        "Nothing beyond chance at the 5 % level.",
        "Each test on its own: the counts (p = 0.747; by simulation p = 0.745 +/- 0.009), the "
        "number farthest outside its band, 18 (p = 1.000; by simulation p = 0.900 +/- 0.006), the "
        "skips (p = 0.431 +/- 0.010) and the pairs (p = 0.612 +/- 0.010)."},
       {"Beyond chance", "cannot reject", "in twenty", "margin reaches"},
       {false, false, false, false},
       false},
      {"four tests all below 0.001: no 'one in twenty'",
       MadeUp(Simulated(1.0 / 10001, 1.0 / 10001, 1.0 / 10001, 1.0 / 10001, 1.0 / 10001)),
       {kFour + std::string("p < 0.001 +/- 0.00020,"), "Beyond chance at the 5 % level: the counts",
        "Chance alone does this to fewer than one fair history in 1,000: strong evidence against "
        "a fair draw."},
       {"Nothing beyond chance", "in twenty", twenty},
       {true, true, true, true},
       true},
      {"a family p near the level",
       MadeUp(Simulated(0.048, 0.5, 0.6, 0.012, 0.7)),
       {"p = 0.048 +/- 0.004", "Beyond chance at the 5 % level: the skips (p = 0.012 +/- 0.002).",
        "Chance alone does this to about one fair history in 21, " + twenty,
        "Its margin reaches across 5 %: more simulations would settle on which side it lies."},
       {"Nothing beyond chance"},
       {false, false, true, false},
       true},
      {"one test below the level, the family not",
       MadeUp(Simulated(0.14, 0.5, 0.6, 0.04, 0.7)),
       {"p = 0.140 +/- 0.007", "Nothing beyond chance at the 5 % level.",
        "the skips (p = 0.040 +/- 0.004)"},
       {"Beyond chance", "in twenty"},
       {false, false, true, false},
       false},
      {"nothing simulated yet: Holm over the exact tests",
       MadeUp(std::nullopt),
       {"Weighing 2 tests together (the counts and the number farthest outside its band) by "
        "Holm's correction: p = 1.000.",
        "Nothing beyond chance at the 5 % level.",
        "Each test on its own: the counts (p = 0.747) and the number farthest outside its band, "
        "18 (p = 1.000).",
        "Not simulated yet: the skips and the pairs."},
       {"simulated fair histories", "cannot reject"},
       {false, false, false, false},
       false},
      {"cancelled before one simulation",
       MadeUp(Simulated(1, 1, 1, 1, 1, 0)),
       {"by Holm's correction", "Not simulated yet: the skips and the pairs."},
       {"simulated fair histories"},
       {false, false, false, false},
       false},
      {"cancelled after some simulations",
       MadeUp(Simulated(0.2, 0.75, 0.8, 0.02, 0.6, 3000)),
       {"Weighing 4 tests together", "by 3,000 simulated fair histories: p = 0.200 +/- 0.014"},
       {"Not simulated yet"},
       {false, false, true, false},
       false},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string verdict = VerdictText(c.report);
    // The search for each part starts where the previous match ended, which is what enforces the
    // order. After a miss the position stays put, so one missing part doesn't make the later ones
    // fail as well.
    std::size_t from = 0;
    for (const std::string& part : c.parts) {
      const std::size_t at = verdict.find(part, from);
      EXPECT_NE(at, std::string::npos) << part << "\nnot (in order) in\n" << verdict;
      if (at != std::string::npos) from = at + part.size();
    }
    // Searched from the start of the verdict, as an unwanted phrase is wrong wherever it stands.
    for (const std::string& part : c.absent)
      EXPECT_EQ(verdict.find(part), std::string::npos) << part << "\nin\n" << verdict;
    const std::vector<FairnessOutcome> outcomes = FairnessOutcomes(c.report);
    // Stops here on a wrong size, because the loop below uses the same index into `c.beyond`,
    // which has four entries.
    ASSERT_EQ(outcomes.size(), 4u);
    for (std::size_t i = 0; i < outcomes.size(); ++i)
      EXPECT_EQ(outcomes[i].BeyondChance(), c.beyond[i]) << outcomes[i].name;
    EXPECT_EQ(FamilyOf(c.report).BeyondChance(), c.familyBeyond);
  }
}

// Holm's correction: m exact tests, the smallest p times m.
TEST(FairnessReport, WithoutSimulationHolmCorrectsTheExactTests) {
  FairnessReport report = MadeUp(std::nullopt);
  // The farthest number's exact p is 1.000 in this report, so the planted value is the smaller of
  // the two and the one Holm doubles: 2 * 0.03 = 0.06 stays above the level, 2 * 0.02 = 0.04 falls
  // below it.
  report.counts.p = 0.03;
  const FamilyVerdict family = FamilyOf(report);
  EXPECT_FALSE(family.bySimulation);
  // The skips and the pairs are not counted, as they have no p-value until a simulation has run.
  EXPECT_EQ(family.tests, 2);
  // The p is optional, so it must be known to be there before it is dereferenced.
  ASSERT_TRUE(family.p);
  EXPECT_DOUBLE_EQ(*family.p, 0.06);
  EXPECT_FALSE(family.BeyondChance());
  report.counts.p = 0.02;
  EXPECT_DOUBLE_EQ(*FamilyOf(report).p, 0.04);
  EXPECT_TRUE(FamilyOf(report).BeyondChance());
}

// Draws with `favoured` drawn `factor` times as often as in a fair draw, the others fair.
std::vector<DrawRecord> Favouring(int highest, int favoured, double factor, int draws,
                                  std::uint64_t seed) {
  // The engine's sequence is fixed by the standard, but the distributions' use of it is not, so
  // another standard library may give other histories from the same seed.
  std::mt19937_64 random(seed);
  // The chance that a draw contains the favoured number: 1.3 * 6 / 54 = 0.144 instead of the fair
  // 0.111. It must not exceed 1, which limits `factor` to highest / 6.
  std::bernoulli_distribution holds(factor * 6 / highest);
  // The favoured number is kept out of this pool, so it can enter a draw only through `holds` and
  // can't appear twice in one draw. The pool keeps its shuffled order from draw to draw, which
  // does no harm: a partial shuffle is fair from any starting order.
  std::vector<int> others;
  for (int n = 1; n <= highest; ++n)
    if (n != favoured) others.push_back(n);
  std::vector<DrawRecord> history;
  for (int k = 0; k < draws; ++k) {
    DrawRecord draw;
    const bool with = holds(random);
    // A partial shuffle: the first six of the others are a fair choice.
    for (int i = 0; i < 6; ++i) {
      // Picks from position i onwards, so that numbers already chosen for this draw are not chosen
      // again.
      std::uniform_int_distribution<std::size_t> pick(static_cast<std::size_t>(i),
                                                      others.size() - 1);
      std::swap(others[static_cast<std::size_t>(i)], others[pick(random)]);
    }
    // When the favoured number is in, it takes the first place and the other at index 0 is
    // dropped; the five left are still a fair choice. The numbers are stored unsorted.
    for (int i = 0; i < 6; ++i)
      draw.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
          with && i == 0 ? favoured : others[static_cast<std::size_t>(i)]);
    history.push_back(draw);
  }
  return history;
}

// The family's p is a p-value: over 400 fair histories of 60 draws, each with 99 simulations,
// it rejects at most about 5 % of them (at most 5/100 exactly; the binomial tolerance is 3
// standard deviations of 400 trials, ±0.033).
TEST(FamilyCalibration, RejectsAboutFivePercentOfFairHistories) {
  constexpr int kHistories = 400;
  int rejected = 0;
  for (int h = 0; h < kHistories; ++h) {
    // Each history gets a seed of its own, derived from h, so that the 400 trials are not
    // repetitions of one another.
    const std::vector<DrawRecord> history = FairHistory(50, 60, SimulationSeed(2027, h));
    FairnessReport report = ExactFairness(Game650(), history, {0, 59});
    report.simulated = Simulate(RequestFor(report, 99, static_cast<std::uint64_t>(h) + 1));
    if (FamilyOf(report).BeyondChance()) ++rejected;
  }
  const double rate = static_cast<double>(rejected) / kHistories;
  RecordProperty("rejected", rejected);
  // The tolerance works both ways: 7 to 33 rejections pass. Too few would mean a family p that is
  // needlessly cautious, too many one that accuses fair draws.
  EXPECT_NEAR(rate, 0.05, 0.033) << rejected << " of " << kHistories;
}

// Against one number drawn 1.3 times as often the verdict names it most of the time: 1,720
// draws of six of 54, where the band for all has the power of about 83 %; 40 histories, with
// 99 simulations each. Seen: 31 of 40 named, 29 of 40 rejected by the family p.
TEST(FamilyCalibration, NamesANumberDrawnOneAndAThirdTimesAsOften) {
  constexpr int kHistories = 40;
  int named = 0;
  int rejected = 0;
  for (int h = 0; h < kHistories; ++h) {
    // Seeds 100 to 139 make the histories, while the simulation below keeps seed 5, so only the
    // history changes from one round to the next.
    const std::vector<DrawRecord> history =
        Favouring(54, 17, 1.3, 1720, static_cast<std::uint64_t>(h) + 100);
    FairnessReport report = ExactFairness(Game654(), history, {0, 1719});
    report.simulated = Simulate(RequestFor(report, 99, 5));
    const std::string verdict = VerdictText(report);
    // The singular sentence appears only if 17 is the one number outside the band. A history in
    // which a second number strays too is worded differently and does not count as named.
    if (verdict.find("Number 17 lies above the band for all 54.") != std::string::npos) ++named;
    if (FamilyOf(report).BeyondChance()) ++rejected;
    // Never 'nothing beyond chance' beside a number outside the band for all.
    if (!OutsideBandAll(report.counts).empty()) {
      EXPECT_EQ(verdict.find("Nothing beyond chance"), std::string::npos) << verdict;
    }
  }
  RecordProperty("named", named);
  RecordProperty("rejected", rejected);
  // At least 24 of 40 named and 20 of 40 rejected, set below the 31 and 29 seen so that a modest
  // shift in the random histories does not fail the test.
  EXPECT_GE(named, kHistories * 6 / 10) << named << " of " << kHistories << " named";
  EXPECT_GE(rejected, kHistories / 2) << rejected << " of " << kHistories << " rejected";
}

// Tests that cannot reject say so instead of giving a p.
TEST(FairnessReport, ATestThatCannotRejectSaysSo) {
  const DrawStore store(Game650());
  // The span only borrows the archive, so `store` has to stay alive until the end of the test.
  const std::span<const DrawRecord> archive(store.DrawArchive());
  struct Case {
    const char* what;
    DrawRange range;
    int simulations;              // -1: none run yet
    std::vector<bool> canReject;  // counts, farthest, skips, pairs
    // Waiting means that the test could reject but has no valid p-value yet. A test that cannot
    // reject at all is not waiting, since no simulation over these draws is outstanding for it.
    std::vector<bool> waiting;
    bool familyCanReject;
    std::vector<std::string> parts;
    std::vector<std::string> absent;
  };
  // One draw always gives the statistic 44, or 49 once multiplied by 49/44; on 49 degrees of
  // freedom that is the p = 0.474 which must not be shown, as it says nothing about the draw.
  // Twelve draws expect each number 12 * 6 / 50 = 1.44 times; the 5 that the chi-squared law needs
  // is reached at 42 draws. Until then the counts wait for a simulation, while the farthest
  // number's exact law holds for few draws too.
  const std::vector<Case> cases{
      {"no draw",
       {},
       -1,
       {false, false, false, false},
       {false, false, false, false},
       false,
       {"No test here can reject a fair draw: there is no draw to test."},
       {"p ="}},
      {"one draw, simulated",
       {0, 0},
       1000,
       {false, false, false, false},
       {false, false, false, false},
       false,
       {"No test here can reject a fair draw",
        "The counts cannot reject: one draw gives every history the same counts.",
        "The skips cannot reject: too few draws for two classes of skips."},
       {"p = 0.474", "Nothing beyond chance"}},
      {"twelve draws, nothing simulated: the chi-squared law does not hold",
       {0, 11},
       -1,
       {true, true, true, true},
       {true, false, true, true},
       true,
       {"Weighing 1 test (the number farthest outside its band) by its exact law",
        "Not simulated yet: the counts (each number expected 1.44 times is too few for the "
        "chi-squared law, which needs 5), the skips and the pairs."},
       {}},
      {"twelve draws, simulated",
       {0, 11},
       500,
       {true, true, true, true},
       {false, false, false, false},
       true,
       {"Weighing 4 tests together", "the counts (p = "},
       {"Not simulated yet"}},
      {"five draws: one class of skips",
       {0, 4},
       500,
       {true, true, false, true},
       {false, false, false, false},
       true,
       {"Weighing 3 tests together (the counts, the number farthest outside its band and the "
        "pairs) by 500 simulated fair histories",
        "The skips cannot reject: too few draws for two classes of skips."},
       {}},
      {"fewer than 20 simulations",
       {0, 439},
       19,
       {true, true, false, false},
       {false, false, false, false},
       true,
       {"by Holm's correction",
        "The skips cannot reject: fewer than 20 simulations cannot give a p-value of 0.05 or "
        "below (19 simulations ran)."},
       {"simulated fair histories:"}},
      {"one simulation",
       {0, 439},
       1,
       {true, true, false, false},
       {false, false, false, false},
       true,
       {"(1 simulation ran)"},
       {"1 simulations"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FairnessReport report = ExactFairness(Game650(), archive, c.range);
    // With -1 `simulated` stays empty, which the report treats as not run yet.
    if (c.simulations >= 0) {
      report.simulations = c.simulations;
      report.simulated = Simulate(RequestFor(report, c.simulations, 3));
    }
    const std::vector<FairnessOutcome> outcomes = FairnessOutcomes(report);
    ASSERT_EQ(outcomes.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(outcomes[i].CanReject(), c.canReject[i])
          << outcomes[i].name << ": " << outcomes[i].cannotReject;
      EXPECT_EQ(outcomes[i].Waiting(), c.waiting[i]) << outcomes[i].name;
      // A test without the power to reject must not be reported as beyond chance, whatever p-value
      // was worked out for it.
      if (!outcomes[i].CanReject()) {
        EXPECT_FALSE(outcomes[i].BeyondChance());
      }
    }
    // The reason doubles as the flag: an empty `cannotReject` means that the family can reject.
    EXPECT_EQ(FamilyOf(report).cannotReject.empty(), c.familyCanReject)
        << FamilyOf(report).cannotReject;
    const std::string verdict = VerdictText(report);
    // Each part is searched from the start, so unlike in the verdict cases above their order is
    // not checked here.
    for (const std::string& part : c.parts)
      EXPECT_NE(verdict.find(part), std::string::npos) << part << "\nnot in\n" << verdict;
    for (const std::string& part : c.absent)
      EXPECT_EQ(verdict.find(part), std::string::npos) << part << "\nin\n" << verdict;
  }
}

// Half the width of a 95 % interval, 1.96 * sqrt(p(1 - p) / n): for p = 0.2 and n = 400 the root
// is 0.02. No simulations must give 0 and not a division by zero. In the text a margin has three
// decimals, but a small one keeps two significant digits, as 0.00098 would otherwise read 0.001.
TEST(FairnessReport, SimulatedPValuesCarryTheirMargin) {
  EXPECT_DOUBLE_EQ(SimulationMargin(0.5, 10000), 1.96 * 0.005);
  EXPECT_DOUBLE_EQ(SimulationMargin(0.2, 400), 1.96 * 0.02);
  EXPECT_EQ(SimulationMargin(1, 100), 0);
  EXPECT_EQ(SimulationMargin(0.5, 0), 0);
  EXPECT_EQ(PValueText(0.5, 0.0098), "p = 0.500 +/- 0.010");
  EXPECT_EQ(PValueText(0.5, 0.00098), "p = 0.500 +/- 0.00098");
}

// The largest seed is 2^53 - 1, up to which a double holds every integer exactly. Larger values
// are refused, not cut down, even 2^64 - 1, which would still fit 64 bits. A leading space or a
// minus sign is refused too, though the strtoull family would accept both.
TEST(FairnessReport, TheSeedIsReadAsTheCommandLineReadsIt) {
  EXPECT_EQ(SimulationSeedOf("0"), 0u);
  EXPECT_EQ(SimulationSeedOf("9007199254740991"), kMostSimulationSeed);
  EXPECT_EQ(SimulationSeedOf("9007199254740992"), std::nullopt);
  EXPECT_EQ(SimulationSeedOf("18446744073709551615"), std::nullopt);
  EXPECT_EQ(SimulationSeedOf(""), std::nullopt);
  EXPECT_EQ(SimulationSeedOf(" 1"), std::nullopt);
  EXPECT_EQ(SimulationSeedOf("-1"), std::nullopt);
}

TEST(FairnessReport, NamesTheNumbersOutsideTheBandForAll) {
  CountsTest counts = TestCounts(50, DrawStore(Game650()).DrawArchive());
  EXPECT_EQ(OutsideBandAllSentence(counts), "");
  // Number n stands at index n - 1, so this is number 17. Only the count changes and the bands
  // stay, which is enough to move the number outside.
  counts.numbers[16].count = 90;
  EXPECT_EQ(OutsideBandAllSentence(counts), "Number 17 lies above the band for all 50.");
  counts.numbers[2].count = 20;
  EXPECT_EQ(OutsideBandAllSentence(counts),
            "Numbers 3 and 17 lie outside the band for all 50: 3 below and 17 above.");
  // The result is ordered by number, not by how far out each lies: 3 comes before 17.
  ASSERT_EQ(OutsideBandAll(counts).size(), 2u);
  EXPECT_EQ(OutsideBandAll(counts)[0].number, 3);
}

// Three decimals are the rule, with two exceptions. Below 0.001 the text says so, and 0.000999 is
// not rounded up to 0.001. A value that would round to the level gets as many digits as it takes
// to show its side: 0.04996 would be 0.0500 with four decimals and so has five, and 500/10001
// needs six.
TEST(FairnessReport, PValuesKeepTheirSideOfTheLevel) {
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

TEST(FairnessReport, TheSentencesNameTheGamesOwnFigures) {
  EXPECT_EQ(FreshDrawSentence(50),
            "Each draw is a fresh draw: every number's chance to be drawn next is 6 in 50, "
            "whatever it did before.");
  EXPECT_EQ(FreshDrawSentence(54),
            "Each draw is a fresh draw: every number's chance to be drawn next is 6 in 54, "
            "whatever it did before.");
  // The factor is (highest - 1) / (highest - 6): 49/44 for 50 numbers and 53/48 for 54.
  EXPECT_EQ(PValueSentence(50),
            "The p-value is the chance that a fair draw spreads the counts at least this "
            "unevenly; the statistic is multiplied by 49/44 because six different numbers in "
            "each draw keep the counts closer together than the plain test assumes.");
  EXPECT_NE(PValueSentence(54).find(" by 53/48 because"), std::string::npos);
  // The number of pairs is highest * (highest - 1) / 2: 50 * 49 / 2 = 1,225 and 54 * 53 / 2 =
  // 1,431.
  EXPECT_EQ(PairsWarning(50),
            "Each pair is held against what its two numbers' own counts lead one to expect, so "
            "that the pairs add to the counts test instead of repeating it. Among 1,225 pairs, "
            "chance alone makes some look unusually frequent or rare: the "
            "most and least frequent pairs are expected to look unusual, and they say nothing "
            "about the next draw.");
  EXPECT_NE(PairsWarning(54).find("Among 1,431 pairs,"), std::string::npos);
}

// Every word is ASCII, so that a picture's Latin-1 text or a terminal shows it unchanged.
TEST(FairnessReport, TheWordsAreAscii) {
  // Two reports, because the sentences for tests beyond chance and those for tests not simulated
  // yet do not occur in the same verdict.
  const FairnessReport failing = MadeUp(Simulated(0.0001, 0.0004, 0.0009, 0.012, 0.05));
  const FairnessReport waiting = MadeUp(std::nullopt);
  // The cast to signed char makes every byte from 0x80 up negative, also on platforms where plain
  // char is unsigned and the check would otherwise always pass.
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
  // The expected figure below belongs to exactly this band, so another band stops the test here.
  // Every number has the same chance in a fair draw, so the first one's band serves for all.
  ASSERT_EQ(six50.numbers.front().band95, (CountBand{40, 67}));
  EXPECT_NEAR(ExpectedOutsideBand95(six50), 2.00769898501982, 1e-9);
  const CountsTest six54 = TestCounts(54, DrawStore(Game654()).DrawArchive());
  ASSERT_EQ(six54.numbers.front().band95, (CountBand{166, 217}));
  EXPECT_NEAR(ExpectedOutsideBand95(six54), 2.482151482721928, 1e-9);
  EXPECT_EQ(OutsideBand95Sentence(six54),
            "2 numbers lie outside their own 95 % band; chance puts about 2.5 there.");

  // Only the number of outsiders is changed in the copy; the draws and bands stay, so chance's
  // share remains 2.0 while the wording goes from none through singular to plural.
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
  const CountsTest single = TestCounts(50, one);
  // Exactly 0, not merely small, since no possible count lies outside the band. The sentence then
  // says "none" instead of "about 0.0".
  EXPECT_EQ(ExpectedOutsideBand95(single), 0);
  EXPECT_EQ(OutsideBand95Sentence(single),
            "No number lies outside its own 95 % band; chance puts none there.");
  EXPECT_EQ(ExpectedOutsideBand95(TestCounts(50, {})), 0);
}

TEST(FairnessReport, TheExactTestsAreThoseOfTheRangesDraws) {
  const Game& game = Game650();
  const DrawStore store(game);
  const std::vector<DrawRecord>& archive = store.DrawArchive();
  // The ranges below are written for 440 draws, with 439 as the newest.
  ASSERT_EQ(archive.size(), 440u);

  const FairnessReport whole = ExactFairness(game, archive, {0, 439});
  EXPECT_EQ(whole.highest, 50);
  EXPECT_EQ(whole.range.Count(), 440);
  EXPECT_EQ(whole.counts.draws, 440);
  // `chi2` is the statistic before the correction, while `p` is taken after it: 37.80 * 49/44 =
  // 42.10, which on 49 degrees of freedom gives 0.747.
  EXPECT_NEAR(whole.counts.chi2, 37.80, 0.005);
  EXPECT_NEAR(whole.counts.p, 0.747, 0.0005);
  EXPECT_FALSE(whole.simulated);

  const std::span<const DrawRecord> all(archive);
  // A range that overlaps the archive is cut to it: 400 to 10000 becomes 400 to 439, which is 40
  // draws, and -5 to 9 becomes 0 to 9.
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
    // Cut out by the case's own figures and not by `report.range`, so that a wrongly cut range
    // cannot confirm itself.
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
  // A range wholly past the newest draw comes out empty; it is not moved back to the last draw. A
  // default range is empty as well.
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
  // Compared exactly, because the request must carry the report's own values over unchanged, not
  // work them out anew.
  EXPECT_EQ(request.pairsChi2, report.pairs.chi2);
  EXPECT_EQ(request.skipsChi2, report.skips.chi2);
  // Simulated skips can be held against the observed statistic only if they are sorted into the
  // same classes, so the request carries the report's classes along.
  ASSERT_EQ(request.skipsLike.classes.size(), report.skips.classes.size());
  EXPECT_EQ(request.skipsLike.classes.back().from, report.skips.classes.back().from);

  const SimulationResult result = Simulate(request);
  EXPECT_EQ(result.done, 2000);
  // After 2,000 simulations the margin is at most 1.96 * sqrt(0.25 / 2000) = 0.022, so 0.03 leaves
  // a little room for the chi-squared law being an approximation.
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
