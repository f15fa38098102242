#include "sim/MgGameTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/MgKeyValueStore.h"
#include "core/MgRandom.h"
#include "sim/MgHeadlessTable.h"

namespace {

// Recorded from the engine before its rules moved onto card masks. Any change to a call the table
// makes, an event, a list the views read or the stored record changes these. When one fails,
// `matgo-golden lockstep --old <a build of the last good commit> --seed S --games 200` names the
// first call that differs.
TEST(MgGameTraceTest, SeededBlocksPlayToTheirRecordedFingerprints) {
    const std::pair<std::uint64_t, std::uint64_t> golden[] = {
        {1, 0x7b95e495cf73ea32ull},
        {2, 0x473c497d869ce42bull},
        {3, 0x944045b81fa6b145ull},
    };
    for (const auto& [seed, hash] : golden)
        EXPECT_EQ(MgGameTrace::PlayBlock(seed, 200), hash) << "seed " << seed;
}

TEST(MgGameTraceTest, TheOrderOfAPileAndTheStoredRecordShowInTheFingerprint) {
    MgRandom::Seed(11);
    MgHeadlessTable table;
    auto traced = [&] {
        MgGameTrace trace;
        trace.AfterCall(table);
        return trace.Running();
    };
    bool looked = false;
    // Halfway through the first game a seat has captured pees to reorder.
    table.SetCallHook([&](const char*) {
        auto& pees = table.Context().Player(0).Hand().Pees;
        if (looked || pees.size() < 2) return;
        looked = true;
        const std::uint64_t before = traced();
        EXPECT_EQ(traced(), before);
        std::swap(pees.front(), pees.back());
        EXPECT_NE(traced(), before);
        std::swap(pees.front(), pees.back());
    });
    ASSERT_TRUE(table.PlayGame());
    EXPECT_TRUE(looked);
    table.SetCallHook({});

    auto finished = [&] {
        MgGameTrace trace;
        return trace.FinishGame(table);
    };
    const std::uint64_t record = finished();
    table.Store()->SetString("Meter", "");
    EXPECT_NE(finished(), record);
}

}  // namespace
