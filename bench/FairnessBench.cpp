// Times the statistics of whether the draws are fair: the exact tests of the counts, the skips
// and the pairs over the most draws a history holds, and the simulations of fair histories,
// on one core (simulations per second per core) and on every core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "history/DrawStore.h"
#include "history/Fairness.h"

namespace numerant {
namespace {

constexpr int kSimulatedDraws = 2000;

void ExactTests(benchmark::State& bench, int highest) {
  const std::vector<DrawRecord> draws = FairHistory(highest, kMostDraws, 1);
  for (auto _ : bench) {
    CountsTest counts = TestCounts(highest, draws);
    SkipsTest skips = TestSkips(highest, draws);
    PairsTest pairs = TestPairs(highest, draws);
    benchmark::DoNotOptimize(counts);
    benchmark::DoNotOptimize(skips);
    benchmark::DoNotOptimize(pairs);
  }
  bench.SetLabel(std::to_string(kMostDraws) + " draws, goal 5 ms");
}

// A request whose observed statistics are those of a fair history of as many draws.
SimulationRequest RequestOf(int highest, int simulations, int threads) {
  const std::vector<DrawRecord> observed = FairHistory(highest, kSimulatedDraws, 2);
  SimulationRequest request;
  request.highest = highest;
  request.draws = kSimulatedDraws;
  request.simulations = simulations;
  request.seed = 3;
  request.threads = threads;
  request.countsChi2 = TestCounts(highest, observed).chi2;
  request.pairsChi2 = TestPairs(highest, observed).chi2;
  request.skipsLike = TestSkips(highest, observed);
  request.skipsChi2 = request.skipsLike.chi2;
  return request;
}

void SimulationsOnOneCore(benchmark::State& bench, int highest) {
  constexpr int kSimulations = 500;
  const SimulationRequest request = RequestOf(highest, kSimulations, 1);
  for (auto _ : bench) benchmark::DoNotOptimize(Simulate(request));
  bench.counters["simulations_per_s_per_core"] = benchmark::Counter(
      static_cast<double>(kSimulations) * static_cast<double>(bench.iterations()),
      benchmark::Counter::kIsRate);
}

void TenThousandSimulations(benchmark::State& bench, int highest) {
  constexpr int kSimulations = 10000;
  const SimulationRequest request = RequestOf(highest, kSimulations, 0);
  for (auto _ : bench) benchmark::DoNotOptimize(Simulate(request));
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  bench.counters["simulations_per_s_per_core"] = benchmark::Counter(
      static_cast<double>(kSimulations) * static_cast<double>(bench.iterations()) / cores,
      benchmark::Counter::kIsRate);
  bench.SetLabel(std::to_string(cores) + " cores, goal 2 s");
}

BENCHMARK_CAPTURE(ExactTests, SixOf50, 50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactTests, SixOf54, 54)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimulationsOnOneCore, SixOf50, 50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SimulationsOnOneCore, SixOf54, 54)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(TenThousandSimulations, SixOf50, 50)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(TenThousandSimulations, SixOf54, 54)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace numerant
