// Complete games through the headless table, both seats on the computer's rules: games per
// second, and heap allocations per turn and per game once the first game has been played.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/MgRandom.h"
#include "events/MgEvent.h"
#include "sim/MgHeadlessTable.h"
#include "support/MgAllocCounter.h"

namespace {

void playGames(benchmark::State& state, bool keepRecords) {
    MgRandom::Seed(1);
    MgHeadlessTable::Options options;
    options.keepRecords = keepRecords;
    MgHeadlessTable table(options);
    // The first games size every list the table and the engine keep.
    table.PlayGames(20);
    MgEventReclaim();

    const std::int64_t turnsBefore = table.Counters().turns;
    const std::int64_t gamesBefore = table.Counters().games;
    const std::uint64_t allocsBefore = MgAllocCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.PlayGame());
    }
    const auto allocs = static_cast<double>(MgAllocCounter::Count() - allocsBefore);
    const auto turns = static_cast<double>(table.Counters().turns - turnsBefore);
    const auto games = static_cast<double>(table.Counters().games - gamesBefore);

    state.SetItemsProcessed(state.iterations());
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["turns/game"] = benchmark::Counter(games > 0 ? turns / games : 0);
    state.counters["allocs/turn"] = benchmark::Counter(turns > 0 ? allocs / turns : 0);
    state.counters["allocs/game"] = benchmark::Counter(games > 0 ? allocs / games : 0);
    state.counters["stalls"] = benchmark::Counter(static_cast<double>(table.Counters().stalls));
}

// The rules alone: no record is written at the end of a game.
void BM_GamesRulesOnly(benchmark::State& state) {
    playGames(state, false);
}
BENCHMARK(BM_GamesRulesOnly);

// As the game and the simulator run: the meter is encrypted and stored after every game.
void BM_GamesWithRecords(benchmark::State& state) {
    playGames(state, true);
}
BENCHMARK(BM_GamesWithRecords);

}  // namespace

BENCHMARK_MAIN();
