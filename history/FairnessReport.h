#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawRecord.h"
#include "history/Fairness.h"
#include "history/Game.h"
#include "history/Tickets.h"

namespace numerant {

// Whether a range of draws behaves as fair draws: the exact tests, the simulated p-values once
// they are run, and the words that tell a player what they mean. The window and the command
// line show the same report.

inline constexpr int kDefaultSimulations = 10'000;
inline constexpr int kMostSimulations = 1'000'000;
// The seed of the simulations unless one is asked for, so that the same draws give the same
// simulated p-values every time.
inline constexpr std::uint64_t kDefaultSimulationSeed = 1;
// The largest seed: every JSON reader reads it back exactly.
inline constexpr std::uint64_t kMostSimulationSeed = (std::uint64_t{1} << 53) - 1;
// A seed as the window and --seed take it: digits alone, 0 to kMostSimulationSeed.
std::optional<std::uint64_t> SimulationSeedOf(std::string_view text);
// A test shows something beyond chance when its p-value is at most this.
inline constexpr double kFairnessLevel = 0.05;
// Fewer simulations cannot give a p-value at or below the level: the least is 1/(1 + K).
inline constexpr int kLeastSimulations = 20;

struct FairnessReport {
  int highest = 0;  // N
  DrawRange range;  // the draws tested, of the archive
  CountsTest counts;
  SkipsTest skips;
  PairsTest pairs;
  // The simulated p-values; nullopt until a simulation has run.
  std::optional<SimulationResult> simulated;
  int simulations = 0;  // asked for
  std::uint64_t seed = 0;
};

// The exact tests of the range's draws (those of it the archive holds), with nothing simulated.
FairnessReport ExactFairness(const Game& game, std::span<const DrawRecord> archive,
                             DrawRange range);
// The simulation of the report's statistics over fair histories of as many draws, on every
// processor the process may use.
SimulationRequest RequestFor(const FairnessReport& report, int simulations, std::uint64_t seed);

// One test of the family that the verdict weighs, and its p-values.
struct FairnessOutcome {
  std::string name;  // "the counts", "the number farthest outside its band", "the skips", ...
  std::optional<double> exactP;      // by the test's own law, where it holds
  std::optional<double> simulatedP;  // once simulated
  double margin = 0;                 // of simulatedP: 1.96·√(p(1 − p)/K)
  // The p that decides: the simulated one from kLeastSimulations simulations on, else the exact
  // one; nullopt while it waits for the simulation.
  std::optional<double> p;
  std::string cannotReject;  // why this test cannot reject these draws; empty when it can
  std::string note;          // why it waits for the simulation, when it does for a reason
  bool CanReject() const { return cannotReject.empty(); }
  bool Waiting() const { return CanReject() && !p; }
  bool BeyondChance() const { return CanReject() && p && *p <= kFairnessLevel; }
};
// The counts (the corrected chi-squared p, the simulated one beside it), the number farthest
// outside its band, the skips and the pairs.
std::vector<FairnessOutcome> FairnessOutcomes(const FairnessReport& report);

// The verdict's own answer over the family: from the simulation, the share of fair histories in
// which at least one test looks as extreme; without one, Holm's correction over the exact tests.
struct FamilyVerdict {
  int tests = 0;  // the tests weighed: those that can reject and have a p
  std::vector<std::string> names;
  std::optional<double> p;
  double margin = 0;  // by simulation
  bool bySimulation = false;
  std::string cannotReject;  // why no test here can reject; empty when one can
  bool BeyondChance() const { return cannotReject.empty() && p && *p <= kFairnessLevel; }
};
FamilyVerdict FamilyOf(const FairnessReport& report);
// The same from the report's outcomes, where they are at hand already.
FamilyVerdict FamilyOf(const FairnessReport& report, const std::vector<FairnessOutcome>& outcomes);
// The numbers outside the band for all, by number.
std::vector<NumberCount> OutsideBandAll(const CountsTest& counts);
// The Monte Carlo margin of a p by K simulations: 1.96·√(p(1 − p)/K); 0 for none.
double SimulationMargin(double p, int simulations);

// The words, in plain ASCII so that any of the program's texts can hold them.

// "p = 0.747", "p < 0.001"; a p near the level has the digits that keep it on its side of 0.05.
std::string PValueText(double p);
// "p = 0.312 +/- 0.009", "p = 0.500 +/- 0.00098": a simulated p and its margin.
std::string PValueText(double p, double margin);
// "Number 17 lies above the band for all 50." or "Numbers 3 and 17 lie outside the band for all
// 50: 3 below, 17 above."; empty for none.
std::string OutsideBandAllSentence(const CountsTest& counts);
// "Each draw is a fresh draw: every number's chance to be drawn next is 6 in 50, whatever it did
// before."
std::string FreshDrawSentence(int highest);
// How many tests the verdict weighs and its family-wise p, whether that is beyond chance at the
// 5 % level, the numbers outside the band for all, each test's own p, and which tests cannot
// reject or wait for the simulation.
std::string VerdictText(const FairnessReport& report);
// "1 fair history of 1 draw", "2,000 fair histories of 440 draws": what the simulations drew.
std::string SimulatedHistoriesText(long long histories, long long draws);
// The same without each test's own p, for a window that shows those beside each picture.
std::string VerdictSummaryText(const FairnessReport& report);
// What the counts' p-value means and why the statistic is corrected.
std::string PValueSentence(int highest);
// What the pairs are tested against, and why the most and least frequent of the N(N - 1)/2 pairs
// are bound to look unusual.
std::string PairsWarning(int highest);
// The count of numbers a fair draw puts outside their own 95 % band, on average: N times the
// binomial chance of a count outside it, a little under 0.05 N since counts are whole.
double ExpectedOutsideBand95(const CountsTest& counts);
// "2 numbers lie outside their own 95 % band; chance puts about 2.2 there."
std::string OutsideBand95Sentence(const CountsTest& counts);

}  // namespace numerant
