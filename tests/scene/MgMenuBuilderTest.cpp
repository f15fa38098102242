#include "scene/MgMenuBuilder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/MgMemoryKeyValueStore.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgCrypto.h"
#include "progress/MgMeter.h"
#include "progress/MgRecordKey.h"
#include "scene/MgTableScene.h"
#include "services/MgGpgs.h"

namespace {

namespace fs = std::filesystem;

// The whole table scene, started on a store that says the account was signed in.
TEST(MenuServices, TheSceneSignsInAgainAndSchedulesTheRemindersAtItsStart) {
    const fs::path cloud =
        fs::temp_directory_path() / ("matgo-scene-cloud-" + std::to_string(::getpid()));
    fs::remove_all(cloud);
    MgMemoryKeyValueStore store;
    store.SetString("Meter",
                    *MgCrypto::Encrypt(R"({"credits":4200,"signedIn":1})", MgRecordKey::Key));
    {
        MgHeadlessBackend backend;
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        MgRuntime runtime{backend};
        MgTableScene::Options options;
        options.store = &store;
        options.warmUp = false;
        options.cloudFolder = cloud;
        const auto views = MgTableScene::Build(runtime.Root(), options);
        ASSERT_NE(views.menu.gpgs, nullptr);
        runtime.Frame();
        runtime.Frame();
        EXPECT_EQ(MgGpgs::Instance, views.menu.gpgs);
        EXPECT_EQ(MgMeter::Instance->Credits(), 4200);
        EXPECT_EQ(MgMeter::Instance->SignedIn(), 1);
        EXPECT_TRUE(fs::is_directory(cloud));
        EXPECT_NE(store.GetString("Reminders").find(R"("channel":"id0")"), std::string::npos);
    }
    fs::remove_all(cloud);
}

}  // namespace
