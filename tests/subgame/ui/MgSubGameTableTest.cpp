#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/MgApplication.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "scene/MgCardTextures.h"
#include "scene/MgTableScene.h"
#include "stage/MgUiCardPosition.h"
#include "subgame/MgSubGameContext.h"
#include "subgame/ui/MgDuelTable.h"
#include "subgame/ui/MgUiDialogSubGameInfo.h"
#include "subgame/ui/MgUiDialogSubGamePaytable.h"
#include "subgame/ui/MgUiDialogSubGameResult.h"
#include "subgame/ui/MgUiSubGameButtons.h"
#include "subgame/ui/MgUiSubGameOverCard.h"
#include "support/MgViewHarness.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "table/MgUiSubGamePickerManager.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiTitle.h"

namespace {

class Duel : public MgDuelTable {
protected:
    bool pickTheMonthPair() {
        if (!DealShown()) return false;
        h.RunFor(0.5);
        return h.Tap(views.cards->Card(1).back->Node());
    }
    void deal(std::vector<int> com) { Deal(std::move(com)); }
    double time(const std::string& name, int n = 0) const { return Time(name, n); }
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

TEST(DuelMarkers, BobBetweenTheCardAndFourteenUnitsAboveIt) {
    const struct {
        double t;
        float height;
    } cases[] = {{0.0, 0.0f},
                 {0.25, 11.0f},
                 {0.5, 6.0f},
                 {14.0 / 44.0, 14.0f},
                 {28.0 / 44.0, 0.0f},
                 {7.0 / 44.0, 7.0f},
                 {100.25, 14.0f - std::fabs(std::fmod(44.0f * 100.25f, 28.0f) - 14.0f)}};
    for (const auto& c : cases)
        EXPECT_NEAR(MgUiSubGamePickerManager::Bob(c.t), c.height, 1e-3f) << c.t;
}

TEST_F(Duel, MarkersBobOverTheFloorCardsWhileTheUserIsToPick) {
    MgNode& host = *views.cards->Node().Parent()->Find("subGamePickers");
    auto& markers = *host.GetPart<MgUiSubGamePickerManager>();
    ASSERT_EQ(markers.pickers.size(), 4u);
    auto shown = [&] {
        int n = 0;
        for (MgNode* marker : markers.pickers)
            n += marker->ActiveInHierarchy() ? 1 : 0;
        return n;
    };
    deal({5, 9});
    // Not while the cards are dealt: the user may not pick yet.
    h.RunFor(0.5);
    EXPECT_EQ(shown(), 0);
    ASSERT_TRUE(DealShown());
    h.Frame();
    EXPECT_EQ(shown(), 4);
    // Every frame each marker lies over its own floor card, at the height of the wave, and
    // takes its card's size.
    const auto& slots = MgUiCardPosition::Instance->SuddaBadaks();
    for (int frame = 0; frame < 40; ++frame) {
        h.Frame(1.0 / 60.0);
        const float bob = MgUiSubGamePickerManager::Bob(h.Now());
        for (std::size_t i = 0; i < 4; ++i) {
            const MgNode& marker = *markers.pickers[i];
            EXPECT_FLOAT_EQ(marker.LocalPosition().x, slots[i].Position.x) << i;
            EXPECT_NEAR(marker.LocalPosition().y, slots[i].Position.y + bob, 1e-3f) << i;
            EXPECT_FLOAT_EQ(marker.LocalScale().x, slots[i].Scale.x) << i;
        }
    }
    // On the upper half of its face-down card, pointing at it.
    const MgNode& card = views.cards->Card(1).Node();
    float cardX, cardY, arrowX, arrowBottom;
    card.WorldTransform().Apply(0.0f, 0.0f, cardX, cardY);
    const MgNode& picture = *markers.pickers[0]->Find("picture");
    const auto* image = picture.GetPart<MgImage>();
    picture.WorldTransform().Apply(0.0f, -image->Height() * 0.5f, arrowX, arrowBottom);
    EXPECT_NEAR(arrowX, cardX, 4.0f);
    EXPECT_GT(arrowBottom, cardY);
    // The markers go with the pick, and the floor card takes the tap through them.
    ASSERT_TRUE(h.Tap(views.cards->Card(1).back->Node()));
    h.Frame();
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(markers.IsOpened());
    EXPECT_GE(time("SubGame.PickCard"), 0.0);
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

// The duel from the keyboard: the gold ring lies on a floor card while the user is to pick, the
// arrows move it along the floor and Return picks the card it is on; no key picks while a dialog
// is in front (nor with the Return that closes it), nor after the pick.
TEST_F(Duel, TheArrowsMoveTheRingAndReturnPicksTheCardItIsOn) {
    auto press = [&](MgKeyTypes key) {
        MgInputEvent e{MgInputEvent::Types::Key};
        e.key = key;
        h.runtime.Inject(e);
        h.Frame(1.0 / 60.0);
    };
    auto picks = [&] {
        const auto calls = h.Calls();
        return std::count(calls.begin(), calls.end(), "SubGame.PickCard");
    };
    MgNode& host = *views.cards->Node().Parent()->Find("subGamePickers");
    MgNode* ring = host.Find("keyFocus");
    ASSERT_NE(ring, nullptr);
    deal({5, 9});
    ASSERT_TRUE(DealShown());
    h.Frame();
    const auto& slots = MgUiCardPosition::Instance->SuddaBadaks();
    auto ringOn = [&](std::size_t slot) {
        return ring->ActiveInHierarchy() && ring->LocalPosition().x == slots[slot].Position.x &&
               ring->LocalPosition().y == slots[slot].Position.y;
    };
    EXPECT_TRUE(ringOn(0));
    press(MgKeyTypes::Left);
    EXPECT_TRUE(ringOn(0));
    press(MgKeyTypes::Right);
    press(MgKeyTypes::Right);
    EXPECT_TRUE(ringOn(2));
    press(MgKeyTypes::Up);
    EXPECT_TRUE(ringOn(1));
    // The table of hands in front takes the keys, and the Return that closes it too.
    views.subGame.paytable->Open();
    h.RunFor(0.5);
    press(MgKeyTypes::Digit1);
    press(MgKeyTypes::Right);
    EXPECT_TRUE(ringOn(1));
    press(MgKeyTypes::Enter);
    EXPECT_FALSE(views.subGame.paytable->IsOpened());
    EXPECT_EQ(picks(), 0);
    h.RunFor(1.2);
    press(MgKeyTypes::Enter);
    EXPECT_EQ(picks(), 1);
    EXPECT_EQ(views.cards->Card(12 + 4).Target(), MgUiCard::MoveTargetTypes::MyHandSub);
    EXPECT_FALSE(ring->ActiveInHierarchy());
    press(MgKeyTypes::Digit3);
    press(MgKeyTypes::Enter);
    EXPECT_EQ(picks(), 1);
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
    EXPECT_EQ(h.game.NumIgnoredCalls(), 0);
}

// Tab rings the duel's 족보 button like the top bar's, and the Return that presses it opens the
// table of hands without picking the floor card under the duel's own ring.
TEST_F(Duel, TabRingsThePaytableButtonAndItsReturnPicksNoCard) {
    auto press = [&](MgKeyTypes key) {
        MgInputEvent e{MgInputEvent::Types::Key};
        e.key = key;
        h.runtime.Inject(e);
        h.Frame(1.0 / 60.0);
    };
    deal({5, 9});
    ASSERT_TRUE(DealShown());
    h.Frame();
    MgNode* button = views.subGame.buttons->Node().Find("paytable");
    ASSERT_NE(button, nullptr);
    const MgNode* ring = button->Find("keyRing");
    ASSERT_NE(ring, nullptr);
    for (int tab = 0; tab < 3 && !ring->ActiveInHierarchy(); ++tab)
        press(MgKeyTypes::Tab);
    ASSERT_TRUE(ring->ActiveInHierarchy());
    Shot("duel-ring-paytable");
    press(MgKeyTypes::Enter);
    h.RunFor(0.5);
    EXPECT_TRUE(views.subGame.paytable->IsOpened());
    EXPECT_FALSE(ring->ActiveInHierarchy());
    const auto calls = h.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SubGame.PickCard"), 0);
    EXPECT_EQ(h.subGame.State(), MgSubGameContext::StateTypes::MyTurn);
}

TEST_F(Duel, OnA60HzClockTheDealTakesTheFramesItsWaitsName) {
    // The jump clock lands on every wake-up; a real screen's frames come every 1/60 s, and each
    // wait resumes in the first of them at or after its time.
    deal({5, 9});
    int frames = 0;
    while (time("SubGame.DrawFinished") < 0 && frames < 600) {
        h.Frame(1.0 / 60.0);
        ++frames;
    }
    // 1.86 s of waits, all on whole frames but the 0.06 s one, which takes four.
    EXPECT_EQ(std::lround((time("SubGame.DrawFinished") - time("SubGameNewGame")) * 60.0), 112);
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

namespace {

// The keyboard: 1 to 4 pick the duel's floor cards from the left, as a tap on the card would;
// a digit past the floor picks nothing.
TEST_F(Duel, TheDigitsPickTheFloorCardsFromTheLeft) {
    deal({5, 9});
    ASSERT_TRUE(DealShown());
    h.RunFor(0.5);
    const std::vector<int> floor = h.subGame.Badaks();
    ASSERT_EQ(floor.size(), 4u);
    // The floor lies left to right in its order.
    for (std::size_t i = 1; i < floor.size(); ++i)
        EXPECT_LT(views.cards->Card(floor[i - 1]).Node().WorldPosition().x,
                  views.cards->Card(floor[i]).Node().WorldPosition().x);
    auto press = [&](MgKeyTypes key) {
        MgInputEvent e{MgInputEvent::Types::Key};
        e.key = key;
        h.runtime.Inject(e);
        h.Frame();
    };
    press(MgKeyTypes::Digit5);
    EXPECT_EQ(h.subGame.State(), MgSubGameContext::StateTypes::MyTurn);
    press(MgKeyTypes::Digit3);
    ASSERT_TRUE(h.RunUntil([&] { return time("SubGame.PickCard") >= 0; }, 2.0));
    EXPECT_EQ(views.cards->Card(floor[2]).Target(), MgUiCard::MoveTargetTypes::MyHandSub);
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

}  // namespace
