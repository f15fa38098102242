/*
 * Stores encoded game records in the SQLite connection that the key-value store already holds
 * open, so games and key-value records can change in one transaction. The constructor checks the
 * file's version, migrates it if needed and compiles the statements that most methods then reuse;
 * _ready tells each method whether that worked. Writes end in _fail(), which keeps the message and
 * rolls back, or in _kept(), which asks the key-value store whether the data will last. Reads
 * return nothing or 0 when there is no journal.
 */
#include "platform/MgSqliteJournalStore.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>

#include "platform/MgSqliteKeyValueStore.h"

namespace {

// Flattens line breaks and tabs to spaces so that an SQLite message stays on one line in
// _writeError.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the bytes must stay alive
// until run() has stepped the statement and cleared its bindings. The size check comes first
// because the length is passed as an int.
int bindBlob(sqlite3_stmt* statement, int index, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return SQLITE_TOOBIG;
    // SQLite reads a null pointer as SQL NULL; an empty record is still a record.
    static const std::uint8_t none = 0;
    return sqlite3_bind_blob(statement, index, bytes.empty() ? &none : bytes.data(),
                             static_cast<int>(bytes.size()), SQLITE_STATIC);
}

// Same lifetime rule as bindBlob. An empty view may carry a null pointer, which would be bound as
// NULL and break the NOT NULL of games_set_aside.why, so a literal takes its place.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

// The span points into SQLite's own memory and is valid only until the statement is stepped again,
// reset or finalized; callers copy it or use it up before that. NULL and zero-length values both
// give an empty span.
std::span<const std::uint8_t> blobOf(sqlite3_stmt* statement, int column) {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    if (data == nullptr || size <= 0) return {};
    return {data, static_cast<std::size_t>(size)};
}

// Steps a statement to its end and resets it; true when it ran through.
bool run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    const bool done = code == SQLITE_DONE || code == SQLITE_ROW;
    sqlite3_reset(statement);
    // Resetting keeps the bindings, so they are dropped here; otherwise the cached statement would
    // hold pointers into the caller's buffers after the call.
    sqlite3_clear_bindings(statement);
    return done;
}

// Each version's step from the one before, applied in order in one transaction.
constexpr const char* kMigrations[] = {
    // 0 to 1: the journal beside the records.
    "CREATE TABLE IF NOT EXISTS games(id INTEGER PRIMARY KEY, record BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS game_in_progress("
    "  slot INTEGER PRIMARY KEY CHECK(slot = 1), record BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS games_set_aside("
    "  id INTEGER PRIMARY KEY, at INTEGER NOT NULL, why TEXT NOT NULL, record BLOB NOT NULL);",
    // 1 to 2: the records written from now on count the hints asked in their game (the
    // record's own version 2); the tables stay as they are and the rows of before are read as
    // games without hints. A build of version 1 would take the new rows for damage, so the
    // file tells it to leave the file alone.
    "",
};
// Entry v leads from version v to v + 1, so a new schema version needs exactly one new entry, even
// an empty one.
static_assert(std::size(kMigrations) == MgSqliteJournalStore::SchemaVersion);

}  // namespace

// Borrows the connection, so the key-value store must outlive this object.
MgSqliteJournalStore::MgSqliteJournalStore(MgSqliteKeyValueStore& records)
    : _records(records), _db(records.Connection()) {
    if (_db == nullptr) return;
    sqlite3_stmt* version = nullptr;
    if (sqlite3_prepare_v2(_db, "PRAGMA user_version", -1, &version, nullptr) == SQLITE_OK &&
        sqlite3_step(version) == SQLITE_ROW)
        _foundVersion = sqlite3_column_int(version, 0);
    sqlite3_finalize(version);
    if (_foundVersion > SchemaVersion) {
        _refusal = "the saved data in " + records.File().string() +
                   " was written by a newer matgo (its journal is of version " +
                   std::to_string(_foundVersion) + ", this one knows up to " +
                   std::to_string(SchemaVersion) +
                   "); it is left as it is: play it with the newer matgo, or give this one a "
                   "data directory of its own (--data-dir)";
        // Without a connection and without _ready, no later call reads or writes the newer file's
        // journal through this object.
        _db = nullptr;
        return;
    }
    // Migration has to come first: SQLite compiles a statement only if the tables it names exist.
    _ready = (_foundVersion == SchemaVersion || _migrate()) && _prepare();
}

// Finalizing a null statement does nothing, so this also holds when _prepare() never ran or
// stopped halfway.
MgSqliteJournalStore::~MgSqliteJournalStore() {
    for (sqlite3_stmt* s : {_insertGame, _setRecord, _clearInProgress, _setInProgress,
                            _getInProgress, _setAside, _range, _newest})
        sqlite3_finalize(s);
}

bool MgSqliteJournalStore::_migrate() {
    // A file that cannot be written keeps its version; the journal then has no tables, and
    // its writes fail as the records' do.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    // A file at version 0 runs entries 0 and 1, one at version 1 only entry 1. The version number
    // is part of the same transaction, so a failure leaves both tables and version as they were.
    for (int v = _foundVersion; ok && v < SchemaVersion; ++v)
        ok = sqlite3_exec(_db, kMigrations[v], nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string bump = "PRAGMA user_version = " + std::to_string(SchemaVersion);
    ok = ok && sqlite3_exec(_db, bump.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

// Compiles on first use and returns the cached statement afterwards. A failed compile leaves the
// slot null, which _prepare() reads as false.
sqlite3_stmt* MgSqliteJournalStore::_statement(sqlite3_stmt*& slot, const char* sql) {
    if (slot == nullptr)
        sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &slot, nullptr);
    return slot;
}

bool MgSqliteJournalStore::_prepare() {
    return _statement(_insertGame, "INSERT OR REPLACE INTO games(id, record) VALUES(?1, ?2)") &&
           _statement(_setRecord,
                      "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value") &&
           _statement(_clearInProgress, "DELETE FROM game_in_progress") &&
           _statement(_setInProgress,
                      "INSERT OR REPLACE INTO game_in_progress(slot, record) VALUES(1, ?1)") &&
           _statement(_getInProgress, "SELECT record FROM game_in_progress WHERE slot = 1") &&
           _statement(_setAside,
                      "INSERT INTO games_set_aside(at, why, record) "
                      "SELECT ?1, ?2, record FROM game_in_progress") &&
           _statement(_range,
                      "SELECT id, record FROM games WHERE id >= ?1 AND id < ?2 ORDER BY id") &&
           _statement(_newest,
                      "SELECT id, record FROM games WHERE id < ?1 ORDER BY id DESC LIMIT ?2");
}

bool MgSqliteJournalStore::_fail() {
    // Taken before the rollback, which may replace the message.
    _writeError = _db != nullptr ? oneLine(sqlite3_errmsg(_db)) : "the saved data is not open";
    // Autocommit is off only inside an open transaction. A lone statement such as the one in
    // SetInProgress has nothing to roll back, and SQLite may already have rolled back by itself
    // after some errors.
    if (_db != nullptr && !sqlite3_get_autocommit(_db))
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Runs after a successful write; an empty answer also clears the error left by an earlier failure.
bool MgSqliteJournalStore::_kept() {
    // Kept for this run, but not where the next run looks.
    _writeError = _records.NotKept();
    return _writeError.empty();
}

bool MgSqliteJournalStore::Commit(std::span<const Row> rows, std::string_view key,
                                  std::string_view value) {
    if (!_ready) {
        // No journal in this file (it could not be brought up to date): the record alone is
        // written, and fails or not as it always did.
        const bool kept = _records.SetString(key, value);
        _writeError = _records.WriteError();
        // With no games to add, the record's own result is the whole answer. With games, the call
        // fails even though the record was written.
        if (!kept || rows.empty()) return kept;
        _writeError = "the games of this run could not be added to the journal in " +
                      _records.File().string();
        return false;
    }
    // Games, record and the removal of the game in progress take effect together, so an
    // interruption cannot leave a game both journalled and still in progress. A row whose id
    // exists already is replaced, so committing the same rows twice adds no duplicates.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return _fail();
    for (const Row& row : rows) {
        if (sqlite3_bind_int64(_insertGame, 1, row.id) != SQLITE_OK ||
            bindBlob(_insertGame, 2, row.bytes) != SQLITE_OK || !run(_insertGame))
            return _fail();
    }
    if (bindText(_setRecord, 1, key) != SQLITE_OK || bindText(_setRecord, 2, value) != SQLITE_OK ||
        !run(_setRecord) || !run(_clearInProgress))
        return _fail();
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return _fail();
    return _kept();
}

bool MgSqliteJournalStore::SetInProgress(std::span<const std::uint8_t> bytes) {
    if (!_ready) {
        _writeError =
            _records.WriteError().empty() ? "the saved data has no journal" : _records.WriteError();
        return false;
    }
    // A single statement is its own transaction. The table holds at most one row, slot 1, so each
    // call replaces the game saved before.
    if (bindBlob(_setInProgress, 1, bytes) != SQLITE_OK || !run(_setInProgress)) return _fail();
    return _kept();
}

// An empty result means no journal, no game in progress, or an empty record.
std::vector<std::uint8_t> MgSqliteJournalStore::InProgress() {
    std::vector<std::uint8_t> bytes;
    if (!_ready) return bytes;
    if (sqlite3_step(_getInProgress) == SQLITE_ROW) {
        const auto blob = blobOf(_getInProgress, 0);
        // Copied before the reset below, which invalidates the blob.
        bytes.assign(blob.begin(), blob.end());
    }
    sqlite3_reset(_getInProgress);
    return bytes;
}

bool MgSqliteJournalStore::SetAsideInProgress(std::string_view why) {
    if (!_ready) return false;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return _fail();
    // The copy must run before the delete, since it selects from the row being deleted. With no
    // game in progress it inserts nothing and still succeeds.
    if (sqlite3_bind_int64(_setAside, 1, now) != SQLITE_OK ||
        bindText(_setAside, 2, why) != SQLITE_OK || !run(_setAside) || !run(_clearInProgress))
        return _fail();
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return _fail();
    return _kept();
}

std::int64_t MgSqliteJournalStore::NumGames() {
    if (!_ready) return 0;
    sqlite3_stmt* count = nullptr;
    std::int64_t n = 0;
    if (sqlite3_prepare_v2(_db, "SELECT count(*) FROM games", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW)
        n = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    return n;
}

std::int64_t MgSqliteJournalStore::LastId() {
    if (!_ready) return 0;
    sqlite3_stmt* last = nullptr;
    std::int64_t id = 0;
    // On an empty table max(id) still yields one row, holding NULL, which reads as 0.
    if (sqlite3_prepare_v2(_db, "SELECT max(id) FROM games", -1, &last, nullptr) == SQLITE_OK &&
        sqlite3_step(last) == SQLITE_ROW)
        id = sqlite3_column_int64(last, 0);
    sqlite3_finalize(last);
    return id;
}

// Visits ids in ascending order from `from` up to but not including `to`: 5 and 8 give 5, 6 and 7.
// The callback stops the walk by returning false. Its span is valid only during that call, and it
// must not call ForEach on this store again, because both walks would share the one _range
// statement.
void MgSqliteJournalStore::ForEach(
    std::int64_t from, std::int64_t to,
    const std::function<bool(std::int64_t, std::span<const std::uint8_t>)>& row) {
    if (!_ready) return;
    sqlite3_bind_int64(_range, 1, from);
    sqlite3_bind_int64(_range, 2, to);
    while (sqlite3_step(_range) == SQLITE_ROW)
        if (!row(sqlite3_column_int64(_range, 0), blobOf(_range, 1))) break;
    // Also needed after an early break: an unreset statement would keep its read open and refuse
    // the next bindings.
    sqlite3_reset(_range);
}

// Fills `out` with the highest ids below `before`, newest first: with ids 1 to 9, before 8 and
// count 3 give 7, 6, 5. Passing the last id received as the next `before` continues from there.
// SQLite takes a negative count as no limit.
void MgSqliteJournalStore::Newest(std::int64_t before, int count, std::vector<Row>& out) {
    out.clear();
    if (!_ready) return;
    sqlite3_bind_int64(_newest, 1, before);
    sqlite3_bind_int(_newest, 2, count);
    while (sqlite3_step(_newest) == SQLITE_ROW) {
        const auto blob = blobOf(_newest, 1);
        out.push_back(Row{sqlite3_column_int64(_newest, 0), {blob.begin(), blob.end()}});
    }
    sqlite3_reset(_newest);
}
