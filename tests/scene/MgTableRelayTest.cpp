#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/MgGameContext.h"
#include "platform/MgAffine.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgCardTextures.h"
#include "scene/MgSoundBank.h"
#include "scene/MgTableRelay.h"
#include "scene/MgTableScene.h"
#include "stage/MgGameManager.h"
#include "stage/MgUiCardPosition.h"
#include "subgame/MgSubGameContext.h"
#include "subgame/MgSubGameContextRig.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiStatistics.h"
#include "ui/MgUiTitle.h"

namespace {

struct Size {
    int width, height;
};
constexpr Size kPhone{540, 960};
constexpr Size kLandscape{1920, 1080};
constexpr Size kTablet{1200, 1600};

MgViewHarness::Options screenOf(Size s) {
    MgViewHarness::Options o;
    o.width = s.width;
    o.height = s.height;
    o.dpi = 160.0f;
    return o;
}

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

Box boxOf(const MgAffine& world, float x, float y, float w, float h) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [px, py] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
        float wx, wy;
        world.Apply(px, py, wx, wy);
        b = {std::min(b.left, wx), std::min(b.bottom, wy), std::max(b.right, wx),
             std::max(b.top, wy)};
    }
    return b;
}

// The table scene of one window, turned into another shape while it plays. Every check works
// the new layout's slots out afresh, from the screen alone, and looks where the cards are.
class TableRelay : public ::testing::Test {
protected:
    explicit TableRelay(Size start = kPhone) : h(screenOf(start)) {
        views = MgTableRig::Build(h);
        h.Frame();
    }

    void resize(Size s) {
        MgScreenInfo screen = MgScreen::Info();
        screen.width = s.width;
        screen.height = s.height;
        screen.safeArea = {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
        h.backend.SetScreen(screen);
        // Laid out once the new size has held a moment.
        const int relays = MgTableRelay::Instance->RelayCount();
        ASSERT_TRUE(h.RunUntil([&] { return MgTableRelay::Instance->RelayCount() > relays; }, 2.0));
    }

    void shot(const std::string& name) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            h.Frame(1.0 / 60.0);
            h.backend.Screenshot(std::string(dir) + "/relay-" + name + ".png");
        }
    }

    void startGame() {
        views.title->OnClick();
        ASSERT_TRUE(
            h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 30.0));
        h.RunFor(1.0);
    }

    // The slots of the screen as it is now, worked out without the scene.
    static std::unique_ptr<MgUiCardPosition> freshSlots() {
        auto slots = std::make_unique<MgUiCardPosition>();
        slots->LayoutForScreen(MgScreen::CanvasWidth(), MgScreen::CanvasHeight());
        return slots;
    }

    void expectOn(int card, const MgUiPosition& slot, const std::string& where) {
        const MgNode& node = views.cards->Card(card).Node();
        EXPECT_NEAR(node.LocalPosition().x, slot.Position.x, 0.5f) << where << " card " << card;
        EXPECT_NEAR(node.LocalPosition().y, slot.Position.y, 0.5f) << where << " card " << card;
        EXPECT_NEAR(node.LocalScale().x, slot.Scale.x, 1e-3f) << where << " card " << card;
    }

    // Every card of the game where the engine's state puts it in the new layout: the floor's
    // stacks (fanned as a stack lies), both hands and the four piles of each seat.
    void expectEveryCardOnItsSlot() {
        const auto slots = freshSlots();
        const auto& badaks = h.game.Badaks();
        for (std::size_t s = 0; s < badaks.size(); ++s)
            for (std::size_t j = 0; j < badaks[s].size(); ++j) {
                const int card = badaks[s][j];
                const float wf = views.cards->Card(card).front->Width();
                MgUiPosition slot = slots->Badaks()[s];
                slot.Position = slot.Position + MgVec3{wf * 0.24f * static_cast<float>(j),
                                                       wf * (j % 2 == 0 ? 0.04f : -0.08f), 0.0f};
                expectOn(card, slot, "floor " + std::to_string(s));
            }
        for (int seat = 0; seat < 2; ++seat) {
            const MgHand& hand = h.game.Player(seat).Hand();
            for (std::size_t j = 0; j < hand.Hands.size(); ++j)
                expectOn(hand.Hands[j], seat == 0 ? slots->MyHands()[j] : slots->Com0Hands()[j],
                         seat == 0 ? "my hand" : "com hand");
            const std::array<const std::vector<int>*, 4> piles = {&hand.Gwangs, &hand.Mungs,
                                                                  &hand.Tees, &hand.Pees};
            for (int pile = 0; pile < 4; ++pile)
                for (std::size_t j = 0; j < piles[pile]->size(); ++j)
                    expectOn((*piles[pile])[j],
                             seat == 0 ? slots->MyGet(pile, static_cast<int>(j))
                                       : slots->Com0Get(pile, static_cast<int>(j)),
                             "pile " + std::to_string(pile) + " of seat " + std::to_string(seat));
        }
    }

    // The rest of the scene followed: the blanket covers the new canvas, the top bar's buttons
    // lie in its top right corner, clear of every card, and the layout was chosen again.
    void expectTheSceneFollowed(bool landscape) {
        EXPECT_EQ(MgGameManager::IsLandscape(), landscape);
        EXPECT_EQ(MgUiCardPosition::Instance->IsLandscape(), landscape);
        const float w = MgScreen::CanvasWidth(), ht = MgScreen::CanvasHeight();
        const MgImage* blanket = views.root->Find("blanket")->GetPart<MgImage>();
        EXPECT_FLOAT_EQ(blanket->Width(), w);
        EXPECT_FLOAT_EQ(blanket->Height(), ht);
        for (const char* name : {"menuButton", "hintButton"}) {
            const MgNode* button = views.root->Find(name);
            ASSERT_NE(button, nullptr) << name;
            const MgRect hit = button->HitRect().value_or(MgRect{});
            const Box b = boxOf(button->WorldTransform(), hit.x, hit.y, hit.width, hit.height);
            EXPECT_GT(b.left, w * 0.5f) << name;
            EXPECT_LE(b.right, w + 0.5f) << name;
            EXPECT_LE(b.top, ht + 0.5f) << name;
            EXPECT_GT(b.bottom, ht * 0.8f) << name;
            for (int card = 0; card < 48; ++card) {
                const MgUiCard& c = views.cards->Card(card);
                if (!c.FaceShown() && !c.BackShown()) continue;
                EXPECT_FALSE(
                    b.Overlaps(boxOf(c.Node().WorldTransform(), -55.0f, -83.0f, 110.0f, 166.0f)))
                    << "card " << card << " under " << name;
            }
        }
    }

    MgViewHarness h;
    MgTableScene::Views views;
};

TEST_F(TableRelay, APhoneWindowTurnedLandscapeLaysEveryCardInItsNewSlot) {
    startGame();
    MgSoundBank* sounds = MgSoundBank::Instance;
    MgCardTextures* cards = MgCardTextures::Instance;
    const auto calls = h.Calls(true).size();
    shot("phone-before");
    resize(kLandscape);
    EXPECT_EQ(MgTableRelay::Instance->RelayCount(), 1);
    // The re-laying called no engine, and the scene built to lay out from took no instance.
    EXPECT_EQ(h.Calls(true).size(), calls);
    EXPECT_EQ(MgSoundBank::Instance, sounds);
    EXPECT_EQ(MgCardTextures::Instance, cards);
    h.RunFor(1.0);
    shot("phone-to-landscape");
    expectEveryCardOnItsSlot();
    expectTheSceneFollowed(true);
    EXPECT_EQ(h.game.State(), MgGameContext::StateTypes::MyTurn);
}

class LandscapeRelay : public TableRelay {
protected:
    LandscapeRelay() : TableRelay(kLandscape) {}
};

TEST_F(LandscapeRelay, ALandscapeWindowTurnedPortraitLaysEveryCardInItsNewSlotAndPlaysOn) {
    startGame();
    resize(kPhone);
    h.RunFor(1.0);
    shot("landscape-to-phone");
    expectEveryCardOnItsSlot();
    expectTheSceneFollowed(false);
    // The game plays on in the new layout: a hand card played by a tap ends the turn.
    const int card = h.game.Player(0).Hand().Hands.front();
    ASSERT_TRUE(h.Tap(views.cards->Card(card).front->Node()));
    ASSERT_TRUE(
        h.RunUntil([&] { return h.game.State() != MgGameContext::StateTypes::MyTurn; }, 5.0));
    bool mine = false;
    for (int wait = 0; wait < 40 && !mine; ++wait) {
        mine = h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 1.0);
        if (!mine) {
            MgInputEvent enter{MgInputEvent::Types::Key};
            enter.key = MgKeyTypes::Enter;
            h.runtime.Inject(enter);
        }
    }
    if (mine) {
        h.RunFor(1.0);
        expectEveryCardOnItsSlot();
    }
}

TEST_F(TableRelay, AResizeDuringTheDealLetsTheDealLandInTheNewSlots) {
    views.title->OnClick();
    // Part of the deal is on the table, part still in the deck.
    h.RunFor(1.2);
    ASSERT_TRUE(views.cards->Dealing());
    resize(kLandscape);
    EXPECT_TRUE(views.cards->Dealing());
    ASSERT_TRUE(
        h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 30.0));
    h.RunFor(1.0);
    shot("mid-deal");
    expectEveryCardOnItsSlot();
    expectTheSceneFollowed(true);
    // And back again, to a tablet's squarish window.
    resize(kTablet);
    h.RunFor(1.0);
    EXPECT_TRUE(MgGameManager::IsTablet());
    shot("to-tablet");
    expectEveryCardOnItsSlot();
    expectTheSceneFollowed(false);
}

TEST_F(TableRelay, AnOpenMenuStaysOpenCentredAndAnswersItsKeys) {
    startGame();
    views.menu.menu->Open();
    h.RunFor(0.5);
    ASSERT_TRUE(views.menu.menu->IsOpened());
    resize(kLandscape);
    h.RunFor(0.5);
    shot("menu-open");
    EXPECT_TRUE(views.menu.menu->IsOpened());
    // The panel lies inside the new canvas, at the landscape dialogs' scale.
    const MgNode* panel = views.menu.menu->container->Find("panel");
    ASSERT_NE(panel, nullptr);
    const MgImage* picture = panel->GetPart<MgImage>();
    const Box b = boxOf(panel->WorldTransform(), -picture->Width() / 2, -picture->Height() / 2,
                        picture->Width(), picture->Height());
    EXPECT_GE(b.left, 0.0f);
    EXPECT_LE(b.right, MgScreen::CanvasWidth());
    EXPECT_GE(b.bottom, 0.0f);
    EXPECT_LE(b.top, MgScreen::CanvasHeight());
    EXPECT_NEAR((b.left + b.right) / 2, MgScreen::CanvasWidth() / 2, 1.0f);
    EXPECT_LT(b.top - b.bottom, MgScreen::CanvasHeight());
    expectEveryCardOnItsSlot();
    // Its keyboard ring starts on 닫기 as it did: Enter closes it.
    MgInputEvent enter{MgInputEvent::Types::Key};
    enter.key = MgKeyTypes::Enter;
    h.runtime.Inject(enter);
    h.RunFor(1.5);
    EXPECT_FALSE(views.menu.menu->IsOpened());
}

// The statistics screen, closed when the window turns, opens laid out for the new shape: its
// figures and charts as two pages with their tabs on a portrait screen, side by side on a
// landscape one; and the screen found by the menu is the new one.
TEST_F(LandscapeRelay, TheStatisticsOpenInTheNewLayoutsArrangement) {
    ASSERT_NE(MgUiStatistics::Instance, nullptr);
    EXPECT_EQ(MgUiStatistics::Instance->numPages, 1);
    resize(kPhone);
    h.Frame();
    ASSERT_NE(MgUiStatistics::Instance, nullptr);
    EXPECT_EQ(MgUiStatistics::Instance->numPages, 2);
    MgUiStatistics::Instance->Open();
    h.RunFor(0.6);
    EXPECT_TRUE(MgUiStatistics::Instance->IsOpened());
    shot("statistics-phone");
    MgUiStatistics::Instance->OnClickClose();
    h.RunFor(1.2);
    resize(kLandscape);
    h.Frame();
    EXPECT_EQ(MgUiStatistics::Instance->numPages, 1);
}

// The duel, turned landscape while the user is to pick a floor card.
class DuelRelay : public TableRelay {
protected:
    DuelRelay() { views.title->container->SetActive(false); }
};

TEST_F(DuelRelay, TheDuelsCardsAndMarkersFollowTheNewLayout) {
    MgSubGameContextRig::Deal(h.subGame, {8, 28, 40}, 0, {1, 12 + 4, 20, 24 + 4}, 100);
    ASSERT_TRUE(h.RunUntil([&] { return h.TimeOf("SubGame.DrawFinished").has_value(); }, 10.0));
    h.RunFor(0.5);
    ASSERT_EQ(h.subGame.State(), MgSubGameContext::StateTypes::MyTurn);
    resize(kLandscape);
    h.RunFor(0.5);
    shot("duel");
    const auto slots = freshSlots();
    const std::vector<int> floor = h.subGame.Badaks();
    for (std::size_t k = 0; k < floor.size(); ++k)
        expectOn(floor[k], slots->SuddaBadaks()[k], "duel floor");
    // Every card of the duel's hands where its slot is in the new layout.
    using T = MgUiCard::MoveTargetTypes;
    int dealt = 0;
    for (int card = 0; card < MgUiCardManager::NumCards; ++card) {
        const MgUiCard& c = views.cards->Card(card);
        const auto k = static_cast<std::size_t>(c.TargetIndex());
        if (c.Target() == T::MyHandSub) {
            expectOn(card, slots->SuddaMyHands()[k], "duel hand");
            ++dealt;
        } else if (c.Target() == T::ComHandSub) {
            expectOn(card, slots->SuddaComHands()[k], "duel com hand");
            ++dealt;
        }
    }
    // The user's card and the computer's two.
    EXPECT_EQ(dealt, 3);
    // The duel plays on: the month pair picked, the reveal and the result come.
    ASSERT_TRUE(h.Tap(views.cards->Card(1).back->Node()));
    ASSERT_TRUE(h.RunUntil([&] { return h.TimeOf("SubGame.ShowResult").has_value(); }, 20.0));
}

}  // namespace
