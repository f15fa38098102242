/*
 * Checks what NewGame deals, what it puts in front of a deal and which stake the game gets. A call
 * either starts a game or raises events, such as an advertisement, a review request or a
 * bankruptcy, and leaves the game unstarted; a later call then goes on from there. Stacked decks
 * make the cards predictable, and the log gives the order of events. Tests that run through a
 * table of cases build a fresh game for each, so that counters do not carry over.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "MgGameContextRig.h"
#include "core/MgRandom.h"
#include "progress/MgLevelData.h"

namespace {

using DealTest = MgGameContextTest;

// Floor cards 5 and 7 share month 2; every other card is of its own month.
const Cards kFloor = {5, 0, 8, 12, 7, 16, 20, 24};
// The ten cards for whoever plays first. 45 leads although it is the highest, so a sorted hand can
// be told from one left in deal order.
const Cards kFirst = {45, 1, 9, 13, 17, 21, 25, 29, 33, 37};
const Cards kOther = {2, 10, 14, 18, 22, 26, 30, 34, 38, 42};

TEST_F(DealTest, ADealGivesTenCardsEachEightToTheFloorAndLeavesTwentyThree) {
    Access::SetDeck(_game, RigDeck(kFloor, kFirst, kOther));
    _game.NewGame();

    // The cards are out but no turn has begun; the state is still Init.
    EXPECT_EQ(_game.State(), State::Init);
    EXPECT_TRUE(_game.GameStarted());
    EXPECT_EQ(_game.NumDeckCards(), 23);
    EXPECT_EQ(Hand(0), (Cards{1, 9, 13, 17, 21, 25, 29, 33, 37, 45}));  // the user's is sorted
    EXPECT_EQ(Hand(1), kOther);                                         // in deal order
    // The month-2 cards lie in one pile at the lower position; the emptied pile keeps its place.
    const std::vector<Cards> floor = {{5, 7}, {0}, {8}, {12}, {}, {16}, {20}, {24}, {}, {}, {}, {}};
    EXPECT_EQ(_game.Badaks(), floor);

    ASSERT_EQ(_log.lines.size(), 3u);
    // Six packets in deal order: four to the floor, five to the first player, five to the other,
    // then the same again. That is 28 of the 51 cards, which leaves 23.
    EXPECT_EQ(_log.lines[0],
              "NewGame 0 [5,0,8,12][45,1,9,13,17][2,10,14,18,22][7,16,20,24][21,25,29,33,37]"
              "[26,30,34,38,42]");
    // A search that may match only at position 0 is a prefix test; the rest of the line is left
    // open.
    EXPECT_EQ(_log.lines[1].rfind("ScoreChanged 0 0", 0), 0u);
    EXPECT_EQ(_log.lines[2].rfind("ScoreChanged 1 0", 0), 0u);
}

TEST_F(DealTest, TheComputerPlayingFirstGetsTheFirstPackets) {
    Access::SetFirst(_game, 1);
    Access::SetDeck(_game, RigDeck(kFloor, kFirst, kOther));
    _game.NewGame();
    // The computer's hand keeps the deal order, with 45 still in front; only the user's is sorted.
    EXPECT_EQ(Hand(1), kFirst);
    EXPECT_EQ(Hand(0), (Cards{2, 10, 14, 18, 22, 26, 30, 34, 38, 42}));
    EXPECT_EQ(_game.CurrentPlayerIndex(), 1);
}

TEST_F(DealTest, NewGameDuringAGameChangesNothing) {
    Deal(kFloor, kFirst, kOther);
    // Taken after the deal, so that only the refused call is measured.
    const int ignored = _game.NumIgnoredCalls();
    _log.Clear();
    _game.NewGame();
    EXPECT_TRUE(_log.lines.empty());
    EXPECT_EQ(_game.NumDeckCards(), 23);
    EXPECT_EQ(_game.NumIgnoredCalls(), ignored + 1);
}

TEST_F(DealTest, PoppingMoreThanTheDeckHoldsTakesNothing) {
    Access::SetDeck(_game, RigDeck(kFloor, kFirst, kOther, {3, 4}));
    _game.NewGame();
    // PopCards is all or nothing: asked for 30 of 23 it gives no value and removes none. TopCards
    // gives as many as there are and leaves the deck alone.
    EXPECT_FALSE(_game.PopCards(30).has_value());
    EXPECT_EQ(_game.NumDeckCards(), 23);
    EXPECT_EQ(_game.TopCards(30).size(), 23u);
    EXPECT_EQ(_game.TopCards(2), (Cards{3, 4}));
    EXPECT_EQ(_game.PopCards(2), (Cards{3, 4}));
    EXPECT_EQ(_game.NumDeckCards(), 21);
    EXPECT_EQ(_game.Deck().size(), 21u);
}

TEST_F(DealTest, ABrokeComputerMeansALevelUpFirstAndOnlyThenTheBankruptcy) {
    // Both purses are empty, so the order of the checks shows: the first call raises the level and
    // refills the computer, and only the second reaches the user's bankruptcy.
    _meter.SetComCredits(0);
    _meter.SetCredits(0);
    _game.NewGame();
    EXPECT_EQ(_log.lines, (std::vector<std::string>{"SyncCredits 3.7", "LevelUp 2"}));
    EXPECT_EQ(_meter.Level(), 2);
    EXPECT_GE(_meter.ComCredits(), 2000);
    EXPECT_LE(_meter.ComCredits(), 6000);
    EXPECT_EQ(_meter.ComCredits() % 1000, 0);
    EXPECT_FALSE(_game.GameStarted());

    _log.Clear();
    _game.NewGame();
    // The refill offered is a hundred points of the last game's stake.
    EXPECT_EQ(_log.lines, (std::vector<std::string>{"Bankruptcy 1000 1000"}));
    EXPECT_FALSE(_game.GameStarted());
}

TEST_F(DealTest, TheSixthGameIsABigGameOfferedThroughTheJackpotDialog) {
    struct Case {
        bool accept;
        bool rewarded;
        std::string ad;
        int times;
    };
    for (const Case& c :
         {Case{true, true, "Ad jackpot 0.1", 20}, Case{true, false, "Ad jackpot 0.1", 5},
          Case{false, false, "Ad gameover 0.1", 5}}) {
        SCOPED_TRACE(c.ad + " rewarded " + std::to_string(c.rewarded));
        MgGameContext game;
        // Five games played make the next one the sixth.
        Access::SetNumPlays(game, 5);
        EXPECT_EQ(game.NumJackpotRemains(), 0);
        _log.Clear();
        game.NewGame();
        EXPECT_EQ(_log.lines, (std::vector<std::string>{"DialogJackpot"}));
        _log.Clear();
        // Either answer leads to an advertisement, not to a deal; the game is dealt by the NewGame
        // that follows.
        game.ClickJackpot(c.accept);
        EXPECT_EQ(_log.lines, (std::vector<std::string>{c.ad}));
        EXPECT_FALSE(game.GameStarted());
        // The reward comes before the deal and lifts the multiplier from 5 to 20. An accepted
        // offer without it ends at 5, the same as a refused one.
        if (c.rewarded) game.JackpotRewarded();
        game.NewGame();
        ASSERT_TRUE(game.GameStarted());
        EXPECT_TRUE(game.JackpotStage());
        EXPECT_EQ(game.EventNTimes(), c.times);
        EXPECT_EQ(game.NTimes(), c.times);
    }
}

TEST_F(DealTest, BetweenGamesAnAdvertisementOrAReviewRequestComesFirst) {
    struct Case {
        int adId;
        int gamesPlayed;
        bool rated;
        bool lastWon;
        std::vector<std::string> events;  // empty: the game is dealt at once
    };
    // With adId 0 nothing comes after 3 games and an advertisement after 6. The review request
    // replaces it at 30 and 40 games, but not at 31, nor when the user has rated or lost the last
    // game. adId 2 brings its own advertisement even after 3 games, and -1 lets the game be dealt
    // at once.
    const std::vector<Case> cases = {
        {0, 3, false, true, {}},
        {0, 6, false, true, {"Ad gameover 0.1"}},
        {0, 30, false, true, {"RequestReview"}},
        {0, 30, false, false, {"Ad gameover 0.1"}},
        {0, 30, true, true, {"Ad gameover 0.1"}},
        {0, 31, false, true, {"Ad gameover 0.1"}},
        {0, 40, false, true, {"RequestReview"}},
        {2, 3, false, true, {"Ad bankruptcy 0.06"}},
        {-1, 40, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("adId " + std::to_string(c.adId) + " played " + std::to_string(c.gamesPlayed));
        MgMeter meter;
        MgGameContext game;
        // The losses only bring up the number of games played. The credit change below must come
        // last, as its sign decides whether the last game counts as won.
        for (int i = 0; i < c.gamesPlayed; ++i)
            meter.Lose();
        if (c.rated) meter.Rate();
        meter.WinCredits(c.lastWon ? 10 : -10);
        Access::SetAdId(game, c.adId);
        _log.Clear();
        game.NewGame();
        if (c.events.empty()) {
            EXPECT_TRUE(game.GameStarted());
            continue;
        }
        EXPECT_EQ(_log.lines, c.events);
        EXPECT_FALSE(game.GameStarted());
        // The first call uses the id up, so the second deals instead of raising the same event
        // again.
        EXPECT_EQ(Access::AdId(game), -1);
        _log.Clear();
        game.NewGame();  // after the advertisement or the review dialogs
        EXPECT_TRUE(game.GameStarted());
    }
}

TEST_F(DealTest, DrawnGamesInARowDoubleTheNextStakeEachTime) {
    // Each row holds the drawn games, the multiplier they give and the one in force. Three draws
    // give 2 * 2 * 2 = 8; with none the first is 0, yet the stake still counts once.
    for (const auto& [nagaries, times, shown] :
         std::vector<std::array<int, 3>>{{0, 0, 1}, {1, 2, 2}, {3, 8, 8}}) {
        MgGameContext game;
        Access::SetNumNagaries(game, nagaries);
        game.NewGame();
        EXPECT_EQ(game.NagariNTimes(), times);
        EXPECT_EQ(game.NTimes(), shown);
    }
}

TEST_F(DealTest, TheStakeIsTakenFromTheLevelAtTheDeal) {
    // Nine steps take the meter from level 1 to level 10.
    for (int i = 1; i < 10; ++i)
        _meter.AddLevel();
    _game.NewGame();
    EXPECT_EQ(_game.AmountScore(), MgLevelData::AmountScore(10));
    EXPECT_EQ(_game.AmountScore(), 100);
    EXPECT_EQ(_game.InitAmount(), 1000);
}

TEST_F(DealTest, TheShuffleIsASeededPermutationThatFavoursTheUsersHandWithBonusCards) {
    // Gathers hands, floor and deck in a fixed order, 10 + 10 + 8 + 23 = 51 cards, so that
    // comparing two lists compares two whole deals.
    auto dealDeck = [&](MgGameContext& game) {
        game.NewGame();
        Cards all;
        for (int p = 0; p < 2; ++p) {
            const auto& hand = game.Player(p).Hand().Hands;
            all.insert(all.end(), hand.begin(), hand.end());
        }
        for (const auto& pile : game.Badaks())
            all.insert(all.end(), pile.begin(), pile.end());
        all.insert(all.end(), game.Deck().begin(), game.Deck().end());
        return all;
    };
    MgRandom::Seed(99);
    MgGameContext a;
    const Cards first = dealDeck(a);
    Cards sorted = first;
    std::sort(sorted.begin(), sorted.end());
    Cards expected(51);
    std::iota(expected.begin(), expected.end(), 0);
    // Equal to 0..50 once sorted means that no card is lost or doubled.
    EXPECT_EQ(sorted, expected);

    MgRandom::Seed(99);
    MgGameContext b;
    EXPECT_EQ(dealDeck(b), first);

    // By chance a bonus card reaches the user's ten cards about one time in five; moved there
    // three times in ten otherwise, it does so about 44 times in a hundred.
    MgRandom::Seed(5);
    int inUserHand = 0, deals = 0;
    // Both seats take a turn at playing first, because the user's packets then come from different
    // places in the deck.
    for (int first = 0; first < 2; ++first) {
        for (int i = 0; i < 600; ++i) {
            // A new game each time, since NewGame on a started one is ignored.
            MgGameContext game;
            Access::SetFirst(game, first);
            game.NewGame();
            for (int card : game.Player(0).Hand().Hands)
                if (card >= 48) ++inUserHand;
            ++deals;
        }
    }
    // Three bonus cards in each of 1200 deals. Chance gives 10 / 51, about 0.196, and three tenths
    // of the remaining 0.804 add 0.241, together about 0.437, well inside the limits.
    const double share = inUserHand / (3.0 * deals);
    EXPECT_GT(share, 0.38);
    EXPECT_LT(share, 0.50);
}

TEST_F(DealTest, BonusCardsOnTheFloorGoToTheFirstSeatAndTheFloorIsRefilled) {
    // 48 and 50 on the floor; the refill meets 49 on the deck and needs one more flip.
    const int taken = Deal({48, 0, 8, 50, 12, 16, 20, 24}, kFirst, kOther, {49, 3, 6, 4});
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(_game.Player(0).Hand().Pees, (Cards{48, 50, 49}));
    // 48 and 49 count 2 each and 50 counts 3.
    EXPECT_EQ(_game.Player(0).NumPees(), 7);
    EXPECT_TRUE(_game.Player(1).Hand().Pees.empty());  // no pee is taken for these
    // The refill put 3 on the month-1 pile and 6 on the first empty pile.
    EXPECT_EQ(Pile(0), (Cards{6}));
    EXPECT_EQ(Pile(1), (Cards{0, 3}));
    EXPECT_EQ(Pile(3), Cards{});
    // Three flips, 49, 3 and 6, fill the two gaps, so 23 becomes 20 and the 4 stays on the deck.
    EXPECT_EQ(_game.NumDeckCards(), 20);
    EXPECT_EQ(_game.State(), State::MyTurn);
    EXPECT_EQ(_game.NumIgnoredCalls(), 0);
}

}  // namespace
