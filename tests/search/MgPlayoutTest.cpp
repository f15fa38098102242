#include "search/MgPlayout.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/MgRandom.h"
#include "engine/MgKernelGame.h"

namespace {

namespace M = MgCardMasks;

// A position laid out by hand: the floor's piles (one card each), the hand of the seat to move
// and what seat 0 has captured; the rest is a seeded deal's.
MgRulesKernel Position(std::initializer_list<int> floor, std::initializer_list<int> hand,
                       std::initializer_list<int> capturedBySeat0) {
    MgRandom::Seed(7);
    MgRulesKernel k;
    k.Shuffle();
    k.Deal();
    for (auto& pile : k.badaks)
        pile.Clear();
    int pile = 0;
    for (const int card : floor)
        k.badaks[static_cast<std::size_t>(pile++)].Push(card);
    k.IndexFloor();
    for (auto& seat : k.seats) {
        seat.hand.Clear();
        seat.handMask = 0;
        seat.gwangs = seat.mungs = seat.tees = seat.pees = 0;
    }
    MgRulesKernel::Seat& mover = k.seats[1];
    for (const int card : hand) {
        mover.hand.Push(card);
        mover.handMask |= M::Bit(card);
    }
    for (const int card : capturedBySeat0) {
        const M::Mask bit = M::Bit(card);
        if (bit & M::ToGwangs) k.seats[0].gwangs |= bit;
        if (bit & M::ToMungs) k.seats[0].mungs |= bit;
        if (bit & M::ToTees) k.seats[0].tees |= bit;
        if (bit & M::ToPees) k.seats[0].pees |= bit;
    }
    return k;
}

// Cards: 0 the pine bright, 1 its red ribbon, 2 and 3 its pees; 5 the plum's red ribbon; 8 the
// cherry bright, 9 its red ribbon, 10 and 11 its pees; 48 a bonus card; 52 a placeholder.
TEST(MgPlayoutTest, APlayoutPlaysTheCardThatTakesMostAndGivesLeastAway) {
    const struct {
        const char* what;
        MgRulesKernel position;
        int card;
    } cases[] = {
        {"a bonus card before any capture", Position({11}, {10, 48}, {}), 48},
        {"the bright before a pee, whatever the hand's order", Position({11, 0}, {10, 2}, {}), 2},
        {"the ribbon that spoils the other seat's red ribbons before a bright",
         Position({0, 9}, {2, 10}, {1, 5}), 10},
        {"the ribbon that would be the other seat's fifth before a bright",
         Position({0, 9}, {2, 10}, {13, 17, 33, 37}), 10},
        {"with nothing to take, the pee of a month no one can take, not a bright",
         Position({20}, {8, 2}, {0, 1, 3}), 2},
        {"with nothing to take, a placeholder before a card the other seat may take",
         Position({20}, {8, 52}, {}), 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MgPlayout::HandCard(c.position, 1), c.card);
    }
}

// From every turn of seeded games, a playout plays the game to its end, the same way each time
// from the same draws.
TEST(MgPlayoutTest, APlayoutEndsTheGameAndReplaysFromTheSameDraws) {
    struct Starts : MgKernelGame::Observer {
        std::vector<MgRulesKernel> turns;
        void TurnStarted(const MgRulesKernel& k) override { turns.push_back(k); }
        void GameOver(const MgRulesKernel&) override {}
    };
    int played = 0;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        MgRandom::Seed(seed);
        MgRulesKernel game;
        Starts starts;
        MgKernelGame::PlayOne(game, &starts);
        for (const MgRulesKernel& at : starts.turns) {
            if (at.seats[static_cast<std::size_t>(at.CurrentPlayerIndex())].hand.Empty()) continue;
            auto play = [&](std::uint64_t draws, std::int64_t& paid) {
                MgRandom::Seed(draws);
                MgRulesKernel k = at;
                MgPlayout::Prepare(k);
                paid = MgPlayout::PlayOn(k);
                return k;
            };
            std::int64_t paid = 0, again = 0;
            const MgRulesKernel end = play(seed * 31, paid);
            const MgRulesKernel replayed = play(seed * 31, again);
            EXPECT_FALSE(end.gameStarted);
            EXPECT_EQ(paid, again);
            EXPECT_EQ(end.winPlayerIndex, replayed.winPlayerIndex);
            EXPECT_EQ(end.seats[0].score, replayed.seats[0].score);
            EXPECT_EQ(end.seats[1].score, replayed.seats[1].score);
            ++played;
        }
    }
    EXPECT_GT(played, 60);
}

}  // namespace
