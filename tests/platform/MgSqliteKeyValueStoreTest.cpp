#include "platform/MgSqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/MgRandom.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs one statement on the file through a connection of its own.
std::string query(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK)
        sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
                return 0;
            },
            &result, nullptr);
    sqlite3_close(db);
    return result;
}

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
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        _dir = dir;
        _file = _dir / "matgo.db";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }

    // A real database of a few pages, closed cleanly.
    void writeRealDatabase() {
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
        MgSqliteKeyValueStore store(_file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetString("Meter"), "");  // never written
        EXPECT_TRUE(store.SetString("Meter", "first"));
        EXPECT_TRUE(store.SetString("Meter", "second"));
        EXPECT_TRUE(store.SetString("빈", ""));
        EXPECT_TRUE(store.SetString(std::string("a\0b", 3), std::string(200000, 'z')));
        EXPECT_EQ(store.GetString("Meter"), "second");
    }
    MgSqliteKeyValueStore store(_file);
    EXPECT_EQ(store.GetString("Meter"), "second");
    EXPECT_EQ(store.GetString("빈"), "");
    EXPECT_EQ(store.GetString(std::string("a\0b", 3)), std::string(200000, 'z'));
    EXPECT_EQ(store.GetString("a"), "");
    EXPECT_TRUE(store.SetAside().empty());
}

TEST_F(MgSqliteKeyValueStoreTest, TheFileHasTheAgreedSchemaAndJournal) {
    { MgSqliteKeyValueStore store(_file); }
    EXPECT_EQ(query(_file, "SELECT sql FROM sqlite_master WHERE name = 'kv'"),
              "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    EXPECT_EQ(query(_file, "PRAGMA journal_mode"), "wal");
}

TEST_F(MgSqliteKeyValueStoreTest, AnEmptyFileIsANewDatabase) {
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
        std::function<void(const fs::path&)> spoil;
    };
    auto garbage = [](const fs::path& file) {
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
             std::string bytes = readFile(f);
             writeFile(f, bytes.substr(0, bytes.size() / 3));
         }},
        {"header only", [](const fs::path& f) { writeFile(f, readFile(f).substr(0, 100)); }},
        {"pages overwritten",
         [](const fs::path& f) {
             std::string bytes = readFile(f);
             for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 8; ++i)
                 bytes[i] = static_cast<char>(0xa5);
             writeFile(f, bytes);
         }},
        {"another table named kv",
         [](const fs::path& f) {
             fs::remove(f);
             query(f, "CREATE TABLE kv(number INTEGER)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& old : asideFiles(_dir))
            fs::remove(old);
        writeRealDatabase();
        c.spoil(_file);
        const std::string spoiled = readFile(_file);

        testing::internal::CaptureStderr();
        {
            MgSqliteKeyValueStore store(_file);
            const std::string warning = testing::internal::GetCapturedStderr();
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
            meter.AddLevel();
            option.Speed = 0;
            recovery.LoadAll();
            EXPECT_EQ(meter.Level(), 1);
            EXPECT_EQ(meter.Credits(), 1000);
            EXPECT_EQ(option.Speed, 1);
            meter.AddLevel();
            EXPECT_TRUE(recovery.Save(MgRecovery::Types::Meter));
        }
        // The fresh file is a sound database that keeps what was saved into it.
        testing::internal::CaptureStderr();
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
    EXPECT_TRUE(asideFiles(_dir).empty());
    EXPECT_TRUE(store.SetString("Meter", "kept for this run"));
    EXPECT_EQ(store.GetString("Meter"), "kept for this run");
}

TEST_F(MgSqliteKeyValueStoreTest, AWriteProtectedPlaceIsReadButNotWritten) {
    {
        MgSqliteKeyValueStore store(_file);
        ASSERT_TRUE(store.SetString("Meter", "kept"));
    }
    fs::permissions(_file, fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(_dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(_file.c_str(), W_OK) == 0) {
        fs::permissions(_dir, fs::perms::owner_all);
        GTEST_SKIP() << "running with the power to write anything (root)";
    }
    testing::internal::CaptureStderr();
    {
        MgSqliteKeyValueStore store(_file);
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetString("Meter"), "kept");
        store.SetString("Meter", "this run only");
    }
    fs::permissions(_dir, fs::perms::owner_all);
    fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(asideFiles(_dir).empty());
    MgSqliteKeyValueStore store(_file);
    EXPECT_EQ(store.GetString("Meter"), "kept");
}

TEST_F(MgSqliteKeyValueStoreTest, OpenDefaultUsesTheDataDirectory) {
    const char* old = std::getenv("MATGO_DATA_DIR");
    const std::string saved = old ? old : "";
    ::setenv("MATGO_DATA_DIR", (_dir / "data").c_str(), 1);
    {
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

}  // namespace
