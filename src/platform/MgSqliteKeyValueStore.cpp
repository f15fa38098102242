#include "platform/MgSqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <iostream>
#include <limits>
#include <system_error>

#include "platform/MgDataDirectory.h"

namespace {

// Codes that say the file is not a database we can use, as opposed to one we may not open now.
bool isUnusable(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// SQLite reads a null pointer as SQL NULL, which an empty view may carry.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

// SQLite's messages (an integrity report above all) may hold line breaks; a warning is one line.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

// The system's error behind a failed step: SQLite records it for some failures only (not for a
// failed write), so the errno the step left is taken too, for the few causes named below.
int systemError(sqlite3* db, int seen) {
    const int recorded = sqlite3_system_errno(db);
    if (recorded != 0) return recorded;
    return seen == ENOSPC || seen == EDQUOT || seen == EFBIG ? seen : 0;
}

// SQLite says "database or disk is full" or "disk I/O error" whatever the cause; the system's own
// error names it, so that a full disk or a file-size limit is not taken for another program.
std::string failureOf(sqlite3* db, int seen) {
    const std::string said = oneLine(sqlite3_errmsg(db));
    const int primary = sqlite3_extended_errcode(db) & 0xff;
    // SQLite clears the system's error when it reports a full disk.
    if (primary == SQLITE_FULL) return "no space left on the disk (" + said + ")";
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) return said;
    switch (const int system = systemError(db, seen)) {
        case 0:
            return said;
        case ENOSPC:
            return "no space left on the disk (" + said + ")";
        case EDQUOT:
            return "the disk quota is used up (" + said + ")";
        case EFBIG:
            return "the file would grow past the file-size limit, ulimit -f (" + said + ")";
        default:
            return said + ": " + std::strerror(system);
    }
}

// A write that found no room, which room the journal holds may give.
bool foundNoRoom(sqlite3* db, int seen) {
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL) return true;
    const int system = systemError(db, seen);
    return system == ENOSPC || system == EDQUOT || system == EFBIG;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Where the directory really is: links on the way to it are the user's to make (a home folder
// on another disk); a directory that is not there yet stays as it was named.
std::filesystem::path inRealDirectory(const std::filesystem::path& file) {
    std::error_code code;
    const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
    const std::filesystem::path real = std::filesystem::canonical(directory, code);
    return code ? file : real / file.filename();
}

// The files the store makes in the directory: the database, its journals and the lock.
constexpr const char* OwnFileSuffixes[] = {"", "-wal", "-shm", "-journal", ".lock"};

// The system's words for an error, as a part of a sentence.
std::string systemWords(int error) {
    std::string words = std::strerror(error);
    if (!words.empty())
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return words;
}

std::string linkRefusal(const std::filesystem::path& link) {
    return link.string() +
           " is a symbolic link, which the game does not follow for a file it makes itself; "
           "remove the link and put the file itself there, or point MATGO_DATA_DIR at the "
           "directory the file is in";
}

}  // namespace

MgSqliteKeyValueStore::MgSqliteKeyValueStore(std::filesystem::path file, int busyTimeoutMs)
    : _file(std::move(file)), _busyTimeoutMs(busyTimeoutMs) {
    std::string reason;
    if (_file == ":memory:") {
        if (_open(":memory:", reason) != OpenTypes::Ok) _close();
        return;
    }
    _file = inRealDirectory(_file);
    // Said before anything is touched; the lock's and the database's opens refuse a link too,
    // whatever changes in between.
    for (const char* suffix : OwnFileSuffixes) {
        std::error_code linkCheck;
        if (const auto own = withSuffix(_file, suffix);
            std::filesystem::is_symlink(own, linkCheck)) {
            _refusal = linkRefusal(own);
            return;
        }
    }
    // Taken before the file is touched at all, so that a second copy never sets aside or
    // rewrites what the first one is writing.
    std::string lockFailure;
    const LockTypes lock = _lock(lockFailure);
    if (lock == LockTypes::TakenByAnother) {
        _refusal = "another copy of matgo or matgo-sim is using the saved data in " +
                   _file.parent_path().string() +
                   "; quit it first, or give this one a data directory of its own";
        return;
    }
    if (lock == LockTypes::Failed) {
        _refusal = "the lock " + withSuffix(_file, ".lock").string() + " cannot be taken (" +
                   lockFailure +
                   "), so nothing keeps another copy of matgo or matgo-sim off the saved data; "
                   "remove it or make it a file this user may open, or give the game a data "
                   "directory of its own";
        return;
    }
    OpenTypes opened =
        lock == LockTypes::Refused ? OpenTypes::Refused : _open(_file.string(), reason);
    if (opened == OpenTypes::Refused) {
        _close();
        _refusal = linkRefusal(lock == LockTypes::Refused ? withSuffix(_file, ".lock") : _file);
        return;
    }
    const bool unusable = opened == OpenTypes::Unusable;
    if (unusable) {
        _close();
        std::string moveReason;
        if (_setAsideFile(moveReason)) {
            std::cerr << oneLine("matgo: warning: the saved data in " + _file.string() +
                                 " could not be read (" + reason + "); it was kept as " +
                                 _setAside.string() + " and the progress starts afresh")
                      << "\n";
            opened = _open(_file.string(), reason);
        } else {
            reason += "; it could not be moved aside: " + moveReason;
            opened = OpenTypes::Unavailable;
        }
    }
    if (opened == OpenTypes::Ok) {
        // A write-protected file still gives its records; it only cannot keep new ones.
        _persistent = sqlite3_db_readonly(_db, "main") == 0;
        if (!_persistent)
            std::cerr << oneLine("matgo: warning: the saved data in " + _file.string() +
                                 " is read-only; progress made in this run will not be kept")
                      << "\n";
        return;
    }
    _close();
    reason = oneLine(reason);
    std::cerr << oneLine("matgo: warning: the saved data in " + _file.string() +
                         " cannot be used (" + reason +
                         "); progress made in this run will not be kept")
              << "\n";
    _notKept = "the saved data in " + _file.string() + " cannot be used (" + reason + ")";
    std::string ignored;
    if (_open(":memory:", ignored) != OpenTypes::Ok) {
        _close();
        return;
    }
    // A file we may read but not open for writing (a write-protected directory, another program
    // holding it) still lends this run its records, as a copy.
    if (!unusable) _copyRecordsFrom(_file);
}

MgSqliteKeyValueStore::LockTypes MgSqliteKeyValueStore::_lock(std::string& failure) {
    const std::string name = _file.string() + ".lock";
    // Not blocking: a pipe in the lock's place must not hang the game.
    constexpr int how = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    _lockFd = ::open(name.c_str(), O_RDWR | O_CREAT | how, 0600);
    // A lock file this user may read but not write locks as well.
    if (_lockFd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int refused = errno;
        _lockFd = ::open(name.c_str(), O_RDONLY | how);
        // No lock file, and none can be made in a write-protected directory: nothing can be
        // written there either, so there is nothing for two copies to overwrite.
        if (_lockFd < 0 && errno == ENOENT) return LockTypes::NotPossible;
        if (_lockFd < 0) errno = refused;
    }
    if (_lockFd < 0) {
        if (errno == ELOOP) return LockTypes::Refused;
        failure = systemWords(errno);
        return LockTypes::Failed;
    }
    struct stat info {};
    if (::fstat(_lockFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        failure = "not a regular file";
    } else {
        int locked = 0;
        while ((locked = ::flock(_lockFd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (locked == 0) return LockTypes::Held;
        failure = systemWords(errno);
    }
    const bool taken = errno == EWOULDBLOCK;
    ::close(_lockFd);
    _lockFd = -1;
    return taken ? LockTypes::TakenByAnother : LockTypes::Failed;
}

void MgSqliteKeyValueStore::SetBusyTimeout(int milliseconds) {
    _busyTimeoutMs = milliseconds;
    if (_db != nullptr) sqlite3_busy_timeout(_db, _busyTimeoutMs);
}

void MgSqliteKeyValueStore::_copyRecordsFrom(const std::filesystem::path& file) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code)) return;
    // A URI, so that the file is read as it stands, with no lock and no journal to create.
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char digits[] = "0123456789ABCDEF";
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 15];
        }
    }
    uri += "?mode=ro&immutable=1";
    sqlite3_stmt* attach = nullptr;
    if (sqlite3_prepare_v2(_db, "ATTACH DATABASE ?1 AS old", -1, &attach, nullptr) == SQLITE_OK &&
        bindText(attach, 1, uri) == SQLITE_OK && sqlite3_step(attach) == SQLITE_DONE) {
        sqlite3_exec(_db, "INSERT OR REPLACE INTO kv SELECT key, value FROM old.kv", nullptr,
                     nullptr, nullptr);
        sqlite3_exec(_db, "DETACH DATABASE old", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(attach);
}

MgSqliteKeyValueStore::~MgSqliteKeyValueStore() {
    _close();
    // Closing the descriptor lets the lock go; the file stays for the next run to lock.
    if (_lockFd >= 0) ::close(_lockFd);
}

std::unique_ptr<MgSqliteKeyValueStore> MgSqliteKeyValueStore::OpenDefault() {
    std::string error;
    const auto directory = MgDataDirectory::Ensure(&error);
    if (!directory) {
        std::cerr << "matgo: warning: " << error
                  << "; progress made in this run will not be kept\n";
        return std::make_unique<MgSqliteKeyValueStore>(":memory:");
    }
    return std::make_unique<MgSqliteKeyValueStore>(*directory / MgDataDirectory::DatabaseFileName);
}

MgSqliteKeyValueStore::OpenTypes MgSqliteKeyValueStore::_open(const std::string& name,
                                                              std::string& reason) {
    // URIs only for the in-memory store, which attaches a file by one; a path is a path, and
    // never a symbolic link.
    const int how = name == ":memory:" ? SQLITE_OPEN_URI : SQLITE_OPEN_NOFOLLOW;
    int code = sqlite3_open_v2(name.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | how,
                               nullptr);
    auto failed = [&](int failure) {
        reason = _db != nullptr ? failureOf(_db, errno) : oneLine(sqlite3_errstr(failure));
        if (_db != nullptr && sqlite3_extended_errcode(_db) == SQLITE_CANTOPEN_SYMLINK)
            return OpenTypes::Refused;
        return isUnusable(failure) ? OpenTypes::Unusable : OpenTypes::Unavailable;
    };
    if (code != SQLITE_OK) return failed(code);
    sqlite3_extended_result_codes(_db, 1);
    // Another program may hold the file for a moment; longer than that, the write has failed.
    sqlite3_busy_timeout(_db, _busyTimeoutMs);

    std::string verdict;
    code = sqlite3_exec(
        _db, "PRAGMA quick_check",
        [](void* out, int columns, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            if (!text.empty()) text += "; ";
            text += columns > 0 && values[0] != nullptr ? values[0] : "?";
            return 0;
        },
        &verdict, nullptr);
    if (code != SQLITE_OK) return failed(code);
    if (verdict != "ok") {
        reason = oneLine("integrity check: " + verdict.substr(0, 200));
        return OpenTypes::Unusable;
    }

    code = sqlite3_exec(
        _db,
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failed(code);
    code = sqlite3_prepare_v3(_db, "SELECT value FROM kv WHERE key = ?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &_get, nullptr);
    if (code != SQLITE_OK) return failed(code);
    code = sqlite3_prepare_v3(_db,
                              "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &_set, nullptr);
    if (code != SQLITE_OK) return failed(code);

    // Only a file found usable is switched to the write-ahead journal: one set aside stays
    // byte for byte as it was found. A file system that refuses the switch keeps the rollback
    // journal, which synchronous=FULL makes just as safe; that is no reason to set a sound
    // file aside.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        code = sqlite3_exec(_db, pragma, nullptr, nullptr, nullptr);
        const int primary = code & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return failed(code);
    }
    // A save writes a page or two; left to SQLite's defaults the journal grows to 4 MB before it
    // is folded back, which on a nearly full disk leaves no room for the save itself.
    sqlite3_wal_autocheckpoint(_db, JournalPages);
    sqlite3_exec(_db, ("PRAGMA journal_size_limit=" + std::to_string(JournalBytes)).c_str(),
                 nullptr, nullptr, nullptr);
    return OpenTypes::Ok;
}

void MgSqliteKeyValueStore::_close() {
    sqlite3_finalize(_get);
    sqlite3_finalize(_set);
    sqlite3_close(_db);
    _get = nullptr;
    _set = nullptr;
    _db = nullptr;
}

bool MgSqliteKeyValueStore::_setAsideFile(std::string& reason) {
    const std::string stamp = utcStamp();
    std::error_code code;
    std::filesystem::path aside = withSuffix(_file, ".corrupt-" + stamp);
    for (int n = 2; std::filesystem::exists(aside, code) ||
                    std::filesystem::exists(withSuffix(aside, "-wal"), code);
         ++n)
        aside = withSuffix(_file, ".corrupt-" + stamp + "-" + std::to_string(n));

    std::filesystem::rename(_file, aside, code);
    if (code) {
        reason = code.message();
        return false;
    }
    _setAside = aside;
    // The journal beside it belongs to the old file; a fresh database must not replay it.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const auto from = withSuffix(_file, journal);
        if (std::filesystem::exists(from, code))
            std::filesystem::rename(from, withSuffix(aside, journal), code);
    }
    return true;
}

std::string MgSqliteKeyValueStore::GetString(std::string_view key) {
    _readError.clear();
    if (_get == nullptr) {
        // A refused store holds nothing; one that never opened could not look.
        if (_refusal.empty()) _readError = "the saved data is not open";
        return {};
    }
    std::string value;
    errno = 0;
    // The busy timeout retries a file another program holds before the step gives up.
    const int code = bindText(_get, 1, key) == SQLITE_OK ? sqlite3_step(_get) : SQLITE_TOOBIG;
    const int seen = errno;
    if (code == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(_get, 0);
        const int length = sqlite3_column_bytes(_get, 0);
        if (text != nullptr) value.assign(reinterpret_cast<const char*>(text), length);
    } else if (code != SQLITE_DONE) {
        // Taken before the reset, which may replace the message.
        _readError = failureOf(_db, seen);
    }
    sqlite3_reset(_get);
    sqlite3_clear_bindings(_get);
    return value;
}

bool MgSqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (_set == nullptr) {
        _writeError = _refusal.empty() ? "the saved data is not open" : _refusal;
        return false;
    }
    int seen = 0;
    bool done = _write(key, value, seen);
    // The journal's own pages may be the room the disk lacks: folded back into the database and
    // emptied, they are given back, and the save is tried once more.
    if (!done && foundNoRoom(_db, seen)) {
        sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        done = _write(key, value, seen);
    }
    if (!done) return false;
    // Kept for this run, but not where the next run looks.
    _writeError = _notKept;
    return _notKept.empty();
}

bool MgSqliteKeyValueStore::_write(std::string_view key, std::string_view value, int& seen) {
    errno = 0;
    const bool done = bindText(_set, 1, key) == SQLITE_OK &&
                      bindText(_set, 2, value) == SQLITE_OK && sqlite3_step(_set) == SQLITE_DONE;
    seen = errno;
    // Taken before the reset, which may replace the message.
    if (!done) _writeError = failureOf(_db, seen);
    sqlite3_reset(_set);
    sqlite3_clear_bindings(_set);
    return done;
}
