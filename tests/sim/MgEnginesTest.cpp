#include "sim/MgEngines.h"

#include <gtest/gtest.h>

#include <string>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "sim/MgHeadlessTable.h"

namespace {

// The pointers every view and engine reaches the live table through.
struct Wiring {
    MgCardAttribs* attribs = MgCardAttribs::Instance;
    MgGameContext* game = MgGameContext::Instance;
    MgSubGameContext* subGame = MgSubGameContext::Instance;
    MgMeter* meter = MgMeter::Instance;
    MgOption* option = MgOption::Instance;
    MgRecovery* recovery = MgRecovery::Instance;
};

void ExpectWiredTo(const Wiring& now, MgEngines& engines) {
    EXPECT_EQ(now.attribs, &engines.attribs);
    EXPECT_EQ(now.game, &engines.game);
    EXPECT_EQ(now.subGame, &engines.subGame);
    EXPECT_EQ(now.meter, &engines.meter);
    EXPECT_EQ(now.option, &engines.option);
    EXPECT_EQ(now.recovery, &*engines.recovery);
}

TEST(MgEngines, EachEngineIsTheInstanceWhileItLivesAndNoneIsLeftAfter) {
    {
        MgMemoryKeyValueStore store;
        MgEngines engines(store);
        ExpectWiredTo(Wiring{}, engines);
    }
    const Wiring after;
    EXPECT_EQ(after.attribs, nullptr);
    EXPECT_EQ(after.game, nullptr);
    EXPECT_EQ(after.subGame, nullptr);
    EXPECT_EQ(after.meter, nullptr);
    EXPECT_EQ(after.option, nullptr);
    EXPECT_EQ(after.recovery, nullptr);
}

// A table played inside the life of another (a rehearsal, a simulator run beside the game)
// leaves the outer table wired as it was, and one that keeps no records writes nothing into
// the records of the outer one.
TEST(MgEngines, AnInnerTableGivesTheOuterItsInstancesBackAndNoneOfItsSaves) {
    MgMemoryKeyValueStore store;
    MgEngines outer(store);
    outer.recovery->Save(MgRecovery::Types::Meter);
    const std::string kept = store.GetString("Meter");
    ASSERT_FALSE(kept.empty());
    for (const bool keepRecords : {false, true}) {
        MgRandom::Seed(5);
        MgHeadlessTable inner({.keepRecords = keepRecords});
        EXPECT_EQ(MgMeter::Instance, &inner.Meter());
        ASSERT_EQ(inner.PlayGames(3), 3);
    }
    ExpectWiredTo(Wiring{}, outer);
    EXPECT_EQ(store.GetString("Meter"), kept);
}

}  // namespace
