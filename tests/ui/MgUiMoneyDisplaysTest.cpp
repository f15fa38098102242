#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MgHudRig.h"
#include "core/MgUtils.h"
#include "progress/MgLevelData.h"
#include "scene/MgSceneStyle.h"
#include "ui/MgUiCredit.h"
#include "ui/MgUiJackpot.h"
#include "ui/MgUiLastWins.h"
#include "ui/MgUiLevelAmountScore.h"
#include "ui/MgUiNumberText.h"

namespace {

namespace S = MgSceneStyle;
using Access = MgGameContextTestAccess;

class MoneyDisplays : public MgHudTest {
protected:
    const std::string& Credits(int seat) {
        return views.credits[static_cast<std::size_t>(seat)]->text->text();
    }
    MgUiNumberText& LastWins(int seat) {
        return *views.lastWins[static_cast<std::size_t>(seat)]->text;
    }
};

TEST_F(MoneyDisplays, CreditsFollowTheMeterAfterTheDelayTheEngineAsksFor) {
    h.meter.SetCredits(120000000);
    h.meter.SetComCredits(15000);
    MgGameEvent::SyncCredits.Emit(&h.game, 3.7f);
    // A copy, since Credits returns a reference and the text behind it may change while the time
    // runs.
    const std::string before = Credits(0);
    h.RunFor(3.7 - 1.0 / 60);
    EXPECT_EQ(Credits(0), before);
    // Within a frame of the delay (3.7f is a shade above 3.7).
    h.RunFor(2.0 / 60);
    // 120000000 is one 억 (100000000) and 2000 만 (20000000); 15000 is one 만 (10000) and 5000.
    EXPECT_EQ(Credits(0), "1억2000만냥");
    EXPECT_EQ(Credits(1), "1만5000냥");

    // A later request replaces a pending one: the refresh comes now and the delayed one is
    // dropped.
    h.meter.SetCredits(5000);
    MgGameEvent::SyncCredits.Emit(&h.game, 3.7f);
    MgGameEvent::SyncCredits.Emit(&h.game, 0.0f);
    h.Frame(1.0 / 60);
    EXPECT_EQ(Credits(0), "5000냥");
    h.meter.SetCredits(7000);
    // Runs past the 3.7 s of the replaced request, which would have shown 7000 had it survived.
    h.RunFor(4.0);
    EXPECT_EQ(Credits(0), "5000냥");
    // The end of a game refreshes at once.
    MgGameEvent::Result.Emit(&h.game, MgGameResultTypes::None, 0, h.game.Player(0), 0);
    EXPECT_EQ(Credits(0), "7000냥");
}

TEST_F(MoneyDisplays, TheLastResultIsSignedPerSeatAndHiddenWhenNothingMoved) {
    h.meter.SetCredits(20000);
    h.meter.WinCredits(-15000);
    ASSERT_EQ(h.meter.LastWins(), -15000);
    MgGameEvent::Result.Emit(&h.game, MgGameResultTypes::None, 1, h.game.Player(1), 0);
    EXPECT_EQ(LastWins(0).text(), "-1만5000냥");
    EXPECT_EQ(LastWins(0).color(), S::LastWinsNegative);
    EXPECT_EQ(LastWins(1).text(), "+1만5000냥");
    EXPECT_EQ(LastWins(1).color(), S::LastWinsPositive);
    EXPECT_TRUE(LastWins(0).Node().ActiveInHierarchy());

    h.meter.WinCredits(0);
    MgGameEvent::Result.Emit(&h.game, MgGameResultTypes::None, -1, h.game.Player(0), 0);
    EXPECT_FALSE(LastWins(0).Node().ActiveSelf());
    EXPECT_FALSE(LastWins(1).Node().ActiveSelf());
}

// A payer who cannot cover the amount pays what it holds: the line shows what was paid, while
// the meter keeps the amount asked (the review request reads its sign).
TEST_F(MoneyDisplays, TheLastResultIsWhatWasPaidWhenThePayerRanShort) {
    const struct {
        std::int64_t credits, comCredits, asked;
        const char* mine;
    } cases[] = {
        {25, 1000, -160, "-25냥"}, {1000, 2980, 3200, "+2980냥"}, {1000, 5000, 3200, "+3200냥"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mine);
        h.meter.SetCredits(c.credits);
        h.meter.SetComCredits(c.comCredits);
        h.meter.WinCredits(c.asked);
        EXPECT_EQ(h.meter.LastWins(), c.asked);
        MgGameEvent::Result.Emit(&h.game, MgGameResultTypes::None, 0, h.game.Player(0), 0);
        EXPECT_EQ(LastWins(0).text(), c.mine);
    }
}

TEST_F(MoneyDisplays, TheCountdownNamesEachGameOfTheBigGameCycle) {
    const std::vector<std::string> texts = {"5판 후 큰 판", "4판 후 큰 판",  "3판 후 큰 판",
                                            "다다음 큰 판", "다음 판 큰 판", "큰 판"};
    EXPECT_EQ(views.jackpot->text->text(), texts[0]);
    for (int played = 0; played < 6; ++played) {
        // The count is set before the event, as the view works out its text when a new game is
        // announced. With 0 games played five are left before the big one; with 5 played this game
        // is the big one.
        Access::SetNumPlays(h.game, played);
        EmitNewGame();
        EXPECT_EQ(views.jackpot->text->text(), texts[static_cast<std::size_t>(played)]);
    }
}

TEST_F(MoneyDisplays, TheLevelAndTheStakeFollowALevelUpAtTheNextGame) {
    EXPECT_EQ(views.level->level->text(), "레벨 1");
    EXPECT_EQ(views.level->amount->text(),
              "점당 " + MgUtils::NumberToHangul(MgLevelData::AmountScore(1)) + "냥");
    // A broke computer: the next request raises the level; the overlay then deals.
    h.meter.SetComCredits(0);
    h.game.NewGame();
    ASSERT_EQ(h.meter.Level(), 2);
    // The first call only raised the level, so the meter is at 2 while the view waits for the game
    // that the second call starts.
    EXPECT_EQ(views.level->level->text(), "레벨 1");
    h.game.NewGame();
    EXPECT_EQ(views.level->level->text(), "레벨 2");
    EXPECT_EQ(views.level->amount->text(),
              "점당 " + MgUtils::NumberToHangul(MgLevelData::AmountScore(2)) + "냥");
    // The computer's new credits show after the overlay's delay.
    h.RunFor(3.75);
    EXPECT_EQ(Credits(1), MgUtils::NumberToHangul(h.meter.ComCredits()) + "냥");
}

}  // namespace
