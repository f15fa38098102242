/*
 * Checks what happens once the cards of a turn have been taken, and how a game goes on or ends
 * from there. A test deals known cards, often presets captured piles, the turn number or the drawn
 * game count, and plays one turn through the rig, either with PlayTurn or in steps with PickCard,
 * Flip and FinishTurn. The results are read from the event log, where the order of lines matters,
 * and from the players and the meter. Turns are numbered across both seats from 0 to 19, so when
 * the user begins, 18 is the user's last turn and 19 the computer's.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MgGameContextRig.h"

namespace {

using TurnEndTest = MgGameContextTest;
using Lines = std::vector<std::string>;

// Captured cards put straight into a seat's piles: three brights and pees worth `peeValue`.
void GiveBrightsAndPees(MgGameContext& game, int seat, int peeValue) {
    MgHand& hand = game.Player(seat).Hand();
    hand.Gwangs = {0, 8, 28};
    hand.Pees = {41, 47};  // two doubles
    // Each of the two doubles counts one more than its card, so the pile is worth its size plus 2.
    // For 13 the loop stops at 11 cards, the doubles and nine singles. It cannot go below 4 or
    // above 15.
    for (int card : {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22})
        if (static_cast<int>(hand.Pees.size()) + 2 < peeValue) hand.Pees.push_back(card);
    MgGameContextTestAccess::Rescore(game);
}

// Floor, hands and the next flip for a turn in which the user's 33 takes the month-9 animal
// 32 and the flip 40 lies alone; the preset cards above appear nowhere in them.
const Cards kFloor = {32, 4, 12, 16, 20, 24, 36, 44};
// The user's ten cards are all of different months, and the computer has at most two of any month,
// so no chongtong gets in the way of the turn.
const Cards kUser = {33, 1, 5, 9, 13, 17, 21, 25, 29, 37};
const Cards kComputer = {23, 26, 27, 30, 31, 34, 35, 38, 39, 43};

TEST_F(TurnEndTest, ANewScoreAsksGoOrStopAndAGoPlaysOn) {
    // The pile of month 8 gives a third bright: 3 points, with pees worth 13: 4 more.
    Deal({28, 4, 12, 16, 20, 24, 32, 36}, {29, 1, 5, 9, 13, 17, 21, 25, 33, 37}, kComputer, {44});
    GiveBrightsAndPees(_game, 0, 13);
    // One bright is taken away again so that the capture of 28 brings the third. The Rescore after
    // it makes the 4 points from pees the old score, against which the turn's 7 are new.
    _game.Player(0).Hand().Gwangs = {0, 8};
    Access::Rescore(_game);
    Access::SetTurn(_game, 4);
    _game.PickCard(29);
    Flip();
    _log.Clear();
    FinishTurn();
    EXPECT_EQ(_game.Player(0).BasicScore(), 7);
    // 10 a point, 7 points, doubled because the computer has no bright.
    EXPECT_EQ(_log.lines.back(), "SelectGoStop 0 140 0");
    EXPECT_TRUE(_log.Of("TurnStarted").empty());

    _log.Clear();
    _game.Go();
    EXPECT_EQ(_log.lines, (Lines{"DisplayInfoGoStop 1"}));
    // The go itself adds a point: 7 + 1 = 8.
    EXPECT_EQ(_game.Player(0).Score(), 8);
    _game.Go();  // a second answer is not taken
    EXPECT_EQ(_game.Player(0).NumGoes(), 1);
    _log.Clear();
    // Calling a go does not pass the turn. The other seat starts only when the go's display is
    // reported as finished.
    _game.GoOrStopFinished();
    EXPECT_EQ(_log.Of("UpdateIcons"), (Lines{"UpdateIcons 1 0 0 0 0 0"}));
    EXPECT_EQ(_log.lines.back(), "TurnStarted 1 5");
    EXPECT_EQ(_game.Turn(), 5);
}

TEST_F(TurnEndTest, ANewScoreInTheSeatsLastTurnEndsTheGameWithoutAQuestion) {
    Deal({28, 4, 12, 16, 20, 24, 32, 36}, kComputer, {29, 1, 5, 9, 13, 17, 21, 25, 33, 37}, {44});
    GiveBrightsAndPees(_game, 1, 13);
    _game.Player(1).Hand().Gwangs = {0, 8};
    Access::Rescore(_game);
    // SetTurn moves only the counter, so the hands still hold ten cards. The last turn is
    // recognised by its number, not by an empty hand.
    Access::SetTurn(_game, 19);
    _log.Clear();
    PlayTurn(29);
    EXPECT_TRUE(_log.Of("SelectGoStop").empty());
    EXPECT_TRUE(_log.Of("DisplayInfoGoStop").empty());
    // The game is stopped for the computer without asking it or showing a go or stop.
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 1 1 0"}));
    EXPECT_EQ(_game.EndType(), MgGameContext::EndTypes::LastTurnStop);
    EXPECT_EQ(_game.First(), 1);  // the winner begins the next game
}

TEST_F(TurnEndTest, TheLastTurnWithoutANewScoreIsADrawnGame) {
    Deal(kFloor, kUser, kComputer, {40});
    Access::SetNumNagaries(_game, 2);
    Access::SetTurn(_game, 19);
    _log.Clear();
    // Card 23 takes 20 and the flip 40 stays alone, which scores nothing, so the twentieth turn
    // ends in a draw.
    PlayTurn(23);
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 0 1 3"}));
    EXPECT_EQ(_game.EndType(), MgGameContext::EndTypes::Nagari);
    EXPECT_EQ(_game.First(), 0);
    EXPECT_EQ(_meter.GamesLost(), 1);  // a drawn game is not won
    EXPECT_EQ(_meter.Credits(), 1000);
    _game.NewGame();
    // The two drawn games set before and this one make three, and each doubles the next stake: 2 x
    // 2 x 2 = 8.
    EXPECT_EQ(_game.NagariNTimes(), 8);
}

TEST_F(TurnEndTest, TheMonth9AnimalQuestionComesBeforeGoOrStop) {
    for (bool asPee : {true, false}) {
        SCOPED_TRACE(asPee);
        Deal(kFloor, kUser, kComputer, {40});
        // Scoring the preset piles makes 5 the score before the turn. Only the answer that takes
        // the total above it can lead to the go or stop question.
        GiveBrightsAndPees(_game, 0, 11);  // 5 points
        _game.PickCard(33);
        Flip();
        _log.Clear();
        FinishTurn();
        EXPECT_EQ(_log.lines.back(), "SelectMung2Pee 0");
        _log.Clear();
        _game.Mung2Pee(asPee);
        EXPECT_EQ(_log.lines.at(0), "SyncAllCards");
        if (asPee) {
            // As a double pee the animal brings the pees to 13: 7 points.
            EXPECT_EQ(_game.Player(0).Hand().Pees.back(), 32);
            EXPECT_EQ(_log.lines.back(), "SelectGoStop 0 140 0");
        } else {
            EXPECT_EQ(_game.Player(0).Hand().Mungs, (Cards{32}));
            // Kept as an animal, 32 adds no points to the 5 from before the turn, so play passes
            // straight to the computer.
            EXPECT_EQ(_log.lines.back(), "TurnStarted 1 1");
        }
        // In the second pass the animal is still in Mungs, which shows that a late answer cannot
        // move it after all.
        _game.Mung2Pee(true);  // asked once per game
        EXPECT_EQ(_game.Player(0).Hand().Mungs.empty(), asPee);
    }
}

TEST_F(TurnEndTest, TheComputerTurnsTheMonth9AnimalIntoADoublePeeBeforeDeciding) {
    // With a last argument of 1 the computer begins, and the first hand listed belongs to the seat
    // that begins, so 33 is in the computer's hand.
    Deal(kFloor, {33, 1, 5, 9, 13, 17, 21, 25, 29, 37}, kComputer, {40}, 1);
    _log.Clear();
    PlayTurn(33);
    EXPECT_EQ(_game.Player(1).Hand().Pees, (Cards{32}));
    EXPECT_TRUE(_log.Of("SelectMung2Pee").empty());
    EXPECT_EQ(_log.Of("SyncAllCards").size(), 1u);
    EXPECT_EQ(_log.lines.back(), "TurnStarted 0 1");
}

TEST_F(TurnEndTest, ASweepTakesOnePeeExceptInTheSeatsLastTurn) {
    struct Case {
        int turn;
        Cards victim;
        bool sweep;
        Cards victimAfter;
    };
    // The cases are a sweep with a pee to take, one against a seat that has none, which still
    // counts as a sweep, and one in turn 18, the user's last, which takes nothing.
    for (const Case& c : {Case{0, {22, 23}, true, {22}}, Case{0, {}, true, {}},
                          Case{18, {22, 23}, false, {22, 23}}}) {
        SCOPED_TRACE(c.turn);
        Deal({0, 4, 8, 12, 16, 20, 24, 28}, {1, 9, 13, 17, 21, 25, 29, 33, 37, 41},
             {2, 3, 10, 11, 14, 15, 18, 19, 26, 27}, {5});
        // Only two cards are left lying: 1 takes 0 and the flipped 5 takes 4, which empties the
        // floor.
        Access::SetFloor(_game, {{0}, {4}});
        _game.Player(1).Hand().Pees = c.victim;
        Access::Rescore(_game);
        Access::SetTurn(_game, c.turn);
        _game.PickCard(1);
        Flip();  // 5 pairs with 4: the floor is empty
        _game.TakeCards();
        // CheckSseul comes after TakeCards, since the floor is empty only once the captured cards
        // have left it.
        EXPECT_EQ(_game.CheckSseul(), c.sweep);
        EXPECT_FALSE(_game.CheckSseul());  // once per turn
        EXPECT_EQ(_game.Player(1).Hand().Pees, c.victimAfter);
        // None of the captured cards 0, 1, 4 and 5 is a pee, so whatever lies in this pile came
        // from the other seat.
        EXPECT_EQ(_game.Player(0).Hand().Pees.size(), c.victim.size() - c.victimAfter.size());
    }
}

TEST_F(TurnEndTest, FourCardsOfAMonthInTheUsersHandOfferAChongtong) {
    // The user holds month 4 whole; the floor holds month 1 whole, which is then not looked at.
    Deal({0, 1, 2, 3, 16, 20, 24, 28}, {12, 13, 14, 15, 5, 9, 17, 21, 25, 29},
         {6, 7, 10, 11, 18, 19, 22, 23, 26, 27});
    EXPECT_TRUE(_log.Has("ChooseChongtong 12"));
    EXPECT_TRUE(_log.Of("Result").empty());
    EXPECT_EQ(_game.State(), State::MyTurn);

    _log.Clear();
    // Accepting ends the game at once because it is the user's turn. The 7 points are paid at 10
    // each: 1000 + 70.
    _game.ChongtongFinish();
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 0 0 0"}));
    EXPECT_EQ(_game.Player(0).BasicScore(), 7);
    EXPECT_EQ(_game.Player(0).ScoreDetails(), (Lines{"총통+7"}));
    EXPECT_EQ(_meter.Credits(), 1070);
    EXPECT_EQ(_meter.GamesWon(), 1);
    EXPECT_NE(_game.State(), State::MyTurn);  // the hand takes no more taps
    const int ignored = _game.NumIgnoredCalls();
    _game.PickCard(12);
    EXPECT_EQ(_game.NumIgnoredCalls(), ignored + 1);
}

TEST_F(TurnEndTest, TheComputersChongtongIsNeverLookedAt) {
    // The seat that begins, here the computer, gets the first hand, so month 4 is whole in the
    // computer's hand and no offer is made for it.
    Deal({0, 4, 8, 16, 20, 24, 28, 32}, {12, 13, 14, 15, 5, 9, 17, 21, 25, 29},
         {1, 6, 7, 10, 11, 18, 19, 22, 23, 26}, {}, 1);
    EXPECT_TRUE(_log.Of("ChooseChongtong").empty());
    EXPECT_TRUE(_log.Has("TurnStarted 1 0"));
}

TEST_F(TurnEndTest, AChongtongFinishDuringTheComputersTurnEndsTheGameWhenTheTurnIsOver) {
    Deal({0, 4, 8, 16, 20, 24, 28, 32}, {1, 6, 7, 10, 11, 18, 19, 22, 23, 26},
         {12, 13, 14, 15, 5, 9, 17, 21, 25, 29}, {40}, 1);
    EXPECT_TRUE(_log.Has("ChooseChongtong 12"));
    // The computer already has a card in play when the user accepts. The result is held back until
    // FinishTurn, and then replaces the start of the user's turn, so the game is settled just
    // once.
    _game.PickCard(1);
    _game.ChongtongFinish();
    EXPECT_TRUE(_log.Of("Result").empty());
    Flip();
    FinishTurn();
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 0 0 0"}));
    EXPECT_FALSE(_log.Has("TurnStarted 0 1"));
    EXPECT_EQ(_meter.GamesPlayed(), 1);
    EXPECT_EQ(_game.NumIgnoredCalls(), 0);
}

TEST_F(TurnEndTest, FourCardsOfAMonthOnTheFloorVoidTheDeal) {
    struct Case {
        std::string name;
        Cards floor;
        Cards deckTop;
    };
    // In the second case 48 does not stay on the floor: 3 from the top of the deck takes its place
    // and completes month 1, so the check has to look at the floor after the refill.
    for (const Case& c : {Case{"dealt", {0, 1, 2, 3, 16, 20, 24, 28}, {}},
                          Case{"completed by the refill", {0, 1, 2, 48, 16, 20, 24, 28}, {3}}}) {
        SCOPED_TRACE(c.name);
        // A separate meter per pass keeps the count of lost games at 1 for both cases.
        MgMeter meter;
        _log.Clear();
        Deal(c.floor, {12, 5, 9, 13, 17, 21, 25, 29, 33, 37},
             {6, 7, 10, 11, 18, 19, 22, 23, 26, 27}, c.deckTop);
        EXPECT_EQ(_log.Of("Result"), (Lines{"Result 1 -1 0 1"}));
        EXPECT_EQ(_game.EndType(), MgGameContext::EndTypes::Void);
        // The report that the deal has been shown still comes, and starts nothing.
        EXPECT_TRUE(_log.Of("TurnStarted").empty());
        EXPECT_EQ(_game.NumIgnoredCalls(), 0);
        EXPECT_EQ(meter.GamesLost(), 1);
        EXPECT_EQ(meter.Credits(), 1000);
        // A void deal raises the drawn game count, and the next pass expects the same last number
        // in its result, so the count goes back to 0.
        Access::SetNumNagaries(_game, 0);
    }
}

TEST_F(TurnEndTest, AlarmsShowWhoIsOneCardShortWhileTheOtherHasNone) {
    struct Case {
        std::string name;
        Cards gwangs0, mungs0, tees0, gwangs1, mungs1, tees1;
        std::string expected;
    };
    // Each number in the expected line stands for one set and names the seat that is a card short
    // of it, or -1. Four brights raise the alarm while three do not, and a single card of the set
    // on the other side silences it: birds 4 and 12 alarm against nothing but not against 29.
    const std::vector<Case> cases = {
        {"nothing anywhere", {}, {}, {}, {}, {}, {}, "BisangChanged -1 -1 -1 -1 -1"},
        {"two birds against none", {}, {4, 12}, {}, {}, {}, {}, "BisangChanged -1 0 -1 -1 -1"},
        {"two birds against one", {}, {4, 12}, {}, {}, {29}, {}, "BisangChanged -1 -1 -1 -1 -1"},
        {"four brights against none",
         {0, 8, 28, 40},
         {},
         {},
         {},
         {},
         {},
         "BisangChanged 0 -1 -1 -1 -1"},
        {"three brights", {0, 8, 28}, {}, {}, {}, {}, {}, "BisangChanged -1 -1 -1 -1 -1"},
        {"the computer's blue and grass ribbons",
         {},
         {},
         {},
         {},
         {},
         {21, 33, 13, 25},
         "BisangChanged -1 -1 1 -1 1"},
        {"red ribbons on both sides", {}, {}, {1, 5}, {}, {}, {9}, "BisangChanged -1 -1 -1 -1 -1"},
    };
    Deal(kFloor, kUser, kComputer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MgHand& h0 = _game.Player(0).Hand();
        MgHand& h1 = _game.Player(1).Hand();
        // The game is dealt once for all cases, so every pass overwrites all six piles; a pile
        // left out would carry cards over from the case before.
        h0.Gwangs = c.gwangs0;
        h0.Mungs = c.mungs0;
        h0.Tees = c.tees0;
        h1.Gwangs = c.gwangs1;
        h1.Mungs = c.mungs1;
        h1.Tees = c.tees1;
        Access::Rescore(_game);
        _log.Clear();
        _game.CheckBisang();
        EXPECT_EQ(_log.lines, (Lines{c.expected}));
    }
}

TEST_F(TurnEndTest, AThirdBbuckWinsAtOnceAndKeepsTheDrawnGameCount) {
    Deal({0, 4, 8, 12, 16, 20, 24, 28}, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37},
         {32, 34, 36, 38, 40, 42, 44, 46, 35, 39}, {2});
    // Two bbucks are planted for the user. In the turn played, 1 is laid on 0 and the flip 2 is of
    // the same month, which makes the third.
    Access::Bbuck(_game, 0, 41);
    Access::Bbuck(_game, 0, 45);
    Access::Rescore(_game);
    Access::SetNumNagaries(_game, 2);
    Access::SetTurn(_game, 4);
    _log.Clear();
    PlayTurn(1);
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 2 0 0 2"}));
    EXPECT_EQ(_game.WinScore(), 7);
    EXPECT_EQ(_game.FinalScore(), 7);
    // 7 points at the third bbuck, then the game settled on the 7 points the result shows.
    EXPECT_EQ(_meter.Credits(), 1000 + 70 + 70);
    // Unlike a drawn game, this ending leaves the count as it was, neither raised nor cleared.
    EXPECT_EQ(_game.NumNagaries(), 2);
}

TEST_F(TurnEndTest, ReportsThatComeTwiceOrOutOfTurnAreIgnored) {
    Deal(kFloor, kUser, kComputer, {40});
    // Each of the six calls up to TurnReturned comes at a moment that does not expect it, so each
    // adds one to the ignored count and none starts another turn.
    _game.StateFinished(State::NewGame);  // the deal has been reported already
    _game.TurnFinished();                 // no card played yet
    EXPECT_EQ(_game.TakeCards().size(), 0u);
    _game.GoOrStopFinished();
    _game.Mung2Pee(true);
    _game.TurnReturned();
    EXPECT_EQ(_game.NumIgnoredCalls(), 6);
    EXPECT_EQ(_log.Of("TurnStarted").size(), 1u);
    PlayTurn(33);
    _game.TurnFinished();  // once per turn
    EXPECT_EQ(_game.NumIgnoredCalls(), 7);
}

}  // namespace
