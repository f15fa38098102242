#include "events/MgEngineCalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/MgRandom.h"
#include "sim/MgHeadlessTable.h"

namespace {

struct Journal {
    std::vector<std::string> calls;
    std::vector<std::string> nested;
    std::vector<std::int64_t> computerPicks;
    void _onCalled(const void*, const char* call, MgEngineCalls::Args args) {
        if (!MgEngineCalls::Nested()) {
            calls.emplace_back(call);
            return;
        }
        // The computer's plays, the duel that DoubleUp opens and the game its end asks for.
        nested.emplace_back(call);
        if (std::strcmp(call, "PickCard") == 0 && args.size() == 1)
            computerPicks.push_back(args[0]);
    }
};

// The engines report every operation that changes them, in the order it is made: what a
// recorder hears of the engines is what the table did, whoever the table is.
TEST(MgEngineCalls, TheEnginesReportEveryOperationTheTableMakesInOrder) {
    MgRandom::Seed(5);
    MgHeadlessTable table;
    std::vector<std::string> made;
    table.SetCallHook([&](const char* call) {
        // Reads change nothing and are not reported.
        if (std::strcmp(call, "TopCards") != 0 && std::strcmp(call, "JackpotStage") != 0)
            made.emplace_back(call);
    });
    Journal journal;
    const auto handler =
        decltype(MgEngineCalls::Called)::Delegator::Bind<&Journal::_onCalled>(&journal);
    MgEngineCalls::Called += handler;
    EXPECT_EQ(table.PlayGames(20), 20);
    MgEngineCalls::Called -= handler;
    ASSERT_GT(made.size(), 20u * 20u);
    EXPECT_EQ(journal.calls, made);
    EXPECT_GT(journal.computerPicks.size(), 20u * 5u);
    for (const std::string& call : journal.nested)
        EXPECT_TRUE(call == "PickCard" || call == "SubGame.NewGame" || call == "NewGame") << call;
    for (std::int64_t card : journal.computerPicks) {
        EXPECT_GE(card, 0);
        EXPECT_LT(card, 64);
    }
}

}  // namespace
