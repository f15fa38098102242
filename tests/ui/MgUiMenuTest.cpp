/*
 * Plays the menu and its dialogs on a headless harness the way a user would, with taps on node
 * paths and injected key events, then checks what the dialogs show and what reached the store, the
 * meter and the quit flag. The fixture builds the services before the views, because the menu
 * needs the sign-in service they provide, and runs one frame before a test begins. Taps and keys
 * take effect through frames, so many checks depend on how much time has been run before them. The
 * quit flag is shared by the whole process and the saved records are read back decrypted from the
 * harness store.
 */
#include "ui/MgUiMenu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

#include "engine/MgAutoPlayer.h"
#include "events/MgGameEvent.h"
#include "platform/MgApplication.h"
#include "platform/MgAudioSource.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "progress/MgCrypto.h"
#include "progress/MgJsonObject.h"
#include "progress/MgJsonUtil.h"
#include "progress/MgRecordKey.h"
#include "scene/MgMenuBuilder.h"
#include "scene/MgServicesBuilder.h"
#include "scene/MgSoundBank.h"
#include "stage/MgAudio.h"
#include "stage/MgGameManager.h"
#include "stage/MgInput.h"
#include "stage/MgUiCardSpeed.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogDataLoadComplete.h"
#include "ui/MgUiDialogDataLoadConfirm.h"
#include "ui/MgUiDialogExit.h"
#include "ui/MgUiRating.h"

namespace {

namespace fs = std::filesystem;

// The menu and its dialogs on the harness, as the scene builds them, with the input states.
class Menu : public ::testing::Test {
protected:
    // The quit flag is static and would carry over from an earlier test, so it is cleared here and
    // again in the destructor. The cloud folder is named after the process id and the test name,
    // which keeps parallel runs apart, and is emptied first in case an aborted run left files
    // under a reused id.
    Menu() {
        MgApplication::ClearQuit();
        cloud = fs::temp_directory_path() /
                ("matgo-menu-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(cloud);
        h.Root().AddPart<MgInput>();
        services = MgServicesBuilder::Build(h.Root(), {&h.store, cloud});
        views = MgMenuBuilder::Build(h.Root(), {services.gpgs, 1.0f});
        h.Frame();
    }
    ~Menu() override {
        MgApplication::ClearQuit();
        fs::remove_all(cloud);
    }
    // Reads a number from the saved record, not from the live meter. The result is -99 if the
    // record does not decrypt or parse, and the same -99 is the fallback given to GetLong, so a
    // failed read cannot pass for a real amount.
    std::int64_t stored(const char* member) {
        const auto plain = MgCrypto::Decrypt(h.store.GetString("Meter"), MgRecordKey::Key);
        const auto json = plain ? MgJsonObject::Parse(*plain) : std::nullopt;
        return json ? MgJsonUtil::GetLong(*json, member, -99) : -99;
    }

    void back() {
        h.runtime.Inject({MgInputEvent::Types::Back});
        h.Frame(1.0 / 60);
        h.Frame(1.0 / 60);  // a state popped takes effect one frame later
    }
    // False means either that no node has this path or that the harness could not deliver the tap,
    // for example because a dialog covers the button. A misspelt path therefore looks the same as
    // a covered button.
    bool tap(const char* path) {
        MgNode* node = h.Root().Find(path);
        return node != nullptr && h.Tap(*node);
    }
    std::string_view state() const { return MgInput::Instance->CurrentState(); }
    // Empty when there is no record that decrypts, which the level test uses to show that no
    // options were written.
    std::string storedOption() {
        return MgCrypto::Decrypt(h.store.GetString("Option"), MgRecordKey::Key).value_or("");
    }

    // Declared first so that it is destroyed last: the view pointers below lead into its node
    // tree.
    MgViewHarness h;
    fs::path cloud;
    MgServicesBuilder::Views services;
    MgMenuBuilder::Views views;
};

TEST_F(Menu, TheBackKeyReachesTheFrontDialogOrAsksToLeave) {
    back();
    EXPECT_TRUE(views.exit->IsOpened());
    EXPECT_EQ(state(), "exit");
    back();
    EXPECT_FALSE(views.exit->IsOpened());
    EXPECT_EQ(state(), "");

    // With the menu in front, the same key closes it instead of raising the exit question.
    ASSERT_TRUE(tap("top/menuButton"));
    EXPECT_TRUE(views.menu->IsOpened());
    back();
    EXPECT_FALSE(views.menu->IsOpened());
    EXPECT_FALSE(views.exit->IsOpened()) << "the key that closed the menu asked nothing more";

    back();
    ASSERT_TRUE(views.exit->IsOpened());
    ASSERT_TRUE(tap("exit/container/panel/no"));
    EXPECT_FALSE(views.exit->IsOpened());
    EXPECT_FALSE(MgApplication::QuitRequested());
    h.RunFor(1.0);
    back();
    ASSERT_TRUE(tap("exit/container/panel/yes"));
    EXPECT_TRUE(MgApplication::QuitRequested());
}

// In the two switch rows picture 0 is on and picture 1 is off; in the speed row the index is the
// value that is stored.
TEST_F(Menu, EachOptionIsSavedAtOnceAndHoldsAfterARestart) {
    ASSERT_TRUE(tap("top/menuButton"));
    const auto& m = *views.menu;
    ASSERT_TRUE(tap("menu/container/panel/sfx1"));
    EXPECT_EQ(storedOption(), R"({"sfx":false,"voice":true,"speed":1})");
    ASSERT_TRUE(tap("menu/container/panel/voice1"));
    ASSERT_TRUE(tap("menu/container/panel/speed2"));
    // The earlier sfx choice is still there, so each save writes the whole record and not just the
    // option that changed.
    EXPECT_EQ(storedOption(), R"({"sfx":false,"voice":false,"speed":2})");
    // The chosen picture of each row is the enabled colour, the others the disabled one.
    EXPECT_EQ(m.sfxs[1]->Color(), m.colorEnabled);
    EXPECT_EQ(m.sfxs[0]->Color(), m.colorDisabled);
    EXPECT_EQ(m.speeds[2]->Color(), m.colorEnabled);
    EXPECT_EQ(m.speeds[1]->Color(), m.colorDisabled);

    // The next start reads them back from the store alone.
    h.option.SetDefault();
    // The defaults set just before differ from the choices in all three options, so the values
    // checked below can have come only from the store.
    h.recovery.LoadAll();
    EXPECT_FALSE(h.option.Sfx);
    EXPECT_FALSE(h.option.Voice);
    EXPECT_EQ(h.option.Speed, 2);
}

TEST_F(Menu, TheComputersLevelIsKeptUnderItsOwnKeyAndTakenByTheComputer) {
    // The engines and the store are set while the test still owns the manager, because the
    // computer player must exist as soon as AddPart returns, with no frame run in between.
    auto bootstrap = std::make_unique<MgGameManager>();
    bootstrap->engines = &h.engines;
    bootstrap->store = &h.store;
    MgGameManager& manager = h.Root().CreateChild("table").AddPart(std::move(bootstrap));
    ASSERT_NE(manager.Computer(), nullptr);
    ASSERT_TRUE(tap("top/menuButton"));
    const auto& m = *views.menu;
    // Gives the index of the one chip in the enabled colour, -1 if there is none and -2 if there
    // are several: with chips 0 and 2 lit, n goes from -1 to 0 and then to -2.
    auto chosen = [&] {
        int n = -1;
        for (std::size_t i = 0; i < m.levels.size(); ++i) {
            if (m.levels[i]->Color() == m.colorEnabled)
                n = n == -1 ? static_cast<int>(i) : -2;
            else
                EXPECT_EQ(m.levels[i]->Color(), m.colorDisabled);
        }
        return n;
    };
    EXPECT_EQ(chosen(), 0);
    // Level 0 comes last because it is already lit at the start, and picking it first would change
    // nothing.
    const struct {
        const char* chip;
        MgOpponentLevels level;
    } picks[] = {{"menu/container/panel/level2", MgOpponentLevels::Master},
                 {"menu/container/panel/level1", MgOpponentLevels::Strong},
                 {"menu/container/panel/level0", MgOpponentLevels::Normal}};
    for (const auto& p : picks) {
        SCOPED_TRACE(p.chip);
        ASSERT_TRUE(tap(p.chip));
        EXPECT_EQ(h.store.GetString("OpponentLevel"), MgOpponentLevel::ToText(p.level));
        EXPECT_EQ(manager.Computer()->Level(), p.level);
        // Compares a chip index with an enum value, so the order of the levels in the enum must
        // stay the order of the chips.
        EXPECT_EQ(chosen(), static_cast<int>(p.level));
    }
    // The options record is not touched: its format stays what it was.
    EXPECT_EQ(storedOption(), "");
}

TEST_F(Menu, TheSpeedOptionScalesTheNextCardMove) {
    ASSERT_TRUE(tap("top/menuButton"));
    // The factor multiplies the base times of 0.3 s and 0.14 s: speed0 gives 0.39 and 0.182,
    // speed2 gives 0.21 and 0.098. The middle speed is the default, so it is tested last, when it
    // has something to undo.
    const struct {
        const char* chip;
        float factor;
    } speeds[] = {{"menu/container/panel/speed0", 1.3f},
                  {"menu/container/panel/speed2", 0.7f},
                  {"menu/container/panel/speed1", 1.0f}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.chip);
        ASSERT_TRUE(tap(s.chip));
        EXPECT_FLOAT_EQ(MgUiCardSpeed::Hand(), 0.3f * s.factor);
        EXPECT_FLOAT_EQ(MgUiCardSpeed::Take(), 0.14f * s.factor);
    }
}

TEST_F(Menu, TheAccountButtonsFollowTheSignInState) {
    ASSERT_TRUE(tap("top/menuButton"));
    // Collects the flags in button order, so that one comparison checks both the states and the
    // number of buttons.
    auto usable = [](const std::vector<MgUiButtonScale*>& buttons) {
        std::vector<bool> out;
        for (const auto* b : buttons)
            out.push_back(b->interactable);
        return out;
    };
    const auto& m = *views.menu;
    EXPECT_EQ(usable(m.signedOutButtons), std::vector<bool>{true});
    EXPECT_EQ(usable(m.signedInButtons), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(tap("menu/container/panel/account"));
    // Outstanding: nothing applies, and a press on the greyed button does nothing.
    EXPECT_EQ(h.meter.SignedIn(), -1);
    EXPECT_EQ(usable(m.signedOutButtons), std::vector<bool>{false});
    EXPECT_EQ(usable(m.signedInButtons), (std::vector<bool>{false, false, false}));
    // The answer to the sign-in arrives with this frame, so the checks of the outstanding state
    // must stay above it.
    h.Frame();
    EXPECT_EQ(h.meter.SignedIn(), 1);
    EXPECT_EQ(usable(m.signedOutButtons), std::vector<bool>{false});
    EXPECT_EQ(usable(m.signedInButtons), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(m.signedOutButtons[0]->Node().GetPart<MgImage>()->Color(), m.colorDisabled);
    EXPECT_EQ(m.signedInButtons[0]->Node().GetPart<MgImage>()->Color(), m.colorDefault);
}

TEST_F(Menu, ACloudCopyIsAskedAboutWithWhatItHoldsThenKeptAndPlayedOnAtOnce) {
    h.meter.SetCredits(5000);
    ASSERT_TRUE(tap("top/menuButton"));
    ASSERT_TRUE(tap("menu/container/panel/account"));
    h.Frame();
    ASSERT_TRUE(tap("menu/container/panel/save"));
    h.RunFor(0.2);
    EXPECT_TRUE(fs::exists(cloud / "matgoRecord"));
    h.meter.SetCredits(7000);  // a game later
    // Puts 7000 in the local record as well, so the 5000 read from the store at the end shows that
    // loading also rewrites that record.
    h.recovery.Save(MgRecovery::Types::Meter);

    ASSERT_TRUE(tap("menu/container/panel/load"));
    // The copy is read, and the question that takes the menu's place says what it holds.
    h.RunFor(0.2);
    EXPECT_FALSE(views.menu->IsOpened());
    ASSERT_TRUE(views.loadConfirm->IsOpened());
    EXPECT_EQ(views.loadConfirm->desc->Text(), "클라우드: 레벨 1, 5000냥, 0판");
    // Reading the copy changes nothing yet; the meter takes its value after the yes.
    EXPECT_EQ(h.meter.Credits(), 7000);
    ASSERT_TRUE(tap("dataLoadConfirm/container/panel/yes"));
    h.RunFor(0.2);
    ASSERT_TRUE(views.loadComplete->IsOpened());
    EXPECT_EQ(h.meter.Credits(), 5000);
    EXPECT_EQ(stored("credits"), 5000);
    // It covers the table, and the back key is its confirm; the game goes on from the copy.
    EXPECT_FALSE(tap("top/menuButton"));
    back();
    EXPECT_FALSE(views.loadComplete->IsOpened());
    EXPECT_FALSE(MgApplication::QuitRequested());
    EXPECT_FALSE(views.exit->IsOpened());
    // The opening amount of the new game is the loaded 5000, without a restart in between.
    h.game.NewGame();
    EXPECT_TRUE(h.game.GameStarted());
    EXPECT_EQ(h.game.InitAmount(), 5000);
}

TEST_F(Menu, LoadingIsOfferedOnlyBetweenGames) {
    ASSERT_TRUE(tap("top/menuButton"));
    ASSERT_TRUE(tap("menu/container/panel/account"));
    h.Frame();
    ASSERT_TRUE(tap("menu/container/panel/yes"));
    h.RunFor(1.0);
    // The menu has been closed by now, and is opened again after the deal to show its buttons as
    // they are during a game.
    h.game.NewGame();
    ASSERT_TRUE(h.game.GameStarted());
    ASSERT_TRUE(tap("top/menuButton"));
    EXPECT_FALSE(views.menu->loadButton->interactable);
    EXPECT_TRUE(views.menu->signedInButtons[1]->interactable);  // saving still is
    // Calls the handler directly, which goes round the disabled state of the button.
    views.menu->OnClickLoad();
    EXPECT_FALSE(views.loadConfirm->IsOpened());
}

TEST_F(Menu, TheExitQuestionAnswersTheKeysYNAndEnter) {
    const struct {
        MgKeyTypes key;
        bool quits;
    } answers[] = {{MgKeyTypes::No, false}, {MgKeyTypes::Yes, true}, {MgKeyTypes::Enter, true}};
    for (const auto& a : answers) {
        SCOPED_TRACE(static_cast<int>(a.key));
        // A yes in an earlier pass leaves the flag set, and it would then answer for the next key.
        MgApplication::ClearQuit();
        back();
        ASSERT_TRUE(views.exit->IsOpened());
        MgInputEvent press;
        press.type = MgInputEvent::Types::Key;
        press.key = a.key;
        h.runtime.Inject(press);
        h.Frame(1.0 / 60);
        EXPECT_FALSE(views.exit->IsOpened());
        EXPECT_EQ(MgApplication::QuitRequested(), a.quits);
        // Gives the popped input state more than the one frame it needs before the next pass sends
        // the back key.
        h.RunFor(1.2);
    }
}

TEST_F(Menu, TheSoundSwitchesSilenceTheNextEffectAndVoice) {
    MgSoundBank bank;
    MgNode& node = h.Root().CreateChild("audio");
    auto& audio = node.AddPart<MgAudio>();
    audio.bank = &bank;
    audio.fxSources.push_back(&node.CreateChild("fx").AddPart<MgAudioSource>());
    audio.voiceSources.push_back(&node.CreateChild("voice").AddPart<MgAudioSource>());
    ASSERT_TRUE(tap("top/menuButton"));
    // Returns how many sounds were played since the last call and resets the count, so calling it
    // and ignoring the result discards earlier sounds.
    auto played = [&] {
        const std::size_t n = h.backend.PlayedSounds().size();
        h.backend.ClearPlayedSounds();
        return n;
    };
    played();
    // Turning effects off is heard, turning them on is not.
    ASSERT_TRUE(tap("menu/container/panel/sfx1"));
    // This is the sound of the tap itself, and it follows the setting in force before the tap: one
    // here, none when sfx0 is tapped while effects are off.
    EXPECT_EQ(played(), 1u);
    audio.PlayFx(MgAudio::Types::Click);
    EXPECT_EQ(played(), 0u);
    ASSERT_TRUE(tap("menu/container/panel/sfx0"));
    EXPECT_EQ(played(), 0u);
    audio.PlayFx(MgAudio::Types::Click);
    EXPECT_EQ(played(), 1u);

    ASSERT_TRUE(tap("menu/container/panel/voice1"));
    // Effects are on again, so the click of the tap has to be discarded before the voice is
    // counted.
    played();
    audio.PlayVoice(MgAudio::VoiceTypes::Go0);
    EXPECT_EQ(played(), 0u);
    ASSERT_TRUE(tap("menu/container/panel/voice0"));
    played();
    audio.PlayVoice(MgAudio::VoiceTypes::Go0);
    // Without the Korean voice of espeak-ng there is nothing to hear either way.
    const bool spoken = !bank.Voices(static_cast<int>(MgAudio::VoiceTypes::Go0), false).empty();
    EXPECT_EQ(played(), spoken ? 1u : 0u);
}

}  // namespace
