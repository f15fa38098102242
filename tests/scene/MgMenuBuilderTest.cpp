#include "scene/MgMenuBuilder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/MgMemoryKeyValueStore.h"
#include "engine/MgGameContext.h"
#include "platform/MgAudioSource.h"
#include "platform/MgCatalogue.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgCrypto.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecordKey.h"
#include "scene/MgTableScene.h"
#include "services/MgGpgs.h"
#include "stage/MgAudio.h"
#include "stage/MgGameManager.h"
#include "stage/MgSoundVolumes.h"
#include "ui/MgUiDialogDataLoadComplete.h"
#include "ui/MgUiDialogDataLoadConfirm.h"
#include "ui/MgUiDialogExit.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiRating.h"

namespace {

namespace fs = std::filesystem;

// The whole table scene on `store`, with an account that was never signed in, the clock jumping
// to each wake-up, after its first frame.
struct MenuScene {
    explicit MenuScene(MgMemoryKeyValueStore& store) : runtime{jumping(backend)} {
        MgTableScene::Options options;
        options.store = &store;
        options.warmUp = false;
        options.cloudFolder = fs::temp_directory_path() / "matgo-never-signed-in";
        views = MgTableScene::Build(runtime.Root(), options);
        runtime.Frame();
    }
    static MgHeadlessBackend& jumping(MgHeadlessBackend& b) {
        b.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        return b;
    }
    MgUiMenu& Menu() const { return *views.menu.menu; }
    // One key, taken in the next frame.
    void Press(MgKeyTypes key) {
        MgInputEvent e{MgInputEvent::Types::Key};
        e.key = key;
        runtime.Inject(e);
        runtime.Frame(1.0 / 60);
    }
    // Whether the keyboard's gold ring stands on the menu's button `name`.
    bool RingOn(const char* name) const {
        const MgNode* ring = Menu().container->Find("panel")->Find(name)->Find("keyRing");
        return ring != nullptr && ring->ActiveInHierarchy();
    }

    MgHeadlessBackend backend;
    MgRuntime runtime;
    MgTableScene::Views views;
};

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
        ASSERT_NE(views.services.gpgs, nullptr);
        runtime.Frame();
        runtime.Frame();
        EXPECT_EQ(MgGpgs::Instance, views.services.gpgs);
        EXPECT_EQ(MgMeter::Instance->Credits(), 4200);
        EXPECT_EQ(MgMeter::Instance->SignedIn(), 1);
        EXPECT_TRUE(fs::is_directory(cloud));
        EXPECT_NE(store.GetString("Reminders").find(R"("channel":"id0")"), std::string::npos);
    }
    fs::remove_all(cloud);
}

// Over the title screen, whose veil takes a tap anywhere, the menu button still opens the menu,
// and the game waits.
TEST(MenuServices, TheMenuOpensOverTheTitleWithoutStartingAGame) {
    MgMemoryKeyValueStore store;
    MenuScene scene{store};
    MgHeadlessBackend& backend = scene.backend;
    MgRuntime& runtime = scene.runtime;
    const MgTableScene::Views& views = scene.views;
    auto shot = [&](const char* name) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            runtime.RunFor(0.5);
            backend.Screenshot(std::string(dir) + "/" + name + ".png");
        }
    };
    shot("menu-title");
    MgNode* button = runtime.Root().Find("table/top/menuButton");
    ASSERT_NE(button, nullptr);
    float x = 0, y = 0;
    button->WorldTransform().Apply(0, 0, x, y);
    runtime.Inject({MgInputEvent::Types::PointerDown, 0, false, x, y});
    runtime.Frame(1.0 / 60);
    runtime.Inject({MgInputEvent::Types::PointerUp, 0, false, x, y});
    runtime.Frame(1.0 / 60);
    EXPECT_TRUE(views.menu.menu->IsOpened());
    EXPECT_FALSE(MgGameContext::Instance->GameStarted());
    shot("menu-open");
    views.menu.menu->OnClickClose();
    runtime.RunFor(1.2);
    runtime.Inject({MgInputEvent::Types::Back});
    runtime.Frame(1.0 / 60);
    EXPECT_TRUE(views.menu.exit->IsOpened());
    shot("menu-exit");
    views.menu.exit->OnClickNo();
    runtime.RunFor(1.2);
    views.menu.rating->Open();
    shot("menu-rating");
    views.menu.rating->OnClickClose();
    runtime.RunFor(1.2);
    views.menu.loadConfirm->Open(3, 1234000, 57);
    shot("menu-load-confirm");
    views.menu.loadConfirm->OnClickNo();
    runtime.RunFor(1.2);
    views.menu.loadComplete->Open();
    shot("menu-load-complete");
    EXPECT_EQ(MgGameContext::Instance->NumIgnoredCalls(), 0);
}

}  // namespace

namespace {

// The desktop's row: each volume steps down and is kept under its own key, the next start plays
// at it, the options record keeps its on and off; the full-screen chip asks the window to fill
// the screen.
TEST(MenuDesktopRow, VolumesAreKeptApartFromTheOptionsAndFullScreenIsAsked) {
    MgMemoryKeyValueStore store;
    for (int start = 0; start < 2; ++start) {
        MenuScene scene{store};
        MgRuntime& runtime = scene.runtime;
        const MgTableScene::Views& views = scene.views;
        MgUiMenu& menu = *views.menu.menu;
        menu.Open();
        runtime.RunFor(0.6);
        if (start == 0) {
            EXPECT_EQ(menu.fxVolume->Text(), "효과 100%");
            menu.OnClickFxVolume();
            menu.OnClickVoiceVolume();
            menu.OnClickVoiceVolume();
            EXPECT_EQ(menu.fxVolume->Text(), "효과 75%");
            EXPECT_EQ(menu.voiceVolume->Text(), "음성 50%");
            EXPECT_EQ(store.GetString(MgSoundVolumes::Key), "75 50");
            menu.OnClickFullScreen();
            EXPECT_EQ(MgScreen::TakeFullScreenRequest(), 1);
            continue;
        }
        // The next start: the volumes as left, what plays plays at them, the options untouched.
        EXPECT_EQ(menu.fxVolume->Text(), "효과 75%");
        EXPECT_EQ(MgAudio::Instance->Volumes().voice, 50);
        MgAudio::Instance->PlayFx(MgAudio::Types::Click);
        float fx = 0.0f;
        for (const MgAudioSource* source : MgAudio::Instance->fxSources)
            fx = std::max(fx, source->Volume());
        EXPECT_FLOAT_EQ(fx, 0.75f);
        EXPECT_TRUE(MgOption::Instance->Sfx);
        EXPECT_TRUE(MgOption::Instance->Voice);
        EXPECT_EQ(MgGameContext::Instance->NumIgnoredCalls(), 0);
    }
}

}  // namespace

namespace {

// The keyboard walks the menu: the ring starts on "닫기", the arrows move it row by row (each
// button its own ring), Enter presses the button under it.
TEST(MenuKeys, TheArrowsWalkEveryButtonAndEnterPressesIt) {
    MgMemoryKeyValueStore store;
    MenuScene scene{store};
    MgRuntime& runtime = scene.runtime;
    const MgTableScene::Views& views = scene.views;
    MgUiMenu& menu = *views.menu.menu;
    auto press = [&](MgKeyTypes key) { scene.Press(key); };
    auto ringOn = [&](const char* name) { return scene.RingOn(name); };
    menu.Open();
    runtime.RunFor(0.6);
    EXPECT_TRUE(ringOn("yes"));
    press(MgKeyTypes::Up);
    EXPECT_TRUE(ringOn("desktop2"));
    EXPECT_FALSE(ringOn("yes"));
    press(MgKeyTypes::Enter);
    EXPECT_EQ(MgScreen::TakeFullScreenRequest(), 1);
    // Up to the computer's level: the last of each row on the way, the master last of all.
    for (int i = 0; i < 4; ++i)
        press(MgKeyTypes::Up);
    EXPECT_TRUE(ringOn("level2"));
    press(MgKeyTypes::Left);
    press(MgKeyTypes::Enter);
    EXPECT_EQ(MgGameManager::Instance->OpponentLevel(), MgOpponentLevels::Strong);
    for (int i = 0; i < 8; ++i)
        press(MgKeyTypes::Down);
    EXPECT_TRUE(ringOn("yes"));
    press(MgKeyTypes::Enter);
    runtime.RunFor(1.2);
    EXPECT_FALSE(menu.IsOpened());
    EXPECT_EQ(MgGameContext::Instance->NumIgnoredCalls(), 0);
}

// The voice row's chip for whose voice reads the lines is shown in English only; the arrows stop
// on it there and pass it by in Korean, where the row holds only its two switches.
TEST(MenuKeys, TheArrowsReachTheVoicesLanguageChipOnlyWhileItIsShown) {
    MgMemoryKeyValueStore store;
    MenuScene scene{store};
    MgRuntime& runtime = scene.runtime;
    const MgTableScene::Views& views = scene.views;
    MgUiMenu& menu = *views.menu.menu;
    auto press = [&](MgKeyTypes key) { scene.Press(key); };
    auto ringOn = [&](const char* name) { return scene.RingOn(name); };
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Korean");
        if (english) menu.OnClickLanguage1();
        menu.Open();
        runtime.RunFor(0.6);
        // From the closing buttons up to the top row, then down to the voice row: language,
        // effects, voices.
        for (std::size_t i = 0; i < menu.keyRows.size(); ++i)
            press(MgKeyTypes::Up);
        press(MgKeyTypes::Down);
        press(MgKeyTypes::Down);
        for (int i = 0; i < 3; ++i)
            press(MgKeyTypes::Left);
        EXPECT_EQ(ringOn("voiceLanguage"), english);
        EXPECT_EQ(ringOn("voice0"), !english);
        if (english) {
            press(MgKeyTypes::Enter);
            EXPECT_EQ(store.GetString(MgAudio::VoiceLanguageKey), "en");
        }
        menu.OnClickClose();
        runtime.RunFor(1.2);
    }
    menu.OnClickLanguage0();
    EXPECT_EQ(MgGameContext::Instance->NumIgnoredCalls(), 0);
    MgCatalogue::Choose(MgCatalogue::Languages::Korean);
}

// The language row shows the choice at once and keeps it under its own key for the next start.
TEST(MenuServices, TheLanguageRowKeepsTheChoiceAndTheNextStartShowsIt) {
    MgMemoryKeyValueStore store;
    const auto title = [](const MgUiMenu& menu) {
        const MgNode* node =
            menu.container != nullptr ? menu.container->Find("panel/title") : nullptr;
        const MgText* text = node != nullptr ? node->GetPart<MgText>() : nullptr;
        return text != nullptr ? text->Text() : std::string("(no title)");
    };
    {
        MenuScene scene{store};
        MgRuntime& runtime = scene.runtime;
        const MgTableScene::Views& views = scene.views;
        views.menu.menu->Open();
        runtime.RunFor(0.5);
        ASSERT_NE(views.menu.menu->languages[1], nullptr);
        const MgColor before = views.menu.menu->languages[1]->Color();
        views.menu.menu->OnClickLanguage1();
        EXPECT_EQ(store.GetString(MgCatalogue::StoreKey), "en");
        EXPECT_NE(views.menu.menu->languages[1]->Color(), before);
        // Shown at once, as well as kept.
        EXPECT_EQ(MgCatalogue::Current(), MgCatalogue::Languages::English);
        EXPECT_EQ(title(*views.menu.menu), "Menu");
    }
    // The next start, in the desktop's Korean, takes the kept English.
    MgCatalogue::Choose(MgCatalogue::Languages::Korean);
    ASSERT_TRUE(MgCatalogue::Choose(MgCatalogue::Preferred(&store)));
    {
        MenuScene scene{store};
        MgHeadlessBackend& backend = scene.backend;
        MgRuntime& runtime = scene.runtime;
        const MgTableScene::Views& views = scene.views;
        views.menu.menu->Open();
        runtime.RunFor(0.5);
        EXPECT_EQ(title(*views.menu.menu), "Menu");
        if (const char* dir = std::getenv("MATGO_SHOTS"))
            backend.Screenshot(std::string(dir) + "/menu-open-en.png");
        views.menu.menu->OnClickLanguage0();
        EXPECT_EQ(store.GetString(MgCatalogue::StoreKey), "ko");
        EXPECT_EQ(MgCatalogue::Preferred(&store), MgCatalogue::Languages::Korean);
        EXPECT_EQ(MgGameContext::Instance->NumIgnoredCalls(), 0);
    }
    MgCatalogue::Choose(MgCatalogue::Languages::Korean);
}

}  // namespace
