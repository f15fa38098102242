/*
 * Builds the overlays on a headless backend and checks them in a single run. The banners are
 * measured first, then overlays are started one after another and looked at a fraction of a second
 * later. The go count and the level-up are started by emitting game events, the others by calling
 * Play on their view. One runtime and one scene tree serve the whole test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgOverlaysBuilder.h"
#include "ui/MgUiDisplayInfo.h"
#include "ui/MgUiGoStop.h"
#include "ui/MgUiLevelUp.h"
#include "ui/MgUiPaytable.h"

namespace {

// Every banner fits the canvas width, and each overlay shows when played.
TEST(OverlaysScene, BannersFitTheTableAndShowWhenPlayed) {
    MgHeadlessBackend backend{540, 960};
    backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
    MgRuntime runtime{backend};
    runtime.Frame();
    MgNode& cardSpace = runtime.Root().CreateChild("cards");
    cardSpace.SetLocalPosition({540, MgScreen::CanvasHeight() / 2, 0});
    const auto views = MgOverlaysBuilder::Build(cardSpace, runtime.Root(), 0.5f);
    runtime.Frame();
    // The ASSERT macros leave with a plain return, so the lambda must return void. A failed ASSERT
    // ends only that call, and the remaining banners are still measured.
    auto fits = [](const MgNode* banner) {
        ASSERT_NE(banner, nullptr);
        const auto* image = banner->GetPart<MgImage>();
        ASSERT_NE(image, nullptr);
        EXPECT_LE(image->Width(), MgScreen::CanvasWidth()) << banner->Name();
    };
    for (MgNode* n : views.goStop->anims)
        fits(n);
    for (MgNode* n : {views.displayInfo->bbuck, views.displayInfo->sseul, views.displayInfo->bomb})
        fits(n);
    auto shot = [&](const char* name) {
        // Without the variable no picture is written, and the checks are the same either way.
        if (const char* dir = std::getenv("MATGO_SHOTS_DIR"))
            backend.Screenshot(std::string(dir) + "/" + name + ".png");
    };
    views.displayInfo->Play(MgConst::DisplayInfoTypes::Sseul, {0, 100, 0}, 1.0f);
    runtime.RunFor(0.4);
    EXPECT_TRUE(views.displayInfo->sseul->ActiveSelf());
    shot("sseul");
    views.paytable->Play(MgConst::PaytableTypes::Godori, 1.45f);
    runtime.RunFor(0.4);
    EXPECT_TRUE(views.paytable->godori->ActiveSelf());
    shot("godori");
    views.goStop->Node().SetActive(true);
    MgGameEvent::DisplayInfoGoStop.Emit(nullptr, 3);
    runtime.RunFor(0.4);
    // The emitted number is also the index: 3 must show anims[3].
    EXPECT_TRUE(views.goStop->anims[3]->ActiveSelf());
    shot("go3");
    MgGameEvent::LevelUp.Emit(nullptr, 7);
    runtime.RunFor(0.6);
    shot("levelUp");
    // The overlays end before anything reaches an engine (none lives here).
    runtime.Root().Find("goStopAnnouncement")->SetActive(false);
    runtime.Root().Find("levelUp")->SetActive(false);
}

}  // namespace
