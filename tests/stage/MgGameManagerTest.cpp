#include <gtest/gtest.h>

#include <memory>

#include "core/MgMemoryKeyValueStore.h"
#include "engine/MgAutoPlayer.h"
#include "engine/MgGameContext.h"
#include "platform/MgApplication.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"
#include "stage/MgGameManager.h"
#include "stage/MgUiVersion.h"
#include "stage/SafeArea.h"

namespace {

TEST(MgGameManager, TellsATabletByItsShapeAndItsDiagonal) {
    struct Case {
        int w, h;
        float dpi;
        bool tablet;
    } cases[] = {
        {2560, 1600, 320, true},   // ratio 1.6, 9.4 inches
        {2560, 1600, 640, false},  // 4.7 inches
        {2400, 1080, 160, false},  // ratio 2.22 at any density
        {1600, 2560, 320, true},   // portrait alike
        {1620, 1000, 100, false},  // ratio exactly 1.62 is not below it
        {1200, 1600, 0, true},     // no density: the shape decides
        {1200, 1600, 96, true},    // the tablet-shaped desktop window
        {540, 960, 96, false},     // the default desktop window
    };
    for (const Case& c : cases)
        EXPECT_EQ(MgGameManager::ClassifyTablet(c.w, c.h, c.dpi), c.tablet)
            << c.w << "x" << c.h << " at " << c.dpi;
    EXPECT_EQ(MgUiVersion::Label(), "v1.0.25");
    EXPECT_EQ(MgGameManager::TargetFrameRate(0), 60);
    EXPECT_EQ(MgGameManager::TargetFrameRate(120), 120);
}

TEST(MgGameManager, BuildsTheEnginesAndLoadsTheRecordsFromItsStore) {
    MgMemoryKeyValueStore store;
    {
        // A record kept by an earlier run.
        MgGameContext context;
        MgMeter meter;
        MgOption option;
        MgRecovery recovery(&context, store);
        option.Speed = 2;
        meter.SetCredits(12345);
        ASSERT_TRUE(recovery.Save(MgRecovery::Types::Option));
        ASSERT_TRUE(recovery.Save(MgRecovery::Types::Meter));
    }
    MgHeadlessBackend backend(1200, 1600);
    MgScreenInfo screen = backend.Screen();
    screen.dpi = 96;
    screen.refreshRate = 0;
    backend.SetScreen(screen);
    MgRuntime runtime(backend);
    auto manager = std::make_unique<MgGameManager>();
    manager->store = &store;
    runtime.Root().CreateChild("table").AddPart(std::move(manager));
    ASSERT_NE(MgGameContext::Instance, nullptr);
    ASSERT_NE(MgRecovery::Instance, nullptr);
    EXPECT_EQ(MgOption::Instance->Speed, 2);
    EXPECT_EQ(MgMeter::Instance->Credits(), 12345);
    EXPECT_TRUE(MgGameManager::IsTablet());
    EXPECT_TRUE(MgScreen::KeepsAwake());
    EXPECT_EQ(MgApplication::TargetFrameRate(), 60);
}

// The computer's level comes back from its own key; anything else there is the normal level.
TEST(MgGameManager, GivesTheComputerTheStoredLevelAndNormalForAnythingElse) {
    const struct {
        const char* stored;
        MgOpponentLevels level;
    } cases[] = {{"2", MgOpponentLevels::Master},  {"1", MgOpponentLevels::Strong},
                 {"0", MgOpponentLevels::Normal},  {"", MgOpponentLevels::Normal},
                 {"7", MgOpponentLevels::Normal},  {"master", MgOpponentLevels::Normal},
                 {"1\n", MgOpponentLevels::Normal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        MgMemoryKeyValueStore store;
        store.SetString(MgOpponentLevel::StoreKey, c.stored);
        MgHeadlessBackend backend;
        MgRuntime runtime(backend);
        auto bootstrap = std::make_unique<MgGameManager>();
        bootstrap->store = &store;
        MgGameManager& manager = runtime.Root().CreateChild("table").AddPart(std::move(bootstrap));
        ASSERT_NE(manager.Computer(), nullptr);
        EXPECT_EQ(manager.Computer()->Level(), c.level);
        EXPECT_EQ(manager.OpponentLevel(), c.level);
        EXPECT_EQ(store.GetString(MgOpponentLevel::StoreKey), c.stored) << "kept as it was";
    }
}

TEST(SafeArea, FitsTheSafePartOfTheScreenInCanvasUnits) {
    // A notch of 80 pixels at the top and a bar of 40 at the bottom of a 1080 x 1920 screen.
    const MgRect r = SafeArea::Fit({0, 40, 1080, 1800}, 1080, 1920, 1080, 1920);
    EXPECT_EQ(r, (MgRect{0, 40, 1080, 1800}));
    // Half the pixels per unit: the same fractions of the canvas.
    const MgRect half = SafeArea::Fit({0, 20, 540, 900}, 540, 960, 1080, 1920);
    EXPECT_EQ(half, (MgRect{0, 40, 1080, 1800}));
    // A screen that reports no size keeps the whole canvas.
    EXPECT_EQ(SafeArea::Fit({}, 0, 0, 1080, 1920), (MgRect{0, 0, 1080, 1920}));
}

}  // namespace
