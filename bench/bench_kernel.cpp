// Complete games on the rules kernel alone, both seats on the computer's rules: the shuffle, the
// deal, every turn and the end, without events, lists or meter. Side by side with the same games
// through the game context at the headless table (rules only, and with records as matgo-sim
// keeps them).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/MgRandom.h"
#include "events/MgEvent.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgKernelGame.h"
#include "support/MgAllocCounter.h"

namespace {

void BM_KernelGames(benchmark::State& state) {
    MgRandom::Seed(1);
    MgRulesKernel kernel;
    std::int64_t turns = 0;
    const std::uint64_t allocsBefore = MgAllocCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MgKernelGame::PlayOne(kernel));
        turns += kernel.turn + 1;
    }
    const auto allocs = static_cast<double>(MgAllocCounter::Count() - allocsBefore);
    const auto games = static_cast<double>(state.iterations());
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["turns/game"] = benchmark::Counter(static_cast<double>(turns) / games);
    state.counters["allocs/game"] = benchmark::Counter(allocs / games);
}
BENCHMARK(BM_KernelGames);

void tableGames(benchmark::State& state, bool keepRecords) {
    MgRandom::Seed(1);
    MgHeadlessTable table({.keepRecords = keepRecords});
    table.PlayGames(20);
    MgEventReclaim();
    const std::uint64_t allocsBefore = MgAllocCounter::Count();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.PlayGame());
    const auto games = static_cast<double>(state.iterations());
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["allocs/game"] =
        benchmark::Counter(static_cast<double>(MgAllocCounter::Count() - allocsBefore) / games);
}

void BM_TableGamesRulesOnly(benchmark::State& state) {
    tableGames(state, false);
}
BENCHMARK(BM_TableGamesRulesOnly);

void BM_TableGamesWithRecords(benchmark::State& state) {
    tableGames(state, true);
}
BENCHMARK(BM_TableGamesWithRecords);

}  // namespace

BENCHMARK_MAIN();
