#include "engine/MgRulesFigures.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/MgCardMasks.h"
#include "engine/MgKernelScore.h"

namespace {

namespace M = MgCardMasks;
using Inputs = MgKernelScore::Inputs;

// The first `n` cards of `mask`, in card order.
M::Mask firstOf(M::Mask mask, int n) {
    M::Mask out = 0;
    for (int card = 0; card < 64 && n > 0; ++card)
        if ((mask & M::Bit(card)) != 0) {
            out |= M::Bit(card);
            --n;
        }
    return out;
}

// The figures are found by asking the score function about counts; here real captured piles
// are scored, through the masks, and must turn where the figures say.
TEST(RulesFigures, ThresholdsAreWhereRealPilesStartToScore) {
    const MgRulesFigures f = MgRulesFigures::FromEngine();
    const M::Mask plainPees = M::ToPees & ~M::DoublePee & M::MonthCards;
    EXPECT_EQ(MgKernelScore::Of(Inputs{.pees = firstOf(plainPees, f.peeFrom - 1)}).p, 0);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.pees = firstOf(plainPees, f.peeFrom)}).p, 1);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.pees = firstOf(plainPees, f.peeFrom + 2)}).p, 3);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.tees = firstOf(M::ToTees, f.teeFrom - 1)}).t, 0);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.tees = firstOf(M::ToTees, f.teeFrom)}).t, 1);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.mungs = firstOf(M::ToMungs, f.mungFrom - 1)}).a, 0);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.mungs = firstOf(M::ToMungs, f.mungFrom)}).a, 1);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.mungs = firstOf(M::ToMungs, f.mungDoubleFrom)}).factorMung,
              2);

    const M::Mask dry = M::ToGwangs & ~M::Bit(M::RainBright);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.gwangs = firstOf(dry, 3)}).g, f.gwang3);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.gwangs = firstOf(dry, 2) | M::Bit(M::RainBright)}).g,
              f.rainGwang3);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.gwangs = M::ToGwangs}).g, f.gwang5);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.mungs = M::Godori}).basicScore, f.godoriPoints);
    EXPECT_EQ(MgKernelScore::Of(Inputs{.tees = M::Chungdan}).basicScore, f.ribbonSetPoints);
    EXPECT_EQ(f.stopScore, 7);
    EXPECT_EQ(f.numHandCards, 10);
    EXPECT_EQ(f.numFloorCards, 8);
}

TEST(RulesFigures, TheCardsOfEachKindAddUpToTheDeck) {
    const MgRulesFigures f = MgRulesFigures::FromEngine();
    // The month-9 animal is shown both as an animal and as a double pee.
    const std::size_t kinds =
        f.gwangs.size() + f.mungs.size() + f.tees.size() + f.doublePees.size() + f.pees.size() - 1;
    EXPECT_EQ(kinds, static_cast<std::size_t>(f.numMonthCards));
    EXPECT_EQ(f.bonuses.size() + kinds, static_cast<std::size_t>(f.numDeckCards));
    EXPECT_EQ(f.godori.size(), 3u);
    EXPECT_EQ(f.peeBakLoserMax, 7);
    EXPECT_TRUE(f.peeBakSparesNone);
}

}  // namespace
