#include "progress/MgGameRecord.h"

#include <gtest/gtest.h>

namespace {

using Types = MgGameRecord::DecisionTypes;

MgGameRecord AFinishedGame() {
    MgGameRecord r;
    r.started = 1800000000;
    r.opponentLevel = 2;
    r.level = 37;
    r.stake = 2000;
    r.first = 1;
    r.numNagaries = 2;
    r.numPlays = 5;
    r.eventNTimes = 20;
    r.creditsBefore = 123456789;
    r.comCreditsBefore = 987654321012;
    r.shuffle = {0x0123456789abcdefull, ~0ull, 0, 42};
    for (int i = 0; i < MgGameRecord::NumDecisionTypes; ++i) {
        const auto type = static_cast<Types>(i);
        r.decisions.push_back({i % 2, type, MgGameRecord::Decision::HasCard(type) ? 47 - i : -1});
    }
    r.finished = true;
    r.ended = r.started + 95;
    r.winner = 0;
    r.endType = 1;
    r.score = 14;
    r.factor = 160;
    r.baks = 2 | 8;
    r.amount = -4480000;
    r.creditsAfter = 0;
    r.comCreditsAfter = 987777777801;
    r.plays[0] = {2, 1, 1, 0, 3, 1, 1, 6};
    r.plays[1] = {0, 0, 0, 2, 0, 0, 0, 1};
    r.duel = MgGameRecord::Duel{4480000, {3, 17}, {8, 30}, 5, 8960000};
    return r;
}

TEST(MgGameRecordTest, EveryFieldSurvivesTheBytes) {
    const MgGameRecord finished = AFinishedGame();
    MgGameRecord inProgress = finished;
    inProgress.finished = false;
    inProgress.ended = 0;
    inProgress.winner = -1;
    inProgress.endType = inProgress.score = inProgress.baks = 0;
    inProgress.factor = 1;
    inProgress.amount = inProgress.creditsAfter = inProgress.comCreditsAfter = 0;
    inProgress.plays = {};
    inProgress.duel.reset();
    for (const MgGameRecord& r : {finished, inProgress}) {
        const auto bytes = r.Encode();
        const auto back = MgGameRecord::Decode(bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, r);
    }
    // About 130 bytes for a whole game with its duel, of which 32 are the shuffle's state.
    EXPECT_LT(finished.Encode().size(), 130u);
}

TEST(MgGameRecordTest, BytesThatAreNoWholeRecordAreRefused) {
    const auto bytes = AFinishedGame().Encode();
    // Every cut short, and the version of another build.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(MgGameRecord::Decode(std::span(bytes).first(n)).has_value()) << n;
    auto other = bytes;
    other[0] = MgGameRecord::Version + 1;
    EXPECT_FALSE(MgGameRecord::Decode(other).has_value());
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(MgGameRecord::Decode(longer).has_value());
    std::vector<std::uint8_t> junk(bytes.size(), 0xff);
    junk[0] = MgGameRecord::Version;
    EXPECT_FALSE(MgGameRecord::Decode(junk).has_value());
}

}  // namespace
