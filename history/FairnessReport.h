#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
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
// A test shows something beyond chance when its p-value is at most this.
inline constexpr double kFairnessLevel = 0.05;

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
// The simulation of the report's statistics over fair histories of as many draws, on every core.
SimulationRequest RequestFor(const FairnessReport& report, int simulations, std::uint64_t seed);

// One test of the verdict and its p-value.
struct FairnessOutcome {
  std::string name;         // "the counts", "the skips", "the pairs", "the counts by simulation"
  std::optional<double> p;  // nullopt: waits for the simulation
  bool BeyondChance() const { return p && *p <= kFairnessLevel; }
};
// The counts by their corrected chi-squared p, then the skips, the pairs and the counts check by
// the simulated p. A simulation that was cancelled before it ran one history gives no p.
std::vector<FairnessOutcome> FairnessOutcomes(const FairnessReport& report);

// The words, in plain ASCII so that any of the program's texts can hold them.

// "p = 0.747", "p < 0.001"; a p near the level has the digits that keep it on its side of 0.05.
std::string PValueText(double p);
// "Each draw is a fresh draw: every number's chance to be drawn next is 6 in 50, whatever it did
// before."
std::string FreshDrawSentence(int highest);
// Which tests show nothing beyond chance at the 5 % level, which do, and which wait for the
// simulation, a sentence each.
std::string VerdictText(const FairnessReport& report);
// What the counts' p-value means and why the statistic is corrected.
std::string PValueSentence(int highest);
// Why the most and least frequent of the N(N - 1)/2 pairs are bound to look unusual.
std::string PairsWarning(int highest);
// The count of numbers a fair draw puts outside their own 95 % band, on average: N times the
// binomial chance of a count outside it, a little under 0.05 N since counts are whole.
double ExpectedOutsideBand95(const CountsTest& counts);
// "2 numbers lie outside their own 95 % band; chance puts about 2.2 there."
std::string OutsideBand95Sentence(const CountsTest& counts);

}  // namespace numerant
