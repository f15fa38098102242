/*
 * Plays single hand cards through PickCard and checks what follows at once: a question or a shake,
 * a bomb, a capture, a choice between floor cards, or a refusal. Each test deals a fixed layout
 * with Deal, and those that read the log clear it afterwards, so that its first line belongs to
 * the pick. The results are read from the event log, the pending takes and selects, the hand and
 * the pees owed. Flip and FinishTurn complete a turn where a test goes that far. The last two
 * tests only query the layout and play nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MgGameContextRig.h"

namespace {

using HandCardTest = MgGameContextTest;

// Eight floor cards of eight months (1, 3, 5, 6, 8, 10, 11, 12) and hands built around them.
const Cards kFloor = {0, 8, 16, 20, 28, 36, 40, 44};

TEST_F(HandCardTest, AShakeIsAskedOfTheUserOnceAndPlaysTheCardAfterTheAnswer) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Cards 4, 5 and 6 are three of month 2, which has no card in kFloor, so picking 5 raises
        // the shake question instead of a bomb.
        Deal(kFloor, {4, 5, 6, 9, 13, 17, 21, 25, 29, 33}, {1, 2, 10, 14, 18, 22, 26, 30, 34, 37});
        _log.Clear();
        // This first call only asks. The card stays in the hand, which still counts 10, until Wave
        // has answered and PickCard is called again.
        _game.PickCard(5);
        EXPECT_EQ(_log.lines, (std::vector<std::string>{"ChooseWave 5 [4,5,6]"}));
        EXPECT_EQ(Hand(0).size(), 10u);
        EXPECT_EQ(_game.State(), State::CardMoving);

        _log.Clear();
        _game.Wave(5, yes);
        // Only a yes shows the three cards and counts as a shake. After a no the card can still be
        // played, just without the count.
        EXPECT_EQ(_log.Has("ShowWave 5 [4,5,6]"), yes);
        EXPECT_EQ(_game.Player(0).NumWaves(), yes ? 1 : 0);
        _game.PickCard(5);
        // The card lies alone on the first empty pile.
        EXPECT_EQ(Pile(8), (Cards{5}));
        // After the card list the log line holds the bonus flag, the placeholder flag and the
        // display type as a number; all are 0 for a plain card that matches nothing.
        EXPECT_TRUE(_log.Has("PickCard [5] 0 0 0"));
        EXPECT_TRUE(_log.Of("ChooseWave").empty());
        EXPECT_EQ(Hand(0).size(), 9u);
        Flip();
        FinishTurn();
    }
}

TEST_F(HandCardTest, TheComputerShakesWithoutBeingAskedAndPlaysWhenCalledAgain) {
    // Deal's second list belongs to the seat that plays first, so with first = 1 the computer
    // holds 4, 5 and 6.
    Deal(kFloor, {4, 5, 6, 9, 13, 17, 21, 25, 29, 33}, {1, 2, 10, 14, 18, 22, 26, 30, 34, 37}, {},
         1);
    _log.Clear();
    _game.PickCard(5);
    // The computer gets no ChooseWave and needs no call to Wave, but its first PickCard also
    // leaves the card in the hand. A caller has to pick the same card twice here too.
    EXPECT_EQ(_log.lines, (std::vector<std::string>{"ShowWave 5 [4,5,6]"}));
    EXPECT_EQ(_game.Player(1).NumWaves(), 1);
    EXPECT_EQ(_game.Player(1).FactorWave(), 2);
    EXPECT_EQ(Hand(1).size(), 10u);
    _game.PickCard(5);
    EXPECT_TRUE(_log.Has("PickCard [5] 0 0 0"));
    EXPECT_EQ(Pile(8), (Cards{5}));
}

TEST_F(HandCardTest, ABombPlaysTheWholeMonthAndLeavesPlaceholders) {
    struct Case {
        Cards floor;
        Cards hand;
        int pick;
        Cards played;
        Cards takes;
        Cards handAfter;
    };
    // A bomb leaves one placeholder fewer than the cards it plays, so the hand shrinks by one as
    // in any other turn: 10 - 3 + 2 = 9 in the first case and 10 - 2 + 1 = 9 in the second.
    // Placeholders are numbered from 52.
    const std::vector<Case> cases = {
        // Three in hand, one on the floor.
        {{21, 0, 8, 16, 28, 36, 40, 44},
         {20, 22, 23, 1, 9, 13, 17, 25, 29, 33},
         22,
         {22, 20, 23},
         {21, 20, 22, 23},
         {1, 9, 13, 17, 25, 29, 33, 52, 53}},
        // Two in hand, two on the floor.
        {{38, 0, 8, 16, 39, 20, 40, 44},
         {36, 37, 1, 9, 13, 17, 21, 25, 29, 33},
         37,
         {37, 36},
         {38, 39, 36, 37},
         {1, 9, 13, 17, 21, 25, 29, 33, 52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        Deal(c.floor, c.hand, {2, 3, 6, 7, 10, 11, 14, 15, 18, 19});
        _log.Clear();
        _game.PickCard(c.pick);
        // The picked card leads the event's list and the rest of its month follows: picking 22
        // gives 22, 20, 23. CurrentTakes is ordered differently, with the floor cards first.
        EXPECT_EQ(_log.lines.at(0), "PickCard " + MgEventLog::List(c.played) + " 0 0 7");
        EXPECT_EQ(_game.CurrentTakes(), c.takes);
        EXPECT_EQ(Access::NumTakePees(_game), 1);
        EXPECT_EQ(Hand(0), c.handAfter);
        EXPECT_EQ(_game.Player(0).NumBombs(), 1);
        EXPECT_EQ(_game.Player(0).FactorBomb(), 2);
        EXPECT_EQ(_game.Player(0).NumWaves(), 1);  // bombs count with the shakes
        Flip();
        FinishTurn();
    }
}

TEST_F(HandCardTest, TwoFloorCardsOfOneMonthAreAChoiceOnlyWhenTheyDiffer) {
    struct Case {
        std::string name;
        Cards floor;
        int pick;
        Cards takes;
        Cards selects;
    };
    const std::vector<Case> cases = {
        {"two plain pees: no choice, the first stays",
         {34, 35, 0, 8, 16, 20, 28, 36},
         33,
         {35, 33},
         {}},
        {"a bright and a double pee: the user chooses",
         {40, 41, 0, 8, 16, 20, 28, 36},
         42,
         {40, 41, 42},
         {40, 41}},
        {"the double pee is always kept over a plain one",
         {41, 42, 0, 8, 16, 20, 28, 36},
         43,
         {41, 43},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No other card here shares the month of the pick. With two of that month on the floor, a
        // second one in the hand would make a bomb instead of a capture.
        Cards hand = {c.pick, 1, 5, 9, 13, 17, 21, 25, 29, 37};
        Deal(c.floor, hand, {2, 3, 6, 7, 10, 11, 14, 15, 18, 19});
        _log.Clear();
        _game.PickCard(c.pick);
        EXPECT_EQ(_game.CurrentTakes(), c.takes);
        EXPECT_EQ(_game.CurrentSelects(), c.selects);
        // CheckSelect is true exactly while a choice is pending, so it must agree with a non-empty
        // CurrentSelects.
        EXPECT_EQ(_game.CheckSelect(), !c.selects.empty());
        if (!c.selects.empty()) {
            EXPECT_TRUE(_log.Has("SelectCard 40 41"));
            // While the choice is open the takes hold both floor cards. Choosing 41 drops 40 from
            // them, so 40, 41, 42 becomes 41, 42.
            _game.SelectCard(41);
            EXPECT_EQ(_game.CurrentTakes(), (Cards{41, 42}));
            EXPECT_FALSE(_game.CheckSelect());
        }
    }
}

TEST_F(HandCardTest, TheComputerKeepsOneCardOfAPairAtRandom) {
    Deal({40, 41, 0, 8, 16, 20, 28, 36}, {42, 2, 3, 6, 7, 10, 11, 14, 15, 18},
         {1, 5, 9, 13, 17, 21, 25, 29, 33, 37}, {}, 1);
    _game.PickCard(42);
    EXPECT_TRUE(_game.CurrentSelects().empty());
    // Either 40 or 41 may be kept, so only the count and the last entry, the card played, can be
    // checked. The ASSERT stops the test before back() could be called on an empty list.
    ASSERT_EQ(_game.CurrentTakes().size(), 2u);
    EXPECT_EQ(_game.CurrentTakes().back(), 42);
    EXPECT_FALSE(_game.CheckSelect());
}

TEST_F(HandCardTest, CompletingAStuckPileTakesPeesAndTwiceForOnesOwn) {
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "own" : "other's");
        Deal({8, 9, 10, 0, 16, 20, 28, 36}, {11, 1, 5, 13, 17, 21, 25, 29, 33, 37},
             {2, 3, 6, 7, 12, 14, 15, 18, 19, 22});
        // Cards 8, 9 and 10 are simply dealt to the floor, with no seat noted as their maker.
        // Bbuck enters their month for seat 0, which raises the pees owed from one to two and
        // changes the display type from 5 to 4.
        if (own) {
            Access::Bbuck(_game, 0, 8);
            Access::Rescore(_game);
        }
        _log.Clear();
        _game.PickCard(11);
        EXPECT_EQ(_log.lines.at(0), own ? "PickCard [11] 0 0 4" : "PickCard [11] 0 0 5");
        EXPECT_EQ(_game.CurrentTakes(), (Cards{8, 9, 10, 11}));
        EXPECT_EQ(Access::NumTakePees(_game), own ? 2 : 1);
    }
}

TEST_F(HandCardTest, ABonusCardIsCapturedAtOnceAndThePlaceholderPassesTheHandHalf) {
    Deal(kFloor, {48, 1, 5, 9, 13, 17, 21, 25, 29, 33}, {2, 3, 6, 7, 10, 11, 14, 15, 18, 19}, {4});
    _log.Clear();
    _game.PickCard(48);
    EXPECT_EQ(_log.lines.at(0), "PickCard [48] 1 0 0");
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{48}));
    EXPECT_EQ(Access::NumTakePees(_game), 1);
    // Passing true draws the replacement for the bonus card into the hand instead of onto the
    // floor, so 4 ends up there once and 1 has moved to the front.
    const auto drawn = _game.OpenTopCard(true);
    EXPECT_EQ(drawn.CardIndex, 4);
    const Cards hand = Hand(0);
    EXPECT_EQ(hand.front(), 1);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 4), 1);
    EXPECT_FALSE(_game.CheckSelect());
    _game.TakeCards();
    _log.Clear();
    // TurnReturned takes the place of TurnFinished after a bonus card: the seat has not yet played
    // a month card, so neither the seat nor the turn number moves on.
    _game.TurnReturned();
    EXPECT_EQ(_log.lines.at(0), "TurnStarted 0 0");  // the same seat plays again in turn 0
    EXPECT_EQ(_game.State(), State::MyTurn);

    // A placeholder leaves the hand and touches nothing else.
    _game.Player(0).Hand().Hands.push_back(52);
    // The 52 was added to the list only; Rescore passes it to the kernel.
    Access::Rescore(_game);
    const auto floor = _game.Badaks();
    _log.Clear();
    _game.PickCard(52);
    EXPECT_EQ(_log.lines.at(0), "PickCard [52] 0 1 0");
    EXPECT_EQ(_game.Badaks(), floor);
    EXPECT_TRUE(_game.CurrentTakes().empty());
}

TEST_F(HandCardTest, ACardNotInTheHandOfTheSeatToMoveIsIgnored) {
    Deal(kFloor, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37}, {2, 3, 6, 7, 10, 11, 14, 15, 18, 19});
    _log.Clear();
    _game.PickCard(2);   // the computer's
    _game.PickCard(44);  // on the floor
    EXPECT_TRUE(_log.lines.empty());
    EXPECT_EQ(_game.State(), State::MyTurn);
    // A refused call emits nothing and leaves the state alone; the counter is the only trace. The
    // third refusal below concerns a card that is in the hand, but comes after 1 was already
    // played.
    EXPECT_EQ(_game.NumIgnoredCalls(), 2);
    _game.PickCard(1);
    _game.PickCard(5);  // a second card in the same turn
    EXPECT_EQ(_log.Of("PickCard").size(), 1u);
    EXPECT_EQ(_game.NumIgnoredCalls(), 3);
}

TEST_F(HandCardTest, PairInBadaksLooksForAPileOfTheMonth) {
    Deal(kFloor, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37}, {2, 3, 6, 7, 10, 11, 14, 15, 18, 19});
    EXPECT_TRUE(_game.PairInBadaks(1));
    // Card 47 is in neither hand. The query looks at the floor alone, where 44 is of the same
    // month.
    EXPECT_TRUE(_game.PairInBadaks(47));
    EXPECT_FALSE(_game.PairInBadaks(5));
    // Bonus cards and placeholders belong to no month, as 48 / 4 = 12 and 52 / 4 = 13 lie past the
    // month indexes 0 to 11.
    EXPECT_FALSE(_game.PairInBadaks(48));
    EXPECT_FALSE(_game.PairInBadaks(52));
}

TEST_F(HandCardTest, PickInfoHintsAtMatchesBombsAndShakes) {
    struct Case {
        std::string name;
        Cards hand;
        std::vector<Cards> floor;
        Cards captured;  // by the computer
        int slot;
        // The hint: -1 for nothing, 0 for a match, 1 for a match with a captured card of the month
        // or a stuck pile, 2 for a bomb and 3 for a shake. A pair in hand with the third card
        // captured also gives 1, even with none on the floor.
        int expected;
    };
    const std::vector<Case> cases = {
        {"a match of a month nothing is captured of", {1}, {{0}}, {}, 0, 0},
        {"a match of a month with a captured card", {1}, {{0}}, {2}, 0, 1},
        {"no match", {1}, {{4}}, {}, 0, -1},
        {"a pair in hand and two on the floor: bomb", {1, 2}, {{0, 3}}, {}, 0, 2},
        {"a pair in hand and one on the floor", {1, 2}, {{0}}, {}, 1, 0},
        {"a pair in hand, none on the floor, one captured", {1, 2}, {{4}}, {0}, 0, 1},
        {"a pair in hand, none on the floor, none captured", {1, 2}, {{4}}, {}, 0, -1},
        {"three in hand, none on the floor: shake", {0, 1, 2}, {{4}}, {}, 2, 3},
        {"three in hand, one on the floor: bomb", {0, 1, 2}, {{3}}, {}, 0, 2},
        {"four in hand: shake", {0, 1, 2, 3}, {{4}}, {}, 3, 3},
        {"a stuck pile of three to take", {3}, {{0, 1, 2}}, {}, 0, 1},
        {"a bonus card", {48}, {{0}}, {}, 0, -1},
        {"a placeholder", {52}, {{0}}, {}, 0, -1},
        {"past the end of the hand", {1}, {{0}}, {}, 1, -1},
    };
    Deal(kFloor, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37}, {2, 3, 6, 7, 10, 11, 14, 15, 18, 19});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _game.Player(0).Hand().Hands = c.hand;
        _game.Player(1).Hand().Pees = c.captured;
        // SetFloor has to come last: it ends in Rescore, which also passes the hand and the
        // captured cards set above to the kernel.
        Access::SetFloor(_game, c.floor);
        // The argument is a position in the hand, not a card, which is why slot 1 of a one-card
        // hand gives -1.
        EXPECT_EQ(_game.PickInfo(c.slot), c.expected);
    }
}

}  // namespace
