#include "history/Fairness.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include <sched.h>

#include "history/MathLibrary.h"

namespace numerant {
namespace {

constexpr int kDrawn = 6;
constexpr int kPairsOfADraw = kDrawn * (kDrawn - 1) / 2;

double ChanceOfNumber(int highest) {
  return static_cast<double>(kDrawn) / highest;
}
int PairCountOf(int highest) {
  return highest * (highest - 1) / 2;
}

// The finalizer of SplitMix64: spreads every bit of x over the whole word.
std::uint64_t Mix64(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

// xoshiro256**, seeded from a SplitMix64 stream of one seed: small, fast and good enough for
// millions of simulated draws.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
      seed += kGolden;
      word = Mix64(seed);
    }
  }
  std::uint64_t Next() {
    const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotate(state_[3], 45);
    return result;
  }
  // Uniform on 0 to n - 1 without bias (Lemire's multiply and reject).
  std::uint32_t Below(std::uint32_t n) {
    std::uint64_t product = Upper32() * n;
    auto low = static_cast<std::uint32_t>(product);
    if (low < n) {
      const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
      while (low < threshold) {
        product = Upper32() * n;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32);
  }

 private:
  static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t Upper32() { return Next() >> 32; }
  std::array<std::uint64_t, 4> state_{};
};

// Fair draws of six different numbers of 1 to N: six steps of a Fisher-Yates shuffle of a
// permutation that is kept from draw to draw, so each draw costs six bounded integers.
class FairDrawer {
 public:
  FairDrawer(int highest, std::uint64_t seed) : generator_(seed), highest_(highest) {
    for (int n = 1; n <= highest; ++n)
      numbers_[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(n);
  }
  DrawRecord Next() {
    DrawRecord draw;
    for (std::uint32_t i = 0; i < kDrawn; ++i) {
      const std::uint32_t j = i + generator_.Below(static_cast<std::uint32_t>(highest_) - i);
      std::swap(numbers_[i], numbers_[j]);
      draw.numbers[i] = numbers_[i];
    }
    return draw;
  }

 private:
  Generator generator_;
  int highest_;
  std::array<std::uint8_t, 256> numbers_{};
};

// The counts of one history that the three tests read: each number's count, the skips by class
// and each pair's count. Made once and reset, so that a simulation allocates nothing.
class Tally {
 public:
  // Skips of `skipClasses - 1` draws and more share the last class.
  Tally(int highest, int skipClasses)
      : highest_(highest),
        counts_(static_cast<std::size_t>(highest) + 1),
        lastSeen_(static_cast<std::size_t>(highest) + 1),
        skips_(static_cast<std::size_t>(std::max(skipClasses, 1))),
        pairs_(static_cast<std::size_t>(highest + 1) * static_cast<std::size_t>(highest + 1)),
        pairMargins_(static_cast<std::size_t>(highest) + 1) {
    Reset();
  }

  void Reset() {
    std::fill(counts_.begin(), counts_.end(), 0);
    std::fill(lastSeen_.begin(), lastSeen_.end(), -1);
    std::fill(skips_.begin(), skips_.end(), 0);
    std::fill(pairs_.begin(), pairs_.end(), 0);
    std::fill(pairMargins_.begin(), pairMargins_.end(), 0);
    draws_ = 0;
  }

  void Add(const DrawRecord& draw) {
    const int k = draws_++;
    std::array<int, kDrawn> held{};
    int heldCount = 0;
    const auto lastClass = static_cast<int>(skips_.size()) - 1;
    for (std::uint8_t number : draw.numbers) {
      const int n = number;
      if (n < 1 || n > highest_) continue;
      const auto at = static_cast<std::size_t>(n);
      ++counts_[at];
      if (lastSeen_[at] >= 0)
        ++skips_[static_cast<std::size_t>(std::min(k - lastSeen_[at] - 1, lastClass))];
      lastSeen_[at] = k;
      held[static_cast<std::size_t>(heldCount++)] = n;
    }
    // Each pair is counted in the order drawn, with no comparison to mispredict; Pair() adds
    // both orders.
    const auto stride = static_cast<std::size_t>(highest_ + 1);
    for (int i = 0; i < heldCount; ++i)
      pairMargins_[static_cast<std::size_t>(held[static_cast<std::size_t>(i)])] += heldCount - 1;
    for (int i = 0; i < heldCount; ++i) {
      int* row =
          pairs_.data() + static_cast<std::size_t>(held[static_cast<std::size_t>(i)]) * stride;
      for (int j = i + 1; j < heldCount; ++j) ++row[held[static_cast<std::size_t>(j)]];
    }
  }

  int Highest() const { return highest_; }
  int Draws() const { return draws_; }
  int Count(int n) const { return counts_[static_cast<std::size_t>(n)]; }
  const std::vector<long long>& Skips() const { return skips_; }
  int Pair(int a, int b) const {
    const auto stride = static_cast<std::size_t>(highest_ + 1);
    return pairs_[static_cast<std::size_t>(a) * stride + static_cast<std::size_t>(b)] +
           pairs_[static_cast<std::size_t>(b) * stride + static_cast<std::size_t>(a)];
  }
  // The pairs that hold n.
  int PairMargin(int n) const { return pairMargins_[static_cast<std::size_t>(n)]; }
  long long SkipTotal() const {
    long long total = 0;
    for (long long s : skips_) total += s;
    return total;
  }

 private:
  int highest_;
  std::vector<int> counts_;       // by number, 1 to N
  std::vector<int> lastSeen_;     // the latest draw holding the number, -1 before its first
  std::vector<long long> skips_;  // by skip length, the last class open
  std::vector<int> pairs_;        // a drawn before b at a·(N + 1) + b
  std::vector<int> pairMargins_;  // by number, the pairs that hold it
  int draws_ = 0;
};

double CountsChi2(const Tally& tally) {
  const double expected = tally.Draws() * ChanceOfNumber(tally.Highest());
  if (expected <= 0) return 0;
  double sum = 0;
  for (int n = 1; n <= tally.Highest(); ++n) {
    const double d = tally.Count(n) - expected;
    sum += d * d;
  }
  return sum / expected;
}

double PairsMeanExpected(int highest, int draws) {
  return static_cast<double>(draws) * kPairsOfADraw / PairCountOf(highest);
}

// The weights x of the numbers with x_a·(S − x_a) = a's pairs, S = Σ x, so that E_ab = x_a·x_b
// adds up over b to a's pairs; by the fixed point x_a = P_a / (S − x_a), damped, from
// x_a = P_a / √ΣP.
void FitPairWeights(const Tally& tally, std::vector<double>& weights) {
  const int highest = tally.Highest();
  weights.assign(static_cast<std::size_t>(highest) + 1, 0);
  double total = 0;
  for (int n = 1; n <= highest; ++n) total += tally.PairMargin(n);
  if (total <= 0) return;
  const double root = std::sqrt(total);
  for (int n = 1; n <= highest; ++n)
    weights[static_cast<std::size_t>(n)] = tally.PairMargin(n) / root;
  constexpr int kMostRounds = 200;
  for (int round = 0; round < kMostRounds; ++round) {
    double sum = 0;
    for (int n = 1; n <= highest; ++n) sum += weights[static_cast<std::size_t>(n)];
    double change = 0;
    for (int n = 1; n <= highest; ++n) {
      double& x = weights[static_cast<std::size_t>(n)];
      const double rest = sum - x;
      // The geometric mean of the old weight and the fixed point's: the plain step swings a
      // common scale to its inverse and back.
      const double next = rest > 0 ? std::sqrt(x * tally.PairMargin(n) / rest) : 0;
      change = std::max(change, std::abs(next - x) / std::max(next, 1e-300));
      x = next;
    }
    if (change < 1e-13) break;
  }
}

// X² of the pairs against E_ab = x_a·x_b; `weights` is scratch, kept to allocate nothing.
double PairsChi2(const Tally& tally, std::vector<double>& weights) {
  FitPairWeights(tally, weights);
  double sum = 0;
  for (int a = 1; a <= tally.Highest(); ++a) {
    const double xa = weights[static_cast<std::size_t>(a)];
    if (xa <= 0) continue;
    for (int b = a + 1; b <= tally.Highest(); ++b) {
      const double expected = xa * weights[static_cast<std::size_t>(b)];
      if (expected <= 0) continue;
      const double d = tally.Pair(a, b) - expected;
      sum += d * d / expected;
    }
  }
  return sum;
}

// The skips of s a fair draw expects over `draws` draws: N·(D − s − 1)·p²·(1 − p)^s.
double ExpectedSkipsOf(int highest, int draws, int s) {
  const double p = ChanceOfNumber(highest);
  const int places = draws - s - 1;
  return places <= 0 ? 0 : highest * static_cast<double>(places) * p * p * std::pow(1 - p, s);
}

// The expected counts of the classes s = 0 … K−1, then s >= K, over `draws` draws.
std::vector<double> SkipClassExpected(int highest, int draws, int k) {
  std::vector<double> expected;
  for (int s = 0; s < k; ++s) expected.push_back(ExpectedSkipsOf(highest, draws, s));
  double open = 0;
  for (int s = k; s <= draws - 2; ++s) open += ExpectedSkipsOf(highest, draws, s);
  expected.push_back(open);
  return expected;
}

std::vector<double> SkipClassExpected(const SkipsTest& like) {
  std::vector<double> expected;
  for (const SkipClass& skipClass : like.classes) expected.push_back(skipClass.expected);
  if (expected.empty()) expected.push_back(0);
  return expected;
}

int OpenClassOf(const SkipsTest& like) {
  return like.classes.empty() ? 0 : like.classes.back().from;
}

// X² of skips already grouped into the classes of `expected`.
double SkipsChi2(const std::vector<long long>& observed, const std::vector<double>& expected) {
  double sum = 0;
  for (std::size_t c = 0; c < expected.size(); ++c) {
    if (expected[c] <= 0) continue;
    const double d = static_cast<double>(observed[c]) - expected[c];
    sum += d * d / expected[c];
  }
  return sum;
}

// The two-sided p of each count 0 to D, so that a simulation looks its numbers up.
std::vector<double> TwoSidedTable(int highest, int draws) {
  std::vector<double> table;
  for (int c = 0; c <= draws; ++c)
    table.push_back(TwoSidedBinomialP(draws, ChanceOfNumber(highest), c));
  return table;
}

double SmallestP(const Tally& tally, const std::vector<double>& table) {
  double least = 1;
  for (int n = 1; n <= tally.Highest(); ++n)
    least = std::min(least, table[static_cast<std::size_t>(tally.Count(n))]);
  return least;
}

// A simulated statistic counts as at least the observed one within rounding, so that a history
// with the observed counts ties with it whatever order the sums ran in.
bool AtLeast(double simulated, double observed) {
  return simulated >= observed - 64 * std::numeric_limits<double>::epsilon() * std::abs(observed);
}

// The four statistics of the family, each the larger the more extreme.
constexpr int kFamily = 4;
using Statistics = std::array<double, kFamily>;

}  // namespace

int UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

double TwoSidedBinomialP(int draws, double p, int count) {
  if (draws <= 0) return 1;
  const boost::math::binomial_distribution<double> law(draws, p);
  const double atMost = count >= draws ? 1.0 : boost::math::cdf(law, count);
  const double atLeast =
      count <= 0 ? 1.0 : boost::math::cdf(boost::math::complement(law, count - 1));
  return std::min(1.0, 2 * std::min(atMost, atLeast));
}

CountBand BinomialBand(int draws, double p, double level) {
  if (draws <= 0) return {};
  const boost::math::binomial_distribution<double> law(draws, p);
  const double tail = level / 2;
  // P(X < c) and P(X > c), exactly at the ends of 0 to draws.
  auto below = [&](int c) { return c <= 0 ? 0.0 : boost::math::cdf(law, c - 1); };
  auto above = [&](int c) {
    return c >= draws ? 0.0 : boost::math::cdf(boost::math::complement(law, c));
  };
  auto start = [&](double q) {
    return std::clamp(static_cast<int>(std::floor(boost::math::quantile(law, q))), 0, draws);
  };

  int lo = start(tail);
  while (lo > 0 && below(lo) > tail) --lo;
  while (lo < draws && below(lo + 1) <= tail) ++lo;

  int hi = start(1 - tail);
  while (hi < draws && above(hi) > tail) ++hi;
  while (hi > 0 && above(hi - 1) <= tail) --hi;
  return {lo, hi};
}

double ChiSquaredTail(double x, int df) {
  if (df < 1 || x <= 0) return 1;
  return boost::math::cdf(
      boost::math::complement(boost::math::chi_squared_distribution<double>(df), x));
}

CountsTest TestCounts(int highest, std::span<const DrawRecord> draws) {
  Tally tally(highest, 1);
  for (const DrawRecord& draw : draws) tally.Add(draw);

  CountsTest test;
  test.highest = highest;
  test.draws = static_cast<int>(draws.size());
  const double p = ChanceOfNumber(highest);
  test.expected = test.draws * p;
  const CountBand band95 = BinomialBand(test.draws, p, 0.05);
  const CountBand bandAll = BinomialBand(test.draws, p, 0.05 / highest);
  for (int n = 1; n <= highest; ++n) {
    NumberCount number{n, tally.Count(n), band95, bandAll};
    if (number.OutsideBand95()) ++test.outsideBand95;
    test.numbers.push_back(number);
  }
  test.chi2 = CountsChi2(tally);
  test.chi2Corrected = test.chi2 * (highest - 1) / (highest - kDrawn);
  test.df = highest - 1;
  test.p = ChiSquaredTail(test.chi2Corrected, test.df);
  test.pUncorrected = ChiSquaredTail(test.chi2, test.df);
  if (test.draws > 0) {
    for (const NumberCount& number : test.numbers) {
      const double two = TwoSidedBinomialP(test.draws, p, number.count);
      if (test.farthest == 0 || two < test.smallestP) {
        test.farthest = number.number;
        test.smallestP = two;
      }
    }
    const double least =
        std::min(TwoSidedBinomialP(test.draws, p, 0), TwoSidedBinomialP(test.draws, p, test.draws));
    test.farthestP = std::min(1.0, highest * test.smallestP);
    test.leastFarthestP = std::min(1.0, highest * least);
  }
  return test;
}

SkipsTest TestSkips(int highest, std::span<const DrawRecord> draws) {
  // Every skip length one can see in this history has a class of its own at first.
  Tally tally(highest, std::max(static_cast<int>(draws.size()), 1));
  for (const DrawRecord& draw : draws) tally.Add(draw);
  const std::vector<long long>& bySkip = tally.Skips();

  SkipsTest test;
  test.draws = static_cast<int>(draws.size());
  test.skips = tally.SkipTotal();
  // The expected counts fall with s: adding class k lowers the two smallest, k's own and the open
  // one's.
  const auto open = [&](int k) {
    double sum = 0;
    for (int s = k; s <= test.draws - 2; ++s) sum += ExpectedSkipsOf(highest, test.draws, s);
    return sum;
  };
  int k = 0;
  while (ExpectedSkipsOf(highest, test.draws, k) >= kLeastExpectedOfAClass &&
         open(k + 1) >= kLeastExpectedOfAClass)
    ++k;

  const std::vector<double> expected = SkipClassExpected(highest, test.draws, k);
  std::vector<long long> observed(expected.size(), 0);
  for (std::size_t s = 0; s < bySkip.size(); ++s)
    observed[std::min(s, static_cast<std::size_t>(k))] += bySkip[s];
  for (int c = 0; c <= k; ++c) {
    SkipClass skipClass;
    skipClass.from = c;
    if (c < k) skipClass.to = c;
    skipClass.observed = observed[static_cast<std::size_t>(c)];
    skipClass.expected = expected[static_cast<std::size_t>(c)];
    test.classes.push_back(skipClass);
  }
  test.chi2 = SkipsChi2(observed, expected);
  test.df = k;
  return test;
}

double SkipsStatistic(int highest, std::span<const DrawRecord> draws, const SkipsTest& like) {
  const int k = OpenClassOf(like);
  Tally tally(highest, k + 1);
  for (const DrawRecord& draw : draws) tally.Add(draw);
  return SkipsChi2(tally.Skips(), SkipClassExpected(like));
}

PairsTest TestPairs(int highest, std::span<const DrawRecord> draws, int shown) {
  Tally tally(highest, 1);
  for (const DrawRecord& draw : draws) tally.Add(draw);

  PairsTest test;
  test.expected = PairsMeanExpected(highest, tally.Draws());
  std::vector<double> weights;
  test.chi2 = PairsChi2(tally, weights);
  // Each number's margin carries k − 1 = 5 pairs a draw, so fitting it takes 5 degrees.
  test.df = std::max(PairCountOf(highest) - (kDrawn - 1) * highest, 1);

  std::vector<PairCount> pairs;
  pairs.reserve(static_cast<std::size_t>(PairCountOf(highest)));
  for (int a = 1; a <= highest; ++a)
    for (int b = a + 1; b <= highest; ++b) pairs.push_back({a, b, tally.Pair(a, b)});
  const auto count =
      static_cast<std::ptrdiff_t>(std::clamp(shown, 0, static_cast<int>(pairs.size())));
  auto byPlace = [](const PairCount& x, const PairCount& y) {
    return x.a != y.a ? x.a < y.a : x.b < y.b;
  };
  std::partial_sort(pairs.begin(), pairs.begin() + count, pairs.end(),
                    [&](const PairCount& x, const PairCount& y) {
                      return x.count != y.count ? x.count > y.count : byPlace(x, y);
                    });
  test.most.assign(pairs.begin(), pairs.begin() + count);
  std::partial_sort(pairs.begin(), pairs.begin() + count, pairs.end(),
                    [&](const PairCount& x, const PairCount& y) {
                      return x.count != y.count ? x.count < y.count : byPlace(x, y);
                    });
  test.least.assign(pairs.begin(), pairs.begin() + count);
  return test;
}

std::vector<double> PairsExpected(int highest, std::span<const DrawRecord> draws) {
  Tally tally(highest, 1);
  for (const DrawRecord& draw : draws) tally.Add(draw);
  std::vector<double> weights;
  FitPairWeights(tally, weights);
  std::vector<double> expected;
  for (int a = 1; a <= highest; ++a)
    for (int b = a + 1; b <= highest; ++b)
      expected.push_back(weights[static_cast<std::size_t>(a)] *
                         weights[static_cast<std::size_t>(b)]);
  return expected;
}

std::uint64_t SimulationSeed(std::uint64_t seed, int simulation) {
  return Mix64(Mix64(seed) + kGolden * (static_cast<std::uint64_t>(simulation) + 1));
}

std::vector<DrawRecord> FairHistory(int highest, int draws, std::uint64_t seed) {
  FairDrawer drawer(highest, seed);
  std::vector<DrawRecord> history;
  history.reserve(static_cast<std::size_t>(std::max(draws, 0)));
  for (int k = 0; k < draws; ++k) history.push_back(drawer.Next());
  return history;
}

namespace {

// The histories whose statistic, among the sorted ones, is at least `value`.
long long AtLeastOf(const std::vector<double>& sorted, double value) {
  return static_cast<long long>(sorted.end() -
                                std::lower_bound(sorted.begin(), sorted.end(), value));
}

// The p of each test and of the family from the kept statistics of the simulated histories, by
// rank: a history's p of a test is the share of all the histories, the real one among them, at
// least as extreme; the family's, the share whose smallest p is at most the real one's.
void RankPValues(const std::vector<Statistics>& simulated, const Statistics& observed,
                 const std::array<bool, kFamily>& inFamily, SimulationResult& result) {
  const auto runs = static_cast<long long>(simulated.size());
  double* const tests[kFamily] = {&result.countsP, &result.farthestP, &result.skipsP,
                                  &result.pairsP};
  double* const leasts[kFamily] = {&result.countsLeast, &result.farthestLeast, &result.skipsLeast,
                                   &result.pairsLeast};
  const double pool = 1.0 + static_cast<double>(runs);
  // Each history's smallest count of histories at least as extreme over the four tests.
  std::vector<long long> smallest(simulated.size(), std::numeric_limits<long long>::max());
  long long observedSmallest = std::numeric_limits<long long>::max();
  std::vector<double> sorted(simulated.size());
  for (int t = 0; t < kFamily; ++t) {
    const auto at = static_cast<std::size_t>(t);
    for (std::size_t i = 0; i < simulated.size(); ++i) sorted[i] = simulated[i][at];
    std::sort(sorted.begin(), sorted.end());
    long long beyondObserved = 0;
    for (double value : sorted)
      if (AtLeast(value, observed[at])) ++beyondObserved;
    *tests[t] = (1.0 + static_cast<double>(beyondObserved)) / pool;
    // The most extreme history, were the real one as extreme.
    *leasts[t] =
        runs == 0 ? 1.0 : (1.0 + static_cast<double>(AtLeastOf(sorted, sorted.back()))) / pool;
    if (!inFamily[at]) continue;
    observedSmallest = std::min(observedSmallest, 1 + beyondObserved);
    for (std::size_t i = 0; i < simulated.size(); ++i) {
      const double value = simulated[i][at];
      const long long count = AtLeastOf(sorted, value) + (AtLeast(observed[at], value) ? 1 : 0);
      smallest[i] = std::min(smallest[i], count);
    }
  }
  long long family = 1;
  long long mostExtreme = std::numeric_limits<long long>::max();
  for (long long count : smallest) {
    if (count <= observedSmallest) ++family;
    mostExtreme = std::min(mostExtreme, count);
  }
  result.familyP = static_cast<double>(family) / pool;
  long long tiedWithMost = 1;
  for (long long count : smallest)
    if (count <= mostExtreme) ++tiedWithMost;
  result.familyLeast = runs == 0 ? 1.0 : static_cast<double>(tiedWithMost) / pool;
}

}  // namespace

SimulationResult Simulate(const SimulationRequest& request,
                          const std::function<void(int done, int total)>& progress,
                          const std::atomic<bool>* cancel) {
  const int total = std::max(request.simulations, 0);
  int threads = request.threads > 0 ? request.threads : UsableProcessors();
  threads = std::clamp(threads, 1, std::max(total, 1));

  const int k = OpenClassOf(request.skipsLike);
  const std::vector<double> skipExpected = SkipClassExpected(request.skipsLike);
  const std::vector<double> twoSided = TwoSidedTable(request.highest, request.draws);
  // Simulations are handed out a few at a time; each one's history depends only on its index.
  constexpr int kBatch = 8;
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::atomic<bool> halt{false};
  // Each worker keeps the statistics of its simulations, so that memory grows with those run.
  std::vector<std::vector<Statistics>> kept(static_cast<std::size_t>(threads));

  auto stopped = [&] {
    return halt.load(std::memory_order_relaxed) ||
           (cancel != nullptr && cancel->load(std::memory_order_relaxed));
  };
  // Worker w's loop; the calling thread, worker 0, reports progress between simulations.
  auto work = [&](int w) {
    Tally tally(request.highest, k + 1);
    std::vector<double> weights;
    std::vector<Statistics>& mine = kept[static_cast<std::size_t>(w)];
    auto lastReport = std::chrono::steady_clock::now();
    for (;;) {
      const int first = next.fetch_add(kBatch, std::memory_order_relaxed);
      if (first >= total) return;
      const int end = std::min(first + kBatch, total);
      for (int i = first; i < end; ++i) {
        if (stopped()) return;
        tally.Reset();
        FairDrawer drawer(request.highest, SimulationSeed(request.seed, i));
        for (int d = 0; d < request.draws; ++d) tally.Add(drawer.Next());
        mine.push_back({CountsChi2(tally), -SmallestP(tally, twoSided),
                        SkipsChi2(tally.Skips(), skipExpected), PairsChi2(tally, weights)});
        done.fetch_add(1, std::memory_order_relaxed);
      }
      if (w == 0 && progress) {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastReport >= std::chrono::milliseconds(50)) {
          lastReport = now;
          progress(done.load(std::memory_order_relaxed), total);
        }
      }
    }
  };

  {
    std::vector<std::jthread> pool;
    // Declared after the pool so that, should anything throw, the workers stop before the pool
    // joins them.
    struct HaltOnExit {
      std::atomic<bool>& halt;
      ~HaltOnExit() { halt = true; }
    } haltOnExit{halt};
    for (int w = 1; w < threads; ++w) pool.emplace_back(work, w);
    work(0);
    for (std::jthread& worker : pool) worker.join();
  }

  SimulationResult result;
  result.done = done.load();
  result.cancelled = result.done < total;
  // The first worker's statistics take the others' in, each let go as soon as it is copied, so
  // that the peak holds little more than one copy of them all.
  std::vector<Statistics> all = std::move(kept.front());
  all.reserve(static_cast<std::size_t>(result.done));
  for (std::size_t w = 1; w < kept.size(); ++w) {
    all.insert(all.end(), kept[w].begin(), kept[w].end());
    std::vector<Statistics>().swap(kept[w]);
  }
  kept.clear();
  RankPValues(all, {request.countsChi2, -request.smallestP, request.skipsChi2, request.pairsChi2},
              {true, true, request.skipsInFamily, true}, result);
  if (progress) progress(result.done, total);
  return result;
}

}  // namespace numerant
