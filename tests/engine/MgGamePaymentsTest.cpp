// What games pay as a player meets it: the go bak of a computer's win, the big game's stake
// through its offer, a computer emptied in the middle of a game and the level-up that follows,
// and the refill chosen with an advertisement while the big game is due.
#include <gtest/gtest.h>

#include "MgRulesTurnTest.h"

namespace {

using Lines = std::vector<std::string>;
using End = MgGameContext::EndTypes;

// What the result dialog reads while it is filled, which is inside the Result event.
struct ResultProbe {
    using ResultEvent = decltype(MgGameEvent::Result);
    const MgGameContext* game;
    std::int64_t total = -1;
    int factor = 0;
    std::vector<std::string> details;
    explicit ResultProbe(const MgGameContext* g) : game(g) {
        MgGameEvent::Result += ResultEvent::Delegator::Bind<&ResultProbe::onResult>(this);
    }
    ~ResultProbe() {
        MgGameEvent::Result -= ResultEvent::Delegator::Bind<&ResultProbe::onResult>(this);
    }
    ResultProbe(const ResultProbe&) = delete;
    ResultProbe& operator=(const ResultProbe&) = delete;
    void onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
        total = game->TotalAmount();
        factor = game->ScoreFactor();
        details = game->ScoreFactorDetails();
    }
};

using GamePayments = MgRulesTurnTest;

TEST_F(GamePayments, TheComputersStopAfterTheUsersGoChargesTheUserDouble) {
    ResultProbe probe(&_game);
    Deal(kFloor, kHand1, kHand2, {44, 2, 3}, 1);
    PlayTurn(1);
    _log.Clear();
    PlayTurnWithPees(5, 16);
    EXPECT_EQ(_log.lines.back(), "SelectGoStop 0 70 0");
    _game.Go();
    _game.GoOrStopFinished();
    _log.Clear();
    PlayTurnWithPees(9, 16);  // the computer reaches 7 against a user who went: it stops
    EXPECT_EQ(_log.lines.back(), "DisplayInfoGoStop 0");
    _game.GoOrStopFinished();
    EXPECT_EQ(_log.Of("Result"), (Lines{"Result 0 1 1 0"}));
    EXPECT_EQ(_game.ScoreFactorDetails(), (Lines{"고박x2"}));
    EXPECT_EQ(probe.total, 140);
    EXPECT_EQ(_meter.Credits(), 860);
    EXPECT_EQ(_meter.ComCredits(), 1140);
    EXPECT_EQ(_meter.LastWins(), -140);
    EXPECT_EQ(_meter.GamesLost(), 1);
    EXPECT_EQ(_game.First(), 1);
}

TEST_F(GamePayments, TheComputersWinDoublesForEachBakOfTheUser) {
    // The computer wins on 5 points: three brights, five animals and pees worth 10.
    struct Case {
        std::string name;
        Cards userGwangs, userMungs, userPees;
        bool userWent;
        int factor;
        Lines lines;
    };
    const Case cases[] = {
        {"nothing captured", {}, {}, {}, false, 4, {"멍박x2", "광박x2"}},
        {"a single pee", {}, {}, {23}, false, 8, {"피박x2", "멍박x2", "광박x2"}},
        {"a go, a pee, a bright and an animal", {40}, {36}, {23}, true, 4, {"고박x2", "피박x2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _meter.SetCredits(10000);
        Deal(kFloor, kHand1, kHand2);
        MgHand& computer = _game.Player(1).Hand();
        computer.Gwangs = {0, 8, 28};
        computer.Mungs = {4, 12, 16, 20, 24};
        computer.Pees = {3, 6, 7, 10, 11, 14, 15, 18, 19, 22};
        MgHand& user = _game.Player(0).Hand();
        user.Gwangs = c.userGwangs;
        user.Mungs = c.userMungs;
        user.Pees = c.userPees;
        Access::Rescore(_game);
        if (c.userWent) Access::Go(_game, 0);
        Access::Rescore(_game);
        Access::EndAs(_game, 1, End::Stop);
        EXPECT_EQ(_game.FinalScore(), 5);
        EXPECT_EQ(_game.ScoreFactor(), c.factor);
        EXPECT_EQ(_game.ScoreFactorDetails(), c.lines);
        EXPECT_EQ(_meter.Credits(), 10000 - 10 * 5 * c.factor);
    }
}

TEST_F(GamePayments, TheBigGamePaysTwentyTimesAfterTheWatchedAdvertisementElseFive) {
    struct Case {
        bool accept;
        bool rewarded;
        std::string ad;
        int times;
    };
    for (const Case& c :
         {Case{true, true, "Ad jackpot 0.1", 20}, Case{true, false, "Ad jackpot 0.1", 5},
          Case{false, false, "Ad gameover 0.1", 5}}) {
        SCOPED_TRACE(testing::Message() << c.accept << " " << c.rewarded);
        ResultProbe probe(&_game);
        _meter.SetComCredits(100000);
        Access::Abandon(_game);
        Access::SetNumPlays(_game, 5);
        Access::SetAdId(_game, 0);  // a game has just ended
        _log.Clear();
        _game.NewGame();
        EXPECT_EQ(_log.lines, (Lines{"DialogJackpot"}));
        _game.ClickJackpot(c.accept);
        EXPECT_EQ(_log.lines, (Lines{"DialogJackpot", c.ad}));
        if (c.rewarded) _game.JackpotRewarded();
        Access::SetFirst(_game, 0);
        Access::SetDeck(_game, RigDeck(kFloor, kHand1, kHand2));
        _game.NewGame();
        ASSERT_TRUE(_game.GameStarted());
        EXPECT_TRUE(_game.JackpotStage());
        EXPECT_EQ(_game.NTimes(), c.times);
        EXPECT_EQ(_game.NumJackpotRemains(), 0);
        SetPees(0, 16);
        const std::int64_t credits = _meter.Credits();
        Access::EndAs(_game, 0, End::Stop);
        // The result dialog, filled inside the Result event, shows the big game's factor.
        EXPECT_EQ(probe.details, (Lines{"큰판x" + std::to_string(c.times)}));
        EXPECT_EQ(probe.factor, c.times);
        EXPECT_EQ(probe.total, 7 * 10 * c.times);
        EXPECT_EQ(_meter.Credits() - credits, 7 * 10 * c.times);
        EXPECT_EQ(_game.NumPlays(), 0);
        EXPECT_FALSE(_game.JackpotStage());
        EXPECT_EQ(_game.NumJackpotRemains(), 5);
    }
}

TEST_F(GamePayments, AComputerEmptiedByAFirstTurnPaymentPlaysOnAndLevelsUpBeforeTheNextDeal) {
    _meter.SetComCredits(50);
    Deal(kFloor, {4, 9, 13, 17, 21, 25, 29, 33, 37, 40}, {1, 10, 14, 18, 22, 26, 30, 38, 41, 45},
         {5});
    _game.PickCard(4);
    const auto kiss = Flip();
    EXPECT_EQ(kiss.DisplayInfo, D::Jjock);
    EXPECT_EQ(kiss.WValue, 50);  // what the computer had
    FinishTurn();
    EXPECT_EQ(_meter.ComCredits(), 0);
    EXPECT_TRUE(_game.GameStarted());
    EXPECT_EQ(_log.lines.back(), "TurnStarted 1 1");

    SetPees(0, 16);
    Access::EndAs(_game, 0, End::Stop);
    EXPECT_EQ(_meter.Credits(), 1050);
    _log.Clear();
    _game.NewGame();
    EXPECT_EQ(_log.lines, (Lines{"SyncCredits 3.7", "LevelUp 2"}));
    EXPECT_EQ(_meter.Level(), 2);
    EXPECT_GT(_meter.ComCredits(), 0);
    EXPECT_FALSE(_game.GameStarted());
    _log.Clear();
    _game.NewGame();  // the level-up display asks for the next game
    EXPECT_EQ(_log.Of("NewGame").size(), 1u);
    EXPECT_EQ(_game.AmountScore(), 20);
    EXPECT_EQ(_meter.Credits(), 1050);
}

TEST_F(GamePayments, TheRefillWithAnAdvertisementIsShownEvenWhenTheBigGameIsDue) {
    Deal(kFloor, kHand1, kHand2);
    Access::SetNumPlays(_game, 4);
    _meter.SetCredits(0);
    Access::EndAs(_game, 1, End::Stop);  // the fifth game: the big game is due next
    _log.Clear();
    _game.NewGame();
    EXPECT_EQ(_log.lines, (Lines{"Bankruptcy 1000 1000"}));
    _log.Clear();
    _game.ClickBankruptcy(true);
    EXPECT_EQ(_log.lines, (Lines{"SyncCredits 0", "Ad bankruptcy 0.06"}));
    _game.BankruptcyRewarded();
    _log.Clear();
    _game.NewGame();
    EXPECT_EQ(_log.lines.back(), "DialogJackpot");
}

}  // namespace
