#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/MgApplication.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "scene/MgCardTextures.h"
#include "scene/MgTableScene.h"
#include "subgame/MgSubGameContext.h"
#include "subgame/ui/MgUiDialogSubGameInfo.h"
#include "subgame/ui/MgUiDialogSubGameResult.h"
#include "subgame/ui/MgUiSubGameOverCard.h"
#include "support/MgViewHarness.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiTitle.h"

// Deals the duel's cards as a test asks.
class MgSubGameContextRig {
public:
    static void Deal(MgSubGameContext& duel, std::vector<int> com, int my, std::vector<int> floor,
                     std::int64_t bets) {
        std::vector<int> cards = com;
        cards.push_back(my);
        cards.insert(cards.end(), floor.begin(), floor.end());
        for (int i = 0; i < 40; ++i)
            if ((i & 2) == 0 && std::find(cards.begin(), cards.end(), i) == cards.end())
                cards.push_back(i);
        duel._begin(bets);
        duel._cards = cards;
        duel._deal();
    }
};

namespace {

MgCardTextures& sharedCards() {
    static MgCardTextures cards(0.2f);
    return cards;
}

// The duel on the table, dealt from a rigged deck: the user's card 0 and the floor's card 1
// make a month pair, which beats the computer's five points (cards 5 and 9), unless the
// computer holds the dull 4-9 (cards 12 and 32), which calls for a rematch.
class Duel : public ::testing::Test {
protected:
    Duel() {
        MgTableScene::Options o;
        o.store = &h.store;
        o.warmUp = false;
        o.createEngines = false;
        o.cards = &sharedCards();
        views = MgTableScene::Build(h.Root(), o);
        h.Frame();
        // A duel follows a won game: the title screen is long gone.
        views.title->container->SetActive(false);
        MgApplication::SetUrlOpener("true");
    }
    ~Duel() override { MgApplication::SetUrlOpener("xdg-open"); }

    void deal(std::vector<int> com) {
        MgSubGameContextRig::Deal(h.subGame, std::move(com), 0, {1, 12 + 4, 20, 24 + 4}, 100);
    }
    double time(const std::string& name, int n = 0) const {
        const auto t = h.TimeOf(name, n);
        return t ? *t : -1.0;
    }
    bool pickTheMonthPair() {
        if (!h.RunUntil([&] { return time("SubGame.DrawFinished") >= 0; }, 10.0)) return false;
        h.RunFor(0.5);
        return h.Tap(views.cards->Card(1).back->Node());
    }

    MgViewHarness h;
    MgTableScene::Views views;
};

TEST_F(Duel, TheDealThePickTheRevealAndTheResultKeepTheirTimes) {
    deal({5, 9});
    ASSERT_TRUE(pickTheMonthPair());
    ASSERT_TRUE(h.RunUntil([&] { return time("SubGame.ShowResult") >= 0; }, 20.0));
    // The deal: ten cards gathered, three dealt, four on the floor, three turned over.
    EXPECT_NEAR(time("SubGame.DrawFinished") - time("SubGameNewGame"), 1.86, 1e-4);
    // The cover lies on the card 0.7 s after the pick and is gone 2.8 s later.
    EXPECT_NEAR(time("SubGame.PickCardOpenFinished") - time("SubGame.PickCard"), 0.7 + 2.8, 1e-4);
    EXPECT_NEAR(time("SubGame.ShowResult") - time("SubGamePickCardOpenFinished"),
                0.3 + 0.8 + 3 * 0.05 + 0.4, 1e-4);
    EXPECT_EQ(h.subGame.Result(), MgSubGameContext::ResultTypes::Win);
    EXPECT_EQ(views.cards->Card(1).Target(), MgUiCard::MoveTargetTypes::MyHandSub);
    // The hint named the computer's hand and went with the pick.
    EXPECT_FALSE(views.subGame.info->IsOpened());
    ASSERT_TRUE(views.subGame.result->IsOpened());
    // Its confirm goes back to the main game.
    h.RunFor(0.5);
    ASSERT_TRUE(h.Tap(*views.subGame.result->container->Find("panel")->Find("ok")));
    h.Frame();
    // The duel asks the main game for its next deal.
    const auto calls = h.Calls(true);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "NewGame"), calls.end());
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

TEST_F(Duel, ARematchDealsTheDuelAgainAndATapOnTheCoverUncoversTheCardAtOnce) {
    deal({12, 32});
    ASSERT_TRUE(pickTheMonthPair());
    ASSERT_TRUE(h.RunUntil([&] { return views.subGame.overCard->Revealing(); }, 5.0));
    const double covered = h.Now();
    h.RunFor(0.3);
    ASSERT_TRUE(h.Tap(*views.subGame.overCard->card));
    EXPECT_LT(time("SubGame.PickCardOpenFinished") - covered, 0.5);
    ASSERT_TRUE(h.RunUntil([&] { return views.subGame.result->IsOpened(); }, 10.0));
    EXPECT_EQ(h.subGame.Result(), MgSubGameContext::ResultTypes::RematchM94);
    h.RunFor(0.5);
    ASSERT_TRUE(h.Tap(*views.subGame.result->container->Find("panel")->Find("ok")));
    ASSERT_TRUE(h.RunUntil([&] { return time("SubGame.DrawFinished", 1) >= 0; }, 10.0));
    EXPECT_NEAR(time("SubGame.DrawFinished", 1) - time("SubGameNewGame", 1), 1.86, 1e-4);
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

}  // namespace
