// Times the check of a book of tickets and of one set of numbers over a whole history, each
// beside a floor that does the same ANDs and bit counts over the same data, and reports each as
// a multiple of that floor (x_floor; x_floor_best for the fastest runs of each). Work and floor
// run by turns within each iteration, so that both see the same machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "history/Tickets.h"
#include "support/BothGames.h"

// The floor counts bits the way the checks do: with the processor's own instruction where it has
// one, which the baseline build does not assume.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define NUMERANT_BIT_COUNTING __attribute__((target_clones("popcnt", "default")))
#else
#define NUMERANT_BIT_COUNTING
#endif

namespace numerant {
namespace {

constexpr int kBookTickets = 1000;
constexpr int kDrawsATicket = 10;

std::vector<NumberSet> RandomDrawSets(std::mt19937& random, int count) {
  std::vector<std::uint8_t> pool(54);
  for (std::size_t n = 0; n < pool.size(); ++n) pool[n] = static_cast<std::uint8_t>(n + 1);
  std::vector<NumberSet> sets;
  sets.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    std::shuffle(pool.begin(), pool.end(), random);
    sets.push_back(NumberSetOf(std::span(pool).first(6)));
  }
  return sets;
}

// Tickets of ten held draws each, on draws all over the history, half of them with Extra!.
std::vector<Ticket> RandomBook(const Game& game, std::mt19937& random, int held) {
  std::vector<Ticket> book;
  std::vector<std::uint8_t> pool(54);
  for (std::size_t n = 0; n < pool.size(); ++n) pool[n] = static_cast<std::uint8_t>(n + 1);
  for (int t = 0; t < kBookTickets; ++t) {
    std::shuffle(pool.begin(), pool.end(), random);
    Ticket ticket;
    std::copy_n(pool.begin(), 6, ticket.numbers.begin());
    const auto first =
        static_cast<DrawIndex>(random() % static_cast<unsigned>(held - kDrawsATicket + 1));
    ticket.firstDay = CalendarDayOf(DrawDay(game, first));
    ticket.draws = kDrawsATicket;
    ticket.extra = t % 2 == 0;
    book.push_back(ticket);
  }
  return book;
}

// One AND and one bit count a draw a ticket plays, and nothing else.
NUMERANT_BIT_COUNTING long long BookFloor(const NumberSet* draws,
                                          const std::vector<NumberSet>& ticketSets,
                                          const std::vector<DrawIndex>& firsts) {
  long long sum = 0;
  for (std::size_t t = 0; t < ticketSets.size(); ++t) {
    const NumberSet* played = draws + firsts[t];
    for (int j = 0; j < kDrawsATicket; ++j) sum += std::popcount(ticketSets[t] & played[j]);
  }
  return sum;
}

NUMERANT_BIT_COUNTING long long NumbersFloor(const NumberSet* draws, std::size_t count,
                                             NumberSet numbers) {
  long long sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += std::popcount(numbers & draws[i]);
  return sum;
}

// Times `work` and `floor` by turns, reporting the work's time and its multiple of the floor.
template <class Work, class Floor>
void AgainstFloor(benchmark::State& state, Work work, Floor floor) {
  using Clock = std::chrono::steady_clock;
  double workSeconds = 0;
  double floorSeconds = 0;
  // The fastest of each as well: on a machine shared with other work, the least disturbed.
  double workBest = 1e9;
  double floorBest = 1e9;
  bool floorFirst = false;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (floorFirst)
      floor();
    else
      work();
    const auto middle = Clock::now();
    if (floorFirst)
      work();
    else
      floor();
    const auto end = Clock::now();
    const double first = std::chrono::duration<double>(middle - start).count();
    const double second = std::chrono::duration<double>(end - middle).count();
    const double workTime = floorFirst ? second : first;
    const double floorTime = floorFirst ? first : second;
    workSeconds += workTime;
    floorSeconds += floorTime;
    workBest = std::min(workBest, workTime);
    floorBest = std::min(floorBest, floorTime);
    state.SetIterationTime(workTime);
    floorFirst = !floorFirst;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["floor_us"] = floorSeconds / iterations * 1e6;
  state.counters["x_floor"] = workSeconds / floorSeconds;
  state.counters["x_floor_best"] = workBest / floorBest;
}

struct BookData {
  std::vector<NumberSet> draws;
  std::vector<Ticket> book;
  std::vector<PreparedTicket> prepared;
  std::vector<NumberSet> ticketSets;
  std::vector<DrawIndex> firsts;
};

BookData MakeBookData() {
  std::mt19937 random(1000);
  BookData data;
  const int held = *DrawOnDay(Game654(), DayNumber({2024, 12, 28})) + 1;
  data.draws = RandomDrawSets(random, held);
  data.book = RandomBook(Game654(), random, held);
  data.prepared = PrepareTickets(Game654(), data.book);
  for (const Ticket& ticket : data.book) {
    data.ticketSets.push_back(NumberSetOf(ticket.numbers));
    data.firsts.push_back(FirstDrawOf(Game654(), ticket));
  }
  return data;
}

// The book's window prepares its tickets and its checker once a change of the book; a recheck
// is the prepared check alone.
void PreparedTotals1000x10(benchmark::State& state) {
  const BookData data = MakeBookData();
  const BookChecker checker(Game654());
  AgainstFloor(
      state, [&] { benchmark::DoNotOptimize(checker.Totals(data.draws, data.prepared)); },
      [&] {
        benchmark::DoNotOptimize(BookFloor(data.draws.data(), data.ticketSets, data.firsts));
      });
}

void PreparedChecks1000x10(benchmark::State& state) {
  const BookData data = MakeBookData();
  const BookChecker checker(Game654());
  AgainstFloor(
      state,
      [&] {
        for (const PreparedTicket& ticket : data.prepared) {
          TicketCheck check = checker.Check(data.draws, ticket);
          benchmark::DoNotOptimize(check);
        }
      },
      [&] {
        benchmark::DoNotOptimize(BookFloor(data.draws.data(), data.ticketSets, data.firsts));
      });
}

void PreparedBookChecks1000x10(benchmark::State& state) {
  const BookData data = MakeBookData();
  const BookChecker checker(Game654());
  std::vector<TicketCheck> checks(data.prepared.size());
  AgainstFloor(
      state,
      [&] {
        checker.Check(data.draws, data.prepared, checks);
        benchmark::DoNotOptimize(checks.data());
        benchmark::ClobberMemory();
      },
      [&] {
        benchmark::DoNotOptimize(BookFloor(data.draws.data(), data.ticketSets, data.firsts));
      });
}

// The one-call forms, which prepare the game and every ticket on each call.
void BookTotals1000x10(benchmark::State& state) {
  const BookData data = MakeBookData();
  AgainstFloor(
      state, [&] { benchmark::DoNotOptimize(TotalsOf(Game654(), data.draws, data.book)); },
      [&] {
        benchmark::DoNotOptimize(BookFloor(data.draws.data(), data.ticketSets, data.firsts));
      });
}

void CheckTicket1000x10(benchmark::State& state) {
  const BookData data = MakeBookData();
  AgainstFloor(
      state,
      [&] {
        for (const Ticket& ticket : data.book) {
          TicketCheck check = CheckTicket(Game654(), data.draws, ticket);
          benchmark::DoNotOptimize(check);
        }
      },
      [&] {
        benchmark::DoNotOptimize(BookFloor(data.draws.data(), data.ticketSets, data.firsts));
      });
}

void CheckNumbers32000(benchmark::State& state, bool extra) {
  std::mt19937 random(32000);
  const std::vector<NumberSet> draws = RandomDrawSets(random, kMostDraws);
  const NumberSet numbers = NumberSetOf(std::array<std::uint8_t, 6>{3, 11, 25, 38, 44, 52});
  const DrawRange all{0, kMostDraws - 1};
  AgainstFloor(
      state,
      [&] {
        NumbersCheck check = CheckNumbers(Game654(), draws, numbers, all, extra);
        benchmark::DoNotOptimize(check);
      },
      [&] { benchmark::DoNotOptimize(NumbersFloor(draws.data(), draws.size(), numbers)); });
}

BENCHMARK(PreparedTotals1000x10)->Name("Tickets/BookChecker_Totals_1000x10")->UseManualTime();
BENCHMARK(PreparedChecks1000x10)->Name("Tickets/BookChecker_Check_1000x10")->UseManualTime();
BENCHMARK(PreparedBookChecks1000x10)
    ->Name("Tickets/BookChecker_CheckBook_1000x10")
    ->UseManualTime();
BENCHMARK(BookTotals1000x10)->Name("Tickets/TotalsOf_1000x10")->UseManualTime();
BENCHMARK(CheckTicket1000x10)->Name("Tickets/CheckTicket_1000x10")->UseManualTime();
BENCHMARK_CAPTURE(CheckNumbers32000, plain, false)
    ->Name("Tickets/CheckNumbers_32000")
    ->UseManualTime();
BENCHMARK_CAPTURE(CheckNumbers32000, extra, true)
    ->Name("Tickets/CheckNumbers_32000_Extra")
    ->UseManualTime();

}  // namespace
}  // namespace numerant
