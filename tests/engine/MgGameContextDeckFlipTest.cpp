#include <gtest/gtest.h>

#include "MgGameContextRig.h"

namespace {

using DeckFlipTest = MgGameContextTest;

class DeckFlip : public MgGameContextTest {
protected:
    // The seat that plays first holds 1 and 5 against floor cards 0 and 4 (months 1 to 8 lie
    // on the floor, one card each); the other seat holds only cards of months 9 to 12.
    void DealAgainstFloor(const Cards& deck, int first = 0) {
        Deal({0, 4, 8, 12, 16, 20, 24, 28}, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37},
             {32, 34, 36, 38, 40, 42, 44, 46, 35, 39}, deck, first);
    }
};

TEST_F(DeckFlip, ABbuckInTheFirstTurnPaysSevenTimesTheStake) {
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        MgMeter meter;
        DealAgainstFloor({2}, first);
        const std::int64_t credits = meter.Credits();
        _game.PickCard(1);
        const auto info = Flip();
        EXPECT_EQ(info.CardIndex, 2);
        EXPECT_EQ(info.DisplayInfo, D::Bbuck);
        EXPECT_EQ(info.WindowInfo, W::_1bbuck);
        EXPECT_EQ(info.WValue, first == 0 ? 70 : -70);
        EXPECT_EQ(info.NumTakes, 0);
        EXPECT_EQ(meter.Credits() - credits, first == 0 ? 70 : -70);
        EXPECT_EQ(_game.Player(first).Bbucks(), (Cards{0}));
        FinishTurn();
        EXPECT_EQ(Pile(0), (Cards{0, 1, 2}));  // the three stay together on the floor
        EXPECT_TRUE(_game.Player(first).Hand().Gwangs.empty());
    }
}

TEST_F(DeckFlip, ASecondBbuckPaysDoubleInTheSecondTurnAndNothingLater) {
    // Turn 0: 1 takes 0 and the flip 2 sticks. The computer plays 40 and turns 45, alone.
    // With one more round (33 turning 47, 44 turning 41) the second bbuck comes a turn later.
    struct Case {
        bool laterRound;
        Cards deck;
        std::int64_t pay;
        W window;
    };
    for (const Case& c :
         {Case{false, {2, 45, 6}, 140, W::_2bbuck}, Case{true, {2, 45, 47, 41, 6}, 0, W::None}}) {
        SCOPED_TRACE(c.laterRound);
        DealAgainstFloor(c.deck);
        PlayTurn(1);
        PlayTurn(40);
        if (c.laterRound) {
            PlayTurn(33);
            PlayTurn(44);
        }
        _game.PickCard(5);
        const auto info = Flip();
        EXPECT_EQ(info.DisplayInfo, D::Bbuck);
        EXPECT_EQ(info.WValue, c.pay);
        EXPECT_EQ(info.WindowInfo, c.window);
        EXPECT_EQ(_game.Player(0).NumBbucks(), 2);
    }
}

TEST_F(DeckFlipTest, AKissTakesAPeeAndPaysInTheFirstTurnButNotInTheLastTurn) {
    struct Case {
        int turn;
        D display;
        std::int64_t pay;
        int pees;
    };
    for (const Case& c :
         {Case{0, D::Jjock, 70, 1}, Case{2, D::Jjock, 0, 1}, Case{18, D::None, 0, 0}}) {
        SCOPED_TRACE(c.turn);
        Deal({0, 8, 12, 16, 20, 24, 28, 32}, {4, 1, 9, 13, 17, 21, 25, 29, 33, 37},
             {2, 3, 10, 11, 14, 15, 18, 19, 22, 23}, {5});
        Access::SetTurn(_game, c.turn);
        _game.PickCard(4);
        const auto info = Flip();
        EXPECT_EQ(info.CardIndex, 5);
        EXPECT_EQ(info.DisplayInfo, c.display);
        EXPECT_EQ(info.WValue, c.pay);
        EXPECT_EQ(info.WindowInfo, c.pay > 0 ? W::_1jjock : W::None);
        EXPECT_EQ(Access::NumTakePees(_game), c.pees);
        EXPECT_EQ(_game.CurrentTakes(), (Cards{4, 5}));
    }
}

TEST_F(DeckFlip, ADdadakTakesAllFourAndDropsTheChoice) {
    // Floor 8 and 9, hand card 10 (a choice), flip 11: all four.
    Deal({8, 9, 0, 4, 16, 20, 24, 28}, {10, 1, 5, 13, 17, 21, 25, 29, 33, 37},
         {2, 3, 6, 7, 14, 15, 18, 19, 22, 23}, {11});
    _game.PickCard(10);
    EXPECT_EQ(_game.CurrentSelects(), (Cards{8, 9}));
    const auto info = Flip();
    EXPECT_EQ(info.DisplayInfo, D::Ddadak);
    EXPECT_EQ(info.WindowInfo, W::_1ddadak);
    EXPECT_EQ(info.WValue, 70);
    EXPECT_TRUE(_game.CurrentSelects().empty());
    EXPECT_EQ(_game.CurrentTakes(), (Cards{8, 9, 10, 11}));
    EXPECT_EQ(Access::NumTakePees(_game), 1);
    EXPECT_FALSE(_game.CheckSelect());
    EXPECT_EQ(_game.TakeCards(), (Cards{8, 9, 10, 11}));
}

TEST_F(DeckFlipTest, TheFlipCapturesAPairMakesAChoiceOrCompletesAStuckPile) {
    struct Case {
        std::string name;
        Cards floor;
        int flip;
        Cards takes;
        Cards selects;
        D display;
        int pees;
    };
    const std::vector<Case> cases = {
        {"a pair", {0, 8, 12, 16, 20, 24, 28, 36}, 1, {0, 1}, {}, D::None, 0},
        {"two of a kind: no choice", {34, 35, 0, 12, 16, 20, 24, 28}, 33, {35, 33}, {}, D::None, 0},
        {"two that differ: a choice",
         {40, 41, 0, 12, 16, 20, 24, 28},
         42,
         {40, 41, 42},
         {40, 41},
         D::None,
         0},
        {"a stuck pile of the other seat",
         {8, 9, 10, 0, 16, 20, 24, 28},
         11,
         {8, 9, 10, 11},
         {},
         D::GetBbuck,
         1},
        {"alone", {0, 12, 16, 20, 24, 28, 36, 40}, 9, {}, {}, D::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.floor, {6, 7, 13, 17, 21, 25, 29, 37, 3, 2}, {5, 14, 15, 18, 19, 22, 23, 26, 27, 30},
             {c.flip});
        _game.PickCard(6);  // month 2 has no pile and lies down alone
        const auto info = Flip();
        Cards takes = _game.CurrentTakes();
        EXPECT_EQ(takes, c.takes);
        EXPECT_EQ(_game.CurrentSelects(), c.selects);
        EXPECT_EQ(info.DisplayInfo, c.display);
        EXPECT_EQ(info.NumTakes, static_cast<int>(c.takes.size()));
        EXPECT_EQ(Access::NumTakePees(_game), c.pees);
    }
}

TEST_F(DeckFlipTest, AFlippedBonusCardGoesToTheSeatOrOnThePileBeingCaptured) {
    // Nothing captured yet: the bonus card goes straight to the seat and another flip follows.
    Deal({0, 8, 12, 16, 20, 24, 28, 36}, {4, 10, 13, 17, 21, 25, 29, 37, 3, 2},
         {5, 14, 15, 18, 19, 22, 23, 26, 27, 30}, {48, 6, 49, 9});
    _game.PickCard(4);
    auto info = _game.OpenTopCard(false);
    EXPECT_EQ(info.CardIndex, 48);
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{48}));
    EXPECT_EQ(Access::NumTakePees(_game), 1);
    info = _game.OpenTopCard(false);
    EXPECT_EQ(info.CardIndex, 6);
    EXPECT_EQ(_game.OpenTopCard(false).CardIndex, -1);  // one month card per turn
    FinishTurn();

    // A capture under way: the bonus card lies on that pile and is taken with it.
    _game.PickCard(14);
    EXPECT_EQ(_game.OpenTopCard(false).CardIndex, 49);
    EXPECT_EQ(_game.CurrentTakes(), (Cards{12, 14, 49}));
    EXPECT_EQ(Pile(2), (Cards{12, 14, 49}));
    _game.OpenTopCard(false);  // 9 pairs with 8: captured too
    const Cards taken = _game.TakeCards();
    EXPECT_EQ(taken, (Cards{12, 14, 49, 8, 9}));
    // The bonus card taken with the pile takes a pee: the user's last single.
    EXPECT_EQ(_game.Player(1).Hand().Pees, (Cards{14, 49, 6}));
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{48}));
    EXPECT_TRUE(Pile(2).empty());
}

TEST_F(DeckFlipTest, TakeCardsMovesTheCaptureAndLeavesEmptyPilesInPlace) {
    Deal({0, 8, 12, 16, 20, 24, 28, 36}, {1, 10, 13, 17, 21, 25, 29, 37, 6, 7},
         {5, 14, 15, 18, 19, 22, 23, 26, 27, 30}, {9});
    _game.PickCard(1);
    Flip();
    EXPECT_FALSE(_game.CheckSelect());
    EXPECT_EQ(_game.TakeCards(), (Cards{0, 1, 8, 9}));
    EXPECT_EQ(_game.Player(0).Hand().Gwangs, (Cards{0, 8}));
    EXPECT_EQ(_game.Player(0).Hand().Tees, (Cards{1, 9}));
    EXPECT_TRUE(Pile(0).empty());
    EXPECT_TRUE(Pile(1).empty());
    EXPECT_EQ(Pile(2), (Cards{12}));
    EXPECT_EQ(_game.Badaks().size(), 12u);
    EXPECT_TRUE(_game.TakeCards().empty());  // once per turn
}

TEST_F(DeckFlipTest, PeesAreTakenFromTheEndOfThePileTheCheapestWayThatPays) {
    struct Case {
        Cards pees;
        int num;
        Cards positions;
    };
    const std::vector<Case> cases = {
        {{3, 41, 2}, 1, {2}},                // the last single
        {{41, 47, 48, 2}, 1, {3}},           // a single among the last three
        {{2, 41, 47, 48}, 1, {3}},           // no single at the end, but one earlier: fall back
        {{41, 47, 48}, 1, {2}},              // only doubles: the last double
        {{50, 3}, 2, {1, 0}},                // no double, one single: fall back takes both
        {{3, 41, 2}, 2, {1}},                // a double among the last three
        {{1, 2, 3}, 2, {2, 1}},              // two singles
        {{50, 2, 3}, 3, {0}},                // a triple
        {{41, 2, 3}, 3, {0, 2}},             // a double and a single
        {{2, 3}, 3, {1, 0}},                 // not enough: all there is
        {{}, 2, {}},                         // nothing to take
        {{1, 2, 3, 4, 5}, 4, {4, 3, 2, 1}},  // four or more: fall back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MgEventLog::List(c.pees) + " owes " + std::to_string(c.num));
        EXPECT_EQ(Access::TakePeeIndexes(_game, c.pees, c.num), c.positions);
    }
}

TEST_F(DeckFlipTest, RefillFlipsDuringTheDealCaptureAndPayNothing) {
    // 48 on the floor is taken by the first seat; the refill turns 1, which lands on 0.
    Deal({48, 0, 8, 12, 16, 20, 24, 28}, {2, 3, 9, 13, 17, 21, 25, 29, 33, 37},
         {5, 14, 15, 18, 19, 22, 23, 26, 27, 30}, {1});
    EXPECT_EQ(Pile(1), (Cards{0, 1}));
    EXPECT_TRUE(_game.CurrentTakes().empty());
    EXPECT_EQ(_meter.Credits(), 1000);
    EXPECT_EQ(_game.Player(0).NumBbucks(), 0);
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{48}));
    EXPECT_TRUE(_game.Player(1).Hand().Pees.empty());
}

}  // namespace

namespace {

TEST_F(DeckFlipTest, APaymentShowsWhatReallyMovedWhenThePayerIsShort) {
    _meter.SetComCredits(30);
    Deal({0, 8, 12, 16, 20, 24, 28, 32}, {4, 1, 9, 13, 17, 21, 25, 29, 33, 37},
         {2, 3, 10, 11, 14, 15, 18, 19, 22, 23}, {5});
    _game.PickCard(4);
    const auto kiss = Flip();
    EXPECT_EQ(kiss.WindowInfo, W::_1jjock);
    EXPECT_EQ(kiss.WValue, 30);  // seven points of 10 were owed; the computer had 30
    EXPECT_EQ(_meter.ComCredits(), 0);
    EXPECT_EQ(_meter.Credits(), 1030);
}

TEST_F(DeckFlipTest, ACaptureWaitsForTheChoiceBetweenTwoFloorCards) {
    Deal({40, 41, 0, 8, 16, 20, 28, 36}, {42, 1, 5, 9, 13, 17, 21, 25, 29, 37},
         {2, 3, 6, 7, 10, 11, 14, 15, 18, 19}, {4});
    _game.PickCard(42);
    Flip();
    EXPECT_TRUE(_game.TakeCards().empty());  // both floor cards would go
    _game.SelectCard(44);                    // not one of the two
    EXPECT_EQ(_game.NumIgnoredCalls(), 2);
    EXPECT_TRUE(_game.CheckSelect());
    _game.SelectCard(40);
    EXPECT_FALSE(_game.CheckSelect());
    EXPECT_EQ(_game.TakeCards(), (Cards{40, 42}));
    EXPECT_EQ(Pile(0), (Cards{41}));
}

}  // namespace
