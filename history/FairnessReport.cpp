/*
 * Runs the exact fairness tests on a clamped range of draws and turns their results into sentences
 * for a player. ExactFairness fills the report, and RequestFor copies its statistics into a
 * simulation request. The simulation's result has to be put into the report's simulated field
 * before FairnessOutcomes can give p-values for the skips, the pairs and the counts check.
 * VerdictText sorts those outcomes into sentences, while the remaining functions word single facts
 * from N or from the counts test.
 */
#include "history/FairnessReport.h"

#include <algorithm>
#include <charconv>

#include "history/MathLibrary.h"
#include "history/NumberTexts.h"

namespace numerant {
namespace {

constexpr int kDrawn = 6;

// "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  // The separator depends on the place: two items give "a and b", one stands alone, none gives an
  // empty text.
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

FairnessReport ExactFairness(const Game& game, std::span<const DrawRecord> archive,
                             DrawRange range) {
  FairnessReport report;
  report.highest = game.highest;
  range.first = std::max(range.first, 0);
  // The size is made signed before 1 is taken off, so an empty archive gives last = -1 instead of
  // a huge unsigned number.
  range.last = static_cast<DrawIndex>(
      std::min<long long>(range.last, static_cast<long long>(archive.size()) - 1));
  // A range wholly past the archive's end, or any range of an empty archive, has crossed ends
  // after the clamping and must not reach subspan.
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
  // The simulated skips have to be sorted into the observed classes, or their statistics could not
  // be compared with skipsChi2.
  request.skipsLike = report.skips;
  return request;
}

std::vector<FairnessOutcome> FairnessOutcomes(const FairnessReport& report) {
  const std::optional<SimulationResult>& simulated = report.simulated;
  // With no simulation done the result's p fields may still hold their initial 0, which
  // BeyondChance would count as a finding.
  const bool ran = simulated && simulated->done > 0;
  const auto bySimulation = [&](double SimulationResult::*p) -> std::optional<double> {
    if (!ran) return std::nullopt;
    return (*simulated).*p;
  };
  return {
      {"the counts", report.counts.p},
      {"the skips", bySimulation(&SimulationResult::skipsP)},
      {"the pairs", bySimulation(&SimulationResult::pairsP)},
      {"the counts by simulation", bySimulation(&SimulationResult::countsP)},
  };
}

// For example, 0.0501 gives "0.050" at three decimals, the same text as the level, so a fourth is
// added and "p = 0.0501" results. Exactly 0.05 stays "p = 0.050", and eight decimals is the limit.
std::string PValueText(double p) {
  if (p < 0.001) return "p < 0.001";
  int decimals = 3;
  std::string text = Fixed(p, decimals);
  // "0.050" would put a p just above the level among those at it, or one just below above it.
  while (p != kFairnessLevel && decimals < 8 && text == Fixed(kFairnessLevel, decimals))
    text = Fixed(p, ++decimals);
  return "p = " + text;
}

std::string FreshDrawSentence(int highest) {
  return "Each draw is a fresh draw: every number's chance to be drawn next is 6 in " +
         std::to_string(highest) + ", whatever it did before.";
}

std::string VerdictText(const FairnessReport& report) {
  std::vector<std::string> within;
  std::vector<std::string> beyond;
  std::vector<std::string> waiting;
  for (const FairnessOutcome& outcome : FairnessOutcomes(report)) {
    if (!outcome.p) {
      waiting.push_back(outcome.name);
    } else {
      (outcome.BeyondChance() ? beyond : within)
          .push_back(outcome.name + " (" + PValueText(*outcome.p) + ")");
    }
  }
  std::vector<std::string> sentences;
  if (!within.empty())
    sentences.push_back("Nothing beyond chance at the 5 % level: " + Listed(within) + ".");
  if (!beyond.empty())
    sentences.push_back("Beyond chance at the 5 % level: " + Listed(beyond) +
                        ". Chance alone does this to one fair test in twenty, so it is a reason "
                        "to look closer, not a proof of an unfair draw.");
  if (!waiting.empty()) sentences.push_back("Not simulated yet: " + Listed(waiting) + ".");
  std::string text;
  for (const std::string& sentence : sentences) text += (text.empty() ? "" : " ") + sentence;
  return text;
}

std::string PValueSentence(int highest) {
  return "The p-value is the chance that a fair draw spreads the counts at least this unevenly; "
         "the statistic is multiplied by " +
         std::to_string(highest - 1) + "/" + std::to_string(highest - kDrawn) +
         " because six different numbers in each draw keep the counts closer together than the "
         "plain test assumes.";
}

std::string PairsWarning(int highest) {
  // Widened before the multiplication so that the product cannot overflow an int; 50 numbers give
  // 50·49/2 = 1225 pairs.
  const long long pairs = static_cast<long long>(highest) * (highest - 1) / 2;
  return "Among " + Thousands(pairs) +
         " pairs, chance alone makes some look unusually frequent or rare: the most and least "
         "frequent pairs are expected to look unusual, and they say nothing about the next draw.";
}

double ExpectedOutsideBand95(const CountsTest& counts) {
  if (counts.draws <= 0 || counts.highest <= 0 || counts.numbers.empty()) return 0;
  const boost::math::binomial_distribution<double> law(
      counts.draws, static_cast<double>(kDrawn) / counts.highest);
  // Every number follows the same binomial law, so the first one's band serves for all.
  const CountBand band = counts.numbers.front().band95;
  // P(X < lo) is the cdf at lo - 1; with lo = 0 nothing lies below, and the cdf would reject -1.
  const double below = band.lo > 0 ? boost::math::cdf(law, band.lo - 1) : 0.0;
  const double above =
      band.hi < counts.draws ? boost::math::cdf(boost::math::complement(law, band.hi)) : 0.0;
  // Averages add up even though the numbers' counts depend on each other.
  return counts.highest * (below + above);
}

std::string OutsideBand95Sentence(const CountsTest& counts) {
  const int m = counts.outsideBand95;
  std::string text = m == 0   ? "No number lies outside its own 95 % band"
                     : m == 1 ? "1 number lies outside its own 95 % band"
                              : std::to_string(m) + " numbers lie outside their own 95 % band";
  const double expected = ExpectedOutsideBand95(counts);
  if (expected <= 0) return text + "; chance puts none there.";
  // One decimal would show such a small average as 0.0.
  if (expected < 0.05) return text + "; chance puts almost none there.";
  return text + "; chance puts about " + Fixed(expected, 1) + " there.";
}

}  // namespace numerant
