/*
 * Carries a range of draws from exact tests to the sentences a player reads. ExactFairness fills a
 * report with the test statistics, and RequestFor copies them into a request for simulated fair
 * histories; the caller puts the result into the report's simulated field. FairnessOutcomes then
 * merges exact and simulated p-values test by test, FamilyOf weighs those outcomes together, and
 * Verdict words both. Nothing is cached: the report is the only state passed along, so outcomes
 * and texts built before the simulation was stored don't reflect it.
 */
#include "history/FairnessReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "history/MathLibrary.h"
#include "history/NumberTexts.h"

namespace numerant {
namespace {

// The farthest number's test, whose own words name the number.
constexpr char kFarthestTest[] = "the number farthest outside its band";

// How many different numbers one draw holds. It sets the binomial chance kDrawn / highest and the
// divisor highest - kDrawn in the texts, so highest has to be above it. FreshDrawSentence and
// PValueSentence also spell the six out in words, which a change here doesn't reach.
constexpr int kDrawn = 6;

// "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The separator goes before each item but the first, and the last one takes " and ": two items
    // give "a and b", one stands alone, and an empty list gives an empty text.
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

std::string Capitalised(std::string text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  return text;
}

// A simulation of enough histories to reach the level.
bool UsableSimulation(const FairnessReport& report) {
  // Both Simulated and FamilyOf ask this, so the single tests and the family switch from exact to
  // simulated p-values at the same count.
  return report.simulated && report.simulated->done >= kLeastSimulations;
}

std::string TooFewSimulations(int done) {
  return "fewer than " + std::to_string(kLeastSimulations) +
         " simulations cannot give a p-value of 0.05 or below (" + CountedText(done, "simulation") +
         " ran)";
}
std::string NeverAtLevel(int draws) {
  return "no history of " + CountedText(draws, "draw") + " can give it a p-value of 0.05 or below";
}

// Fills an outcome's simulated p and decides: from the simulation when it is usable.
void Simulated(const FairnessReport& report, double SimulationResult::*p,
               double SimulationResult::*least, FairnessOutcome& outcome) {
  // Without a finished history the outcome keeps whatever its exact law gave it. The caller must
  // therefore fill exactP, p and cannotReject before this call, which reads them and may replace
  // p.
  if (!report.simulated || report.simulated->done == 0) return;
  const SimulationResult& simulated = *report.simulated;
  outcome.simulatedP = simulated.*p;
  outcome.margin = SimulationMargin(simulated.*p, simulated.done);
  // A short simulation is still shown through simulatedP and margin, but it doesn't decide: p
  // stays the exact one. A test with no exact p would then look as if it were waiting, so it gets
  // a reason instead, unless it has one already.
  if (!UsableSimulation(report)) {
    if (!outcome.exactP && outcome.cannotReject.empty())
      outcome.cannotReject = TooFewSimulations(simulated.done);
    return;
  }
  outcome.p = simulated.*p;
  // The least p is compared, not the p reached: at a least p of 0.08 no result could count as
  // beyond chance, so the test is marked as unable to reject and FamilyOf leaves its name out. An
  // earlier, more specific reason is kept.
  if (outcome.cannotReject.empty() && simulated.*least > kFairnessLevel)
    outcome.cannotReject = NeverAtLevel(report.range.Count());
}

}  // namespace

std::optional<std::uint64_t> SimulationSeedOf(std::string_view text) {
  return WholeNumberOf(text, kMostSimulationSeed);
}

double SimulationMargin(double p, int simulations) {
  if (simulations <= 0) return 0;
  // Half the width of a 95 % normal interval. For p = 0.265 and 10,000 simulations it is
  // 1.96·√(0.265·0.735/10,000), about 0.0087. The max keeps a p slightly above 1 from putting a
  // negative number under the root.
  return 1.96 * std::sqrt(std::max(p * (1 - p), 0.0) / simulations);
}

std::vector<NumberCount> OutsideBandAll(const CountsTest& counts) {
  std::vector<NumberCount> outside;
  for (const NumberCount& number : counts.numbers)
    if (counts.draws > 0 && number.OutsideBandAll()) outside.push_back(number);
  return outside;
}

FairnessReport ExactFairness(const Game& game, std::span<const DrawRecord> archive,
                             DrawRange range) {
  FairnessReport report;
  report.highest = game.highest;
  // The range is cut to the archive: with 440 draws, -5 to 999 becomes 0 to 439. The size is made
  // signed before the subtraction, so that an empty archive gives a last index of -1 instead of a
  // huge one.
  range.first = std::max(range.first, 0);
  range.last = static_cast<DrawIndex>(
      std::min<long long>(range.last, static_cast<long long>(archive.size()) - 1));
  // A range that starts beyond the archive, such as 500 to 600 of 440 draws, comes out reversed as
  // 500 to 439. The default range replaces it before subspan, which needs a start and a length
  // inside the archive.
  if (range.last < range.first) range = DrawRange{};
  report.range = range;
  const std::span<const DrawRecord> draws = archive.subspan(
      static_cast<std::size_t>(range.first), static_cast<std::size_t>(range.Count()));
  report.counts = TestCounts(game.highest, draws);
  report.skips = TestSkips(game.highest, draws);
  report.pairs = TestPairs(game.highest, draws);
  return report;
}

SimulationRequest RequestFor(const FairnessReport& report, int simulations, std::uint64_t seed) {
  SimulationRequest request;
  request.highest = report.highest;
  request.draws = report.range.Count();
  request.simulations = simulations;
  request.seed = seed;
  request.threads = 0;
  // The simulations compute the plain X² of the counts, which orders histories as the corrected
  // one does.
  request.countsChi2 = report.counts.chi2;
  request.pairsChi2 = report.pairs.chi2;
  request.skipsChi2 = report.skips.chi2;
  request.smallestP = report.counts.smallestP;
  request.skipsLike = report.skips;
  // Skips that cannot reject stay out of the simulated family p too, in step with
  // FairnessOutcomes, which gives them a reason under the same condition.
  request.skipsInFamily = report.skips.CanReject();
  return request;
}

std::vector<FairnessOutcome> FairnessOutcomes(const FairnessReport& report) {
  const int draws = report.range.Count();
  const CountsTest& counts = report.counts;
  FairnessOutcome countsTest;
  countsTest.name = "the counts";
  FairnessOutcome farthest;
  farthest.name = kFarthestTest;
  FairnessOutcome skips;
  skips.name = "the skips";
  FairnessOutcome pairs;
  pairs.name = "the pairs";
  if (draws == 0) {
    // With no draws, all four tests get the same reason and no p, even if the report holds a
    // simulation. The order of the four is the same in both returns, and the verdict's lists
    // follow it.
    for (FairnessOutcome* outcome : {&countsTest, &farthest, &skips, &pairs})
      outcome->cannotReject = "there is no draw to test";
    return {countsTest, farthest, skips, pairs};
  }

  if (draws == 1) {
    countsTest.cannotReject = "one draw gives every history the same counts";
  } else if (counts.Chi2Holds()) {
    countsTest.exactP = counts.p;
    countsTest.p = counts.p;
  } else {
    // No p is set here, only the note, so the counts test waits until a simulation supplies one.
    // For 50 numbers, 40 draws lead one to expect 40·6/50 = 4.8 of each.
    countsTest.note = "each number expected " + Fixed(counts.expected, 2) +
                      " times is too few for the chi-squared law, which needs 5";
  }
  Simulated(report, &SimulationResult::countsP, &SimulationResult::countsLeast, countsTest);

  farthest.exactP = counts.farthestP;
  farthest.p = counts.farthestP;
  // The exact p is kept for display, but the reason bars the test from the family, since even its
  // smallest possible p lies above the level.
  if (counts.leastFarthestP > kFairnessLevel)
    farthest.cannotReject =
        "no count of " + CountedText(draws, "draw") + " lies outside the band for all";
  Simulated(report, &SimulationResult::farthestP, &SimulationResult::farthestLeast, farthest);

  // The skips and the pairs have no exact p here. Until a simulation runs they wait, and they
  // don't enter Holm's correction.
  if (!report.skips.CanReject()) skips.cannotReject = "too few draws for two classes of skips";
  Simulated(report, &SimulationResult::skipsP, &SimulationResult::skipsLeast, skips);
  Simulated(report, &SimulationResult::pairsP, &SimulationResult::pairsLeast, pairs);
  return {countsTest, farthest, skips, pairs};
}

FamilyVerdict FamilyOf(const FairnessReport& report) {
  return FamilyOf(report, FairnessOutcomes(report));
}

FamilyVerdict FamilyOf(const FairnessReport& report, const std::vector<FairnessOutcome>& outcomes) {
  FamilyVerdict verdict;
  if (UsableSimulation(report)) {
    verdict.bySimulation = true;
    // These names only tell which tests were weighed. The family p itself comes ready from the
    // simulation and isn't computed from the outcomes' p-values.
    for (const FairnessOutcome& outcome : outcomes)
      if (outcome.CanReject() && outcome.p) verdict.names.push_back(outcome.name);
    verdict.tests = static_cast<int>(verdict.names.size());
    verdict.p = report.simulated->familyP;
    verdict.margin = SimulationMargin(*verdict.p, report.simulated->done);
    if (verdict.tests == 0 || report.simulated->familyLeast > kFairnessLevel)
      verdict.cannotReject = NeverAtLevel(report.range.Count());
    return verdict;
  }
  // Holm's step-down: its smallest adjusted p is m times the smallest p.
  double smallest = 1;
  // This reads exactP, not p. Only the counts and the farthest number can have one, so
  // FairnessOutcomes yields at most two tests here.
  for (const FairnessOutcome& outcome : outcomes)
    if (outcome.CanReject() && outcome.exactP) {
      verdict.names.push_back(outcome.name);
      smallest = std::min(smallest, *outcome.exactP);
    }
  verdict.tests = static_cast<int>(verdict.names.size());
  if (verdict.tests == 0) {
    // The skips and the pairs may still be waiting at this point; Verdict lists them separately as
    // not simulated yet.
    verdict.cannotReject = report.range.Count() == 0 ? "there is no draw to test"
                                                     : "no exact test can reject these draws";
    return verdict;
  }
  // With p-values of 0.03 and 0.2 the family p is 2·0.03 = 0.06, which is not beyond chance
  // although one test alone would be. The cap matters for large values: 2·0.7 would exceed 1.
  verdict.p = std::min(1.0, verdict.tests * smallest);
  return verdict;
}

std::string PValueText(double p) {
  if (p < 0.001) return "p < 0.001";
  int decimals = 3;
  std::string text = Fixed(p, decimals);
  // "0.050" would put a p just above the level among those at it, or one just below above it.
  while (p != kFairnessLevel && decimals < 8 && text == Fixed(kFairnessLevel, decimals))
    text = Fixed(p, ++decimals);
  return "p = " + text;
}

std::string PValueText(double p, double margin) {
  // Three decimals would hide a small margin: p = 0.5 with 1,000,000 simulations has
  // 1.96·0.5/1,000 = 0.00098, which would read as 0.001.
  return PValueText(p) + " +/- " + (margin >= 0.001 ? Fixed(margin, 3) : Fraction(margin));
}

std::string OutsideBandAllSentence(const CountsTest& counts) {
  const std::vector<NumberCount> outside = OutsideBandAll(counts);
  if (outside.empty()) return {};
  const std::string all = "the band for all " + std::to_string(counts.highest);
  if (outside.size() == 1)
    return "Number " + std::to_string(outside.front().number) + " lies " +
           outside.front().SideOfBandAll() + " " + all + ".";
  std::vector<std::string> numbers;
  std::vector<std::string> sides;
  for (const NumberCount& number : outside) {
    numbers.push_back(std::to_string(number.number));
    sides.push_back(std::to_string(number.number) + " " + number.SideOfBandAll());
  }
  return "Numbers " + Listed(numbers) + " lie outside " + all + ": " + Listed(sides) + ".";
}

std::string FreshDrawSentence(int highest) {
  return "Each draw is a fresh draw: every number's chance to be drawn next is 6 in " +
         std::to_string(highest) + ", whatever it did before.";
}

namespace {

// "the counts (p = 0.266; by simulation p = 0.265 +/- 0.0087)".
std::string OwnPText(const FairnessOutcome& outcome, const CountsTest& counts) {
  std::string text = outcome.name;
  // The test is recognised by its name, so FairnessOutcomes has to use the same constant for the
  // number itself to be added.
  if (outcome.name == kFarthestTest) text += ", " + std::to_string(counts.farthest);
  std::vector<std::string> ps;
  if (outcome.exactP) ps.push_back(PValueText(*outcome.exactP));
  if (outcome.simulatedP)
    ps.push_back((outcome.exactP ? "by simulation " : "") +
                 PValueText(*outcome.simulatedP, outcome.margin));
  std::string joined;
  for (const std::string& p : ps) joined += (joined.empty() ? "" : "; ") + p;
  return text + " (" + joined + ")";
}

// How often chance alone gives a family p this small, said only as often as it is true.
std::string ChanceSentence(double p) {
  if (p < 0.001)
    return "Chance alone does this to fewer than one fair history in 1,000: strong evidence "
           "against a fair draw.";
  // Here p is at least 0.001, so the quotient is at most 1,000: 0.004 gives one in 250, and 0.03
  // one in 33.
  const std::string oneIn = Thousands(std::lround(1 / p));
  if (p < 0.01)
    return "Chance alone does this to about one fair history in " + oneIn +
           ": strong evidence against a fair draw, though not a proof.";
  return "Chance alone does this to about one fair history in " + oneIn +
         ", so it is a reason to look closer, not a proof of an unfair draw.";
}

std::string Verdict(const FairnessReport& report, bool eachTest) {
  const std::vector<FairnessOutcome> outcomes = FairnessOutcomes(report);
  const FamilyVerdict family = FamilyOf(report, outcomes);
  std::vector<std::string> sentences;
  // Both ways through FamilyOf set p whenever this reason is empty, which is what lets the other
  // branch read *family.p without a check.
  if (!family.cannotReject.empty()) {
    sentences.push_back("No test here can reject a fair draw: " + family.cannotReject + ".");
  } else {
    std::string how = family.tests == 1
                          ? "Weighing 1 test ("
                          : "Weighing " + std::to_string(family.tests) + " tests together (";
    how += Listed(family.names) + ") ";
    if (family.bySimulation) {
      how += "by " + Thousands(report.simulated->done) +
             " simulated fair histories: " + PValueText(*family.p, family.margin) +
             ", the share of them in which at least one test looks as extreme as here.";
    } else {
      // With a single test Holm's factor is 1 and the p is that test's own, so no correction is
      // mentioned.
      how += family.tests == 1 ? "by its exact law: " : "by Holm's correction: ";
      how += PValueText(*family.p) + ".";
    }
    sentences.push_back(how);
    if (family.BeyondChance()) {
      std::vector<std::string> beyond;
      // Each test is judged here by its own uncorrected p. Under Holm the list can't be empty,
      // because m times the smallest p is at most 0.05 only if that p is too. A simulated family p
      // is found separately, so there it may be.
      for (const FairnessOutcome& outcome : outcomes)
        if (outcome.BeyondChance()) beyond.push_back(OwnPText(outcome, report.counts));
      sentences.push_back(beyond.empty()
                              ? "Beyond chance at the 5 % level, though no single "
                                "test is on its own."
                              : "Beyond chance at the 5 % level: " + Listed(beyond) + ".");
      sentences.push_back(ChanceSentence(*family.p));
    } else if (OutsideBandAll(report.counts).empty()) {
      sentences.push_back("Nothing beyond chance at the 5 % level.");
    } else {
      // "Nothing beyond chance" would clash with the sentence below that names the numbers outside
      // the band for all, so this wording speaks of the tests together.
      sentences.push_back("Weighed together, the tests are not beyond chance at the 5 % level.");
    }
    // A simulated p whose margin reaches across the level is on neither side of it for sure.
    if (family.bySimulation && std::abs(*family.p - kFairnessLevel) <= family.margin)
      sentences.push_back(
          "Its margin reaches across 5 %: more simulations would settle on which "
          "side it lies.");
  }
  if (const std::string outside = OutsideBandAllSentence(report.counts); !outside.empty())
    sentences.push_back(outside +
                        " A fair draw puts some number outside that band at most one "
                        "time in twenty.");
  std::vector<std::string> own;
  std::vector<std::string> cannot;
  std::vector<std::string> waiting;
  for (const FairnessOutcome& outcome : outcomes) {
    if (!outcome.CanReject()) {
      // Without draws the opening sentence has already given the reason, and four repeats of it
      // would follow.
      if (report.range.Count() > 0)
        cannot.push_back(Capitalised(outcome.name) + " cannot reject: " + outcome.cannotReject +
                         ".");
    } else if (outcome.p || outcome.simulatedP) {
      own.push_back(OwnPText(outcome, report.counts));
    } else {
      waiting.push_back(outcome.name + (outcome.note.empty() ? "" : " (" + outcome.note + ")"));
    }
  }
  if (eachTest && !own.empty()) sentences.push_back("Each test on its own: " + Listed(own) + ".");
  for (const std::string& sentence : cannot) sentences.push_back(sentence);
  if (!waiting.empty()) sentences.push_back("Not simulated yet: " + Listed(waiting) + ".");
  std::string text;
  for (const std::string& sentence : sentences) text += (text.empty() ? "" : " ") + sentence;
  return text;
}

}  // namespace

std::string VerdictText(const FairnessReport& report) {
  return Verdict(report, true);
}

std::string VerdictSummaryText(const FairnessReport& report) {
  return Verdict(report, false);
}

std::string PValueSentence(int highest) {
  // A number's count has the variance E·(1 - 6/N), so the plain statistic averages N - 6, while
  // the chi-squared law with N - 1 degrees of freedom averages N - 1. The factor makes up the
  // difference: 49/44 for 50 numbers, 53/48 for 54.
  return "The p-value is the chance that a fair draw spreads the counts at least this unevenly; "
         "the statistic is multiplied by " +
         std::to_string(highest - 1) + "/" + std::to_string(highest - kDrawn) +
         " because six different numbers in each draw keep the counts closer together than the "
         "plain test assumes.";
}

std::string PairsWarning(int highest) {
  // 50 numbers make 50·49/2 = 1,225 pairs.
  const long long pairs = static_cast<long long>(highest) * (highest - 1) / 2;
  return "Each pair is held against what its two numbers' own counts lead one to expect, so that "
         "the pairs add to the counts test instead of repeating it. Among " +
         Thousands(pairs) +
         " pairs, chance alone makes some look unusually frequent or rare: the most and least "
         "frequent pairs are expected to look unusual, and they say nothing about the next draw.";
}

double ExpectedOutsideBand95(const CountsTest& counts) {
  if (counts.draws <= 0 || counts.highest <= 0 || counts.numbers.empty()) return 0;
  const boost::math::binomial_distribution<double> law(
      counts.draws, static_cast<double>(kDrawn) / counts.highest);
  // One band serves for all numbers, since each has the same chance of 6 in N per draw. The check
  // above makes sure there is a first number to take it from.
  const CountBand band = counts.numbers.front().band95;
  // The band includes both its ends, so the lower tail stops at lo - 1. At lo = 0 nothing can lie
  // below, and the library's cdf doesn't accept a count of -1.
  const double below = band.lo > 0 ? boost::math::cdf(law, band.lo - 1) : 0.0;
  // The complement gives the chance of more than hi directly, without the digits lost in 1 - cdf.
  // A band that reaches the number of draws leaves nothing above it.
  const double above =
      band.hi < counts.draws ? boost::math::cdf(boost::math::complement(law, band.hi)) : 0.0;
  // Averages add up even though the numbers of one draw depend on each other, so N times one
  // number's chance is exact: 50·0.044 = 2.2.
  return counts.highest * (below + above);
}

std::string OutsideBand95Sentence(const CountsTest& counts) {
  const int m = counts.outsideBand95;
  std::string text = m == 0   ? "No number lies outside its own 95 % band"
                     : m == 1 ? "1 number lies outside its own 95 % band"
                              : std::to_string(m) + " numbers lie outside their own 95 % band";
  const double expected = ExpectedOutsideBand95(counts);
  if (expected <= 0) return text + "; chance puts none there.";
  // Below 0.05 the single decimal would read "about 0.0", so words take its place.
  if (expected < 0.05) return text + "; chance puts almost none there.";
  return text + "; chance puts about " + Fixed(expected, 1) + " there.";
}

std::string SimulatedHistoriesText(long long histories, long long draws) {
  return CountedText(histories, "fair history", "fair histories") + " of " +
         CountedText(draws, "draw");
}

}  // namespace numerant
