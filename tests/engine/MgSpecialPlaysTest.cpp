// The special plays of a turn as a player meets them: bombs and shakes with their multipliers,
// stuck piles and who takes them back, kisses and double captures, bonus cards in the hand and
// on the floor, pee steals and the order of the events of a turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "MgRulesTurnTest.h"

namespace {

using Lines = std::vector<std::string>;
using SpecialPlays = MgGameContextTest;

// One card of every month 1 to 8 and 10 on the floor, except month 2.

void SetPees(MgGameContext& game, int seat, const Cards& pees) {
    game.Player(seat).Hand().Pees = pees;
    MgGameContextTestAccess::Rescore(game);
}

TEST_F(SpecialPlays, ABombTakesTheMonthAndAPeeDoublesTheScoreAndItsPlaceholdersStillFlip) {
    Deal({21, 0, 4, 8, 16, 24, 28, 36}, {20, 22, 23, 1, 5, 9, 17, 25, 29, 37},
         {2, 6, 10, 18, 26, 30, 38, 40, 41, 44}, {3, 12, 13});
    SetPees(_game, 1, {42, 43});
    _log.Clear();

    _game.PickCard(22);
    EXPECT_EQ(_log.lines, (Lines{"PickCard [22,20,23] 0 0 7"}));
    EXPECT_EQ(Hand(0), (Cards{1, 5, 9, 17, 25, 29, 37, 52, 53}));
    EXPECT_EQ(Access::NumTakePees(_game), 1);
    const auto flip = Flip();
    EXPECT_EQ(flip.CardIndex, 3);
    EXPECT_EQ(flip.DisplayInfo, D::None);
    EXPECT_EQ(flip.NumTakes, 6);  // the four of the bomb and the pair the flip made
    FinishTurn();
    const MgHand& user = _game.Player(0).Hand();
    EXPECT_EQ(user.Gwangs, (Cards{0}));
    EXPECT_EQ(user.Mungs, (Cards{20}));
    EXPECT_EQ(user.Tees, (Cards{21}));
    EXPECT_EQ(user.Pees, (Cards{22, 23, 3, 43}));  // one pee from the computer, the latest
    EXPECT_EQ(_game.Player(1).Hand().Pees, (Cards{42}));
    EXPECT_EQ(_game.Player(0).FactorBomb(), 2);
    EXPECT_EQ(_game.Player(0).ScoreXDetails(), (Lines{"폭탄x2"}));
    EXPECT_EQ(_log.Of("UpdateIcons"), (Lines{"UpdateIcons 0 0 1 0 0 0"}));

    PlayTurn(6);  // the computer takes 4; its flip 12 lies down on the bomb's empty pile
    EXPECT_EQ(Pile(0), (Cards{12}));

    // A placeholder passes the hand half only: the flip still captures.
    _log.Clear();
    _game.PickCard(52);
    EXPECT_EQ(_log.lines, (Lines{"PickCard [52] 0 1 0"}));
    const auto second = Flip();
    EXPECT_EQ(second.DisplayInfo, D::None);  // no kiss with a placeholder
    EXPECT_EQ(second.NumTakes, 2);
    EXPECT_EQ(_game.TakeCards(), (Cards{12, 13}));
    EXPECT_EQ(Hand(0), (Cards{1, 5, 9, 17, 25, 29, 37, 53}));
}

TEST_F(SpecialPlays, AShakenCardThatTheFlipKissesPaysInTheFirstTurnAndDoublesTheScore) {
    Deal(kFloor, {4, 5, 6, 1, 9, 13, 17, 21, 25, 29}, {2, 10, 14, 18, 22, 26, 30, 37, 40, 44},
         {7, 11, 15});
    SetPees(_game, 1, {41});
    _log.Clear();

    _game.PickCard(5);
    EXPECT_EQ(_log.lines, (Lines{"ChooseWave 5 [4,5,6]"}));
    EXPECT_EQ(_game.State(), State::CardMoving);
    _game.Wave(5, true);
    _game.PickCard(5);
    EXPECT_EQ(_log.lines,
              (Lines{"ChooseWave 5 [4,5,6]", "ShowWave 5 [4,5,6]", "PickCard [5] 0 0 0"}));
    EXPECT_EQ(Pile(8), (Cards{5}));
    const auto kiss = Flip();
    EXPECT_EQ(kiss.DisplayInfo, D::Jjock);
    EXPECT_EQ(kiss.WindowInfo, W::_1jjock);
    EXPECT_EQ(kiss.WValue, 70);
    FinishTurn();
    // The only pee of the computer is a double: it goes for the one owed.
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{7, 41}));
    EXPECT_EQ(_game.Player(0).FactorWave(), 2);
    EXPECT_EQ(_game.Player(0).ScoreXDetails(), (Lines{"흔듦x2"}));
    EXPECT_EQ(_log.Of("UpdateIcons"), (Lines{"UpdateIcons 0 0 1 0 0 0"}));
    EXPECT_EQ(_meter.Credits(), 1070);

    PlayTurn(2);
    _log.Clear();
    _game.PickCard(4);  // two cards of the month left: no question
    EXPECT_TRUE(_log.Of("ChooseWave").empty());
    EXPECT_EQ(_log.Of("PickCard"), (Lines{"PickCard [4] 0 0 0"}));
}

TEST_F(SpecialPlays, TakingBackOnesOwnStuckPileWithAHandCardTakesTwoPees) {
    Deal(kFloor, {1, 3, 9, 13, 17, 21, 25, 29, 37, 40}, {5, 10, 14, 18, 22, 26, 30, 38, 41, 45},
         {2, 11, 15});
    _game.PickCard(1);  // two of the month in hand and one on the floor: no bomb
    const auto stuck = Flip();
    EXPECT_EQ(stuck.DisplayInfo, D::Bbuck);
    EXPECT_EQ(stuck.WValue, 70);
    FinishTurn();
    EXPECT_EQ(Pile(0), (Cards{0, 1, 2}));
    PlayTurn(14);  // the computer takes 12 and, with its flip, 8: two pees
    EXPECT_EQ(_game.Player(1).Hand().Pees, (Cards{14, 11}));

    _log.Clear();
    _game.PickCard(3);
    EXPECT_EQ(_log.Of("PickCard"), (Lines{"PickCard [3] 0 0 4"}));
    EXPECT_EQ(Access::NumTakePees(_game), 2);
    Flip();
    FinishTurn();
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{2, 3, 11, 14}));
    EXPECT_TRUE(_game.Player(1).Hand().Pees.empty());
    EXPECT_TRUE(Pile(0).empty());
}

TEST_F(SpecialPlays, AStuckPileCompletedByAFlipTakesOnePeeOrTwoForItsOwner) {
    // The user sticks month 1 in turn 0; the fourth card is turned over by the computer in
    // turn 1 or by the user in turn 2.
    struct Case {
        bool byComputer;
        Cards deck;
        D display;
        int pees;
    };
    for (const Case& c :
         {Case{true, {2, 3}, D::GetBbuck, 1}, Case{false, {2, 32, 3}, D::GetMyBbuck, 2}}) {
        SCOPED_TRACE(c.byComputer);
        Deal(kFloor, {1, 9, 13, 17, 21, 25, 29, 33, 37, 40},
             {5, 10, 14, 18, 22, 26, 30, 38, 41, 44}, c.deck);
        PlayTurn(1);
        const int victim = c.byComputer ? 0 : 1;
        SetPees(_game, victim, {6, 7, 42});
        if (!c.byComputer) PlayTurn(44);
        _game.PickCard(c.byComputer ? 10 : 9);
        const auto info = Flip();
        EXPECT_EQ(info.CardIndex, 3);
        EXPECT_EQ(info.DisplayInfo, c.display);
        EXPECT_EQ(info.NumTakes, 6);
        EXPECT_EQ(Access::NumTakePees(_game), c.pees);
        FinishTurn();
        EXPECT_EQ(_game.Player(victim).Hand().Pees.size(), 3u - c.pees);
    }
}

TEST_F(SpecialPlays, ABonusCardTurnedOntoAPileThatSticksStaysWithItsPeeForWhoeverTakesIt) {
    Deal(kFloor, {1, 9, 13, 17, 21, 25, 29, 33, 37, 40}, {3, 5, 10, 14, 18, 22, 26, 30, 38, 41},
         {48, 2, 45});
    SetPees(_game, 0, {6, 7});
    _game.PickCard(1);
    const auto stuck = Flip();
    EXPECT_EQ(stuck.CardIndex, 2);
    EXPECT_EQ(stuck.DisplayInfo, D::Bbuck);
    EXPECT_EQ(stuck.NumTakes, 0);
    FinishTurn();
    EXPECT_EQ(Pile(0), (Cards{0, 1, 48, 2}));
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{6, 7}));  // nothing captured, nothing owed

    _game.PickCard(3);
    EXPECT_EQ(_log.Of("PickCard").back(), "PickCard [3] 0 0 5");
    Flip();
    FinishTurn();
    // One pee for the stuck pile and one for the bonus card on it.
    EXPECT_EQ(_game.Player(1).Hand().Pees, (Cards{48, 2, 3, 7, 6}));
    EXPECT_EQ(_game.Player(1).NumPees(), 6);
    EXPECT_TRUE(_game.Player(0).Hand().Pees.empty());
}

TEST_F(SpecialPlays, ABonusCardFromTheHandTakesAPeeDrawsACardAndTheSameTurnGoesOn) {
    Deal(kFloor, {48, 1, 9, 13, 17, 21, 25, 29, 33, 37}, {5, 10, 14, 18, 22, 26, 30, 38, 41, 45},
         {40, 2});
    SetPees(_game, 1, {6, 7});
    _log.Clear();
    _game.PickCard(48);
    EXPECT_EQ(_log.lines, (Lines{"PickCard [48] 1 0 0"}));
    EXPECT_EQ(_game.OpenTopCard(false).CardIndex, -1);  // no flip after a bonus card
    const auto draw = _game.OpenTopCard(true);
    EXPECT_EQ(draw.CardIndex, 40);
    EXPECT_EQ(draw.NumTakes, 0);
    EXPECT_EQ(Hand(0), (Cards{1, 9, 13, 17, 21, 25, 29, 33, 37, 40}));
    EXPECT_FALSE(_game.CheckSelect());
    EXPECT_TRUE(_game.TakeCards().empty());
    const int ignored = _game.NumIgnoredCalls();
    _game.TurnFinished();  // a bonus card's turn is returned, not finished
    EXPECT_EQ(_game.NumIgnoredCalls(), ignored + 1);
    _log.Clear();
    _game.TurnReturned();
    EXPECT_EQ(_log.lines, (Lines{"TurnStarted 0 0", "ScoreChanged 0 0 0 0 0 2 3 0 0",
                                 "ScoreChanged 1 0 0 0 0 1 1 0 0"}));
    EXPECT_EQ(_game.State(), State::MyTurn);
    EXPECT_EQ(_game.Turn(), 0);

    // Still the seat's first turn: a bbuck now pays.
    _game.PickCard(1);
    EXPECT_EQ(Flip().WValue, 70);
    FinishTurn();
    EXPECT_EQ(_log.lines.back(), "TurnStarted 1 1");
}

TEST_F(SpecialPlays, ADdadakTakesAPeeAndPaysOnlyInTheSeatsFirstTurn) {
    struct Case {
        int first;
        int turn;
        std::int64_t pay;
        W window;
    };
    for (const Case& c :
         {Case{0, 0, 70, W::_1ddadak}, Case{1, 0, -70, W::_1ddadak}, Case{0, 4, 0, W::None}}) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.turn);
        Deal({0, 1, 8, 12, 16, 20, 24, 28}, {2, 9, 13, 17, 21, 25, 29, 33, 37, 40},
             {5, 10, 14, 18, 22, 26, 30, 38, 41, 45}, {3}, c.first);
        Access::SetTurn(_game, c.turn);
        _game.PickCard(2);
        const auto info = _game.OpenTopCard(false);
        EXPECT_EQ(info.DisplayInfo, D::Ddadak);
        EXPECT_EQ(info.WindowInfo, c.window);
        EXPECT_EQ(info.WValue, c.pay);
        EXPECT_EQ(info.NumTakes, 4);
        EXPECT_EQ(Access::NumTakePees(_game), 1);
        EXPECT_FALSE(_game.CheckSelect());  // all four are taken: no choice is left
    }
}

TEST_F(SpecialPlays, ADdadakAfterTakingOneOfTwoLikeCardsTakesTheOtherAndAsksAboutTheAnimal) {
    Deal({34, 35, 0, 8, 12, 16, 20, 24}, {33, 1, 9, 13, 17, 21, 25, 29, 37, 40},
         {2, 10, 14, 18, 22, 26, 30, 38, 41, 45}, {32});
    SetPees(_game, 1, {6});
    _game.PickCard(33);
    EXPECT_EQ(_game.CurrentTakes(), (Cards{35, 33}));  // two plain pees: no choice
    const auto info = Flip();
    EXPECT_EQ(info.DisplayInfo, D::Ddadak);
    EXPECT_EQ(info.WValue, 70);
    EXPECT_EQ(info.NumTakes, 4);
    _log.Clear();
    FinishTurn();
    EXPECT_EQ(_game.Player(0).Hand().Mungs, (Cards{32}));
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{35, 34, 6}));
    EXPECT_EQ(_log.lines.back(), "SelectMung2Pee 0");
}

TEST_F(SpecialPlays, ABonusCardTurnedBeforeAKissGoesToTheSeatAndBothTakeAPee) {
    Deal(kFloor, {4, 9, 13, 17, 21, 25, 29, 33, 37, 40}, {1, 10, 14, 18, 22, 26, 30, 38, 41, 45},
         {48, 5});
    SetPees(_game, 1, {6, 7, 42});
    _game.PickCard(4);
    const auto first = _game.OpenTopCard(false);
    EXPECT_EQ(first.CardIndex, 48);
    EXPECT_EQ(first.NumTakes, 0);
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{48}));
    const auto kiss = _game.OpenTopCard(false);
    EXPECT_EQ(kiss.DisplayInfo, D::Jjock);
    EXPECT_EQ(kiss.WValue, 70);
    EXPECT_EQ(Access::NumTakePees(_game), 2);
    FinishTurn();
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{48, 42, 7}));
    EXPECT_EQ(_game.Player(1).Hand().Pees, (Cards{6}));
}

TEST_F(SpecialPlays, TheComputersKissPaysFromTheUserOnlyInItsFirstTurnAndOnlyWhatTheUserHas) {
    struct Case {
        int turn;
        std::int64_t credits;
        std::int64_t pay;
    };
    for (const Case& c : {Case{0, 1000, -70}, Case{0, 30, -30}, Case{4, 1000, 0}}) {
        SCOPED_TRACE(testing::Message() << c.turn << " " << c.credits);
        _meter.SetCredits(c.credits);
        Deal(kFloor, {4, 9, 13, 17, 21, 25, 29, 33, 37, 40},
             {1, 10, 14, 18, 22, 26, 30, 38, 41, 45}, {5}, 1);
        Access::SetTurn(_game, c.turn);
        _game.PickCard(4);
        const auto info = Flip();
        EXPECT_EQ(info.DisplayInfo, D::Jjock);
        EXPECT_EQ(info.WValue, c.pay);
        EXPECT_EQ(_meter.Credits(), c.credits + c.pay);
        EXPECT_EQ(Access::NumTakePees(_game), 1);
    }
}

TEST_F(SpecialPlays, AHandCardChoiceAndAFlipChoiceAreAskedInTurn) {
    Deal({0, 1, 8, 9, 16, 20, 24, 28}, {2, 13, 17, 21, 25, 29, 33, 37, 40, 44},
         {3, 5, 14, 18, 22, 26, 30, 38, 41, 45}, {10});
    _game.PickCard(2);
    _game.OpenTopCard(false);
    _log.Clear();
    EXPECT_TRUE(_game.CheckSelect());
    _game.SelectCard(1);
    EXPECT_TRUE(_game.TakeCards().empty());  // the second choice is still open
    EXPECT_TRUE(_game.CheckSelect());
    _game.SelectCard(8);
    EXPECT_FALSE(_game.CheckSelect());
    EXPECT_EQ(_log.lines, (Lines{"SelectCard 0 1", "SelectCard 8 9"}));
    EXPECT_EQ(_game.TakeCards(), (Cards{1, 2, 8, 10}));
    EXPECT_EQ(Pile(0), (Cards{0}));
    EXPECT_EQ(Pile(2), (Cards{9}));
}

TEST_F(SpecialPlays, APlainTurnEmitsItsEventsInTheTablesOrder) {
    Deal(kFloor, {1, 9, 13, 17, 21, 25, 29, 33, 37, 40}, {5, 10, 14, 18, 22, 26, 30, 38, 41, 45},
         {44});
    _log.Clear();
    PlayTurn(1);
    EXPECT_EQ(_log.lines, (Lines{"PickCard [1] 0 0 0", "BisangChanged -1 -1 -1 -1 -1",
                                 "ScoreChanged 0 0 1 0 1 0 0 0 0", "ScoreChanged 1 0 0 0 0 0 0 0 0",
                                 "UpdateIcons 0 0 0 0 0 0", "TurnStarted 1 1"}));
    EXPECT_EQ(_game.State(), State::CardMoving);  // the computer's turn
}

TEST_F(SpecialPlays, TheComputerPlayingFirstTakesTheFloorsBonusCardsAndTheRefillCapturesNothing) {
    _log.Clear();
    // 50 is turned during the refill and goes to the computer too; 1 then meets 0 and only
    // joins its pile.
    EXPECT_EQ(Deal({48, 0, 8, 12, 16, 20, 24, 28}, {5, 10, 14, 18, 22, 26, 30, 38, 41, 45},
                   {2, 9, 13, 17, 21, 25, 29, 33, 37, 40}, {50, 1}, 1),
              1);
    EXPECT_EQ(_game.Player(1).Hand().Pees, (Cards{48, 50}));
    EXPECT_EQ(_game.Player(1).NumPees(), 5);
    EXPECT_TRUE(_game.Player(0).Hand().Pees.empty());
    EXPECT_TRUE(Pile(0).empty());
    EXPECT_EQ(Pile(1), (Cards{0, 1}));
    EXPECT_EQ(_game.Player(1).Hand().Gwangs.size(), 0u);
    EXPECT_EQ(_game.NumDeckCards(), 21);
    EXPECT_EQ(_log.Of("TurnStarted"), (Lines{"TurnStarted 1 0"}));
    EXPECT_EQ(_meter.Credits(), 1000);
}

TEST_F(SpecialPlays, PeeStealsTakeTheCheapestRecentCardsThatPayTheDebt) {
    struct Case {
        Cards pees;
        int owed;
        Cards positions;
    };
    const Case cases[] = {
        {{47}, 1, {0}},                   // only a double: it is taken for one
        {{50}, 1, {0}},                   // only a triple
        {{}, 2, {}},                      // nothing to take
        {{2, 3, 50}, 3, {2}},             // a triple pays three at once
        {{41, 2}, 3, {0, 1}},             // a double and a single
        {{41, 47}, 3, {1, 0}},            // two doubles, the latest first
        {{2, 50, 3, 6}, 2, {3, 2}},       // two singles rather than the triple
        {{41, 2, 3, 6}, 1, {3}},          // the latest single
        {{2, 3, 41, 47, 48}, 1, {4}},     // the last three are doubles: the latest is taken
        {{2, 3, 6, 7}, 4, {3, 2, 1, 0}},  // four owed: the latest cards until paid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MgEventLog::List(c.pees) + " " + std::to_string(c.owed));
        EXPECT_EQ(Access::TakePeeIndexes(_game, c.pees, c.owed), c.positions);
    }
}

// The pee-steal choice written out plainly, to hold the engine's against on every small pile.
Cards ReferencePeeChoice(const Cards& values, int num) {
    const int n = static_cast<int>(values.size());
    const int from = std::max(0, n - 3);
    auto lastIn = [&](int value, int begin, int end) {
        for (int p = end - 1; p >= begin; --p)
            if (values[p] == value) return p;
        return -1;
    };
    auto countIn = [&](int value, int begin) {
        int k = 0;
        for (int p = begin; p < n; ++p)
            k += values[p] == value ? 1 : 0;
        return k;
    };
    if (num == 1 && countIn(1, from) > 0) return {lastIn(1, from, n)};
    if (num == 1 && countIn(1, 0) == 0 && countIn(2, 0) > 0) return {lastIn(2, 0, n)};
    if (num == 2 && countIn(2, from) > 0) return {lastIn(2, from, n)};
    if (num == 2 && countIn(1, from) >= 2) {
        const int last = lastIn(1, from, n);
        return {last, lastIn(1, from, last)};
    }
    if (num == 3 && countIn(3, from) > 0) return {lastIn(3, from, n)};
    if (num == 3 && countIn(2, from) > 0 && countIn(1, from) > 0)
        return {lastIn(2, from, n), lastIn(1, from, n)};
    Cards positions;
    for (int p = n - 1, sum = 0; p >= 0 && sum < num; --p) {
        positions.push_back(p);
        sum += values[p];
    }
    return positions;
}

TEST_F(SpecialPlays, PeeStealsFollowTheChoiceOnEveryPileOfUpToFiveCards) {
    const int cardOfValue[4] = {-1, 2, 41, 50};
    for (int length = 0; length <= 5; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i)
            combinations *= 3;
        for (int code = 0; code < combinations; ++code) {
            Cards values, pees;
            for (int i = 0, rest = code; i < length; ++i, rest /= 3) {
                values.push_back(rest % 3 + 1);
                pees.push_back(cardOfValue[rest % 3 + 1]);
            }
            for (int num = 1; num <= 4; ++num) {
                SCOPED_TRACE(MgEventLog::List(values) + " " + std::to_string(num));
                EXPECT_EQ(Access::TakePeeIndexes(_game, pees, num),
                          ReferencePeeChoice(values, num));
            }
        }
    }
}

}  // namespace
