#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MgOpponentLevels.h"
#include "events/MgGameEvent.h"
#include "platform/MgColor.h"
#include "platform/MgLocalText.h"
#include "ui/MgUiDialogInputState.h"

class MgImage;
class MgText;
class MgUiButtonScale;

// The menu of the top bar: the sound, voice and speed options, each saved the moment it changes
// and heard or seen from the next sound or card move on; the computer's level, kept apart from
// the options and played from the computer's next decision on; the games account (sign in, sign
// out, save to the cloud, load from it) and the rating page. The account buttons follow the meter's
// SignedIn: the signed-in set applies at 1, the signed-out set at 0, neither while a request is
// outstanding. Loading from the cloud replaces the progress, so it is offered only between games.
class MgUiMenu : public MgUiDialogInputState {
public:
    MgUiMenu() : MgUiDialogInputState(InputStateName) {}

    static inline MgUiMenu* Instance = nullptr;
    static constexpr std::string_view InputStateName = "menu";

    MgNode* main = nullptr;
    // On and off.
    std::array<MgImage*, 2> sfxs{};
    std::array<MgImage*, 2> voices{};
    // One per speed, slow first.
    std::vector<MgImage*> speeds;
    // Korean, then English.
    std::array<MgImage*, 2> languages{};
    // One per level of the computer, Normal first.
    std::array<MgImage*, MgOpponentLevel::Count> levels{};
    MgColor colorEnabled;
    MgColor colorDisabled;
    MgColor colorDefault;
    std::vector<MgUiButtonScale*> signedInButtons;
    std::vector<MgUiButtonScale*> signedOutButtons;
    // One of the signed-in buttons, usable only between games besides.
    MgUiButtonScale* loadButton = nullptr;
    // The desktop's row: the volumes' labels with their formats ("{0}" for the percent), and
    // the full-screen chip, at full strength while the window fills the screen.
    MgText* fxVolume = nullptr;
    MgText* voiceVolume = nullptr;
    MgLocalText formatFxVolume;
    MgLocalText formatVoiceVolume;
    MgImage* fullScreen = nullptr;
    // Whose voice says the lines: a chip of the voice row, shown while the game reads in
    // English, its label the caller's language (voiceKorean, voiceEnglish).
    MgNode* voiceLanguage = nullptr;
    MgText* voiceLanguageLabel = nullptr;
    MgLocalText voiceKorean;
    MgLocalText voiceEnglish;
    // The keyboard's walk: the buttons row by row from the top, each with its focus ring (a
    // child node named "keyRing"); the arrows move the ring, Enter presses its button. It
    // starts on the last row's last button (close).
    std::vector<std::vector<MgUiButtonScale*>> keyRows;

    void Open();
    void OnClickClose();
    // The back key.
    void OnClickNo() override { OnClickClose(); }
    void OnClickSfx0() { _setSfx(true); }
    void OnClickSfx1() { _setSfx(false); }
    void OnClickVoice0() { _setVoice(true); }
    void OnClickVoice1() { _setVoice(false); }
    void OnClickVoiceLanguage();
    void OnClickSpeed0() { _setSpeed(0); }
    void OnClickSpeed1() { _setSpeed(1); }
    void OnClickSpeed2() { _setSpeed(2); }
    void OnClickLevel0() { _setLevel(MgOpponentLevels::Normal); }
    void OnClickLevel1() { _setLevel(MgOpponentLevels::Strong); }
    void OnClickLevel2() { _setLevel(MgOpponentLevels::Master); }
    // Each steps its volume down (100, 75, 50, 25, then 100 again) and keeps it.
    void OnClickFxVolume();
    void OnClickVoiceVolume();
    // Fills the screen or gives the window back, from the next frame on.
    void OnClickFullScreen();
    void OnClickLanguage0() { _setLanguage(0); }
    void OnClickLanguage1() { _setLanguage(1); }
    void OnClickAccount();
    void OnClickSignOut();
    void OnClickSave();
    void OnClickLoad();
    void OnClickRating();
    // Opens the rules guide over the menu.
    void OnClickRules();
    // Opens the statistics screen over the menu.
    void OnClickStats();

    // No game or duel is being played: the progress may be replaced.
    static bool BetweenGames();

protected:
    void OnCreate() override;
    void OnLanguageChanged() override { _refresh(); }
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void _refresh();
    void _setSfx(bool on);
    void _setVoice(bool on);
    void _setSpeed(int speed);
    void _setLevel(MgOpponentLevels level);
    void _saveOptions();
    void _setLanguage(int language);
    void _stepVolume(bool voice);
    void _walkKeys();
    void _showKeyRing();
    std::vector<MgUiButtonScale*> _shownRow(int row) const;
    void _onGpgsSignedIn(const void* sender, int signedIn);
    // Full screen as last shown, so that the chip follows F11 too.
    bool _shownFullScreen = false;
    int _keyRow = 0;
    int _keyColumn = 0;
    MgSubscription _signedIn = WhileExists<&MgUiMenu::_onGpgsSignedIn>(MgGameEvent::GpgsSignedIn);
};
