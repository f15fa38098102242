// The journal at scale: 100,000 games in matgo.db, what a game costs on the disk, reading every
// game back (what a statistics screen adds up) and one page of the newest games (what a history
// list shows as it scrolls).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "core/MgJournalStore.h"
#include "core/MgMemoryJournalStore.h"
#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "progress/MgGameHistory.h"
#include "progress/MgGameJournal.h"
#include "sim/MgHeadlessTable.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kGames = 100000;

// A journal of kGames games, made once: a thousand games really played, kept again and again.
struct Journal {
    fs::path dir;
    std::unique_ptr<MgSqliteKeyValueStore> records;
    std::unique_ptr<MgSqliteJournalStore> store;
    double bytesPerGame = 0;

    Journal() {
        std::string name = (fs::temp_directory_path() / "mgbench-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) std::abort();
        dir = name;
        std::vector<std::vector<std::uint8_t>> played;
        {
            MgRandom::Seed(1);
            MgMemoryKeyValueStore memory;
            MgMemoryJournalStore kept(memory);
            MgHeadlessTable table;
            MgGameJournal journal(kept);
            table.PlayGames(1000);
            kept.ForEach(1, kept.LastId() + 1, [&](std::int64_t, std::span<const std::uint8_t> b) {
                played.emplace_back(b.begin(), b.end());
                return true;
            });
        }
        records = std::make_unique<MgSqliteKeyValueStore>(dir / "matgo.db");
        store = std::make_unique<MgSqliteJournalStore>(*records);
        const auto empty = fs::file_size(dir / "matgo.db");
        std::vector<MgJournalStore::Row> rows;
        for (std::int64_t id = 1; id <= kGames;) {
            rows.clear();
            for (int n = 0; n < 1000 && id <= kGames; ++n, ++id)
                rows.push_back({id, played[static_cast<std::size_t>(id) % played.size()]});
            store->Commit(rows, "Meter", "x");
        }
        // The write-ahead log folded into the file, as a clean close leaves it.
        store.reset();
        records.reset();
        records = std::make_unique<MgSqliteKeyValueStore>(dir / "matgo.db");
        store = std::make_unique<MgSqliteJournalStore>(*records);
        bytesPerGame = static_cast<double>(fs::file_size(dir / "matgo.db") - empty) / kGames;
    }
    ~Journal() {
        store.reset();
        records.reset();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

Journal& journal() {
    static Journal made;
    return made;
}

void BM_JournalEveryGame(benchmark::State& state) {
    Journal& j = journal();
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
    Journal& j = journal();
    MgGameHistory history(*j.store);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.Newest(20));
}
BENCHMARK(BM_JournalNewestPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
