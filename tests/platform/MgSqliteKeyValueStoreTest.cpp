#include "platform/MgSqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/MgRandom.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"

namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, just as an empty one does.
std::string readFile(const fs::path& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Replaces the whole content. The temporary stream is closed at the end of the statement, so the
// bytes are in the file on return.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs one statement on the file through a connection of its own.
std::string query(const fs::path& file, const char* sql) {
    // Keeps the first column only and joins rows without a separator, so callers ask for a single
    // value. Errors are not reported: a failed open or statement leaves the result as far as it
    // got, usually empty.
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK)
        sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
                // Any other value would make SQLite stop after this row.
                return 0;
            },
            &result, nullptr);
    // Also needed after a failed open, which can still leave a handle to release.
    sqlite3_close(db);
    return result;
}

// Directory order is unspecified, so callers rely on the number of files or on there being just
// one.
std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("matgo.db.corrupt-"))
            found.push_back(entry.path());
    return found;
}

class MgSqliteKeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "mgsqlite-XXXXXX").string();
        // Replaces the X's inside the string itself, which is why the string is not const and is
        // copied to the member only afterwards.
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        _dir = dir;
        _file = _dir / "matgo.db";
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up cannot upset the
        // test's result.
        fs::remove_all(_dir, ignored);
    }

    // A real database of a few pages, closed cleanly.
    void writeRealDatabase() {
        // Forty values of 1500 bytes make 60,000 bytes, enough to reach past the pages that the
        // damage cases overwrite. Closing the store on return folds the write-ahead log into the
        // main file, so those cases work on a complete database.
        MgSqliteKeyValueStore store(_file);
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(
                store.SetString("key" + std::to_string(i), std::string(1500, 'a' + i % 26)));
    }

    fs::path _dir;
    fs::path _file;
};

TEST_F(MgSqliteKeyValueStoreTest, ValuesOutliveTheStore) {
    {
        // Closed at the end of the scope, so the reads below it come from the file and not from
        // this store.
        MgSqliteKeyValueStore store(_file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetString("Meter"), "");  // never written
        EXPECT_TRUE(store.SetString("Meter", "first"));
        EXPECT_TRUE(store.SetString("Meter", "second"));
        EXPECT_TRUE(store.SetString("빈", ""));
        // The key has a zero byte in the middle and must be kept at its full three bytes; the
        // lookup of "a" below would find this value if the key were cut there. The value is far
        // larger than a database page.
        EXPECT_TRUE(store.SetString(std::string("a\0b", 3), std::string(200000, 'z')));
        EXPECT_EQ(store.GetString("Meter"), "second");
    }
    MgSqliteKeyValueStore store(_file);
    EXPECT_EQ(store.GetString("Meter"), "second");
    // An empty value reads the same as a key that was never written.
    EXPECT_EQ(store.GetString("빈"), "");
    EXPECT_EQ(store.GetString(std::string("a\0b", 3)), std::string(200000, 'z'));
    EXPECT_EQ(store.GetString("a"), "");
    EXPECT_TRUE(store.SetAside().empty());
}

TEST_F(MgSqliteKeyValueStoreTest, TheFileHasTheAgreedSchemaAndJournal) {
    { MgSqliteKeyValueStore store(_file); }
    // SQLite keeps the statement's text as it was given, so even a change of spacing in the
    // store's CREATE TABLE fails here.
    EXPECT_EQ(query(_file, "SELECT sql FROM sqlite_master WHERE name = 'kv'"),
              "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    // The write-ahead mode is recorded in the file, so another connection sees it too.
    EXPECT_EQ(query(_file, "PRAGMA journal_mode"), "wal");
}

TEST_F(MgSqliteKeyValueStoreTest, AnEmptyFileIsANewDatabase) {
    // SQLite takes a file of zero length for a new database, so there is nothing to warn about or
    // to keep aside.
    writeFile(_file, "");
    testing::internal::CaptureStderr();
    MgSqliteKeyValueStore store(_file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(asideFiles(_dir).empty());
}

TEST_F(MgSqliteKeyValueStoreTest, AnUnreadableFileIsKeptAsideAndTheRecordsStartAfresh) {
    struct Case {
        const char* name;
        // Receives the path of a sound, closed database and leaves it damaged in its own way.
        std::function<void(const fs::path&)> spoil;
    };
    auto garbage = [](const fs::path& file) {
        // A fixed seed, so that every run meets the same bytes.
        MgRandom::Seed(5);
        std::string bytes(8192, '\0');
        for (char& c : bytes)
            c = static_cast<char>(MgRandom::Range(0, 256));
        writeFile(file, bytes);
    };
    const Case cases[] = {
        {"garbage", garbage},
        {"text", [](const fs::path& f) { writeFile(f, "these are not the droids\n"); }},
        {"truncated",
         [](const fs::path& f) {
             // The header at the front survives while two thirds of the pages it speaks of are
             // gone.
             std::string bytes = readFile(f);
             writeFile(f, bytes.substr(0, bytes.size() / 3));
         }},
        {"header only", [](const fs::path& f) { writeFile(f, readFile(f).substr(0, 100)); }},
        {"pages overwritten",
         [](const fs::path& f) {
             std::string bytes = readFile(f);
             // Bytes 4096 to 32767 are overwritten. The start of the file stays intact, so it
             // still looks like a database until the later pages are read.
             for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 8; ++i)
                 bytes[i] = static_cast<char>(0xa5);
             writeFile(f, bytes);
         }},
        // The integrity report of this one spans two lines; the warning stays one.
        {"a freelist that does not add up",
         [](const fs::path& f) {
             std::string bytes = readFile(f);
             // The last byte of the header's count of free pages, which now disagrees with the
             // list itself.
             bytes[39] = 3;
             writeFile(f, bytes);
         }},
        {"another table named kv",
         [](const fs::path& f) {
             // The old file has to go first, or the statement would meet the existing table. The
             // result is a sound database with the wrong columns, and it is kept aside like a
             // damaged one.
             fs::remove(f);
             query(f, "CREATE TABLE kv(number INTEGER)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so that exactly one kept file can be expected below.
        for (const auto& old : asideFiles(_dir))
            fs::remove(old);
        writeRealDatabase();
        c.spoil(_file);
        // Taken before the store sees the file, to compare with the copy it keeps aside.
        const std::string spoiled = readFile(_file);

        testing::internal::CaptureStderr();
        {
            MgSqliteKeyValueStore store(_file);
            const std::string warning = testing::internal::GetCapturedStderr();
            // One line break means one line of warning, however long the reason is.
            EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
            EXPECT_NE(warning.find("warning"), std::string::npos) << warning;
            EXPECT_TRUE(store.IsPersistent());

            const auto aside = asideFiles(_dir);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0], store.SetAside());
            EXPECT_TRUE(readFile(aside[0]) == spoiled);  // kept as it was, byte for byte

            MgMeter meter;
            MgOption option;
            MgRecovery recovery(nullptr, store);
            // Moves level and speed off their defaults, so the checks after the load show that an
            // empty store really puts the defaults back.
            meter.AddLevel();
            option.Speed = 0;
            recovery.LoadAll();
            EXPECT_EQ(meter.Level(), 1);
            EXPECT_EQ(meter.Credits(), 1000);
            EXPECT_EQ(option.Speed, 1);
            // Gives the save a record that differs from the defaults.
            meter.AddLevel();
            EXPECT_TRUE(recovery.Save(MgRecovery::Types::Meter));
        }
        // The fresh file is a sound database that keeps what was saved into it.
        testing::internal::CaptureStderr();
        // Opens only after the first store is gone, and must do so without a warning.
        MgSqliteKeyValueStore again(_file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NE(again.GetString("Meter"), "");
    }
}

TEST_F(MgSqliteKeyValueStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndTheRunGoesOnInMemory) {
    fs::create_directory(_file);  // a directory where the database should be
    testing::internal::CaptureStderr();
    MgSqliteKeyValueStore store(_file);
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(fs::is_directory(_file));
    // Unlike a damaged file, something that cannot be opened is neither renamed nor replaced.
    EXPECT_TRUE(asideFiles(_dir).empty());
    // Kept for this run, but every save says that it did not reach the file.
    EXPECT_FALSE(store.SetString("Meter", "kept for this run"));
    // The error names the file, so the message can be understood by itself.
    EXPECT_NE(store.WriteError().find(_file.string()), std::string::npos) << store.WriteError();
    EXPECT_EQ(store.GetString("Meter"), "kept for this run");
}

TEST_F(MgSqliteKeyValueStoreTest, AWriteProtectedPlaceIsReadButNotWritten) {
    {
        MgSqliteKeyValueStore store(_file);
        ASSERT_TRUE(store.SetString("Meter", "kept"));
    }
    fs::permissions(_file, fs::perms::owner_read | fs::perms::group_read);
    // Without write permission on the directory, SQLite cannot create its helper files beside the
    // database. The execute bit stays, since the file could not be reached without it.
    fs::permissions(_dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(_file.c_str(), W_OK) == 0) {
        // The rights go back before the skip too, so that the directory can be removed afterwards.
        fs::permissions(_dir, fs::perms::owner_all);
        GTEST_SKIP() << "running with the power to write anything (root)";
    }
    testing::internal::CaptureStderr();
    {
        MgSqliteKeyValueStore store(_file);
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
        EXPECT_FALSE(store.IsPersistent());
        // Reading still works on the stored records even though the store does not count as
        // persistent.
        EXPECT_EQ(store.GetString("Meter"), "kept");
        EXPECT_FALSE(store.SetString("Meter", "this run only"));
        EXPECT_FALSE(store.WriteError().empty());
    }
    // Restored for the store below, which needs to write, and for the removal of the directory.
    fs::permissions(_dir, fs::perms::owner_all);
    fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(asideFiles(_dir).empty());
    MgSqliteKeyValueStore store(_file);
    // The value set in between was held by that run only and did not reach the file.
    EXPECT_EQ(store.GetString("Meter"), "kept");
}

TEST_F(MgSqliteKeyValueStoreTest, OpenDefaultUsesTheDataDirectory) {
    const char* old = std::getenv("MATGO_DATA_DIR");
    // Copied because changing the environment may invalidate the pointer. The pointer itself then
    // only tells whether the variable was set, since unset and empty are restored differently.
    const std::string saved = old ? old : "";
    ::setenv("MATGO_DATA_DIR", (_dir / "data").c_str(), 1);
    {
        // The data directory does not exist yet, so opening has to create it.
        auto store = MgSqliteKeyValueStore::OpenDefault();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->File(), _dir / "data" / "matgo.db");
        EXPECT_TRUE(store->SetString("Option", "x"));
    }
    EXPECT_TRUE(fs::exists(_dir / "data" / "matgo.db"));
    if (old)
        ::setenv("MATGO_DATA_DIR", saved.c_str(), 1);
    else
        ::unsetenv("MATGO_DATA_DIR");
}

TEST_F(MgSqliteKeyValueStoreTest, AWriteWhileAnotherProgramHoldsTheFileWaitsABoundedTimeThenFails) {
    MgSqliteKeyValueStore store(_file);
    ASSERT_TRUE(store.SetString("Meter", "before"));
    // Fifty milliseconds keep the failing write below short.
    store.SetBusyTimeout(50);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once and holds it until the commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.SetString("Meter", "while held"));
    EXPECT_NE(store.WriteError().find("locked"), std::string::npos) << store.WriteError();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The next save point tries again and keeps it.
    EXPECT_TRUE(store.SetString("Meter", "after"));
    // A write that succeeds clears the error of the one before.
    EXPECT_EQ(store.WriteError(), "");
    EXPECT_EQ(query(_file, "SELECT value FROM kv WHERE key = 'Meter'"), "after");
}

// Another program writes to the file between the game's opening it and its reading the
// records. Its write locks out readers only where the file kept the rollback journal (the switch
// to the write-ahead journal waits for no one, so a program reading at the start keeps it). A
// hold that ends within the wait still gives the records; a longer one leaves the game on the
// defaults, and none of its saves replaces the stored progress until a read succeeds.
TEST_F(MgSqliteKeyValueStoreTest, ARecordHeldByAnotherProgramAtTheLoadIsNeverReplacedByDefaults) {
    MgMeter meter;
    MgOption option;
    {
        MgSqliteKeyValueStore store(_file);
        MgRecovery recovery(nullptr, store);
        // Level, credits and speed are all moved off their defaults, so stored values and defaults
        // can be told apart after each load.
        meter.AddLevel();
        meter.SetCredits(123456);
        option.Speed = 2;
        ASSERT_TRUE(recovery.Save(MgRecovery::Types::Meter));
        ASSERT_TRUE(recovery.Save(MgRecovery::Types::Option));
    }
    // Possible only because the store is closed: SQLite refuses to leave the write-ahead mode
    // while another connection has the file open.
    query(_file, "PRAGMA journal_mode=DELETE");
    // The exact text is kept, to show later that not a byte of the record was replaced.
    const std::string storedMeter = query(_file, "SELECT value FROM kv WHERE key = 'Meter'");
    std::vector<std::string> heard;
    auto listener = [&heard](const void*, MgRecovery::Types, const std::string& reason) {
        heard.push_back(reason);
    };
    using Event = decltype(MgRecovery::ReadFailed);
    // The event outlives this test while the listener and its list are locals, so the same address
    // is removed again at the end.
    MgRecovery::ReadFailed += Event::Delegator::Callable(&listener);

    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "released within the wait" : "held past the wait");
        heard.clear();
        // Back to the defaults, so that the stored numbers can only appear through a successful
        // load.
        meter.SetDefault();
        option.SetDefault();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(_file.c_str(), &other), SQLITE_OK);
        // BEGIN alone takes no lock; the SELECT does, and it lasts while the transaction is open.
        // The store opened next therefore cannot switch the journal and stays on the rollback
        // kind.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM kv", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        MgSqliteKeyValueStore store(_file, 20);
        ASSERT_TRUE(store.IsPersistent());
        // Swaps the read lock for an exclusive one only after the store has opened, so that it is
        // the load that meets the lock and not the opening.
        ASSERT_EQ(sqlite3_exec(other, "COMMIT; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        MgRecovery recovery(nullptr, store);
        std::thread letGo;
        if (released) {
            // The hold of 100 ms has to end within this wait.
            store.SetBusyTimeout(MgSqliteKeyValueStore::BusyTimeoutMs);
            letGo = std::thread([other] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            });
        }
        recovery.LoadAll();
        // The other thread uses the same connection, so it must have finished before the
        // connection is used again and closed.
        if (letGo.joinable()) letGo.join();
        // Where the thread has already committed there is no transaction left, and the error from
        // this call is ignored.
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        if (released) {
            EXPECT_TRUE(heard.empty());
            EXPECT_EQ(meter.Credits(), 123456);
            EXPECT_EQ(option.Speed, 2);
            EXPECT_FALSE(recovery.SavesHeldBack(MgRecovery::Types::Meter));
            continue;
        }
        // One report for each of the two records.
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_NE(heard[0].find("locked"), std::string::npos) << heard[0];
        EXPECT_EQ(meter.Credits(), 1000);
        EXPECT_EQ(option.Speed, 1);
        EXPECT_TRUE(recovery.SavesHeldBack(MgRecovery::Types::Meter));
        EXPECT_TRUE(recovery.SavesHeldBack(MgRecovery::Types::Option));
        // The file is free again, but the game plays on from the defaults: its end-of-game save
        // says that it kept nothing, and the player's progress stays as it was.
        meter.WinCredits(500);
        EXPECT_FALSE(recovery.Save(MgRecovery::Types::Meter));
        EXPECT_NE(recovery.LastSaveError().find("could not be read"), std::string::npos)
            << recovery.LastSaveError();
        EXPECT_FALSE(recovery.Save(MgRecovery::Types::Option));
        EXPECT_EQ(query(_file, "SELECT value FROM kv WHERE key = 'Meter'"), storedMeter);
        // Neither save added or removed a row.
        EXPECT_EQ(query(_file, "SELECT count(*) FROM kv"), "2");
        // A read that succeeds ends the hold.
        EXPECT_TRUE(recovery.Load(MgRecovery::Types::Meter));
        EXPECT_EQ(meter.Credits(), 123456);
        EXPECT_TRUE(recovery.Save(MgRecovery::Types::Meter));
        // The hold is kept per record: reading the meter again does not free the option.
        EXPECT_TRUE(recovery.SavesHeldBack(MgRecovery::Types::Option));
    }
    MgRecovery::ReadFailed -= Event::Delegator::Callable(&listener);
}

TEST_F(MgSqliteKeyValueStoreTest, ATableThatRefusesWritesFailsEachWrite) {
    { MgSqliteKeyValueStore store(_file); }
    // Inserts and updates each get a trigger, so a write is refused whichever way it reaches the
    // table.
    query(_file,
          "CREATE TRIGGER refuseInsert BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'no room "
          "for records'); END; CREATE TRIGGER refuseUpdate BEFORE UPDATE ON kv BEGIN SELECT "
          "RAISE(ABORT, 'no room for records'); END;");
    MgSqliteKeyValueStore store(_file);
    // The triggers leave the table's own definition alone, so the store still accepts the file.
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.SetString("Meter", "x"));
    EXPECT_NE(store.WriteError().find("no room for records"), std::string::npos)
        << store.WriteError();
    // A refused write leaves nothing behind in the store either, unlike a run in memory, which
    // keeps the value.
    EXPECT_EQ(store.GetString("Meter"), "");
}

// A file system with no room left, as a file-size limit makes it. In a child process, so that
// the limit touches nothing else.
TEST_F(MgSqliteKeyValueStoreTest, AFullFileSystemFailsTheWriteAndKeepsWhatWasWritten) {
    const auto fill = [this] {
        MgSqliteKeyValueStore store(_file);
        if (!store.SetString("Meter", "kept")) std::exit(3);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int written = 0;
        while (written < 200 &&
               store.SetString("key" + std::to_string(written), std::string(4000, 'x')))
            ++written;
        if (written == 200) std::exit(4);
        std::fprintf(stderr, "failed after %d: %s\n", written, store.WriteError().c_str());
        if (store.WriteError().empty() || store.GetString("Meter") != "kept") std::exit(5);
        std::exit(0);
    };
    // SQLite says only "disk I/O error"; the message names the limit.
    EXPECT_EXIT(fill(), testing::ExitedWithCode(0), "failed after [0-9]+: .*file-size limit");
    MgSqliteKeyValueStore store(_file);
    EXPECT_EQ(store.GetString("Meter"), "kept");
    EXPECT_TRUE(store.SetString("Meter", "room again"));
}

// The write-ahead journal grows by a page or two at every save and is folded back into the
// database only now and then: on a nearly full disk that growth alone used to fill it.
TEST_F(MgSqliteKeyValueStoreTest, TheJournalStaysSmallWhateverTheNumberOfSaves) {
    const fs::path journal = _file.string() + "-wal";
    MgSqliteKeyValueStore store(_file);
    std::uintmax_t largest = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(store.SetString("Meter", std::to_string(i) + std::string(8000, 'm')));
        ASSERT_TRUE(store.SetString("Option", std::to_string(i)));
        largest = std::max(largest, fs::file_size(journal));
    }
    EXPECT_LE(largest, 160u * 1024) << "the journal grew to " << largest << " bytes";
    EXPECT_EQ(store.GetString("Option"), "999");
}

// A save that finds no room folds the journal into the database, empties it and tries once
// more, so that room the journal held is room for the save. A file-size limit below the
// journal's usual size shows it: every save still reaches the file.
TEST_F(MgSqliteKeyValueStoreTest, ASaveThatFindsNoRoomEmptiesTheJournalAndTriesOnceMore) {
    const auto save = [this] {
        MgSqliteKeyValueStore store(_file);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{40 * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 300; ++i)
            if (!store.SetString("Meter", std::to_string(i) + std::string(3000, 'm'))) {
                std::fprintf(stderr, "save %d failed: %s\n", i, store.WriteError().c_str());
                std::exit(1);
            }
        std::fprintf(stderr, "all saved\n");
        std::exit(store.GetString("Meter").starts_with("299") ? 0 : 2);
    };
    EXPECT_EXIT(save(), testing::ExitedWithCode(0), "all saved");
}

// A file-size limit too small even for the journal's index: the store cannot be used, and the
// warning names the limit, not another program.
TEST_F(MgSqliteKeyValueStoreTest, AStoreThatCannotOpenForAFileSizeLimitSaysSo) {
    { ASSERT_TRUE(MgSqliteKeyValueStore(_file).SetString("Meter", "kept")); }
    const auto open = [this] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4 * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        MgSqliteKeyValueStore store(_file);
        std::exit(store.IsPersistent() ? 1 : 0);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "cannot be used \\(.*file-size limit");
}

// A shared-memory file left behind read-only by another user: the file itself is writable, but
// SQLite cannot write through it. Run as an ordinary user, since root may write anything.
TEST_F(MgSqliteKeyValueStoreTest, AStaleReadOnlySharedMemoryFileFailsTheWriteWithItsReason) {
    constexpr uid_t nobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        // The child gives up root and then has to create files in a directory that root made.
        fs::permissions(_dir, fs::perms::all);
    }
    const auto run = [&] {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (root && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) std::exit(2);
        {
            // Closed again before the shared-memory file is put in place, so that the next store
            // finds a stale one.
            MgSqliteKeyValueStore store(_file);
            if (!store.SetString("Meter", "kept")) std::exit(3);
        }
        writeFile(fs::path(_file.string() + "-shm"), std::string(32768, '\0'));
        fs::permissions(fs::path(_file.string() + "-shm"),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        MgSqliteKeyValueStore store(_file);
        const bool kept = store.SetString("Meter", "not kept");
        std::fprintf(stderr, "write %s: %s\n", kept ? "kept" : "failed",
                     store.WriteError().c_str());
        // Success means that the write failed and said why. A write that was kept or that failed
        // silently gives 1.
        std::exit(kept || store.WriteError().empty() ? 1 : 0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "write failed: .+");
}

TEST_F(MgSqliteKeyValueStoreTest, OneStoreAtATimeOwnsTheFile) {
    // Held by pointer so that the file can be released in the middle of the test.
    auto first = std::make_unique<MgSqliteKeyValueStore>(_file);
    ASSERT_TRUE(first->SetString("Meter", "first"));
    {
        MgSqliteKeyValueStore second(_file);
        EXPECT_NE(second.Refusal().find("another copy"), std::string::npos) << second.Refusal();
        EXPECT_NE(second.Refusal().find(_dir.string()), std::string::npos) << second.Refusal();
        EXPECT_FALSE(second.SetString("Meter", "second"));
        // The refused store does not show the first one's record, so the two cannot be taken for
        // sharing data.
        EXPECT_EQ(second.GetString("Meter"), "");
    }
    // The second store has come and gone by now, and the first one's hold on the file must not
    // have suffered.
    EXPECT_TRUE(first->SetString("Meter", "still first"));
    first.reset();
    MgSqliteKeyValueStore next(_file);
    EXPECT_EQ(next.Refusal(), "");
    EXPECT_EQ(next.GetString("Meter"), "still first");
}

// A lock that cannot be taken is no lock: the store refuses, as for one another copy holds,
// rather than let two copies overwrite each other's progress.
TEST_F(MgSqliteKeyValueStoreTest, ALockFileThatCannotBeOpenedIsRefused) {
    const fs::path lock = _file.string() + ".lock";
    fs::create_directory(lock);  // a folder in its place
    {
        MgSqliteKeyValueStore store(_file);
        EXPECT_NE(store.Refusal().find(lock.string()), std::string::npos) << store.Refusal();
        EXPECT_EQ(store.Refusal().find('\n'), std::string::npos);
        EXPECT_FALSE(store.SetString("Meter", "unlocked"));
        EXPECT_FALSE(fs::exists(_file));
    }
    fs::remove(lock);
    // A lock file of another user's, which this one may not open.
    { ASSERT_TRUE(MgSqliteKeyValueStore(_file).SetString("Meter", "kept")); }
    fs::permissions(lock, fs::perms::none);
    fs::permissions(_dir, fs::perms::all);
    fs::permissions(_file, fs::perms::all);
    const auto run = [&] {
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) std::exit(2);
        MgSqliteKeyValueStore store(_file);
        std::fprintf(stderr, "refusal: %s\n", store.Refusal().c_str());
        std::exit(store.Refusal().empty() || store.SetString("Meter", "unlocked") ? 1 : 0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "refusal: .*" + lock.string());
    EXPECT_EQ(MgSqliteKeyValueStore(_file).GetString("Meter"), "kept");
}

// A link anywhere in the path of the data directory is the user's own choice (a home folder
// on another disk): the store works in the real directory behind it.
TEST_F(MgSqliteKeyValueStoreTest, ADirectoryReachedThroughSymbolicLinksIsUsed) {
    fs::create_directories(_dir / "disk" / "home");
    fs::create_directory_symlink(_dir / "disk" / "home", _dir / "home");
    fs::create_directory(_dir / "home" / "data");
    fs::create_directory_symlink("data", _dir / "home" / "matgo");
    const fs::path real = _dir / "disk" / "home" / "data";
    {
        MgSqliteKeyValueStore store(_dir / "home" / "matgo" / "matgo.db");
        EXPECT_EQ(store.Refusal(), "");
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.File(), fs::canonical(real) / "matgo.db");
        EXPECT_TRUE(store.SetString("Meter", "behind a link"));
    }
    EXPECT_TRUE(fs::is_regular_file(real / "matgo.db"));
    EXPECT_TRUE(fs::is_regular_file(real / "matgo.db.lock"));
    EXPECT_EQ(MgSqliteKeyValueStore(real / "matgo.db").GetString("Meter"), "behind a link");
}

// The files the store makes itself must be files: a link in the place of any of them would
// put the records, a journal or the lock wherever it points.
TEST_F(MgSqliteKeyValueStoreTest, ASymbolicLinkInThePlaceOfAFileOfTheStoreIsRefused) {
    const fs::path elsewhere = _dir / "elsewhere";
    fs::create_directory(elsewhere);
    {
        MgSqliteKeyValueStore target(elsewhere / "target.db");
        ASSERT_TRUE(target.SetString("Meter", "theirs"));
    }
    const std::string before = readFile(elsewhere / "target.db");
    const auto names = [&elsewhere] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(elsewhere))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    const std::vector<std::string> there = names();
    for (const char* suffix : {"", "-wal", "-shm", "-journal", ".lock"}) {
        for (const fs::path& to : {elsewhere / "target.db", elsewhere / "missing"}) {
            const fs::path link = _file.string() + suffix;
            SCOPED_TRACE(link.string() + " -> " + to.string());
            for (const auto& entry : fs::directory_iterator(_dir))
                if (entry.path() != elsewhere) fs::remove(entry.path());
            fs::create_symlink(to, link);
            testing::internal::CaptureStderr();
            MgSqliteKeyValueStore store(_file);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the caller says it
            EXPECT_NE(store.Refusal().find(link.string() + " is a symbolic link"),
                      std::string::npos)
                << store.Refusal();
            EXPECT_EQ(store.Refusal().find('\n'), std::string::npos);
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_EQ(store.GetString("Meter"), "");
            EXPECT_FALSE(store.SetString("Meter", "ours"));
            EXPECT_EQ(store.WriteError(), store.Refusal());
            EXPECT_TRUE(fs::is_symlink(link));
        }
    }
    EXPECT_EQ(names(), there);
    EXPECT_TRUE(readFile(elsewhere / "target.db") == before);
}

}  // namespace
