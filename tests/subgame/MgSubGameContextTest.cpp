/*
 * Plays whole duels with chosen cards and checks ranks, outcomes, events and payouts.
 * MgSubGameContextRig fixes the deck, then a duel goes through DrawFinished, PickCard,
 * PickCardOpenFinished, ShowResult and ClickResultOk in that order; the tests also make some of
 * these calls too early or twice, and they must then change nothing. Credits are read from the
 * fixture's MgMeter, and Recorder turns the shared MgGameEvent events into text. A card's month is
 * card / 4 + 1, so 28 and 29 both belong to month 8.
 */
#include "subgame/MgSubGameContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"
#include "progress/MgRecovery.h"
#include "subgame/MgSubGameContextRig.h"

namespace {

using Paytable = MgConst::SuddaPaytableTypes;
using Result = MgSubGameContext::ResultTypes;
using State = MgSubGameContext::StateTypes;
using Cards = std::vector<int>;

// The comma is added only once text holds something, so {4, 28} gives [4,28] and an empty hand
// gives [].
std::string join(const Cards& cards) {
    std::string text;
    for (int card : cards)
        text += (text.empty() ? "" : ",") + std::to_string(card);
    return "[" + text + "]";
}

// Writes every event of the duel as one line, so that a test can compare whole sequences.
struct Recorder {
    // Lines stand in the order the events arrived, whichever event they came from, so back() is
    // the last thing the duel announced.
    std::vector<std::string> lines;

    void OnNewGame(const void*, const Cards& badaks, const Cards& my, const Cards& com) {
        lines.push_back("NewGame " + join(badaks) + " " + join(my) + " " + join(com));
    }
    void OnTurnStarted(const void*) { lines.push_back("TurnStarted"); }
    void OnPickCard(const void*, int index) {
        lines.push_back("PickCard " + std::to_string(index));
    }
    void OnOpenFinished(const void*, int index) {
        lines.push_back("OpenFinished " + std::to_string(index));
    }
    void OnPaytable(const void*, int player, int paytable, int special, const std::string& text) {
        lines.push_back("Paytable " + std::to_string(player) + " " + std::to_string(paytable) +
                        " " + std::to_string(special) + " " + text);
    }
    // The cast drops any fraction of the delay, so a recorded 1 covers every delay from 1 up to,
    // but not including, 2.
    void OnSyncCredits(const void*, float delay) {
        lines.push_back("SyncCredits " + std::to_string(static_cast<int>(delay)));
    }
    void OnResult(const void*, Result result, std::int64_t value) {
        lines.push_back("Result " + std::to_string(static_cast<int>(result)) + " " +
                        std::to_string(value));
    }

    // Only events raised after this point are recorded, so where a test creates its Recorder
    // decides what it sees. The delegates hold this object's address, so a Recorder must not be
    // copied or moved while it is subscribed.
    Recorder() {
        MgGameEvent::SubGameNewGame +=
            decltype(MgGameEvent::SubGameNewGame)::Delegator::Bind<&Recorder::OnNewGame>(this);
        MgGameEvent::SubGameTurnStarted +=
            decltype(MgGameEvent::SubGameTurnStarted)::Delegator::Bind<&Recorder::OnTurnStarted>(
                this);
        MgGameEvent::SubGamePickCard +=
            decltype(MgGameEvent::SubGamePickCard)::Delegator::Bind<&Recorder::OnPickCard>(this);
        MgGameEvent::SubGamePickCardOpenFinished +=
            decltype(MgGameEvent::SubGamePickCardOpenFinished)::Delegator::Bind<
                &Recorder::OnOpenFinished>(this);
        MgGameEvent::SubGamePaytable +=
            decltype(MgGameEvent::SubGamePaytable)::Delegator::Bind<&Recorder::OnPaytable>(this);
        MgGameEvent::SyncCredits +=
            decltype(MgGameEvent::SyncCredits)::Delegator::Bind<&Recorder::OnSyncCredits>(this);
        MgGameEvent::SubGameResult +=
            decltype(MgGameEvent::SubGameResult)::Delegator::Bind<&Recorder::OnResult>(this);
    }
    // The events outlive the recorder, so every += above needs its -= here, bound to the same
    // method and object. One left out would keep calling into a destroyed Recorder. A new event
    // needs a line in both places.
    ~Recorder() {
        MgGameEvent::SubGameNewGame -=
            decltype(MgGameEvent::SubGameNewGame)::Delegator::Bind<&Recorder::OnNewGame>(this);
        MgGameEvent::SubGameTurnStarted -=
            decltype(MgGameEvent::SubGameTurnStarted)::Delegator::Bind<&Recorder::OnTurnStarted>(
                this);
        MgGameEvent::SubGamePickCard -=
            decltype(MgGameEvent::SubGamePickCard)::Delegator::Bind<&Recorder::OnPickCard>(this);
        MgGameEvent::SubGamePickCardOpenFinished -=
            decltype(MgGameEvent::SubGamePickCardOpenFinished)::Delegator::Bind<
                &Recorder::OnOpenFinished>(this);
        MgGameEvent::SubGamePaytable -=
            decltype(MgGameEvent::SubGamePaytable)::Delegator::Bind<&Recorder::OnPaytable>(this);
        MgGameEvent::SyncCredits -=
            decltype(MgGameEvent::SyncCredits)::Delegator::Bind<&Recorder::OnSyncCredits>(this);
        MgGameEvent::SubGameResult -=
            decltype(MgGameEvent::SubGameResult)::Delegator::Bind<&Recorder::OnResult>(this);
        MgEventReclaim();
    }
};

class MgSubGameContextTest : public ::testing::Test {
protected:
    MgSubGameContextTest() {
        // Both sides start with 1000 credits, the figure from which the payout checks below count.
        _meter.SetDefault();
        MgGameEvent::NewGame +=
            NewGameEvent::Delegator::Bind<&MgSubGameContextTest::OnMainGame>(this);
    }
    ~MgSubGameContextTest() override {
        MgGameEvent::NewGame -=
            NewGameEvent::Delegator::Bind<&MgSubGameContextTest::OnMainGame>(this);
        MgEventReclaim();
    }

    using NewGameEvent = decltype(MgGameEvent::NewGame);
    // The dealt cards do not matter here; the count alone shows whether a finished duel handed
    // control back to the main game.
    void OnMainGame(const void*, int, const Cards&, const Cards&, const Cards&, const Cards&,
                    const Cards&, const Cards&) {
        ++_mainGames;
    }

    // Deals with `pick` and three other cards on the floor, lets the user pick it and shows the
    // result.
    void Play(const Cards& com, int my, int pick, std::int64_t bets) {
        // The pick comes first, then the first three listed cards that neither side was dealt.
        // With com {17, 20}, my 13 and pick 33 the floor is 33, 5, 9, 21, because 17 is skipped.
        Cards floor{pick};
        for (int card : {5, 9, 17, 21, 25, 29})
            if (floor.size() < 4 && card != my &&
                std::find(com.begin(), com.end(), card) == com.end())
                floor.push_back(card);
        MgSubGameContextRig::Deal(_duel, com, my, floor, bets);
        // Until this call the duel stays in Init and ignores a pick.
        _duel.DrawFinished();
        _duel.PickCard(pick);
        _duel.PickCardOpenFinished();
        // Stops short of ClickResultOk, so the caller can still read this duel's result and stake,
        // or click on to what follows.
        _duel.ShowResult();
    }

    MgCardAttribs _attribs;
    MgGameContext _game;
    MgMeter _meter;
    // Declared after the attributes, game context and meter, so it is built after them and
    // destroyed before them.
    MgSubGameContext _duel;
    int _mainGames = 0;  // deals of the main game
};

// A hand has two separate answers: its rank, and a special that is None unless these two cards can
// overturn a duel. A special does not replace the rank, since the hand may still have to win on
// its points.
TEST_F(MgSubGameContextTest, HandsRankInTheirOrder) {
    struct Case {
        Cards hand;
        Paytable rank;
        Paytable special;
    };
    // Named pairs go before points: {1, 4} is Allee, not 3 points. Otherwise the months are added
    // and the last digit counts, so {24, 12} is 7 + 4 = 11, one point, with Amhaeng beside it.
    // Which card of a month it is can matter as well: {12, 32} is Mung94, but with 13 or 33 in
    // place of either it is only _94.
    const Case cases[] = {
        {{8, 28}, Paytable::_38Gwangthang, Paytable::None},
        {{28, 0}, Paytable::_18Gwangthang, Paytable::None},
        {{0, 8}, Paytable::_13Gwangthang, Paytable::None},
        {{36, 37}, Paytable::_10thang, Paytable::None},
        {{32, 33}, Paytable::_9thang, Paytable::None},
        {{28, 29}, Paytable::_8thang, Paytable::None},  // a bright in a month pair is still a pair
        {{1, 0}, Paytable::_1thang, Paytable::None},
        {{1, 4}, Paytable::Allee, Paytable::None},
        {{13, 0}, Paytable::Doksa, Paytable::None},
        {{32, 1}, Paytable::_9ping, Paytable::None},
        {{36, 0}, Paytable::Jangping, Paytable::None},
        {{12, 37}, Paytable::Jangsa, Paytable::None},
        {{20, 13}, Paytable::Seryuk, Paytable::None},
        {{16, 12}, Paytable::_9kut, Paytable::None},  // 5 + 4
        {{36, 33}, Paytable::_9kut, Paytable::None},  // 10 + 9 = 19
        {{28, 21}, Paytable::_4kut, Paytable::None},  // 8 + 6 = 14, the bright adds nothing
        {{36, 9}, Paytable::_3kut, Paytable::None},   // 10 + 3
        {{17, 20}, Paytable::_1kut, Paytable::None},  // 5 + 6
        {{4, 32}, Paytable::_1kut, Paytable::None},   // 2 + 9
        {{8, 24}, Paytable::_0kut, Paytable::Thangjab},
        {{24, 12}, Paytable::_1kut, Paytable::Amhaeng},
        {{12, 32}, Paytable::_3kut, Paytable::Mung94},
        {{13, 33}, Paytable::_3kut, Paytable::_94},
        {{12, 33}, Paytable::_3kut, Paytable::_94},
        {{32, 13}, Paytable::_3kut, Paytable::_94},
        {{4}, Paytable::None, Paytable::None},  // the user's one card before the pick
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MgSubGameContextRig::Rank(c.hand), c.rank) << join(c.hand);
        EXPECT_EQ(MgSubGameContextRig::Special(c.hand), c.special) << join(c.hand);
    }
}

// Results are told from the user's side. The ranks decide first, and a special counts only for the
// side that would otherwise lose, and only against certain ranks.
TEST_F(MgSubGameContextTest, OnlyTheWeakerSidesSpecialOverturnsTheDuel) {
    struct Case {
        Cards my;
        Cards com;
        Result result;
    };
    // The inspector {12, 24} has one point: it loses to {0, 28} but overturns {0, 8}. The pair
    // catcher {8, 24} has no points, yet beats the month-1 and month-9 pairs. Mung94 forces a
    // rematch even against the month-10 pair, though not against {8, 28}.
    const Case cases[] = {
        {{0, 28}, {12, 24}, Result::Win},  // an inspector catches only the 1-3 bright pair
        {{0, 8}, {12, 24}, Result::LoseAmhaeng},   {{24, 12}, {8, 0}, Result::WinAmhaeng},
        {{36, 37}, {8, 24}, Result::Win},  // a pair catcher does not catch the month-10 pair
        {{32, 33}, {8, 24}, Result::LoseThangJab}, {{1, 0}, {8, 24}, Result::LoseThangJab},
        {{24, 8}, {4, 5}, Result::WinThangJab},    {{8, 28}, {12, 32}, Result::Win},
        {{4, 5}, {12, 32}, Result::RematchM94},    {{36, 37}, {12, 32}, Result::RematchM94},
        {{13, 33}, {0, 1}, Result::Lose},  // a four-nine does not stand against a month pair
        {{13, 33}, {1, 4}, Result::Rematch94},     {{1, 4}, {13, 33}, Result::Rematch94},
        {{13, 33}, {17, 20}, Result::Win},   // the stronger side's special changes nothing
        {{16, 12}, {36, 33}, Result::Draw},  // nine points each
        {{20, 13}, {16, 12}, Result::Win},
    };
    for (const Case& c : cases) {
        // The first card of my is dealt and the second is picked from the floor. The stake is 0
        // because only the result is checked.
        Play(c.com, c.my[0], c.my[1], 0);
        EXPECT_EQ(_duel.Result(), c.result) << join(c.my) << " against " << join(c.com);
    }
}

TEST_F(MgSubGameContextTest, AWonDuelPaysTwiceTheStakeOnceAndHandsBackToTheMainGame) {
    // Created before the deal so that the NewGame line is caught too.
    Recorder recorder;
    // Enough to cover the full 600, so the computer's limit plays no part in this test.
    _meter.SetComCredits(5000);
    MgSubGameContextRig::Deal(_duel, {12, 24}, 0, {4, 28, 9, 17}, 300);
    EXPECT_EQ(_duel.State(), State::Init);
    EXPECT_EQ(_duel.Bets(), 300);

    _duel.PickCard(28);  // not the user's turn yet
    _duel.DrawFinished();
    EXPECT_EQ(_duel.State(), State::MyTurn);
    _duel.PickCard(5);  // not on the floor
    _duel.PickCard(28);
    _duel.PickCard(4);  // the duel has moved on
    // The picked card leaves the floor and the others keep their order. The state is already
    // Result here, before the card has been shown open.
    EXPECT_EQ(_duel.Badaks(), (Cards{4, 9, 17}));
    EXPECT_EQ(_duel.State(), State::Result);
    _duel.ClickResultOk();  // the result has not been shown yet
    _duel.PickCardOpenFinished();
    _duel.ShowResult();
    _duel.ShowResult();
    _duel.ClickResultOk();
    _duel.ClickResultOk();

    // The computer's hand is named before the pick, the user's only after the picked card is open.
    // Credits are synced before the result line. The ignored picks and the repeated calls leave no
    // line, and Result 0 600 is a win paying 2 x 300.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{
                                  "NewGame [4,28,9,17] [0] [12,24]",
                                  "TurnStarted",
                                  "Paytable 1 28 30 한끗 / 암행어사",
                                  "PickCard 28",
                                  "OpenFinished 28",
                                  "Paytable 0 2 0 일팔광땡",
                                  "SyncCredits 1",
                                  "Result 0 600",
                              }));
    EXPECT_EQ(_meter.Credits(), 1600);
    EXPECT_EQ(_meter.ComCredits(), 4400);
    // The second click must not start another main game.
    EXPECT_EQ(_mainGames, 1);
}

// The computer pays at most what it holds: the result tells what was paid, and the pot's "a win
// pays" says so before the pick.
TEST_F(MgSubGameContextTest, AWinTheComputerCannotCoverTellsWhatItPaid) {
    const struct {
        std::int64_t comCredits, bets, pays;
    } cases[] = {{5000, 400, 800}, {1000, 880, 1000}, {880, 880, 880}};
    // The payout is the smaller of twice the stake and the computer's credits: 400 pays 800 out of
    // 5000, while 880 would pay 1760 but stops at the 1000 held.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comCredits);
        // Puts the user back to 1000, since the meter is shared by all rounds of the loop.
        _meter.SetDefault();
        _meter.SetComCredits(c.comCredits);
        Recorder recorder;
        MgSubGameContextRig::Deal(_duel, {0, 1}, 8, {28, 5, 9, 17}, c.bets);
        // Asked before the draw, so the promised sum is known before the user picks, and must
        // equal what is paid below.
        EXPECT_EQ(_duel.WinPays(), c.pays);
        _duel.DrawFinished();
        _duel.PickCard(28);
        _duel.PickCardOpenFinished();
        _duel.ShowResult();
        EXPECT_EQ(recorder.lines.back(), "Result 0 " + std::to_string(c.pays));
        EXPECT_EQ(_meter.Credits(), 1000 + c.pays);
        // In the last two cases this comes to exactly zero, not below.
        EXPECT_EQ(_meter.ComCredits(), c.comCredits - c.pays);
    }
}

// Nothing here calls Save, so the stored record can only come from the duel itself.
TEST_F(MgSubGameContextTest, TheDuelsPayoutIsSavedAtOnce) {
    MgMemoryKeyValueStore store;
    MgRecovery recovery(nullptr, store);
    Play({0, 1}, 8, 28, 400);  // a 3-8 bright pair beats the month-1 pair
    ASSERT_EQ(_meter.Credits(), 1800);

    // Wipes the meter in memory, so the 1800 checked below must have come from the store.
    _meter.SetDefault();
    ASSERT_TRUE(recovery.Load(MgRecovery::Types::Meter));
    EXPECT_EQ(_meter.Credits(), 1800);
    EXPECT_EQ(_meter.ComCredits(), 200);
}

TEST_F(MgSubGameContextTest, LossesDrawsAndEmptyStakesPayNothing) {
    struct Case {
        Cards com;
        int my;
        int pick;
        std::int64_t bets;
        std::int64_t value;
    };
    // A draw reports -1, which tells it apart from the 0 of a loss or of a win without a stake.
    const Case cases[] = {
        {{0, 28}, 12, 24, 300, 0},    // the inspector catches only the 1-3 bright pair
        {{16, 12}, 36, 33, 300, -1},  // drawn
        {{0, 1}, 8, 28, 0, 0},        // won without a stake
        {{0, 1}, 8, 28, -50, 0},      // a negative stake counts as none
    };
    for (const Case& c : cases) {
        Recorder recorder;
        Play(c.com, c.my, c.pick, c.bets);
        // The result number is taken from the duel itself, so this line checks only the value; the
        // outcomes have their own test above.
        EXPECT_EQ(recorder.lines.back(), "Result " +
                                             std::to_string(static_cast<int>(_duel.Result())) +
                                             " " + std::to_string(c.value));
        // The meter is not reset between cases, so a payment made by mistake in one would also
        // show in those after it.
        EXPECT_EQ(_meter.Credits(), 1000);
        EXPECT_EQ(_meter.ComCredits(), 1000);
    }
}

TEST_F(MgSubGameContextTest, ARematchDealsANewDuelForTheSameStake) {
    // The month-2 pair would win, but the computer's Mung94 turns the duel into a rematch.
    Play({12, 32}, 4, 5, 250);
    ASSERT_EQ(_duel.Result(), Result::RematchM94);
    // Created after the first duel, so it records only what the click sets off.
    Recorder recorder;
    _duel.ClickResultOk();
    EXPECT_EQ(_mainGames, 0);
    EXPECT_EQ(_duel.State(), State::Init);
    EXPECT_EQ(_duel.Bets(), 250);
    EXPECT_EQ(_duel.Badaks().size(), 4u);
    // A single line means that the rematch waits in Init for DrawFinished, with no turn started
    // and no credits synced.
    ASSERT_EQ(recorder.lines.size(), 1u);
    // The test does not choose the new cards, so only the start of the line is compared.
    EXPECT_EQ(recorder.lines[0].rfind("NewGame ", 0), 0u);
}

TEST_F(MgSubGameContextTest, TheShuffleUsesTheTwentyDuelCardsAndASeedReplaysIt) {
    MgRandom::Seed(7);
    _duel.NewGame(100);
    const Cards first = MgSubGameContextRig::Deck(_duel);
    Cards sorted = first;
    std::sort(sorted.begin(), sorted.end());
    Cards expected;
    // Takes the first two cards of months 1 to 10: 0, 1, 4, 5 and so on up to 36, 37.
    for (int month = 0; month < 10; ++month)
        expected.insert(expected.end(), {4 * month, 4 * month + 1});
    EXPECT_EQ(sorted, expected);
    // The deck is dealt from the front: two cards to the computer, one to the user, then these
    // four to the floor.
    EXPECT_EQ(_duel.Badaks(), Cards(first.begin() + 3, first.begin() + 7));

    // Seeding again just before the deal puts the generator back to the same point, so the whole
    // deck must come out equal, not just the dealt cards.
    MgRandom::Seed(7);
    _duel.NewGame(100);
    EXPECT_EQ(MgSubGameContextRig::Deck(_duel), first);
}

// The user completes {12, 24}, one point with the inspector, so both names are joined by a slash.
// The computer's month-1 pair has no special and shows its rank alone.
TEST_F(MgSubGameContextTest, HandNamesJoinRankAndSpecial) {
    MgSubGameContextRig::Deal(_duel, {0, 1}, 12, {24, 5, 9, 17}, 0);
    _duel.DrawFinished();
    _duel.PickCard(24);
    EXPECT_EQ(_duel.PaytableString(0), "한끗 / 암행어사");
    EXPECT_EQ(_duel.PaytableString(1), "삥땡");
    // A player number other than 0 or 1, here 7, gives the computer's name.
    EXPECT_EQ(_duel.PaytableString(7), "삥땡");
    EXPECT_EQ(MgSubGameContext::PaytableString(Paytable::_9kut), "갑오(아홉끗)");
    // Max and negative values name no rank and give an empty string.
    EXPECT_EQ(MgSubGameContext::PaytableString(Paytable::Max), "");
    EXPECT_EQ(MgSubGameContext::PaytableString(static_cast<Paytable>(-3)), "");
}

}  // namespace
