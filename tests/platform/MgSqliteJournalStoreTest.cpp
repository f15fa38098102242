/*
 * Checks the SQLite game journal against real database files in a temporary directory: layout
 * upgrades, refusal of a newer layout, all-or-nothing commits, read-only files and whole played
 * games. The journal is built on top of an open key-value store, so game rows and the meter record
 * land in the same file. Tests usually write through these objects and then look at the file
 * through a separate SQLite connection, which shows what really reached it. That second connection
 * also plants old layouts, version numbers and refusing triggers. Inner scopes close one pair of
 * stores before the file is inspected or opened again.
 */
#include "platform/MgSqliteJournalStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/MgRandom.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "progress/MgGameHistory.h"
#include "progress/MgGameJournal.h"
#include "progress/MgGameRecord.h"
#include "progress/MgRecovery.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgJournalTestPolicy.h"

namespace {

namespace fs = std::filesystem;

// Returns the raw bytes so that two snapshots can be compared exactly. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string readFile(const fs::path& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Runs the SQL on a connection of its own and returns the first column of the rows, joined by
// commas: three rows a, b, c give "a,b,c". Errors are dropped, so a failed statement just yields
// whatever text was gathered before it; callers that depend on a setup statement have to check its
// effect.
std::string query(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK)
        sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                auto& text = *static_cast<std::string*>(out);
                // The comma depends on the text so far, not on a row count, so empty values at the
                // start leave no trace in the result.
                if (!text.empty()) text += ",";
                text += values[0] ? values[0] : "NULL";
                return 0;
            },
            &result, nullptr);
    // SQLite hands out a handle even when the open fails, so the close belongs outside the if.
    sqlite3_close(db);
    return result;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class MgSqliteJournalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the path has to be a writable string and
        // is only copied to _dir afterwards.
        std::string dir = (fs::temp_directory_path() / "mgjournal-XXXXXX").string();
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        _dir = dir;
        _file = _dir / "matgo.db";
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }

    fs::path _dir;
    fs::path _file;
};

TEST_F(MgSqliteJournalStoreTest, AnEmptyStoreAndTodaysStoreAreBroughtUpToTheJournal) {
    // Today's file: the records alone, at version 0.
    {
        MgSqliteKeyValueStore records(_file);
        ASSERT_TRUE(records.SetString("Meter", "the meter of before"));
    }
    ASSERT_EQ(query(_file, "PRAGMA user_version"), "0");
    {
        MgSqliteKeyValueStore records(_file);
        MgSqliteJournalStore journal(records);
        EXPECT_TRUE(journal.Refusal().empty());
        // FoundVersion tells what the file held when it was opened, not what the upgrade left: 0
        // here, although the file is at 2 once this scope ends.
        EXPECT_EQ(journal.FoundVersion(), 0);
        EXPECT_EQ(journal.NumGames(), 0);
        EXPECT_EQ(records.GetString("Meter"), "the meter of before");
    }
    EXPECT_EQ(query(_file, "PRAGMA user_version"), "2");
    EXPECT_EQ(query(_file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              "game_in_progress,games,games_set_aside,kv");

    // A file made from nothing gets the same layout, and a second open changes nothing.
    const fs::path fresh = _dir / "fresh.db";
    for (int open = 0; open < 2; ++open) {
        MgSqliteKeyValueStore records(fresh);
        MgSqliteJournalStore journal(records);
        // The first pass finds 0 in the newly made file and stamps it; the second pass must find
        // the current version already there.
        EXPECT_EQ(journal.FoundVersion(), open == 0 ? 0 : MgSqliteJournalStore::SchemaVersion);
    }
    EXPECT_EQ(query(fresh, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              "game_in_progress,games,games_set_aside,kv");
}

// A journal of the build before the hints' count (version 1: the same tables, records of the
// first layout) is brought up to this one; its games read as they were, with no hint asked,
// and the games played after it are kept beside them with their hints.
TEST_F(MgSqliteJournalStoreTest, AJournalOfTheVersionBeforeKeepsItsGamesReadable) {
    {
        MgSqliteKeyValueStore records(_file);
        ASSERT_TRUE(records.SetString("Meter", "the meter of before"));
    }
    query(_file,
          "CREATE TABLE games(id INTEGER PRIMARY KEY, record BLOB NOT NULL);"
          "CREATE TABLE game_in_progress("
          "  slot INTEGER PRIMARY KEY CHECK(slot = 1), record BLOB NOT NULL);"
          "CREATE TABLE games_set_aside("
          "  id INTEGER PRIMARY KEY, at INTEGER NOT NULL, why TEXT NOT NULL, record BLOB NOT NULL);"
          "INSERT INTO games(id, record) VALUES(1, X'"
          "0180a4a7da060225d00f01010500c0c407cd8306efcdab8967452301070000000000000000000000000000"
          "002a0000000000000005000c801e010d0485015f0101070202c0b503a09f09eda8040100000001000001"
          "0000000100000000');"
          "PRAGMA user_version = 1;");
    ASSERT_EQ(query(_file, "PRAGMA user_version"), "1");
    {
        MgSqliteKeyValueStore records(_file);
        MgSqliteJournalStore journal(records);
        EXPECT_TRUE(journal.Refusal().empty());
        EXPECT_EQ(journal.FoundVersion(), 1);
        EXPECT_EQ(records.GetString("Meter"), "the meter of before");
        MgGameRecord later;
        later.finished = true;
        later.winner = 1;
        later.hints = 4;
        // Id 1 belongs to the game inserted by hand above, so the new one takes 2.
        const MgJournalStore::Row rows[] = {{2, later.Encode()}};
        ASSERT_TRUE(journal.Commit(rows, "Meter", "after one more"));
    }
    EXPECT_EQ(query(_file, "PRAGMA user_version"), "2");
    MgSqliteKeyValueStore records(_file);
    MgSqliteJournalStore journal(records);
    EXPECT_EQ(journal.FoundVersion(), 2);
    MgGameHistory history(journal);
    std::vector<MgGameHistory::Game> games;
    history.ForEach([&](const MgGameHistory::Game& g) {
        games.push_back(g);
        return true;
    });
    // A record that failed to decode could otherwise go unnoticed, so the damage count is checked
    // along with the two games. The old game must come first, with 0 hints, and the new one
    // second, with its 4.
    EXPECT_EQ(history.Damaged(), 0);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].record.started, 1800000000);
    EXPECT_EQ(games[0].record.amount, 28000);
    EXPECT_EQ(games[0].record.hints, 0);
    EXPECT_EQ(games[1].record.winner, 1);
    EXPECT_EQ(games[1].record.hints, 4);
}

TEST_F(MgSqliteJournalStoreTest, AStoreOfANewerLayoutIsRefusedAndLeftAsItIs) {
    {
        MgSqliteKeyValueStore records(_file);
        MgSqliteJournalStore journal(records);
        ASSERT_TRUE(records.SetString("Meter", "a newer meter"));
    }
    query(_file, "PRAGMA user_version = 7");
    // The snapshot is taken with the stores closed. In write-ahead mode the last connection to
    // close folds the journal into the main file, so these bytes hold the whole content.
    const std::string before = readFile(_file);
    {
        MgSqliteKeyValueStore records(_file);
        MgSqliteJournalStore journal(records);
        EXPECT_NE(journal.Refusal().find("newer matgo"), std::string::npos) << journal.Refusal();
        EXPECT_NE(journal.Refusal().find("version 7"), std::string::npos) << journal.Refusal();
        // A refused journal must also turn down writes; the byte comparison below would reveal a
        // change that left the version number at 7.
        EXPECT_FALSE(journal.SetInProgress(bytesOf("x")));
    }
    EXPECT_EQ(readFile(_file), before);
    EXPECT_EQ(query(_file, "PRAGMA user_version"), "7");
}

TEST_F(MgSqliteJournalStoreTest, AGameTheMeterAndTheEndOfTheGameInProgressGoInOneTransaction) {
    MgSqliteKeyValueStore records(_file);
    MgSqliteJournalStore journal(records);
    ASSERT_TRUE(journal.SetInProgress(bytesOf("playing")));
    EXPECT_EQ(journal.InProgress(), bytesOf("playing"));
    const MgJournalStore::Row rows[] = {{1, bytesOf("game one")}, {2, bytesOf("game two")}};
    // One call does three things: it adds both rows, replaces the meter record and clears the game
    // in progress. The checks below look at each of them.
    ASSERT_TRUE(journal.Commit(rows, "Meter", "after two"));
    EXPECT_TRUE(journal.InProgress().empty());
    EXPECT_EQ(records.GetString("Meter"), "after two");
    EXPECT_EQ(journal.NumGames(), 2);
    EXPECT_EQ(journal.LastId(), 2);

    // A row the file refuses keeps nothing of the transaction: not the meter, not the end of
    // the game in progress; the reason is the file's.
    ASSERT_TRUE(journal.SetInProgress(bytesOf("playing three")));
    // RAISE(ABORT) undoes only the failing statement and leaves the surrounding transaction open.
    // The old meter and the game in progress therefore survive only if Commit rolls the rest back
    // itself.
    query(_file,
          "CREATE TRIGGER refuse BEFORE INSERT ON games BEGIN SELECT RAISE(ABORT, 'no room for "
          "games'); END;");
    const MgJournalStore::Row third[] = {{3, bytesOf("game three")}};
    EXPECT_FALSE(journal.Commit(third, "Meter", "after three"));
    EXPECT_NE(journal.WriteError().find("no room for games"), std::string::npos)
        << journal.WriteError();
    EXPECT_EQ(records.GetString("Meter"), "after two");
    EXPECT_EQ(journal.InProgress(), bytesOf("playing three"));
    EXPECT_EQ(journal.NumGames(), 2);

    std::vector<MgJournalStore::Row> newest;
    // The bound is one past the last id, 2 + 1 = 3, and game 2 comes back first, so the rows run
    // from newest to oldest. The 10 leaves room for both.
    journal.Newest(journal.LastId() + 1, 10, newest);
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].id, 2);
    EXPECT_EQ(newest[0].bytes, bytesOf("game two"));

    // Setting aside moves the unfinished game out of its slot and stores the reason with it in
    // games_set_aside.
    ASSERT_TRUE(journal.SetAsideInProgress("from another build"));
    EXPECT_TRUE(journal.InProgress().empty());
    EXPECT_EQ(query(_file, "SELECT why FROM games_set_aside"), "from another build");
}

TEST_F(MgSqliteJournalStoreTest, AReadOnlyStoreFailsAGameAsItFailsTheMeter) {
    {
        // The file and its tables are made while writing is still allowed, so the failures below
        // come from the writes and not from a missing layout.
        MgSqliteKeyValueStore records(_file);
        MgSqliteJournalStore journal(records);
    }
    fs::permissions(_file, fs::perms::owner_read | fs::perms::group_read);
    // Root may write in spite of the permission bits, which would make the expected failures
    // succeed. The permissions are put back before the skip.
    if (::access(_file.c_str(), W_OK) == 0) {
        fs::permissions(_file, fs::perms::owner_all);
        GTEST_SKIP() << "running with the power to write anything (root)";
    }
    // Keeps whatever the store prints while opening the read-only file out of the test output.
    testing::internal::CaptureStderr();
    MgSqliteKeyValueStore records(_file);
    testing::internal::GetCapturedStderr();
    MgSqliteJournalStore journal(records);
    EXPECT_FALSE(records.SetString("Meter", "x"));
    // Copied before the commit is tried, so that the journal's reason is compared with the one the
    // plain record write gave.
    const std::string meterReason = records.WriteError();
    const MgJournalStore::Row rows[] = {{1, bytesOf("game")}};
    EXPECT_FALSE(journal.Commit(rows, "Meter", "x"));
    EXPECT_EQ(journal.WriteError(), meterReason);
    fs::permissions(_file, fs::perms::owner_all);
}

// Games played on the real store: every finished game is a row, the record's counts and the
// journal agree after each game, and a save the file refuses keeps the game for the next one.
TEST_F(MgSqliteJournalStoreTest, TheRecordAndTheHistoryNeverDisagree) {
    // A fixed seed makes the games the same on each run.
    MgRandom::Seed(5);
    MgSqliteKeyValueStore records(_file);
    MgSqliteJournalStore store(records);
    MgJournalTestPolicy policy(6);
    MgHeadlessTable::Options options;
    // The table saves its records to the same store that the journal is built on, which is what
    // lets a game row and the meter share a transaction.
    options.store = &records;
    MgHeadlessTable table(options, &policy);
    MgGameJournal journal(store);
    for (int game = 0; game < 20; ++game) {
        ASSERT_TRUE(table.PlayGame());
        EXPECT_EQ(store.NumGames(), table.Meter().GamesPlayed());
    }
    query(_file,
          "CREATE TRIGGER refuse BEFORE INSERT ON games BEGIN SELECT RAISE(ABORT, 'disk full'); "
          "END;");
    ASSERT_TRUE(table.PlayGame());
    // Game 21 is played to its end, but its save hits the trigger, so the store stays at 20 rows.
    EXPECT_TRUE(table.Recovery()->LastSaveFailed() || table.Recovery()->NumFailedSaves() > 0);
    EXPECT_NE(table.Recovery()->LastSaveError().find("disk full"), std::string::npos);
    EXPECT_EQ(store.NumGames(), 20);
    query(_file, "DROP TRIGGER refuse");
    ASSERT_TRUE(table.PlayGame());
    // The save after game 22 also writes the row held over from game 21: 20 + 2 = 22, level with
    // the meter's count again.
    EXPECT_EQ(store.NumGames(), 22);
    EXPECT_EQ(store.NumGames(), table.Meter().GamesPlayed());
    // Counts alone would not notice a malformed row, so the stored bytes are decoded as well, from
    // id 1 up to the last.
    store.ForEach(1, store.LastId() + 1, [](std::int64_t, std::span<const std::uint8_t> bytes) {
        EXPECT_TRUE(MgGameRecord::Decode(bytes).has_value());
        return true;
    });
}

}  // namespace
