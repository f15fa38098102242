#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

class MgSqliteJournalStore;
class MgSqliteKeyValueStore;

// A journal of `games` games in a matgo.db of its own (a temporary directory, removed with it):
// a thousand games really played on the headless table, kept again and again, written a
// thousand rows a transaction and opened afresh, as a clean close leaves the file.
struct MgBenchJournal {
    explicit MgBenchJournal(std::int64_t games);
    ~MgBenchJournal();
    MgBenchJournal(const MgBenchJournal&) = delete;
    MgBenchJournal& operator=(const MgBenchJournal&) = delete;

    std::filesystem::path dir;
    std::unique_ptr<MgSqliteKeyValueStore> records;
    std::unique_ptr<MgSqliteJournalStore> store;
    std::int64_t games = 0;
    // What the games added to the file, over their number.
    double bytesPerGame = 0;
};
