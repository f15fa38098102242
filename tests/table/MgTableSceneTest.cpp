#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgTableScene.h"
#include "stage/MgGameManager.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiTitle.h"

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

}  // namespace
