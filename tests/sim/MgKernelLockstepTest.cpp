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

namespace {

TEST(MgKernelLockstepTest, TheKernelPlaysEverySeededGameAsTheGameContextDoes) {
    for (std::uint64_t seed : {1, 2, 3, 4}) {
        const auto difference = MgKernelLockstep::Run(seed, 400);
        EXPECT_FALSE(difference.has_value())
            << "seed " << difference->seed << ", game " << difference->game << ", turn "
            << difference->turn << "\n  engine: " << difference->engine
            << "\n  kernel: " << difference->kernel;
    }
}

std::vector<int> dealtDeck;
void onNewGame(const void*, int, const std::vector<int>& a, const std::vector<int>& b,
               const std::vector<int>& c, const std::vector<int>& d, const std::vector<int>& e,
               const std::vector<int>& f) {
    dealtDeck.clear();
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
        const MgRandomStream after = MgRandom::SaveState();

        MgRulesKernel kernel;
        kernel.first = game.First();
        MgRandom::Seed(seed);
        kernel.Shuffle();
        const std::vector<int> shuffled(kernel.deck.at.begin(), kernel.deck.at.begin() + 51);
        ASSERT_EQ(shuffled, deck) << "seed " << seed;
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
    MgGameEvent::NewGame -= handler;
}

// A seat's score from masks against the seat's own scoring, over random captured piles.
TEST(MgKernelLockstepTest, ScoringOnMasksAgreesWithTheSeatsScoring) {
    MgCardAttribs attribs;
    MgRandom::Seed(9);
    for (int round = 0; round < 3000; ++round) {
        MgPlayer seat(0);
        seat.Clear();
        MgKernelScore::Inputs in;
        for (int card = 0; card < MgCardAttribs::NumDeckCards; ++card) {
            if (MgRandom::Range(0, 3) != 0) continue;
            seat.Hand().AddToGet(card);
            const auto bit = MgCardMasks::Bit(card);
            if (MgCardMasks::ToGwangs & bit) in.gwangs |= bit;
            if (MgCardMasks::ToMungs & bit) in.mungs |= bit;
            if (MgCardMasks::ToTees & bit) in.tees |= bit;
            if (MgCardMasks::ToPees & bit) in.pees |= bit;
        }
        in.goes = MgRandom::Range(0, 5);
        for (int g = 0; g < in.goes; ++g)
            seat.Go();
        in.bombs = MgRandom::Range(0, 3);
        for (int b = 0; b < in.bombs; ++b)
            seat.Bomb();
        in.waves = MgRandom::Range(0, 3);
        for (int w = 0; w < in.waves; ++w)
            seat.Wave(w * 4, true);
        seat.CalculateScore();
        const MgKernelScore s = MgKernelScore::Of(in);
        ASSERT_EQ(s.basicScore, seat.BasicScore()) << "round " << round;
        ASSERT_EQ(s.score, seat.Score());
        ASSERT_EQ(s.finalScore, seat.FinalScore());
        ASSERT_EQ(s.numPees, seat.NumPees());
        ASSERT_EQ(s.mungDouble, seat.MungDouble());
        std::uint8_t shown = 0;
        for (MgConst::PaytableTypes type : seat.Displays())
            shown = static_cast<std::uint8_t>(shown | (1u << static_cast<int>(type)));
        ASSERT_EQ(s.reached, shown);

        // The same score brought up to date part by part from the score of a smaller capture.
        MgKernelScore::Inputs before = in;
        const auto drop = [](MgCardMasks::Mask pile) {
            pile &= pile - 1;
            return pile & (pile - 1);
        };
        before.gwangs = drop(in.gwangs);
        before.tees = drop(in.tees);
        before.pees = drop(in.pees);
        MgKernelScore updated = MgKernelScore::Of(before);
        updated.SetPiles(in, true, false, true, true);
        ASSERT_EQ(updated, s) << "round " << round;
    }
}

}  // namespace
