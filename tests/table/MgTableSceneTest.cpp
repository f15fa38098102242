#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgTableScene.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiTitle.h"

namespace {

class TableScene : public ::testing::Test {
protected:
    explicit TableScene(int width = 540, int height = 960) : backend(width, height) {
        MgRandom::Seed(3);
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
    }

    void shot(const char* name) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            runtime.Frame();
            backend.Screenshot(std::string(dir) + "/" + name + ".png");
        }
    }

    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgMemoryKeyValueStore store;
    MgTableScene::Views views = MgTableScene::Build(runtime.Root(), {&store, false});
};

TEST_F(TableScene, TheTitleTapDealsIntoTheUsersFirstTurn) {
    runtime.Frame();
    shot("title");
    views.title->OnClick();
    MgGameContext& context = *MgGameContext::Instance;
    ASSERT_TRUE(runtime.RunUntil(
        [&] { return context.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
    runtime.RunFor(0.5);
    shot("deal");
    EXPECT_EQ(context.NumIgnoredCalls(), 0);
}

}  // namespace
