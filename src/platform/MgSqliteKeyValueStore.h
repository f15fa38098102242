#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/MgKeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

// The game's persistent store: one SQLite file (WAL journal, synchronous=FULL), each write its
// own transaction, so a crash at any moment leaves the last complete write or the one before.
// A file that is no usable database is renamed aside to "<file>.corrupt-<UTC time>" (never
// deleted) and a fresh one is started, with one warning line on stderr. When the file cannot
// be opened at all (no permission, another program holds it) it is left alone: the store then
// lives in memory for this run, starting from a copy of the file's records when they can be
// read; IsPersistent() is false and a warning says so. A write-protected file that SQLite can
// open is read but not written (IsPersistent() false, SetString fails, a warning).
class MgSqliteKeyValueStore : public MgKeyValueStore {
public:
    explicit MgSqliteKeyValueStore(std::filesystem::path file);
    ~MgSqliteKeyValueStore() override;
    MgSqliteKeyValueStore(const MgSqliteKeyValueStore&) = delete;
    MgSqliteKeyValueStore& operator=(const MgSqliteKeyValueStore&) = delete;

    // The store of the game: matgo.db in the data directory (MgDataDirectory).
    static std::unique_ptr<MgSqliteKeyValueStore> OpenDefault();

    std::string GetString(std::string_view key) override;
    bool SetString(std::string_view key, std::string_view value) override;

    bool IsPersistent() const { return _persistent; }
    const std::filesystem::path& File() const { return _file; }
    // Where an unreadable file was put; empty when none was.
    const std::filesystem::path& SetAside() const { return _setAside; }

private:
    enum class OpenTypes { Ok, Unusable, Unavailable };

    OpenTypes _open(const std::string& name, std::string& reason);
    void _close();
    bool _setAsideFile(std::string& reason);
    void _copyRecordsFrom(const std::filesystem::path& file);

    std::filesystem::path _file;
    std::filesystem::path _setAside;
    bool _persistent = false;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
};
