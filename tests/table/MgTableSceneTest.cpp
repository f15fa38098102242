#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "platform/MgApplication.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgModalOrder.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgText.h"
#include "platform/MgTime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgTableScene.h"
#include "services/MgUiAdPanel.h"
#include "stage/MgGameManager.h"
#include "stage/MgInput.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiDialogExit.h"
#include "ui/MgUiDialogToast.h"
#include "ui/MgUiTitle.h"
#include "ui/MgUiTurnMarker.h"

namespace {

class TableScene : public ::testing::Test {
protected:
    explicit TableScene(int width = 540, int height = 960) : backend(width, height) {
        MgRandom::Seed(3);
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
    }

    void shot(const std::string& name) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            runtime.Frame();
            backend.Screenshot(std::string(dir) + "/" + name + ".png");
        }
    }

    // The title, a tap, the deal, and three turns of the user, each a tap on the first hand
    // card; with MATGO_SHOTS set, a picture of each moment is written there.
    void dealAndPlay() {
        runtime.Frame();
        shot(prefix + "title");
        views.title->OnClick();
        MgGameContext& context = *MgGameContext::Instance;
        ASSERT_TRUE(runtime.RunUntil(
            [&] { return context.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
        runtime.RunFor(0.5);
        shot(prefix + "deal");
        // Three turns of the user, each by a tap on the first hand card.
        for (int turn = 0; turn < 3; ++turn) {
            const int card = context.Player(0).Hand().Hands.front();
            const MgNode& front = views.cards->Card(card).front->Node();
            const MgVec3 at = front.WorldPosition();
            runtime.Inject({MgInputEvent::Types::PointerDown, 0, false, at.x, at.y});
            runtime.Frame();
            runtime.Inject({MgInputEvent::Types::PointerUp, 0, false, at.x, at.y});
            ASSERT_TRUE(runtime.RunUntil(
                [&] { return context.State() != MgGameContext::StateTypes::MyTurn; }, 5.0));
            if (turn == 0) {
                runtime.RunFor(0.3);
                shot(prefix + "lift");
            }
            if (!runtime.RunUntil(
                    [&] { return context.State() == MgGameContext::StateTypes::MyTurn; }, 30.0))
                break;
            runtime.RunFor(0.5);
        }
        shot(prefix + "turn");
        EXPECT_EQ(context.NumIgnoredCalls(), 0);
    }
    std::string prefix;

    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgMemoryKeyValueStore store;
    MgTableScene::Views views = MgTableScene::Build(runtime.Root(), {&store, false});
};

TEST_F(TableScene, TheTitleTapDealsIntoTheUsersFirstTurn) {
    dealAndPlay();
}

class TabletTableScene : public TableScene {
protected:
    TabletTableScene() : TableScene(1200, 1600) { prefix = "tablet-"; }
};

TEST_F(TabletTableScene, ATabletPlaysOnItsOwnLayout) {
    EXPECT_TRUE(MgGameManager::IsTablet());
    dealAndPlay();
}

// Waiting for the user's card, the table is still: nothing is drawn again and the loop may sleep
// until a tap (a view that animates by itself without asking for frames would show here).
TEST_F(TableScene, TheTableWaitingForTheUserDrawsNothing) {
    runtime.Frame();
    views.title->OnClick();
    MgGameContext& context = *MgGameContext::Instance;
    ASSERT_TRUE(runtime.RunUntil(
        [&] { return context.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
    runtime.RunFor(3.0);
    backend.SetClock(MgHeadlessBackend::ClockTypes::Step);
    const auto draws = backend.RenderCount();
    for (int frame = 0; frame < 300; ++frame)
        runtime.Frame();
    EXPECT_EQ(backend.RenderCount(), draws);
    EXPECT_TRUE(runtime.WasStill());
}

// Keys pressed in one frame of 1/60 s, and one more for a popped input state to take effect.
void press(MgRuntime& runtime, std::initializer_list<MgKeyTypes> keys) {
    for (const MgKeyTypes key : keys) {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Key;
        e.key = key;
        runtime.Inject(e);
    }
    runtime.Frame(1.0 / 60);
    runtime.Frame(1.0 / 60);
}

void pressBack(MgRuntime& runtime) {
    runtime.Inject({MgInputEvent::Types::Back});
    runtime.Frame(1.0 / 60);
    runtime.Frame(1.0 / 60);
}

// The advertisement panel lies over every dialog: no key and no back key reaches a dialog
// beneath it, whether that dialog was open before the panel came or would open under it.
TEST_F(TableScene, TheAdvertisementPanelTakesEveryKeyWhileItIsUp) {
    MgApplication::ClearQuit();
    runtime.Frame();
    MgUiAdPanel& panel = *views.ads.panel;
    MgUiDialogExit& exit = *MgUiDialogExit::Instance;
    int closed = 0;
    MgAdsSdk::ShowCallbacks callbacks;
    callbacks.closed = [&closed] { ++closed; };

    // The back key over the panel asks nothing; before the countdown ends it does nothing.
    // The panel says what watching gives, never the placement's name.
    panel.Open("jackpot", true, callbacks, this);
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(panel.name->Text(), "끝까지 보면 이번 큰 판은 20배!");
    EXPECT_EQ(MgInput::Instance->CurrentState(), MgUiAdPanel::InputStateName);
    pressBack(runtime);
    press(runtime, {MgKeyTypes::Enter, MgKeyTypes::Yes});
    EXPECT_FALSE(exit.IsShown());
    EXPECT_TRUE(panel.IsShowing());
    // Once it may close, the back key closes it as its close button does, and nothing else.
    runtime.RunFor(MgUiAdPanel::CountdownSeconds + 0.1);
    pressBack(runtime);
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(exit.IsShown());
    EXPECT_EQ(MgInput::Instance->CurrentState(), "");

    // The exit question open, the panel over it: the answer keys wait for the panel to go,
    // and the Enter that closes the panel does not also answer the question.
    pressBack(runtime);
    ASSERT_TRUE(exit.IsOpened());
    callbacks.closed = [&closed] { ++closed; };
    panel.Open("", true, callbacks, this);
    runtime.Frame(1.0 / 60);
    press(runtime, {MgKeyTypes::Yes});
    runtime.RunFor(MgUiAdPanel::CountdownSeconds + 0.1);
    press(runtime, {MgKeyTypes::Enter});
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(exit.IsOpened());
    EXPECT_FALSE(MgApplication::QuitRequested());
    // Then the question is in front again.
    pressBack(runtime);
    EXPECT_FALSE(exit.IsOpened());
    EXPECT_FALSE(MgApplication::QuitRequested());
}

// Every open modal of the scene and the toast: the toast draws over every dialog, so what it
// tells (the cloud save's "saved" while the menu is open) is seen.
TEST_F(TableScene, TheToastLiesOverEveryDialog) {
    runtime.Frame();
    const MgUiDialogToast* toast = MgUiDialogToast::Instance;
    ASSERT_NE(toast, nullptr);
    std::vector<const MgUiDialogBase*> dialogs;
    std::vector<const MgNode*> open = {&runtime.Root()};
    while (!open.empty()) {
        const MgNode* n = open.back();
        open.pop_back();
        for (std::size_t i = 0; i < n->PartCount(); ++i)
            if (const auto* d = dynamic_cast<const MgUiDialogBase*>(&n->Part(i)); d && d->modal)
                dialogs.push_back(d);
        for (std::size_t i = 0; i < n->ChildCount(); ++i)
            open.push_back(&n->Child(i));
    }
    ASSERT_GT(dialogs.size(), 15u);
    for (const MgUiDialogBase* d : dialogs)
        EXPECT_TRUE(MgModalOrder::DrawsOver(*toast->container, *d->container)) << d->Node().Name();
}

// Whose turn it is shows at that seat, and once the keyboard is in use each hand card shows the
// key that plays it, following the hand as it is sorted anew.
TEST_F(TableScene, TheSeatToMoveIsMarkedAndTheKeysShowOnTheHand) {
    runtime.Frame();
    const MgUiTurnMarker& marker = *views.hud.turnMarker;
    EXPECT_EQ(marker.Marked(), -1);
    views.title->OnClick();
    MgGameContext& context = *MgGameContext::Instance;
    ASSERT_TRUE(runtime.RunUntil(
        [&] { return context.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
    runtime.Frame();
    EXPECT_EQ(marker.Marked(), 0);
    EXPECT_TRUE(marker.markers[0]->ActiveInHierarchy());
    EXPECT_FALSE(marker.markers[1]->ActiveInHierarchy());
    auto keysShown = [&] {
        int shown = 0;
        for (int i = 0; i < MgUiCardManager::NumCards; ++i)
            shown += views.cards->Card(i).keyContainer->ActiveInHierarchy() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(keysShown(), 0) << "no keys before the keyboard is used";
    press(runtime, {MgKeyTypes::Left});
    const auto& hand = context.Player(0).Hand().Hands;
    ASSERT_EQ(keysShown(), static_cast<int>(hand.size()));
    for (std::size_t slot = 0; slot < hand.size(); ++slot)
        EXPECT_EQ(views.cards->Card(hand[slot]).key->Text(),
                  std::string(1, static_cast<char>('0' + (slot + 1) % 10)));
    // The first key plays the first card; the computer's turn is marked at its seat.
    press(runtime, {MgKeyTypes::Digit1});
    EXPECT_EQ(keysShown(), 0);
    ASSERT_TRUE(runtime.RunUntil([&] { return marker.Marked() == 1; }, 10.0));
    EXPECT_TRUE(marker.markers[1]->ActiveInHierarchy());
    EXPECT_FALSE(marker.markers[0]->ActiveInHierarchy());
    EXPECT_EQ(context.NumIgnoredCalls(), 0);
}

}  // namespace
