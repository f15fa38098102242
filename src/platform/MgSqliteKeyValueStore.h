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
// open is read but not written (IsPersistent() false, a warning). Either way every write that
// does not reach the file returns false with the reason in WriteError(), so that the game can
// say so at each save; a write the file refuses (full disk, locked, a refusing table) the same.
// A write that finds no room (a full disk, a quota, a file-size limit) empties the journal into
// the database and is tried once more; a reason names such a cause in words of its own.
// A read the file refuses (held by another program for longer than the wait) gives the empty
// string with the reason in ReadError(), so that a record that is there is never taken for one
// that is not.
// The directory is taken where it really is, whatever links lead to it (a home folder on another
// disk), and File() names the file there. A file the store makes itself (the database, its
// journals, the lock) that is a symbolic link is refused outright (Refusal(), naming it): writing
// through it would put the records, a journal or the lock wherever it points. One running program
// owns the file: the store holds an advisory lock (flock) on "<file>.lock" for its whole life, and
// a second store on the same file, in this process or another, is refused while the first lives, so
// that two copies of the game never overwrite each other's progress. A refused store holds nothing
// and keeps nothing; the caller says why and stops. A lock that cannot be taken (a folder in its
// place, a file this user may not open) is refused the same way, naming it. Where no lock file
// can be made (a write-protected directory) nothing could be written either, and the store opens
// as it would without one.
class MgSqliteKeyValueStore : public MgKeyValueStore {
public:
    // How long a read or a write waits for another program holding the file before it counts
    // as failed.
    static constexpr int BusyTimeoutMs = 2000;
    // The write-ahead journal is folded back into the database once it holds this many pages,
    // and is cut back to this size when it is, so that it never takes much of a nearly full disk.
    static constexpr int JournalPages = 16;
    static constexpr int JournalBytes = 64 * 1024;

    // The wait is BusyTimeoutMs but for tests, which need not wait the whole timeout.
    explicit MgSqliteKeyValueStore(std::filesystem::path file, int busyTimeoutMs = BusyTimeoutMs);
    ~MgSqliteKeyValueStore() override;
    MgSqliteKeyValueStore(const MgSqliteKeyValueStore&) = delete;
    MgSqliteKeyValueStore& operator=(const MgSqliteKeyValueStore&) = delete;

    // The store of the game: matgo.db in the data directory (MgDataDirectory).
    static std::unique_ptr<MgSqliteKeyValueStore> OpenDefault();

    std::string GetString(std::string_view key) override;
    bool SetString(std::string_view key, std::string_view value) override;
    std::string WriteError() const override { return _writeError; }
    std::string ReadError() const override { return _readError; }

    bool IsPersistent() const { return _persistent; }
    // Why the file must not be used at all (a symbolic link, another copy holding it), in one
    // line; empty when it may.
    const std::string& Refusal() const { return _refusal; }
    // For tests, which need not wait the whole timeout.
    void SetBusyTimeout(int milliseconds);
    const std::filesystem::path& File() const { return _file; }
    // Where an unreadable file was put; empty when none was.
    const std::filesystem::path& SetAside() const { return _setAside; }
    // The open database, for the tables kept beside the records (MgSqliteJournalStore);
    // nullptr when the store is refused or could not open even in memory.
    sqlite3* Connection() const { return _db; }
    // Why writes reach memory only this run; empty when they reach the file.
    const std::string& NotKept() const { return _notKept; }

private:
    enum class OpenTypes { Ok, Unusable, Unavailable, Refused };
    // Refused: a symbolic link in its place; Failed: it cannot be opened or taken for another
    // reason (the reason in *failure); NotPossible: none can be made, where nothing can be
    // written either.
    enum class LockTypes { Held, TakenByAnother, Refused, Failed, NotPossible };

    LockTypes _lock(std::string& failure);
    OpenTypes _open(const std::string& name, std::string& reason);
    void _close();
    // One try of a write; false with the reason in _writeError and the errno it left in seen.
    bool _write(std::string_view key, std::string_view value, int& seen);
    bool _setAsideFile(std::string& reason);
    void _copyRecordsFrom(const std::filesystem::path& file);

    std::filesystem::path _file;
    std::filesystem::path _setAside;
    std::string _refusal;
    std::string _writeError;
    std::string _readError;
    // Why writes are kept for this run only, when the file could not be used and the records
    // live in memory; they are then reported as not kept.
    std::string _notKept;
    int _busyTimeoutMs = BusyTimeoutMs;
    int _lockFd = -1;
    bool _persistent = false;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
};
