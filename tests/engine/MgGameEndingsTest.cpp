// How turns close and games end as a player meets it: go or stop and the higher score a go
// asks for, the computer's go or stop, sweeps, the month-9 animal in the last turn, the third
// bbuck, chongtong finishes and void deals, and drawn games with their stakes.
#include <gtest/gtest.h>

#include "MgRulesTurnTest.h"
#include "core/MgRandom.h"

namespace {

using Lines = std::vector<std::string>;
using End = MgGameContext::EndTypes;

using GameEndings = MgRulesTurnTest;

TEST_F(GameEndings, AGoAsksForAHigherBasicScoreBeforeTheNextQuestion) {
    Deal(kFloor, kHand1, kHand2, {44, 42, 2, 3, 6});
    _log.Clear();
    PlayTurnWithPees(1, 16);  // 7 points from pees
    EXPECT_EQ(_log.lines.back(), "SelectGoStop 0 70 0");
    _game.Go();
    _game.GoOrStopFinished();
    EXPECT_EQ(_log.lines.back(), "TurnStarted 1 1");

    PlayTurn(5);
    _log.Clear();
    PlayTurn(13);  // a capture without points: still 7, no question
    EXPECT_TRUE(_log.Of("SelectGoStop").empty());
    EXPECT_EQ(_log.lines.back(), "TurnStarted 1 3");
    PlayTurn(10);  // the computer takes 8, 10, 2 and 3: three pees
    _log.Clear();
    PlayTurn(17);  // the flip 6 takes the computer's 5: one pee more, 8 points
    // 8 points and the go, doubled by the pibak of a computer holding pees worth 3.
    EXPECT_EQ(_log.lines.back(), "SelectGoStop 1 180 0");
    _game.Stop();
    _log.Clear();
    _game.GoOrStopFinished();
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 0 0 0"}));
    EXPECT_EQ(_game.ScoreFactorDetails(), (Lines{"피박x2"}));
    EXPECT_EQ(_meter.Credits(), 1180);
    EXPECT_EQ(_game.First(), 0);
}

TEST_F(GameEndings, TheComputerStopsAgainstAGoOrFourPointsGoesAgainstNoneAndElseTossesACoin) {
    struct Case {
        int userPees;
        bool userWent;
        bool coin;
        bool goes;
    };
    const Case cases[] = {{0, false, false, true},
                          {13, false, false, false},
                          {0, true, false, false},
                          {10, false, true, false},
                          {12, false, true, false}};
    int seen[2] = {0, 0};
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= (c.coin ? 16u : 1u); ++seed) {
            SCOPED_TRACE(testing::Message() << c.userPees << " " << c.userWent << " " << seed);
            // Many games end here: no advertisement or big game comes between them.
            Access::SetAdId(_game, -1);
            Access::SetNumPlays(_game, 0);
            _meter.SetCredits(1000);
            Deal(kFloor, kHand1, kHand2, {44}, 1);
            SetPees(0, c.userPees);
            if (c.userWent) Access::Go(_game, 0);
            Access::Rescore(_game);
            bool goes = c.goes;
            if (c.coin) {
                MgRandom::Seed(seed);
                goes = MgRandom::Value() < 0.5f;
                MgRandom::Seed(seed);
                ++seen[goes ? 1 : 0];
            }
            _log.Clear();
            PlayTurnWithPees(1, 16);
            ASSERT_FALSE(_log.lines.empty());
            EXPECT_TRUE(_log.Of("SelectGoStop").empty());
            EXPECT_EQ(_log.lines.back(), goes ? "DisplayInfoGoStop 1" : "DisplayInfoGoStop 0");
            _log.Clear();
            _game.GoOrStopFinished();
            ASSERT_FALSE(_log.lines.empty());
            EXPECT_EQ(_log.lines.back(), goes ? "TurnStarted 0 1" : "SyncCredits 1");
            if (!goes) {
                EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 1 1 0"}));
            }
        }
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST_F(GameEndings, ASweepTakesAPeeOnTopOfAKissButNeitherCountsInTheSeatsLastTurn) {
    struct Case {
        int first;
        int turn;
        std::int64_t pay;
        bool sweep;
        std::size_t stolen;
    };
    for (const Case& c :
         {Case{0, 0, 70, true, 2}, Case{1, 6, 0, true, 2}, Case{0, 18, 0, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.turn);
        Deal(kFloor, {4, 9, 13, 17, 21, 25, 29, 33, 37, 40},
             {1, 10, 14, 18, 22, 26, 30, 38, 41, 45}, {5}, c.first);
        Access::SetFloor(_game, {});
        Access::SetTurn(_game, c.turn);
        const int victim = 1 - c.first;
        _game.Player(victim).Hand().Pees = {6, 7, 42};
        Access::Rescore(_game);
        _game.PickCard(4);
        EXPECT_EQ(Flip().WValue, c.pay);
        EXPECT_EQ(_game.TakeCards(), (Cards{4, 5}));
        for (const auto& pile : Floor())
            EXPECT_TRUE(pile.empty()) << MgEventLog::List(pile);
        _game.CheckBisang();
        EXPECT_EQ(_game.CheckSseul(), c.sweep);
        EXPECT_EQ(_game.Player(victim).Hand().Pees.size(), 3u - c.stolen);
        EXPECT_EQ(_game.Player(c.first).Hand().Pees.size(), c.stolen);
    }
}

TEST_F(GameEndings, TheMonth9AnimalInTheUsersLastTurnIsDecidedBeforeTheGameEnds) {
    for (bool asPee : {true, false}) {
        SCOPED_TRACE(asPee);
        Deal({32, 4, 12, 16, 20, 24, 36, 44}, {33, 1, 5, 9, 13, 17, 21, 25, 29, 37},
             {23, 26, 27, 30, 31, 34, 35, 38, 39, 43}, {40});
        Access::SetTurn(_game, 18);
        _log.Clear();
        PlayTurnWithPees(33, 14);  // 5 points; 7 with the animal as a double pee
        EXPECT_EQ(_log.lines.back(), "SelectMung2Pee 0");
        EXPECT_TRUE(_log.Of("Result").empty());
        _log.Clear();
        _game.Mung2Pee(asPee);
        EXPECT_TRUE(_log.Of("SelectGoStop").empty());  // no question in the last turn
        if (asPee) {
            EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 0 0 0"}));
            EXPECT_EQ(_game.EndType(), End::LastTurnStop);
            EXPECT_EQ(_meter.Credits(), 1070);
        } else {
            EXPECT_EQ(_log.lines.back(), "TurnStarted 1 19");
        }
    }
}

TEST_F(GameEndings, AThirdBbuckWithANewScoreAsksGoOrStopFirstAndWinsAfterTheGo) {
    // Month 1 sticks for the third time in turn 4; the same turn brings 7 points.
    const Cards floor = {0, 4, 8, 12, 16, 20, 24, 28};
    const Cards user = {1, 5, 9, 13, 17, 21, 25, 29, 33, 37};
    const Cards computer = {32, 34, 36, 38, 40, 42, 44, 46, 35, 39};
    for (bool go : {true, false}) {
        SCOPED_TRACE(go);
        MgMeter meter;
        Deal(floor, user, computer, {2, 10, 45});
        Access::Bbuck(_game, 0, 41);
        Access::Bbuck(_game, 0, 45);
        Access::Rescore(_game);
        Access::Rescore(_game);
        Access::SetTurn(_game, 4);
        _log.Clear();
        PlayTurnWithPees(1, 16);
        EXPECT_EQ(_game.Player(0).NumBbucks(), 3);
        EXPECT_EQ(_log.lines.back(), "SelectGoStop 0 70 0");
        EXPECT_EQ(meter.Credits(), 1000);  // the third bbuck has not paid yet
        _log.Clear();
        if (!go) {
            // A stop is a stop: no three-bbuck payment, an ordinary result.
            _game.Stop();
            _game.GoOrStopFinished();
            EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 0 0 0"}));
            EXPECT_EQ(meter.Credits(), 1070);
            continue;
        }
        _game.Go();
        _game.GoOrStopFinished();
        EXPECT_EQ(_log.lines.back(), "TurnStarted 1 5");
        PlayTurn(40);  // the computer's flip takes 8 and 10: a pee
        EXPECT_TRUE(_log.Of("Result").empty());
        EXPECT_EQ(_log.lines.back(), "TurnStarted 0 6");
        PlayTurn(5);  // no new score: the bbucks are counted at the end of the user's turn
        EXPECT_EQ(_log.Of("Result"), (Lines{"Result 2 0 0 0"}));
        EXPECT_EQ(_game.FinalScore(), 7);
        // 7 points at once, then the game settled on 7 points, doubled by the pibak.
        EXPECT_EQ(_game.ScoreFactorDetails(), (Lines{"피박x2"}));
        EXPECT_EQ(meter.Credits(), 1000 + 70 + 140);
    }
}

TEST_F(GameEndings, AThirdBbuckInTheGamesLastTurnWinsAsItDoesInTheTurnBefore) {
    // The user plays second, so turn 19 is its last turn; in turn 18 the same bbuck wins.
    Deal({0, 4, 8, 12, 16, 20, 24, 28}, {32, 34, 36, 38, 40, 42, 44, 46, 35, 39},
         {1, 5, 9, 13, 17, 21, 25, 29, 33, 37}, {2}, 1);
    Access::Bbuck(_game, 0, 41);
    Access::Bbuck(_game, 0, 45);
    Access::Rescore(_game);
    Access::SetTurn(_game, 19);
    _log.Clear();
    PlayTurn(1);
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 2 0 0 0"}));
}

TEST_F(GameEndings, AChongtongFinishWinsSevenPointsAtTheDrawnGamesStake) {
    const Cards floor = {0, 8, 16, 20, 24, 28, 36, 40};
    const Cards user = {12, 13, 14, 15, 1, 9, 17, 21, 25, 29};
    const Cards computer = {2, 10, 18, 22, 26, 30, 37, 41, 44, 45};
    Access::SetNumNagaries(_game, 2);
    _log.Clear();
    Deal(floor, user, computer);
    EXPECT_EQ(_log.Of("ChooseChongtong"), (Lines{"ChooseChongtong 12"}));
    EXPECT_EQ(_game.NagariNTimes(), 4);
    _log.Clear();
    _game.ChongtongFinish();
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 0 0 0"}));
    EXPECT_EQ(_game.Player(0).ScoreDetails(), (Lines{"총통+7"}));
    EXPECT_EQ(_game.ScoreFactorDetails(), (Lines{"나가리x4"}));
    EXPECT_EQ(_meter.Credits(), 1000 + 7 * 10 * 4);
    EXPECT_EQ(_game.NumNagaries(), 0);
    EXPECT_EQ(_meter.GamesWon(), 1);

    // Declined, the four cards are a shake when one of them is played.
    Deal(floor, user, computer);
    _log.Clear();
    _game.PickCard(13);
    EXPECT_EQ(_log.lines, (Lines{"ChooseWave 13 [12,13,14,15]"}));
}

TEST_F(GameEndings, AChongtongInTheUsersHandSparesADealWithAWholeMonthOnTheFloor) {
    _log.Clear();
    Deal({0, 1, 2, 3, 8, 16, 20, 24}, {12, 13, 14, 15, 5, 9, 17, 21, 25, 29},
         {6, 10, 18, 22, 26, 30, 37, 41, 44, 45});
    EXPECT_EQ(_log.Of("ChooseChongtong"), (Lines{"ChooseChongtong 12"}));
    EXPECT_TRUE(_log.Of("Result").empty());
    EXPECT_EQ(_log.lines.back(), "TurnStarted 0 0");
    EXPECT_TRUE(_game.GameStarted());
    EXPECT_EQ(Pile(0), (Cards{0, 1, 2, 3}));
}

TEST_F(GameEndings, AVoidDealKeepsTheFirstSeatPaysNothingAndRaisesTheNextStake) {
    Access::SetNumNagaries(_game, 1);
    _log.Clear();
    Deal({4, 5, 6, 7, 16, 20, 24, 28}, kHand1, {3, 10, 14, 18, 22, 26, 30, 38, 41, 45}, {}, 1);
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 1 -1 1 2"}));
    EXPECT_TRUE(_log.Of("TurnStarted").empty());
    EXPECT_FALSE(_game.GameStarted());
    EXPECT_EQ(_game.First(), 1);
    EXPECT_EQ(_meter.Credits(), 1000);
    EXPECT_EQ(_meter.ComCredits(), 1000);
    EXPECT_EQ(_meter.GamesLost(), 1);
    EXPECT_EQ(_game.FinalScore(), 0);
    EXPECT_EQ(_game.ScoreFactor(), 1);
    _game.NewGame();
    EXPECT_EQ(_game.NagariNTimes(), 4);
    EXPECT_EQ(_game.NTimes(), 4);
}

TEST_F(GameEndings, AGoThatNeverScoresAgainEndsInADrawnGameWhoseStakeDoublesTheNextWin) {
    Deal(kFloor, kHand1, kHand2, {44}, 1);
    SetPees(0, 16);
    Access::Go(_game, 0);  // gone at 7 points
    Access::Rescore(_game);
    Access::SetTurn(_game, 19);
    _log.Clear();
    PlayTurn(5);  // the user's last turn: still 7 points
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 1 0 1"}));
    EXPECT_EQ(_game.EndType(), End::Nagari);
    EXPECT_EQ(_game.First(), 1);  // the same seat begins again
    EXPECT_EQ(_meter.Credits(), 1000);
    EXPECT_EQ(_meter.GamesWon(), 0);
    EXPECT_EQ(_meter.GamesLost(), 1);

    Deal(kFloor, kHand1, kHand2, {44, 2}, 1);
    EXPECT_EQ(_game.NagariNTimes(), 2);
    PlayTurn(1);
    _log.Clear();
    PlayTurnWithPees(5, 16);
    EXPECT_EQ(_log.lines.back(), "SelectGoStop 0 140 0");
    _game.Stop();
    _game.GoOrStopFinished();
    EXPECT_EQ(_game.ScoreFactorDetails(), (Lines{"나가리x2"}));
    EXPECT_EQ(_meter.Credits(), 1000 + 7 * 10 * 2);
    EXPECT_EQ(_game.NumNagaries(), 0);
    Deal(kFloor, kHand1, kHand2, {44}, 1);
    EXPECT_EQ(_game.NagariNTimes(), 0);
    EXPECT_EQ(_game.NTimes(), 1);
}

}  // namespace
