/*
 * Deals fixed hands to a game and reads the automatic player's decisions back from the event log.
 * The player is constructed before the deal because it acts by listening to the game: a deal that
 * gives seat 1 the first turn already makes it pick a card. The go-or-stop tests then write
 * captured cards straight into the hands, rescore, and finish the turn.
 */
#include "engine/MgAutoPlayer.h"
#include "search/MgSearchOpponent.h"

#include <gtest/gtest.h>

#include "MgGameContextRig.h"
#include "core/MgRandom.h"

namespace {

using Lines = std::vector<std::string>;

class MgAutoPlayerTest : public MgGameContextTest {
protected:
    // The computer plays first and holds 29 first in its hand, against 28 on the floor; with
    // two brights and pees worth 13 already captured, taking 28 brings it to 7 points.
    void DealComputerToSeven() {
        Deal({28, 4, 12, 16, 20, 24, 32, 36}, {29, 1, 5, 9, 13, 17, 21, 25, 33, 37},
             {23, 26, 27, 30, 31, 34, 35, 38, 39, 43}, {44}, 1);
    }
    void GiveComputerSixPoints() {
        MgHand& hand = _game.Player(1).Hand();
        // The score comes to 7 only once 28 joins: 41 and 47 count double, so eleven pees are
        // worth 13, giving 4 points, and a third bright adds 3.
        hand.Gwangs = {0, 8};
        hand.Pees = {41, 47, 2, 3, 6, 7, 10, 11, 14, 15, 18};
        Access::Rescore(_game);
    }
};

TEST_F(MgAutoPlayerTest, ItPlaysTheFirstCardOfItsHandThatHasAPileOnTheFloor) {
    MgAutoPlayer computer(1, &_game, MgSearchOpponent::Policy());
    EXPECT_EQ(computer.Index(), 1);
    // Month 8 (29) and month 12 (45) lie on the floor; 10 has no pile, 30 and 44 have.
    Deal({29, 45, 0, 4, 16, 20, 24, 36}, {10, 30, 44, 1, 5, 13, 17, 21, 25, 37},
         {2, 3, 6, 7, 11, 14, 15, 18, 19, 22}, {}, 1);
    // Four cards make a month, so 10 / 4 = 2 matches nothing on the floor, while 30 / 4 = 7
    // matches 29. 44 would match 45 too, but stands later.
    EXPECT_EQ(_log.Of("PickCard"), (Lines{"PickCard [30] 0 0 0"}));
}

TEST_F(MgAutoPlayerTest, WithoutAPairItPlaysTheFirstCardAndAfterABonusCardPlaysAgain) {
    MgAutoPlayer computer(1, &_game, MgSearchOpponent::Policy());
    Deal({0, 4, 8, 12, 16, 20, 24, 28}, {48, 32, 34, 36, 38, 40, 42, 44, 46, 35},
         {2, 3, 6, 7, 10, 11, 14, 15, 18, 19}, {1}, 1);
    EXPECT_EQ(_log.Of("PickCard"), (Lines{"PickCard [48] 1 0 0"}));
    EXPECT_EQ(_game.OpenTopCard(true).CardIndex, 1);  // drawn to the end of its hand
    EXPECT_FALSE(_game.CheckSelect());
    // The bonus card's round must be taken and returned before the second pick is expected.
    _game.TakeCards();
    _game.TurnReturned();
    // The drawn 1 pairs with 0 on the floor; nothing earlier in the hand does.
    EXPECT_EQ(_log.Of("PickCard"), (Lines{"PickCard [48] 1 0 0", "PickCard [1] 0 0 0"}));
}

TEST_F(MgAutoPlayerTest, ItLeavesTheUsersTurnsAloneAndStopsListeningWhenDestroyed) {
    {
        MgAutoPlayer computer(1, &_game, MgSearchOpponent::Policy());
        Deal({0, 4, 8, 12, 16, 20, 24, 28}, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37},
             {2, 3, 6, 7, 10, 11, 14, 15, 18, 19});
        EXPECT_TRUE(_log.Of("PickCard").empty());
        EXPECT_EQ(_game.State(), State::MyTurn);
    }
    Deal({0, 4, 8, 12, 16, 20, 24, 28}, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37},
         {2, 3, 6, 7, 10, 11, 14, 15, 18, 19}, {}, 1);
    // Shows that the computer's turn did begin, so the missing pick means the destroyed player no
    // longer listens.
    EXPECT_TRUE(_log.Has("TurnStarted 1 0"));
    EXPECT_TRUE(_log.Of("PickCard").empty());
}

TEST_F(MgAutoPlayerTest, ItGoesOrStopsByTheUsersScore) {
    struct Case {
        std::string name;
        Cards userPees;
        int userGoes;
        std::string decision;
    };
    // The last case leaves the user without points, which alone would mean go, so the user's go
    // decides it.
    const std::vector<Case> cases = {
        {"the user has nothing: go", {}, 0, "DisplayInfoGoStop 1"},
        {"the user has 4 points: stop", {41, 47, 48, 49, 50, 42, 43}, 0, "DisplayInfoGoStop 0"},
        {"the user has gone: stop", {}, 1, "DisplayInfoGoStop 0"},
    };
    MgAutoPlayer computer(1, &_game, MgSearchOpponent::Policy());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DealComputerToSeven();
        GiveComputerSixPoints();
        _game.Player(0).Hand().Pees = c.userPees;
        for (int i = 0; i < c.userGoes; ++i)
            Access::Go(_game, 0);
        Access::Rescore(_game);
        Flip();
        // Drops the deal's events, leaving just this turn's decision to compare.
        _log.Clear();
        FinishTurn();
        EXPECT_EQ(_game.Player(1).BasicScore(), 7);
        EXPECT_EQ(_log.Of("DisplayInfoGoStop"), (Lines{c.decision}));
        EXPECT_TRUE(_log.Of("SelectGoStop").empty());
    }
}

TEST_F(MgAutoPlayerTest, AgainstOneToThreePointsItGoesAboutHalfTheTime) {
    MgAutoPlayer computer(1, &_game, MgSearchOpponent::Policy());
    // Seeded once, outside the loop: the run is repeatable, yet the trials draw on through one
    // sequence.
    MgRandom::Seed(3);
    int goes = 0;
    const int trials = 200;
    for (int i = 0; i < trials; ++i) {
        DealComputerToSeven();
        GiveComputerSixPoints();
        _game.Player(0).Hand().Pees = {41, 47, 48, 49, 50, 42};  // worth 12: 3 points
        Access::Rescore(_game);
        ASSERT_EQ(_game.Player(0).Score(), 3);
        Flip();
        _log.Clear();
        FinishTurn();
        if (_log.Has("DisplayInfoGoStop 1")) ++goes;
    }
    // With 200 trials the bounds are 70 and 130, both excluded.
    EXPECT_GT(goes, trials * 35 / 100);
    EXPECT_LT(goes, trials * 65 / 100);
}

}  // namespace
