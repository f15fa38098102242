#pragma once

#include <string>

#include "core/MgJournalStore.h"

class MgSqliteKeyValueStore;
struct sqlite3;
struct sqlite3_stmt;

// The journal of games in the records' own SQLite file, in tables beside `kv` on the same
// connection, so that a game's row and the meter are written in one transaction:
//   games(id, record)                 one row a finished game, its MgGameRecord bytes
//   game_in_progress(slot, record)    at most one row: the game being played
//   games_set_aside(id, at, why, record)   games in progress that could not be played again
// The layout's version is the file's `PRAGMA user_version`; an older file (the records alone,
// version 0, or the journal of records without hints, version 1) is brought up to this one
// when it is opened, in one transaction. A file of a newer
// version is refused whole (Refusal()): this build would not know what else it holds, and it
// leaves the file as it is. A file that cannot be written (read-only) keeps the version it has;
// its writes fail as the records' own writes do, with the same reason.
class MgSqliteJournalStore : public MgJournalStore {
public:
    // The layout this build writes.
    static constexpr int SchemaVersion = 2;

    explicit MgSqliteJournalStore(MgSqliteKeyValueStore& records);
    ~MgSqliteJournalStore() override;
    MgSqliteJournalStore(const MgSqliteJournalStore&) = delete;
    MgSqliteJournalStore& operator=(const MgSqliteJournalStore&) = delete;

    bool Commit(std::span<const Row> rows, std::string_view key, std::string_view value) override;
    bool SetInProgress(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> InProgress() override;
    bool SetAsideInProgress(std::string_view why) override;
    std::int64_t NumGames() override;
    std::int64_t LastId() override;
    void ForEach(
        std::int64_t from, std::int64_t to,
        const std::function<bool(std::int64_t, std::span<const std::uint8_t>)>& row) override;
    void Newest(std::int64_t before, int count, std::vector<Row>& out) override;
    std::string WriteError() const override { return _writeError; }

    // Why the file must not be used (a newer layout), in one line; empty when it may.
    const std::string& Refusal() const { return _refusal; }
    // The layout version the file had when it was opened.
    int FoundVersion() const { return _foundVersion; }

private:
    bool _migrate();
    bool _prepare();
    sqlite3_stmt* _statement(sqlite3_stmt*& slot, const char* sql);
    bool _fail();
    bool _kept();

    MgSqliteKeyValueStore& _records;
    sqlite3* _db = nullptr;
    bool _ready = false;
    int _foundVersion = 0;
    std::string _refusal;
    std::string _writeError;
    sqlite3_stmt* _insertGame = nullptr;
    sqlite3_stmt* _setRecord = nullptr;
    sqlite3_stmt* _clearInProgress = nullptr;
    sqlite3_stmt* _setInProgress = nullptr;
    sqlite3_stmt* _getInProgress = nullptr;
    sqlite3_stmt* _setAside = nullptr;
    sqlite3_stmt* _range = nullptr;
    sqlite3_stmt* _newest = nullptr;
};
