#include "history/Fairness.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "history/MathLibrary.h"

namespace numerant {
namespace {

constexpr int kDrawn = 6;
constexpr int kPairsOfADraw = kDrawn * (kDrawn - 1) / 2;
// A skip class expecting fewer skips than this is merged into the open last class.
constexpr double kLeastExpectedOfAClass = 5;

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
        pairs_(static_cast<std::size_t>(highest + 1) * static_cast<std::size_t>(highest + 1)) {
    Reset();
  }

  void Reset() {
    std::fill(counts_.begin(), counts_.end(), 0);
    std::fill(lastSeen_.begin(), lastSeen_.end(), -1);
    std::fill(skips_.begin(), skips_.end(), 0);
    std::fill(pairs_.begin(), pairs_.end(), 0);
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

double PairsExpected(int highest, int draws) {
  return static_cast<double>(draws) * kPairsOfADraw / PairCountOf(highest);
}

double PairsChi2(const Tally& tally) {
  const double expected = PairsExpected(tally.Highest(), tally.Draws());
  if (expected <= 0) return 0;
  double sum = 0;
  for (int a = 1; a <= tally.Highest(); ++a)
    for (int b = a + 1; b <= tally.Highest(); ++b) {
      const double d = tally.Pair(a, b) - expected;
      sum += d * d;
    }
  return sum / expected;
}

// The chance of each skip class under the geometric law: s = 0 … K−1, then s >= K.
std::vector<double> SkipClassChances(int highest, int k) {
  const double p = ChanceOfNumber(highest);
  std::vector<double> chances;
  for (int s = 0; s < k; ++s) chances.push_back(p * std::pow(1 - p, s));
  chances.push_back(std::pow(1 - p, k));
  return chances;
}

int OpenClassOf(const SkipsTest& like) {
  return like.classes.empty() ? 0 : like.classes.back().from;
}

// X² of skips already grouped into the classes of `chances`, against the skips' own total.
double SkipsChi2(const std::vector<long long>& observed, const std::vector<double>& chances) {
  long long total = 0;
  for (long long o : observed) total += o;
  double sum = 0;
  for (std::size_t c = 0; c < chances.size(); ++c) {
    const double expected = static_cast<double>(total) * chances[c];
    if (expected <= 0) continue;
    const double d = static_cast<double>(observed[c]) - expected;
    sum += d * d / expected;
  }
  return sum;
}

// A simulated statistic counts as at least the observed one within rounding, so that a history
// with the observed counts ties with it whatever order the sums ran in.
bool AtLeast(double simulated, double observed) {
  return simulated >= observed - 64 * std::numeric_limits<double>::epsilon() * std::abs(observed);
}

struct Ties {
  long long counts = 0;
  long long skips = 0;
  long long pairs = 0;
};

}  // namespace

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
  return test;
}

SkipsTest TestSkips(int highest, std::span<const DrawRecord> draws) {
  // Every skip length one can see in this history has a class of its own at first.
  Tally tally(highest, std::max(static_cast<int>(draws.size()), 1));
  for (const DrawRecord& draw : draws) tally.Add(draw);
  const std::vector<long long>& bySkip = tally.Skips();

  SkipsTest test;
  test.skips = tally.SkipTotal();
  const double p = ChanceOfNumber(highest);
  const auto m = static_cast<double>(test.skips);
  // Adding a class lowers the two smallest expectations: the last single class and the open one.
  auto fits = [&](int k) {
    return m * p * std::pow(1 - p, k - 1) >= kLeastExpectedOfAClass &&
           m * std::pow(1 - p, k) >= kLeastExpectedOfAClass;
  };
  int k = 0;
  while (fits(k + 1)) ++k;

  const std::vector<double> chances = SkipClassChances(highest, k);
  std::vector<long long> observed(chances.size(), 0);
  for (std::size_t s = 0; s < bySkip.size(); ++s)
    observed[std::min(s, static_cast<std::size_t>(k))] += bySkip[s];
  for (int c = 0; c <= k; ++c) {
    SkipClass skipClass;
    skipClass.from = c;
    if (c < k) skipClass.to = c;
    skipClass.observed = observed[static_cast<std::size_t>(c)];
    skipClass.expected = m * chances[static_cast<std::size_t>(c)];
    test.classes.push_back(skipClass);
  }
  test.chi2 = SkipsChi2(observed, chances);
  test.df = k;
  return test;
}

double SkipsStatistic(int highest, std::span<const DrawRecord> draws, const SkipsTest& like) {
  const int k = OpenClassOf(like);
  Tally tally(highest, k + 1);
  for (const DrawRecord& draw : draws) tally.Add(draw);
  return SkipsChi2(tally.Skips(), SkipClassChances(highest, k));
}

PairsTest TestPairs(int highest, std::span<const DrawRecord> draws, int shown) {
  Tally tally(highest, 1);
  for (const DrawRecord& draw : draws) tally.Add(draw);

  PairsTest test;
  test.expected = PairsExpected(highest, tally.Draws());
  test.chi2 = PairsChi2(tally);
  test.df = PairCountOf(highest) - 1;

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

SimulationResult Simulate(const SimulationRequest& request,
                          const std::function<void(int done, int total)>& progress,
                          const std::atomic<bool>* cancel) {
  const int total = std::max(request.simulations, 0);
  int threads = request.threads > 0
                    ? request.threads
                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::clamp(threads, 1, std::max(total, 1));

  const int k = OpenClassOf(request.skipsLike);
  const std::vector<double> skipChances = SkipClassChances(request.highest, k);
  // Simulations are handed out a few at a time; each one's history depends only on its index.
  constexpr int kBatch = 8;
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::atomic<bool> halt{false};
  std::vector<Ties> ties(static_cast<std::size_t>(threads));

  auto stopped = [&] {
    return halt.load(std::memory_order_relaxed) ||
           (cancel != nullptr && cancel->load(std::memory_order_relaxed));
  };
  // Worker w's loop; the calling thread, worker 0, reports progress between simulations.
  auto work = [&](int w) {
    Tally tally(request.highest, k + 1);
    Ties& mine = ties[static_cast<std::size_t>(w)];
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
        if (AtLeast(CountsChi2(tally), request.countsChi2)) ++mine.counts;
        if (AtLeast(SkipsChi2(tally.Skips(), skipChances), request.skipsChi2)) ++mine.skips;
        if (AtLeast(PairsChi2(tally), request.pairsChi2)) ++mine.pairs;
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
  Ties all;
  for (const Ties& t : ties) {
    all.counts += t.counts;
    all.skips += t.skips;
    all.pairs += t.pairs;
  }
  const double runs = 1.0 + result.done;
  result.countsP = (1.0 + static_cast<double>(all.counts)) / runs;
  result.skipsP = (1.0 + static_cast<double>(all.skips)) / runs;
  result.pairsP = (1.0 + static_cast<double>(all.pairs)) / runs;
  if (progress) progress(result.done, total);
  return result;
}

}  // namespace numerant
