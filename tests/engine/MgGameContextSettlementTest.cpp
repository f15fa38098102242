/*
 * Exercises how a finished game is turned into a score factor, a payment between user and
 * computer, and the state the next game starts from. DealWithCaptures deals a quiet game and
 * overwrites the captured piles, and a test then either names a winner to read the amounts or ends
 * the game so that credits really move. Later tests follow the calls between games: the big game
 * dialog, the bankruptcy refill, and the double-up duel whose stake is what the won game paid.
 * MgMeter and MgRecovery are reached through static instances, so a meter or recovery built inside
 * a test affects what the game uses.
 */
#include <gtest/gtest.h>

#include "MgGameContextRig.h"
#include "core/MgMemoryKeyValueStore.h"
#include "progress/MgRecovery.h"
#include "subgame/MgSubGameContext.h"

namespace {

using End = MgGameContext::EndTypes;
using Lines = std::vector<std::string>;

// Neither the floor nor a hand in this deal holds four cards of one month, so it is not voided and
// offers no chongtong before a test sets its own piles.
const Cards kFloor = {32, 4, 12, 16, 20, 24, 36, 44};
const Cards kUser = {33, 1, 5, 9, 13, 17, 21, 25, 29, 37};
const Cards kComputer = {23, 26, 27, 30, 31, 34, 35, 38, 39, 43};

class SettlementTest : public MgGameContextTest {
protected:
    // A dealt game whose seats then hold exactly these captured cards.
    void DealWithCaptures(const MgHand& user, const MgHand& computer) {
        // Only the four captured piles are replaced, one by one, so the cards dealt into Hands
        // stay as they were. Writing the piles directly leaves the score behind, hence the Rescore
        // once both seats are filled.
        Deal(kFloor, kUser, kComputer);
        for (int seat = 0; seat < 2; ++seat) {
            const MgHand& from = seat == 0 ? user : computer;
            MgHand& to = _game.Player(seat).Hand();
            to.Gwangs = from.Gwangs;
            to.Mungs = from.Mungs;
            to.Tees = from.Tees;
            to.Pees = from.Pees;
        }
        Access::Rescore(_game);
    }
    // The seat number 0 is arbitrary here, because DealWithCaptures reads just the four piles and
    // ignores everything else in the returned hand.
    static MgHand Captures(Cards gwangs, Cards mungs, Cards tees, Cards pees) {
        MgHand hand(0);
        hand.Gwangs = std::move(gwangs);
        hand.Mungs = std::move(mungs);
        hand.Tees = std::move(tees);
        hand.Pees = std::move(pees);
        return hand;
    }
    // Single pees worth n, from cards the deal above does not use.
    static Cards Pees(int n) {
        // There are thirteen cards to draw from. A larger n makes at() throw instead of giving a
        // shorter pile and a wrong score.
        const Cards singles = {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 42, 47};
        Cards pees;
        for (int i = 0; i < n; ++i)
            pees.push_back(singles.at(i));
        return pees;
    }
};

TEST_F(SettlementTest, APibakDoublesTheStakeAndThePaymentIsCappedByTheLosersCredits) {
    for (int i = 1; i < 10; ++i)
        _meter.AddLevel();  // 100 a point
    _meter.SetComCredits(1500);
    // Ten points: three brights, a red ribbon set and a fifth ribbon, pees worth 12.
    DealWithCaptures(Captures({0, 8, 28}, {}, {1, 5, 9, 13, 17}, Pees(12)),
                     Captures({40}, {}, {}, Pees(5)));
    // The points are 3 + 3 + 1 + 3 = 10, doubled because the loser holds only 5 pees. At 100 a
    // point that asks for 2000, but the computer has 1500, so the user goes from 1000 to 2500. The
    // loser's bright 40 keeps a second doubling out.
    Access::EndAs(_game, 0, End::Stop);
    EXPECT_EQ(_game.Player(0).FinalScore(), 10);
    EXPECT_EQ(_game.ScoreFactor(), 2);
    EXPECT_EQ(_game.ScoreFactorDetails(), (Lines{"피박x2"}));
    EXPECT_EQ(_meter.ComCredits(), 0);
    EXPECT_EQ(_meter.Credits(), 2500);
    EXPECT_EQ(_meter.LastWins(), 2000);      // what the game asked for
    EXPECT_EQ(_game.DoubleUpStake(), 1500);  // what it paid
    EXPECT_EQ(_meter.GamesWon(), 1);
}

TEST_F(SettlementTest, TotalAmountIsWhatTheResultDialogShowsBeforeTheSettlement) {
    for (int i = 1; i < 10; ++i)
        _meter.AddLevel();
    _meter.SetComCredits(1500);
    DealWithCaptures(Captures({0, 8, 28}, {}, {1, 5, 9, 13, 17}, Pees(12)),
                     Captures({40}, {}, {}, Pees(5)));
    // Naming the winner without ending the game makes the amounts readable while no credits have
    // moved. The result is already capped: 10 x 2 x 100 = 2000 is cut to the computer's 1500.
    Access::SetWinPlayerIndex(_game, 0);
    EXPECT_EQ(_game.TotalAmount(), 1500);
    EXPECT_EQ(_game.WinScore(), 10);
    EXPECT_EQ(&_game.WinPlayer(), &_game.Player(0));
}

TEST_F(SettlementTest, TheLosersPenaltiesEachDoubleTheStake) {
    struct Case {
        std::string name;
        MgHand winner, loser;
        int loserGoes;
        int factor;
        Lines lines;
    };
    // The cases sit on both sides of each limit. Pibak needs a winner with at least 10 pees and a
    // loser who has some but fewer than 8, so 9 against 1, 10 against 8 and 10 against 0 all stay
    // at factor 1. Gwangbak disappears as soon as the loser holds a single bright. Gobak comes
    // from a go called by the loser and multiplies with the others: 2 x 2 = 4.
    const std::vector<Case> cases = {
        {"pibak", Captures({}, {}, {}, Pees(10)), Captures({}, {}, {}, {46}), 0, 2, {"피박x2"}},
        {"no pibak against no pee",
         Captures({}, {}, {}, Pees(10)),
         Captures({}, {}, {}, {}),
         0,
         1,
         {}},
        {"no pibak against eight",
         Captures({}, {}, {}, Pees(10)),
         Captures({}, {}, {}, {46, 38, 39, 34, 35, 30, 31, 27}),
         0,
         1,
         {}},
        {"no pibak with nine", Captures({}, {}, {}, Pees(9)), Captures({}, {}, {}, {46}), 0, 1, {}},
        {"mungbak",
         Captures({}, {4, 12, 16, 20, 24}, {}, {}),
         Captures({}, {}, {}, {}),
         0,
         2,
         {"멍박x2"}},
        {"gobak and gwangbak",
         Captures({0, 8, 28}, {}, {}, {}),
         Captures({}, {}, {}, {}),
         1,
         4,
         {"고박x2", "광박x2"}},
        {"no gwangbak against one bright",
         Captures({0, 8, 28}, {}, {}, {}),
         Captures({40}, {}, {}, {}),
         0,
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dealing anew in each pass also drops the goes of the case before; otherwise the last
        // case would still carry the gobak doubling.
        DealWithCaptures(c.winner, c.loser);
        for (int i = 0; i < c.loserGoes; ++i)
            Access::Go(_game, 1);
        // The goes were added after DealWithCaptures had scored the seats, so the scores are
        // computed again before the factor is read.
        Access::Rescore(_game);
        Access::SetWinPlayerIndex(_game, 0);
        EXPECT_EQ(_game.ScoreFactor(), c.factor);
        EXPECT_EQ(_game.ScoreFactorDetails(), c.lines);
    }
}

TEST_F(SettlementTest, ABigGameAfterDrawnGamesMultipliesBoth) {
    DealWithCaptures(Captures({}, {}, {}, Pees(10)), Captures({}, {}, {}, {}));
    Access::SetEventNTimes(_game, 20);
    Access::SetNagariNTimes(_game, 4);
    // The loser has no pees at all, which rules out pibak, so the factor is the plain product 20 x
    // 4 = 80. NTimes gives the big game's 20 without the drawn games' 4.
    Access::SetWinPlayerIndex(_game, 0);
    EXPECT_EQ(_game.ScoreFactor(), 80);
    EXPECT_EQ(_game.ScoreFactorDetails(), (Lines{"큰판x20", "나가리x4"}));
    EXPECT_EQ(_game.NTimes(), 20);
}

TEST_F(SettlementTest, WithoutAWinnerThereIsNothingToShowOrPay) {
    Deal(kFloor, kUser, kComputer);
    // With no winner the factor falls back to the neutral 1 while scores and amount are 0, and
    // WinPlayer still returns a valid reference, to seat 0.
    EXPECT_EQ(_game.WinScore(), 0);
    EXPECT_EQ(_game.FinalScore(), 0);
    EXPECT_TRUE(_game.ScoreFactorDetails().empty());
    EXPECT_EQ(_game.ScoreFactor(), 1);
    EXPECT_EQ(_game.TotalAmount(), 0);
    EXPECT_EQ(&_game.WinPlayer(), &_game.Player(0));
}

TEST_F(SettlementTest, DrawnGamesAndVoidDealsAreGamesTheUserDidNotWin) {
    for (End end : {End::Nagari, End::Void}) {
        // A new meter takes over as MgMeter::Instance, so each ending is counted from zero games
        // and 1000 credits rather than on top of the previous pass.
        MgMeter meter;
        Deal(kFloor, kUser, kComputer);
        // The drawn game is ended with seat 0 as the index and the void deal with -1; in both
        // cases the user is recorded as not having won and nothing is paid.
        Access::EndAs(_game, end == End::Nagari ? 0 : -1, end);
        EXPECT_EQ(meter.GamesPlayed(), 1);
        EXPECT_EQ(meter.GamesWon(), 0);
        EXPECT_EQ(meter.GamesLost(), 1);
        EXPECT_EQ(meter.Streak(), 0);
        EXPECT_EQ(meter.Credits(), 1000);
        EXPECT_EQ(meter.LastWins(), 0);
        EXPECT_EQ(_game.DoubleUpStake(), 0);
    }
}

TEST_F(SettlementTest, ALostGamePaysTheComputerUpToWhatTheUserHas) {
    // Five brights give 15 and ten pees 1. The user has no pees, so pibak does not apply and only
    // the missing brights double: 16 x 2 x 10 = 320.
    DealWithCaptures(Captures({}, {}, {}, {}), Captures({0, 8, 28, 40, 44}, {}, {}, Pees(10)));
    Access::EndAs(_game, 1, End::Stop);
    // 16 points, doubled for the user's missing brights: 320 of 1000.
    EXPECT_EQ(_meter.Credits(), 680);
    EXPECT_EQ(_meter.ComCredits(), 1320);
    EXPECT_EQ(_meter.GamesLost(), 1);
    EXPECT_EQ(_game.DoubleUpStake(), 0);
    EXPECT_FALSE(_game.DoubleUp());
}

TEST_F(SettlementTest, EverySixthGameIsABigGameAndItsSettlementStartsTheCycleAgain) {
    EXPECT_EQ(_game.NumJackpotRemains(), 5);
    // Every settled game counts towards the big game, so five of them bring the remaining number
    // from 5 down to 0.
    for (int i = 0; i < 5; ++i) {
        Deal(kFloor, kUser, kComputer);
        Access::EndAs(_game, 1, End::Stop);
    }
    EXPECT_EQ(_game.NumPlays(), 5);
    EXPECT_EQ(_game.NumJackpotRemains(), 0);
    _log.Clear();
    // When the big game is due, NewGame only shows the dialog. The deal comes from the second
    // NewGame, after ClickJackpot has answered.
    _game.NewGame();
    EXPECT_EQ(_log.lines, (Lines{"DialogJackpot"}));
    _game.ClickJackpot(false);
    _game.ClickJackpot(false);  // the dialog answers once
    EXPECT_EQ(_game.NumIgnoredCalls(), 1);
    _game.NewGame();
    EXPECT_EQ(_game.EventNTimes(), 5);
    Access::EndAs(_game, 1, End::Stop);
    EXPECT_EQ(_game.NumPlays(), 0);
    EXPECT_EQ(_game.EventNTimes(), 0);
    EXPECT_FALSE(_game.JackpotStage());
}

TEST_F(SettlementTest, TheBankruptcyRefillIsAHundredPointsOrTheCreditsTheLostGameStartedWith) {
    for (int i = 1; i < 10; ++i)
        _meter.AddLevel();  // 100 a point
    // The credits held when the cards are dealt are remembered as what the game started with, so
    // they are set before the deal and emptied after it.
    _meter.SetCredits(30000);
    DealWithCaptures(Captures({}, {}, {}, {}), Captures({}, {}, {}, {}));
    _meter.SetCredits(0);
    Access::EndAs(_game, 1, End::Stop);

    _game.ClickBankruptcy(false);  // a broke user between games: refilled, and dealt
    EXPECT_EQ(_game.NumIgnoredCalls(), 0);
    EXPECT_TRUE(_game.GameStarted());
    // Declining the ad gives a hundred points, 100 x 100 = 10000, even though the lost game had
    // started with 30000.
    EXPECT_EQ(_meter.Credits(), 10000);
    Access::EndAs(_game, 1, End::Stop);  // lost again, with nothing to lose
    _meter.SetCredits(0);

    _log.Clear();
    _game.NewGame();
    // Both amounts are 10000 here: a hundred points at this level, and the credits with which the
    // game just lost was dealt.
    EXPECT_EQ(_log.lines, (Lines{"Bankruptcy 10000 10000"}));
    _game.ClickBankruptcy(true);
    EXPECT_EQ(_meter.Credits(), 10000);
    EXPECT_TRUE(_log.Has("Ad bankruptcy 0.06"));
    _game.ClickBankruptcy(true);  // a second answer does not refill again
    EXPECT_EQ(_game.NumIgnoredCalls(), 1);
    // The lost game started with no more than the refill already given, so the reward leaves the
    // credits at 10000.
    _game.BankruptcyRewarded();
    _game.NewGame();
    EXPECT_TRUE(_game.GameStarted());
    EXPECT_EQ(_meter.Credits(), 10000);
}

TEST_F(SettlementTest, TheRewardedRefillRestoresTheCreditsOfTheLostGameWhenTheyWereMore) {
    _meter.SetCredits(5000);
    Deal(kFloor, kUser, kComputer);
    _meter.SetCredits(0);
    Access::EndAs(_game, 1, End::Stop);
    _game.NewGame();
    _game.ClickBankruptcy(true);
    EXPECT_EQ(_meter.Credits(), 1000);  // a hundred points of 10
    // The accepted ad first brings the plain refill of 1000. Once the reward is reported, the next
    // game starts with the larger 5000 the lost game had begun with.
    _game.BankruptcyRewarded();
    _game.NewGame();
    EXPECT_TRUE(_game.GameStarted());
    EXPECT_EQ(_game.InitAmount(), 5000);
    EXPECT_EQ(_meter.Credits(), 5000);
}

TEST_F(SettlementTest, GoOrStopTellsWhenStoppingWouldBankruptTheComputer) {
    _meter.SetComCredits(100);
    Deal({28, 4, 12, 16, 20, 24, 32, 36}, {29, 1, 5, 9, 13, 17, 21, 25, 33, 37}, kComputer, {44});
    MgHand& hand = _game.Player(0).Hand();
    // Two brights are preset and card 29 captures 28 as the third. With pees worth 13 that makes 3
    // + 4 = 7 points, doubled for the computer's missing brights: 140, shown as the 100 the
    // computer has, with the last number 1 instead of 0.
    hand.Gwangs = {0, 8};
    hand.Pees = {41, 47, 2, 3, 6, 7, 10, 11, 14, 15, 18};
    Access::Rescore(_game);
    _log.Clear();
    PlayTurn(29);
    EXPECT_EQ(_log.lines.back(), "SelectGoStop 0 100 1");
}

class DoubleUpTest : public SettlementTest {
protected:
    // Members are built in declaration order, so the store has to stand before the recovery that
    // is constructed with it.
    MgMemoryKeyValueStore _store;
    MgRecovery _recovery{&_game, _store};
    MgSubGameContext _duel;

    // Reads back the credits last saved without disturbing the running game, or gives -1 if no
    // meter could be loaded. Load fills whichever meter is the current instance, so a temporary
    // one is built to receive the data. The live instances are put back only after the temporaries
    // are gone.
    std::int64_t StoredCredits() {
        MgMeter* live = MgMeter::Instance;
        std::int64_t credits = -1;
        {
            MgMeter stored;
            MgRecovery reader(&_game, _store);
            if (reader.Load(MgRecovery::Types::Meter)) credits = stored.Credits();
        }
        MgMeter::Instance = live;
        MgRecovery::Instance = &_recovery;
        return credits;
    }
};

TEST_F(DoubleUpTest, TheDuelStakesWhatTheWonGamePaidAndEveryMoveIsSaved) {
    DealWithCaptures(Captures({0, 8, 28}, {}, {}, {}), Captures({40}, {}, {}, {}));
    Access::EndAs(_game, 0, End::Stop);
    // Three brights are worth 3 points and nothing doubles them, so 30 credits are won and are
    // already in the store.
    EXPECT_EQ(_meter.Credits(), 1030);
    EXPECT_EQ(StoredCredits(), 1030);
    EXPECT_EQ(_game.DoubleUpStake(), 30);

    int duelDeals = 0;
    // The handler is made from the lambda's address, so onDeal has to outlive the subscription.
    // The same handler object is used to subscribe and to unsubscribe.
    auto onDeal = [&](const void*, const Cards&, const Cards&, const Cards&) { ++duelDeals; };
    using DealEvent = decltype(MgGameEvent::SubGameNewGame);
    auto handler = DealEvent::Delegator::Callable(&onDeal);
    MgGameEvent::SubGameNewGame += handler;
    ASSERT_TRUE(_game.DoubleUp());
    MgGameEvent::SubGameNewGame -= handler;
    EXPECT_EQ(duelDeals, 1);
    EXPECT_EQ(_duel.Bets(), 30);
    EXPECT_EQ(_meter.Credits(), 1000);  // the stake is back with the computer for the duel
    EXPECT_EQ(_meter.ComCredits(), 1000);
    EXPECT_EQ(StoredCredits(), 1000);
    EXPECT_FALSE(_game.DoubleUp());  // staked once
    EXPECT_EQ(_game.DoubleUpStake(), 0);

    // The duel is driven by the reports a screen would send, in this order. The test does not fix
    // its cards, so either outcome is accepted: a win pays twice the stake, 1000 + 60, and any
    // other result leaves the 30 with the computer.
    _duel.DrawFinished();
    _duel.PickCard(_duel.Badaks().front());
    _duel.PickCardOpenFinished();
    _duel.ShowResult();
    const auto result = _duel.Result();
    const bool won = result == MgSubGameResultTypes::Win ||
                     result == MgSubGameResultTypes::WinAmhaeng ||
                     result == MgSubGameResultTypes::WinThangJab;
    EXPECT_EQ(_meter.Credits(), won ? 1060 : 1000);
    EXPECT_EQ(StoredCredits(), _meter.Credits());
    EXPECT_FALSE(_game.GameStarted());
}

TEST_F(DoubleUpTest, ANewGameForfeitsTheDoubleUp) {
    DealWithCaptures(Captures({0, 8, 28}, {}, {}, {}), Captures({40}, {}, {}, {}));
    Access::EndAs(_game, 0, End::Stop);
    // Dealing again gives up the chance to stake the winnings but not the winnings themselves,
    // which stay at 1030.
    _game.NewGame();
    EXPECT_TRUE(_game.GameStarted());
    EXPECT_EQ(_game.DoubleUpStake(), 0);
    EXPECT_FALSE(_game.DoubleUp());
    EXPECT_EQ(_meter.Credits(), 1030);
}

}  // namespace
