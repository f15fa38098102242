// The journal at scale: 100,000 games in matgo.db, what a game costs on the disk, reading every
// game back (what a statistics screen adds up) and one page of the newest games (what a history
// list shows as it scrolls).
#include <benchmark/benchmark.h>

#include "platform/MgSqliteJournalStore.h"
#include "progress/MgGameHistory.h"
#include "support/MgBenchJournal.h"

namespace {

constexpr std::int64_t kGames = 100000;

MgBenchJournal& journal() {
    static MgBenchJournal made(kGames);
    return made;
}

void BM_JournalEveryGame(benchmark::State& state) {
    MgBenchJournal& j = journal();
    for (auto _ : state) {
        std::int64_t won = 0, amount = 0;
        MgGameHistory history(*j.store);
        history.ForEach([&](const MgGameHistory::Game& g) {
            won += g.record.winner == 0;
            amount += g.record.amount;
            return true;
        });
        benchmark::DoNotOptimize(won);
        benchmark::DoNotOptimize(amount);
    }
    state.counters["games"] = static_cast<double>(kGames);
    state.counters["bytes/game"] = j.bytesPerGame;
}
BENCHMARK(BM_JournalEveryGame)->Unit(benchmark::kMillisecond);

void BM_JournalNewestPage(benchmark::State& state) {
    MgBenchJournal& j = journal();
    MgGameHistory history(*j.store);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.Newest(20));
}
BENCHMARK(BM_JournalNewestPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
