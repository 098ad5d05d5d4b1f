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
// replacement, the number farthest outside its band, the skips between a number's draws against
// their expected counts over as many draws, the pairs against the numbers' own counts, and
// p-values by simulation of fair histories. Every distribution comes from Boost.Math.
// Every test takes N >= 7; a draw's numbers outside 1 to N (0, "no number") are not counted.

// The processors this process may run on (its affinity mask), at least 1: what the simulation's
// workers use unless told otherwise.
int UsableProcessors();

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

// The two-sided p of a count of the binomial law of `draws` and p: twice the smaller of P(X <= c)
// and P(X >= c), at most 1. A count lies outside the band of level a exactly when this is <= a.
double TwoSidedBinomialP(int draws, double p, int count);

// Every class of the chi-squared tests here expects at least this many.
inline constexpr double kLeastExpectedOfAClass = 5;

struct NumberCount {
  int number = 0;
  int count = 0;
  CountBand band95;   // level 0.05
  CountBand bandAll;  // level 0.05 / N: a fair draw puts any number outside it one time in 20
  bool OutsideBand95() const { return count < band95.lo || count > band95.hi; }
  bool OutsideBandAll() const { return count < bandAll.lo || count > bandAll.hi; }
  // Where a number outside the band for all lies: "above" or "below" it.
  const char* SideOfBandAll() const { return count > bandAll.hi ? "above" : "below"; }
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
  // The chi-squared law holds for the counts only when each expects at least 5.
  bool Chi2Holds() const { return expected >= kLeastExpectedOfAClass; }
  // The number farthest outside its binomial band: the smallest two-sided p of a number's count
  // (the first of equals; 0 without draws), and that p times N, at most 1, the chance that a fair
  // draw puts some number this far out by Bonferroni's bound: at most 0.05 exactly when a number
  // lies outside the band for all.
  int farthest = 0;
  double smallestP = 1;
  double farthestP = 1;
  // The smallest farthestP that any history of these draws can give (a number in every draw or
  // in none): above 0.05, this test cannot reject.
  double leastFarthestP = 1;
};
CountsTest TestCounts(int highest, std::span<const DrawRecord> draws);

// Skips pooled over the numbers: every run of draws between two draws that hold a number is a
// skip s >= 0. Over D draws a fair draw expects N·(D − s − 1)·p²·(1 − p)^s skips of s, p = 6/N:
// a number in a draw, in none of the next s and in the one after, from D − s − 1 places.
struct SkipClass {
  int from = 0;
  std::optional<int> to;  // nullopt: s >= from, the last class
  long long observed = 0;
  double expected = 0;
};
struct SkipsTest {
  int draws = 0;                   // D
  long long skips = 0;             // M, every skip of every number
  std::vector<SkipClass> classes;  // s = 0 … K−1 one a class, then s >= K; K the largest with
                                   // every class expecting at least 5 over D draws
  double chi2 = 0;                 // Σ (O − E)² / E against the expected counts of D draws
  // The classes less one: a number's skips add up to less than D, which ties the classes as a
  // fixed total would (measured, the statistic's mean under fairness is within 4 % of it from 20
  // draws on). The p-value is simulated, since one number's skips are not independent.
  int df = 0;
  // One class tests nothing of the skips' law.
  bool CanReject() const { return classes.size() >= 2; }
};
SkipsTest TestSkips(int highest, std::span<const DrawRecord> draws);
// The same statistic of another history of as many draws over the classes of `like` and their
// expected counts, as each simulation computes it.
double SkipsStatistic(int highest, std::span<const DrawRecord> draws, const SkipsTest& like);

struct PairCount {
  int a = 0;  // a < b
  int b = 0;
  int count = 0;
  friend bool operator==(const PairCount&, const PairCount&) = default;
};
// The pairs against what each number's own count leads one to expect: E_ab = x_a·x_b, the
// weights x fitted so that Σ_b E_ab is a's count of pairs, c_a·5, so that the pairs test adds to
// the counts test instead of repeating it.
struct PairsTest {
  double expected = 0;  // the mean of E_ab over the pairs: D·15 / (N·(N − 1)/2)
  double chi2 = 0;      // Σ (O_ab − E_ab)² / E_ab over the pairs that expect any
  // N·(N − 1)/2 − 5·N (at least 1), the statistic's mean under fairness within 3 % for six of
  // 50 or 54: each margin fitted takes 5 degrees, a number's 5 pairs a draw. For the record: the
  // p is simulated.
  int df = 0;
  std::vector<PairCount> most;   // the most frequent pairs, most first (ties by a, then b)
  std::vector<PairCount> least;  // the least frequent, least first
};
PairsTest TestPairs(int highest, std::span<const DrawRecord> draws, int shown = 5);
// E_ab of the pairs test for each pair a < b, by a then b, of these draws.
std::vector<double> PairsExpected(int highest, std::span<const DrawRecord> draws);

// p-values by simulation: the four statistics over `simulations` fair histories of as many
// draws, from a fixed seed, so that the same seed gives the same p-values on any count of
// threads. p = (1 + the simulations at least as extreme) / (1 + simulations).
struct SimulationRequest {
  int highest = 0;
  int draws = 0;
  int simulations = 10000;
  std::uint64_t seed = 1;
  int threads = 0;  // 0: every processor the process may use
  // The observed statistics and the skip classes to use.
  double countsChi2 = 0;
  double pairsChi2 = 0;
  double skipsChi2 = 0;
  double smallestP = 1;  // the counts' smallest two-sided p: the smaller, the more extreme
  SkipsTest skipsLike;
  // Whether the skips join the family's p: not with one class, which tests nothing of their law.
  bool skipsInFamily = true;
};
struct SimulationResult {
  int done = 0;  // simulations run; fewer than asked when cancelled
  bool cancelled = false;
  double countsP = 0;
  double farthestP = 0;  // of the number farthest outside its band
  double skipsP = 0;
  double pairsP = 0;
  // The share of the fair histories (the real one among them) in which at least one of the four
  // tests looks as extreme as in the real one: each test's p by rank among the simulations, the
  // smallest of the four per history, against the real history's smallest.
  double familyP = 0;
  // The smallest p each could give at all here, that of the most extreme simulated history:
  // above the level, that test cannot reject these draws (one draw; a statistic that never
  // varies).
  double countsLeast = 1;
  double farthestLeast = 1;
  double skipsLeast = 1;
  double pairsLeast = 1;
  double familyLeast = 1;
};
// Simulate blocks until every simulation is done or it is cancelled, so it runs off the UI
// thread. progress(done, total) is called now and then on the calling thread only (never from
// two threads at once), last with the final count; cancel, when set, stops the workers soon.
// It keeps four numbers a simulation, 32 MB for a million.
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
