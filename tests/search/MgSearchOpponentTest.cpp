#include "search/MgSearchOpponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/MgRandom.h"
#include "engine/MgRulesKernel.h"
#include "sim/MgComputerRulesPolicy.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgSearchPolicy.h"

namespace {

// At every turn of seat 0 the search is asked beside the game: it names a card of the hand, the
// same one when asked again, and leaves the game's random stream where it was.
TEST(MgSearchOpponentTest, ASearchNamesAHandCardAndLeavesTheGamesDrawsAlone) {
    MgRandom::Seed(3);
    MgHeadlessTable table({.keepRecords = false});
    int asked = 0, lastTurn = -1;
    table.SetCallHook([&](const char*) {
        const MgGameContext& game = table.Context();
        if (game.State() != MgGameContext::StateTypes::MyTurn || game.Turn() == lastTurn) return;
        lastTurn = game.Turn();
        ++asked;
        const MgRandomStream before = MgRandom::SaveState();
        const int card = MgSearchOpponent::ChooseHandCard(game, 0, MgOpponentLevels::Strong);
        const MgRandomStream after = MgRandom::SaveState();
        EXPECT_TRUE(std::equal(std::begin(before.s), std::end(before.s), std::begin(after.s)));
        const auto& hand = game.Player(0).Hand().Hands;
        EXPECT_NE(std::find(hand.begin(), hand.end(), card), hand.end());
        EXPECT_EQ(MgSearchOpponent::ChooseHandCard(game, 0, MgOpponentLevels::Strong), card);
    });
    table.PlayGame();
    EXPECT_GE(asked, 5);
}

// The strong level against the computer's rules over a few hundred seeded games: it wins more,
// and every call the table makes is taken, on either seat.
TEST(MgSearchOpponentTest, TheStrongLevelWinsMoreThanTheComputersRules) {
    const int games = 200;
    auto winsOfSeat0 = [&](MgOpponentLevels seat0, MgOpponentLevels seat1) {
        MgRandom::Seed(17);
        MgSearchPolicy policy(seat0);
        MgHeadlessTable table({.keepRecords = false},
                              seat0 == MgOpponentLevels::Normal ? nullptr : &policy);
        table.SetOpponentLevel(seat1);
        EXPECT_EQ(table.PlayGames(games), games);
        EXPECT_EQ(table.Context().NumIgnoredCalls(), 0);
        const MgTableCounters& c = table.Counters();
        return static_cast<double>(c.wins) / static_cast<double>(c.wins + c.losses);
    };
    const double even = winsOfSeat0(MgOpponentLevels::Normal, MgOpponentLevels::Normal);
    EXPECT_GT(winsOfSeat0(MgOpponentLevels::Strong, MgOpponentLevels::Normal), even + 0.05);
    // The computer searching: every game ends and every call is taken.
    winsOfSeat0(MgOpponentLevels::Normal, MgOpponentLevels::Strong);
}

// The computer searching its hand cards and its go or stop: a seeded session plays the same
// calls with the same answers, and the credits end where they ended, every time it is played.
TEST(MgSearchOpponentTest, ASeededSessionAgainstTheMasterReplaysExactly) {
    auto session = [] {
        MgRandom::Seed(29);
        MgHeadlessTable table({.keepRecords = false});
        table.SetOpponentLevel(MgOpponentLevels::Master);
        std::uint64_t hash = 1469598103934665603ull;
        table.SetCallHook([&](const char*) {
            const auto& c = table.LastCall();
            for (const std::int64_t word : {c.args[0], c.args[1], c.results[0], c.results[1]})
                hash = (hash ^ static_cast<std::uint64_t>(word)) * 1099511628211ull;
            for (const char* p = c.name; *p != 0; ++p)
                hash = (hash ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
        });
        EXPECT_EQ(table.PlayGames(3), 3);
        EXPECT_EQ(table.Context().NumIgnoredCalls(), 0);
        EXPECT_GT(table.Counters().goes + table.Counters().stops, 0);
        return std::pair{hash, table.Meter().Credits()};
    };
    EXPECT_EQ(session(), session());
}

// The user's go-or-stop questions of seeded games, each as the rules stood when it was asked;
// the user answers by the computer's rules.
class GoStopQuestions : public MgComputerRulesPolicy {
public:
    std::vector<MgRulesKernel> asked;
    bool Go(const MgGameContext& game, int numGoes, std::int64_t expect, bool bankruptcy) override {
        asked.push_back(game.Kernel());
        return MgComputerRulesPolicy::Go(game, numGoes, expect, bankruptcy);
    }
};

// Two questions whose answer is plain, at both levels: early in the game against a seat that
// has captured next to nothing, going on is right; against a seat that has not gone and is a
// point from the score it may stop on, stopping with the win in hand is.
TEST(MgSearchOpponentTest, ASearchedGoOrStopGoesWhereGoingPlainlyPays) {
    MgRandom::Seed(5);
    GoStopQuestions questions;
    MgHeadlessTable table({.keepRecords = false}, &questions);
    const struct {
        const char* what;
        bool (*fits)(const MgRulesKernel&);
        bool go;
    } cases[] = {
        {"early, the other seat has nothing",
         [](const MgRulesKernel& k) {
             const auto& other = k.seats[1].score;
             return k.turn / 2 <= 4 && other.basicScore == 0 && other.numPees <= 2;
         },
         true},
        {"the other seat a point from stopping",
         [](const MgRulesKernel& k) {
             const auto& other = k.seats[1];
             return other.numGoes == 0 && other.score.basicScore == MgRulesKernel::StopScore - 1;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto found = std::find_if(questions.asked.begin(), questions.asked.end(), c.fits);
        for (int games = 0; found == questions.asked.end() && games < 40; ++games) {
            table.PlayGame();
            found = std::find_if(questions.asked.begin(), questions.asked.end(), c.fits);
        }
        ASSERT_NE(found, questions.asked.end());
        ASSERT_EQ(found->CurrentPlayerIndex(), 0);
        EXPECT_EQ(MgSearchOpponent::ChooseGo(*found, 0, MgOpponentLevels::Strong), c.go);
        EXPECT_EQ(MgSearchOpponent::ChooseGo(*found, 0, MgOpponentLevels::Master), c.go);
    }
}

// Of two floor cards the computer takes the better kind, whichever side it lies on.
TEST(MgSearchOpponentTest, OfTwoFloorCardsTheBetterKindIsTaken) {
    const struct {
        int better, worse;
        const char* what;
    } cases[] = {{0, 2, "a bright before a pee"},
                 {4, 5, "an animal before a ribbon"},
                 {5, 6, "a ribbon before a pee"},
                 {41, 42, "a double pee before a pee"},
                 {28, 29, "a bright before an animal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MgSearchOpponent::ChooseFloorCard(c.better, c.worse), c.better);
        EXPECT_EQ(MgSearchOpponent::ChooseFloorCard(c.worse, c.better), c.better);
    }
}

TEST(MgSearchOpponentTest, TheStoredLevelReadsBackAndAnythingElseIsNormal) {
    EXPECT_EQ(MgOpponentLevel::FromText("0"), MgOpponentLevels::Normal);
    EXPECT_EQ(MgOpponentLevel::FromText("1"), MgOpponentLevels::Strong);
    EXPECT_EQ(MgOpponentLevel::FromText("2"), MgOpponentLevels::Master);
    for (const char* bad : {"", "3", "-1", "11", "strong", " 1"})
        EXPECT_EQ(MgOpponentLevel::FromText(bad), MgOpponentLevels::Normal) << bad;
}

}  // namespace
