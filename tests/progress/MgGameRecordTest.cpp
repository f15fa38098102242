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
    r.hints = 3;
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

// A game as the build before the hints' count wrote it (record version 1): a finished game
// with a go, a floor choice and a stop, no duel.
const std::vector<std::uint8_t> kVersion1 = {
    0x01, 0x80, 0xa4, 0xa7, 0xda, 0x06, 0x02, 0x25, 0xd0, 0x0f, 0x01, 0x01, 0x05, 0x00, 0xc0, 0xc4,
    0x07, 0xcd, 0x83, 0x06, 0xef, 0xcd, 0xab, 0x89, 0x67, 0x45, 0x23, 0x01, 0x07, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2a, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x0c, 0x80, 0x1e, 0x01, 0x0d, 0x04, 0x85, 0x01, 0x5f, 0x01,
    0x01, 0x07, 0x02, 0x02, 0xc0, 0xb5, 0x03, 0xa0, 0x9f, 0x09, 0xed, 0xa8, 0x04, 0x01, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
};

// Rows kept before the hints were counted read as the same games with no hint asked, and are
// written again in this build's layout.
TEST(MgGameRecordTest, ARecordOfTheVersionBeforeReadsWithNoHints) {
    const auto r = MgGameRecord::Decode(kVersion1);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->hints, 0);
    EXPECT_EQ(r->started, 1800000000);
    EXPECT_EQ(r->level, 37);
    EXPECT_EQ(r->creditsBefore, 123456);
    EXPECT_EQ(r->shuffle[3], 42u);
    const std::vector<MgGameRecord::Decision> decisions = {
        {0, Types::HandCard, 12}, {1, Types::HandCard, 30}, {0, Types::FloorCard, 13},
        {0, Types::Go, -1},       {1, Types::Stop, -1},
    };
    EXPECT_EQ(r->decisions, decisions);
    EXPECT_TRUE(r->finished);
    EXPECT_EQ(r->winner, 0);
    EXPECT_EQ(r->amount, 28000);
    EXPECT_EQ(r->creditsAfter, 151456);
    EXPECT_EQ(r->plays[0].goes, 1);
    EXPECT_EQ(r->plays[1].bbucks, 1);
    EXPECT_FALSE(r->duel.has_value());

    const auto again = r->Encode();
    EXPECT_EQ(again[0], MgGameRecord::Version);
    EXPECT_EQ(again.size(), kVersion1.size() + 1);
    EXPECT_EQ(MgGameRecord::Decode(again), r);
}

// Records read one after another into the same one (a long journal counted in one pass) keep
// nothing of the one before: a game without a duel, a hint or an end after one with them.
TEST(MgGameRecordTest, ARecordReadIntoAnotherKeepsNothingOfIt) {
    const MgGameRecord full = AFinishedGame();
    MgGameRecord bare;
    bare.started = 5;
    bare.decisions = {{0, Types::HandCard, 3}};
    MgGameRecord into;
    ASSERT_TRUE(MgGameRecord::DecodeInto(full.Encode(), into));
    EXPECT_EQ(into, full);
    ASSERT_TRUE(MgGameRecord::DecodeInto(bare.Encode(), into));
    EXPECT_EQ(into, bare);
    EXPECT_FALSE(MgGameRecord::DecodeInto(std::vector<std::uint8_t>{0xff}, into));
    ASSERT_TRUE(MgGameRecord::DecodeInto(full.Encode(), into));
    EXPECT_EQ(into, full);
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
