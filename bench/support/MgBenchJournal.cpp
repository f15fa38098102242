/*
 * Builds a large journal database for benchmarks out of a small stock of recorded games. The
 * constructor plays the stock into memory, writes copies of it in batches to a file in a fresh
 * temporary directory, then closes and reopens the database before measuring its growth. The
 * destructor closes both handles and deletes the directory.
 */
#include "support/MgBenchJournal.h"

#include <stdlib.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "core/MgJournalStore.h"
#include "core/MgMemoryJournalStore.h"
#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "progress/MgGameJournal.h"
#include "sim/MgHeadlessTable.h"

namespace fs = std::filesystem;

MgBenchJournal::MgBenchJournal(std::int64_t count) : games(count) {
    std::string name = (fs::temp_directory_path() / "mgbench-XXXXXX").string();
    // mkdtemp replaces the X's inside name itself, so dir can be taken from it only afterwards.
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
    for (std::int64_t id = 1; id <= games;) {
        rows.clear();
        // With 1000 recorded games, id 1 takes played[1], id 999 takes played[999] and id 1000
        // wraps to played[0].
        for (int n = 0; n < 1000 && id <= games; ++n, ++id)
            rows.push_back({id, played[static_cast<std::size_t>(id) % played.size()]});
        store->Commit(rows, "Meter", "x");
    }
    // The write-ahead log folded into the file, as a clean close leaves it.
    store.reset();
    records.reset();
    records = std::make_unique<MgSqliteKeyValueStore>(dir / "matgo.db");
    store = std::make_unique<MgSqliteJournalStore>(*records);
    bytesPerGame =
        static_cast<double>(fs::file_size(dir / "matgo.db") - empty) / static_cast<double>(games);
}

MgBenchJournal::~MgBenchJournal() {
    store.reset();
    records.reset();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}
