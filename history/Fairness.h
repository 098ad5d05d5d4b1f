#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "history/DrawRecord.h"

namespace numerant {

// Whether the draws behave as fair draws of six different numbers of 1 to N: each number's count
// against the binomial law, the counts' chi-squared test corrected for six numbers drawn without
// replacement, the skips between a number's draws against the geometric law, the pairs, and
// p-values by simulation of fair histories. Every distribution comes from Boost.Math.
// Every test takes N >= 7; a draw's numbers outside 1 to N (0, "no number") are not counted.

// A band of counts [lo, hi] of level a for a count of the binomial law of `draws` and p: lo the
// largest count with P(X < lo) <= a/2, hi the smallest with P(X > hi) <= a/2.
struct CountBand {
  int lo = 0;
  int hi = 0;
  friend bool operator==(const CountBand&, const CountBand&) = default;
};
CountBand BinomialBand(int draws, double p, double level);

// The chance, for a chi-squared law of df degrees of freedom, of a statistic at least x; 1 for
// df < 1 (a single class, whose statistic is always 0).
double ChiSquaredTail(double x, int df);

struct NumberCount {
  int number = 0;
  int count = 0;
  CountBand band95;   // level 0.05
  CountBand bandAll;  // level 0.05 / N: a fair draw puts any number outside it one time in 20
  bool OutsideBand95() const { return count < band95.lo || count > band95.hi; }
  bool OutsideBandAll() const { return count < bandAll.lo || count > bandAll.hi; }
};

struct CountsTest {
  int highest = 0;                   // N
  int draws = 0;                     // D
  double expected = 0;               // E = D·6/N
  std::vector<NumberCount> numbers;  // 1 to N
  int outsideBand95 = 0;
  double chi2 = 0;           // X² = Σ (O − E)² / E
  double chi2Corrected = 0;  // X²·(N − 1)/(N − 6)
  int df = 0;                // N − 1
  double p = 0;              // P(χ²(N − 1) >= X²c)
  double pUncorrected = 0;   // P(χ²(N − 1) >= X²)
};
CountsTest TestCounts(int highest, std::span<const DrawRecord> draws);

// Skips pooled over the numbers: every run of draws between two draws that hold a number is a
// skip s >= 0; a fair draw gives P(S = s) = p·(1 − p)^s with p = 6/N.
struct SkipClass {
  int from = 0;
  std::optional<int> to;  // nullopt: s >= from, the last class
  long long observed = 0;
  double expected = 0;
};
struct SkipsTest {
  long long skips = 0;             // M, every skip of every number
  std::vector<SkipClass> classes;  // s = 0 … K−1 one a class, then s >= K; K the largest with
                                   // every class expecting at least 5
  double chi2 = 0;
  int df = 0;  // the classes less one; the p-value is simulated, since one number's skips are not
               // independent and a history's ends cut its longest skips short
};
SkipsTest TestSkips(int highest, std::span<const DrawRecord> draws);
// The same statistic of another history over the classes of `like` (its K), for the simulations:
// the expected counts come from this history's own count of skips.
double SkipsStatistic(int highest, std::span<const DrawRecord> draws, const SkipsTest& like);

struct PairCount {
  int a = 0;  // a < b
  int b = 0;
  int count = 0;
  friend bool operator==(const PairCount&, const PairCount&) = default;
};
struct PairsTest {
  double expected = 0;           // D·15 / (N·(N − 1)/2)
  double chi2 = 0;               // over the N·(N − 1)/2 pairs
  int df = 0;                    // N·(N − 1)/2 − 1, for the record: the p-value is simulated
  std::vector<PairCount> most;   // the most frequent pairs, most first (ties by a, then b)
  std::vector<PairCount> least;  // the least frequent, least first
};
PairsTest TestPairs(int highest, std::span<const DrawRecord> draws, int shown = 5);

// p-values by simulation: the three statistics over `simulations` fair histories of as many
// draws, from a fixed seed, so that the same seed gives the same p-values on any count of
// threads. p = (1 + the simulations at least as large) / (1 + simulations).
struct SimulationRequest {
  int highest = 0;
  int draws = 0;
  int simulations = 10000;
  std::uint64_t seed = 1;
  int threads = 0;  // 0: every core
  // The observed statistics and the skip classes to use.
  double countsChi2 = 0;
  double pairsChi2 = 0;
  double skipsChi2 = 0;
  SkipsTest skipsLike;
};
struct SimulationResult {
  int done = 0;  // simulations run; fewer than asked when cancelled
  bool cancelled = false;
  double countsP = 0;
  double skipsP = 0;
  double pairsP = 0;
};
// Simulate blocks until every simulation is done or it is cancelled, so it runs off the UI
// thread. progress(done, total) is called now and then on the calling thread only (never from
// two threads at once), last with the final count; cancel, when set, stops the workers soon.
// Without skipsLike's classes every simulated skip statistic is 0.
SimulationResult Simulate(const SimulationRequest& request,
                          const std::function<void(int done, int total)>& progress = {},
                          const std::atomic<bool>* cancel = nullptr);

// One fair history of `draws` draws, six different numbers of 1 to N each, from the seed: what
// each simulation draws.
std::vector<DrawRecord> FairHistory(int highest, int draws, std::uint64_t seed);
// The seed of simulation `simulation` (from 0) of a request's seed: that simulation's history is
// FairHistory(highest, draws, SimulationSeed(seed, simulation)).
std::uint64_t SimulationSeed(std::uint64_t seed, int simulation);

}  // namespace numerant
