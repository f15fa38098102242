/*
 * Holds the mask-based rules kernel to the same results as the game context and the pile lists, in
 * whole seeded games, in the shuffle alone and in scoring. The shuffle test seeds the shared
 * MgRandom stream with the same number before each side draws, so equal decks need equal draws in
 * the same order. The scoring test builds one random capture in both forms and compares the two
 * scores.
 */
#include "sim/MgKernelLockstep.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "engine/MgKernelScore.h"
#include "engine/MgRulesKernel.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"
#include "sim/MgPileScore.h"

namespace {

TEST(MgKernelLockstepTest, TheKernelPlaysEverySeededGameAsTheGameContextDoes) {
    for (std::uint64_t seed : {1, 2, 3, 4}) {
        const auto difference = MgKernelLockstep::Run(seed, 400);
        // The streamed text is evaluated only when the expectation fails, which is just when the
        // optional holds a difference to dereference.
        EXPECT_FALSE(difference.has_value())
            << "seed " << difference->seed << ", game " << difference->game << ", turn "
            << difference->turn << "\n  engine: " << difference->engine
            << "\n  kernel: " << difference->kernel;
    }
}

// The handler is a plain function with no state of its own, so it leaves the dealt cards here for
// the test to pick up.
std::vector<int> dealtDeck;
void onNewGame(const void*, int, const std::vector<int>& a, const std::vector<int>& b,
               const std::vector<int>& c, const std::vector<int>& d, const std::vector<int>& e,
               const std::vector<int>& f) {
    dealtDeck.clear();
    // The packets are joined in argument order; with the undealt cards added behind them they must
    // give the kernel's deck position by position.
    for (const auto* packet : {&a, &b, &c, &d, &e, &f})
        dealtDeck.insert(dealtDeck.end(), packet->begin(), packet->end());
}

TEST(MgKernelLockstepTest, TheKernelShufflesAsTheGameDoesForEitherFirstSeat) {
    MgCardAttribs attribs;
    MgMeter meter;
    const auto handler = decltype(MgGameEvent::NewGame)::Delegator(&onNewGame);
    MgGameEvent::NewGame += handler;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        MgGameContext game;
        MgRandom::Seed(seed);
        game.NewGame();
        std::vector<int> deck = dealtDeck;
        deck.insert(deck.end(), game.Deck().begin(), game.Deck().end());
        // Saved before the kernel's turn, since the next Seed call overwrites the stream.
        const MgRandomStream after = MgRandom::SaveState();

        MgRulesKernel kernel;
        // Set before Shuffle, whose result depends on the first seat; the game has settled it by
        // now.
        kernel.first = game.First();
        MgRandom::Seed(seed);
        kernel.Shuffle();
        const std::vector<int> shuffled(kernel.deck.at.begin(), kernel.deck.at.begin() + 51);
        ASSERT_EQ(shuffled, deck) << "seed " << seed;
        // Equal decks could still leave the streams apart if one side drew more numbers, so the
        // state afterwards is compared as well.
        EXPECT_EQ(MgRandom::SaveState().s[0], after.s[0]);
    }
    // The user's seat favoured with bonus cards depends on who plays first.
    MgRulesKernel first0, first1;
    first1.first = 1;
    MgRandom::Seed(5);
    first0.Shuffle();
    MgRandom::Seed(5);
    first1.Shuffle();
    EXPECT_NE(first0.deck.at, first1.deck.at);
    // The event is static and outlives this test, so a handler left on it would go on being called
    // by later games.
    MgGameEvent::NewGame -= handler;
}

// A seat's score from masks against the score of the same cards counted pile by pile, as the
// lists hold them, over random captured piles.
TEST(MgKernelLockstepTest, ScoringOnMasksAgreesWithScoringThePiles) {
    MgCardAttribs attribs;
    MgRandom::Seed(9);
    for (int round = 0; round < 3000; ++round) {
        MgHand piles(0);
        MgKernelScore::Inputs in;
        for (int card = 0; card < MgCardAttribs::NumDeckCards; ++card) {
            if (MgRandom::Range(0, 3) != 0) continue;
            const auto bit = MgCardMasks::Bit(card);
            // Each captured card goes into one mask and the matching list, so both forms describe
            // the same capture. A card found in none of the four masks is left out of both.
            if (MgCardMasks::ToGwangs & bit) {
                in.gwangs |= bit;
                piles.Gwangs.push_back(card);
            } else if (MgCardMasks::ToMungs & bit) {
                in.mungs |= bit;
                piles.Mungs.push_back(card);
            } else if (MgCardMasks::ToTees & bit) {
                in.tees |= bit;
                piles.Tees.push_back(card);
            } else if (MgCardMasks::ToPees & bit) {
                in.pees |= bit;
                piles.Pees.push_back(card);
            }
        }
        in.goes = MgRandom::Range(0, 5);
        in.bombs = MgRandom::Range(0, 3);
        in.waves = MgRandom::Range(0, 3);
        const MgKernelScore s = MgKernelScore::Of(in);
        ASSERT_EQ(s, MgPileScore::Of(piles, {in.waves, in.goes, in.bombs, false}))
            << "round " << round;

        // The same score set in place over the score of a smaller capture: nothing of the old
        // breakdown stays behind.
        MgKernelScore::Inputs before = in;
        // Clears the two lowest set bits, one per step: 10110 becomes 10100, then 10000. A pile of
        // two cards or fewer becomes empty, and an empty one stays empty.
        const auto drop = [](MgCardMasks::Mask pile) {
            pile &= pile - 1;
            return pile & (pile - 1);
        };
        before.gwangs = drop(in.gwangs);
        before.tees = drop(in.tees);
        before.pees = drop(in.pees);
        MgKernelScore updated = MgKernelScore::Of(before);
        updated.Set(in);
        ASSERT_EQ(updated, s) << "round " << round;
    }
}

}  // namespace
