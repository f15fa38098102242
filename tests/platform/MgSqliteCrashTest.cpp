#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "core/MgRandom.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "progress/MgJsonObject.h"
#include "progress/MgMeter.h"
#include "progress/MgRecovery.h"

namespace {

namespace fs = std::filesystem;

// The meter after save number n: every field moves with n, so a record mixed from two saves
// would not match any of them.
std::string recordFor(int n) {
    const std::int64_t big = 1000000007LL * n;
    return "{\"level\":" + std::to_string(n % 90 + 1) + ",\"comCredits\":" + std::to_string(big) +
           ",\"credits\":" + std::to_string(3 * big) +
           ",\"biggestCredits\":" + std::to_string(5 * big) +
           ",\"gamesPlayed\":" + std::to_string(n) + ",\"gamesWon\":" + std::to_string(n / 2) +
           ",\"gamesLost\":" + std::to_string(n - n / 2) +
           ",\"coinIn\":" + std::to_string(7 * big) + ",\"coinOut\":" + std::to_string(11 * big) +
           ",\"biggestWins\":" + std::to_string(13 * big) + ",\"streak\":" + std::to_string(n % 5) +
           ",\"longestStreak\":" + std::to_string(n % 7 + 5) +
           ",\"rateFinished\":" + std::to_string(n % 2) + ",\"lastWins\":" + std::to_string(-big) +
           ",\"signedIn\":" + std::to_string(n % 3 - 1) + "}";
}

// The child: saves the meter as fast as it can, telling the parent each number before it saves
// it, until it is killed (or, should the parent be gone, for a few seconds at most).
[[noreturn]] void saveForever(const fs::path& file, int first, int announce) {
    MgSqliteKeyValueStore store(file);
    MgMeter meter;
    MgRecovery recovery(nullptr, store);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int n = first; std::chrono::steady_clock::now() < end; ++n) {
        meter.Load(*MgJsonObject::Parse(recordFor(n)));
        if (::write(announce, &n, sizeof n) != sizeof n) break;
        recovery.Save(MgRecovery::Types::Meter);
    }
    ::_exit(0);
}

TEST(MgSqliteCrash, AKilledSaverLeavesTheLastRecordOrTheOneBefore) {
    std::string dir = (fs::temp_directory_path() / "mgcrash-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const fs::path file = fs::path(dir) / "matgo.db";
    MgRandom::Seed(2026);

    int saved = 0;  // the number of the record on disk
    {
        MgSqliteKeyValueStore store(file);
        MgMeter meter;
        meter.Load(*MgJsonObject::Parse(recordFor(saved)));
        ASSERT_TRUE(MgRecovery(nullptr, store).Save(MgRecovery::Types::Meter));
    }
    int killedMidWay = 0;
    for (int round = 0; round < 40; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            saveForever(file, saved + 1, pipe[1]);
        }
        ::close(pipe[1]);

        int last = 0;
        ASSERT_EQ(::read(pipe[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
        std::this_thread::sleep_for(std::chrono::microseconds(MgRandom::Range(0, 6000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself";
        for (int n = 0; ::read(pipe[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);)
            last = n;
        ::close(pipe[0]);

        testing::internal::CaptureStderr();
        MgSqliteKeyValueStore store(file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "round " << round;
        MgMeter meter;
        MgRecovery recovery(nullptr, store);
        ASSERT_TRUE(recovery.Load(MgRecovery::Types::Meter)) << "round " << round;
        const int loaded = meter.GamesPlayed();
        ASSERT_TRUE(loaded == last || loaded == last - 1)
            << "round " << round << ": announced " << last << ", loaded " << loaded;
        ASSERT_EQ(meter.Save(), recordFor(loaded)) << "round " << round;
        if (loaded == last - 1) ++killedMidWay;
        saved = loaded;
    }
    // Not asserted (it depends on timing), but worth seeing when the test is run by hand.
    std::cout << "kills that caught a save before its commit: " << killedMidWay << " of 40\n";
    fs::remove_all(dir);
}

}  // namespace
