/*
 * Runs the menu dialog: each click changes a setting in the object that owns it (options, game
 * manager, audio, catalogue), and _refresh then reads all of them back to colour the buttons and
 * fill the labels. The menu keeps no copy of the settings, only the full-screen state last shown
 * and the keyboard's place. OnUpdate polls the screen and the keys, while sign-in and language
 * events lead to the same _refresh.
 */
#include "ui/MgUiMenu.h"

#include <algorithm>
#include <string>

#include "core/MgKeyValueStore.h"
#include "core/MgUtils.h"
#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgCatalogue.h"
#include "platform/MgImage.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"
#include "services/MgGpgs.h"
#include "stage/MgAudio.h"
#include "stage/MgGameManager.h"
#include "stage/MgSoundVolumes.h"
#include "subgame/MgSubGameContext.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogDataLoadConfirm.h"
#include "ui/MgUiDialogToast.h"
#include "ui/MgUiRating.h"
#include "ui/MgUiRulesGuide.h"
#include "ui/MgUiSound.h"
#include "ui/MgUiStatistics.h"

namespace {

// The records' store, whoever opened it (the language is kept beside the records).
MgKeyValueStore* keptStore() {
    const MgGameManager* manager = MgGameManager::Instance;
    if (manager == nullptr) return nullptr;
    // The store returned by Store() goes first, and the manager's `store` field stands in while
    // that is null. The result can still be null, so callers check it.
    return manager->Store() != nullptr ? manager->Store() : manager->store;
}

// The picture of a button: its own image, else the first one among its children.
MgImage* firstImage(MgNode& node) {
    // Depth first: a child's whole subtree is searched before its next sibling.
    if (auto* image = node.GetPart<MgImage>()) return image;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (auto* image = firstImage(node.Child(i))) return image;
    return nullptr;
}

void click() {
    MgUiSound::Fx(MgAudio::Types::Click);
}

}  // namespace

// A started game rules it out at once. Otherwise the duel decides: Init and MyTurn count as being
// played, any other state as between games.
bool MgUiMenu::BetweenGames() {
    if (MgGameContext::Instance->GameStarted()) return false;
    const auto duel = MgSubGameContext::Instance->State();
    return duel != MgSubGameContext::StateTypes::Init &&
           duel != MgSubGameContext::StateTypes::MyTurn;
}

void MgUiMenu::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
    _refresh();
}

void MgUiMenu::OnDestroy() {
    // Cleared only while it still points here, so a menu created before this one is destroyed
    // stays registered.
    if (Instance == this) Instance = nullptr;
    MgUiDialogInputState::OnDestroy();
}

void MgUiMenu::Open() {
    click();
    // Whether Load is usable depends on the game's state, and no event here follows that, so the
    // buttons are brought up to date at each opening.
    _refresh();
    if (!keyRows.empty()) {
        _keyRow = static_cast<int>(keyRows.size()) - 1;
        // Columns count shown buttons only: a row of three with one hidden starts at column 1, not
        // 2.
        _keyColumn = static_cast<int>(_shownRow(_keyRow).size()) - 1;
        _showKeyRing();
    }
    _open();
}

// A row's buttons the walk may stop on: a chip shown for one language only (whose voice reads
// the lines) is passed over while it is hidden.
std::vector<MgUiButtonScale*> MgUiMenu::_shownRow(int row) const {
    std::vector<MgUiButtonScale*> shown;
    for (MgUiButtonScale* button : keyRows[static_cast<std::size_t>(row)])
        if (button->Node().ActiveSelf()) shown.push_back(button);
    return shown;
}

// Every ring is set on each call, so the old place goes dark as the new one lights. The row is
// filtered as in _walkKeys, because _keyColumn is an index into the shown buttons. A button
// without a ring node is passed by.
void MgUiMenu::_showKeyRing() {
    for (int r = 0; r < static_cast<int>(keyRows.size()); ++r) {
        const std::vector<MgUiButtonScale*> shown = _shownRow(r);
        for (std::size_t c = 0; c < shown.size(); ++c)
            if (MgNode* ring = shown[c]->Node().Find("keyRing"))
                ring->SetActive(r == _keyRow && static_cast<int>(c) == _keyColumn);
    }
}

void MgUiMenu::_walkKeys() {
    using K = MgKeyTypes;
    const int rows = static_cast<int>(keyRows.size());
    // Up and Down in the same frame cancel out, and the clamp stops the walk at the first and last
    // rows instead of wrapping round.
    const int row = std::clamp(
        _keyRow + (MgKeys::WentDown(K::Down) ? 1 : 0) - (MgKeys::WentDown(K::Up) ? 1 : 0), 0,
        rows - 1);
    // Down or up keeps to the same side of a row as far as the next row reaches.
    if (row != _keyRow) {
        const int before = static_cast<int>(_shownRow(_keyRow).size());
        const int after = static_cast<int>(_shownRow(row).size());
        // The last button leads to the last button: column 2 of 3 goes to column 4 in a row of 5.
        // Other columns stay unless the new row is shorter: column 1 of 3 goes to 0 in a row of 1.
        _keyColumn = _keyColumn == before - 1 ? after - 1 : std::min(_keyColumn, after - 1);
        _keyRow = row;
    }
    const std::vector<MgUiButtonScale*> shown = _shownRow(_keyRow);
    // Clamped even when no arrow is pressed, since the row may have lost its language chip since
    // the last frame and the old column could lie past its end.
    _keyColumn = std::clamp(
        _keyColumn + (MgKeys::WentDown(K::Right) ? 1 : 0) - (MgKeys::WentDown(K::Left) ? 1 : 0), 0,
        static_cast<int>(shown.size()) - 1);
    _showKeyRing();
    if (MgKeys::WentDown(K::Enter)) {
        MgUiButtonScale* button = shown[static_cast<std::size_t>(_keyColumn)];
        // The ring may rest on a greyed button, but Enter does nothing there.
        if (button->interactable) button->Click();
    }
}

void MgUiMenu::OnClickClose() {
    // A close asked for while the menu is not open ends here, before the click sounds.
    if (!_opened) return;
    click();
    _close();
}

void MgUiMenu::_setSfx(bool on) {
    // The click comes first: heard when sound goes off, silent when it comes back on.
    click();
    MgOption::Instance->Sfx = on;
    _saveOptions();
}

void MgUiMenu::_setVoice(bool on) {
    click();
    MgOption::Instance->Voice = on;
    _saveOptions();
}

void MgUiMenu::_setSpeed(int speed) {
    click();
    MgOption::Instance->Speed = speed;
    _saveOptions();
}

// The level goes to the game manager and not into the options, so _saveOptions is not called.
// _refresh reads it back from there, and without a manager Normal stays lit.
void MgUiMenu::_setLevel(MgOpponentLevels level) {
    click();
    if (MgGameManager::Instance != nullptr) MgGameManager::Instance->SetOpponentLevel(level);
    _refresh();
}

void MgUiMenu::OnUpdate() {
    // The screen changes some time after the request and can change without the menu, so the chip
    // is recoloured when a difference is seen here, not in OnClickFullScreen.
    if (MgScreen::FullScreen() != _shownFullScreen) _refresh();
    // Only keys no dialog in front took in this frame (one that closed with them included).
    if (!keyRows.empty() && _takeKeys()) _walkKeys();
}

void MgUiMenu::_stepVolume(bool voice) {
    click();
    MgAudio* audio = MgAudio::Instance;
    if (audio == nullptr) return;
    MgSoundVolumes volumes = audio->Volumes();
    // A reference into the local copy: stepping it changes one volume, and SetVolumes then hands
    // back both, the other as it was.
    int& percent = voice ? volumes.voice : volumes.fx;
    percent = MgSoundVolumes::Next(percent);
    audio->SetVolumes(volumes);
    // Without a store the new volume is still heard, but it is not kept.
    if (MgGameManager::Instance != nullptr && MgGameManager::Instance->Store() != nullptr)
        volumes.Save(*MgGameManager::Instance->Store());
    _refresh();
}

void MgUiMenu::OnClickFxVolume() {
    _stepVolume(false);
}

void MgUiMenu::OnClickVoiceVolume() {
    _stepVolume(true);
}

void MgUiMenu::OnClickVoiceLanguage() {
    click();
    if (MgAudio::Instance != nullptr)
        MgAudio::Instance->ChooseEnglishVoice(!MgAudio::Instance->EnglishVoiceChosen());
    _refresh();
}

void MgUiMenu::OnClickFullScreen() {
    click();
    MgScreen::RequestFullScreen(!MgScreen::FullScreen());
}

void MgUiMenu::_setLanguage(int language) {
    click();
    MgKeyValueStore* store = keptStore();
    // Only 1 means English; any other value chooses Korean.
    const auto chosen =
        language == 1 ? MgCatalogue::Languages::English : MgCatalogue::Languages::Korean;
    // Kept for the next start and shown at once: every label reads itself again at the next
    // frame, the views that fill theirs from formats fill them again.
    // A language whose catalogue is missing is not kept: the game stays as it reads.
    if (MgCatalogue::Choose(chosen) && store != nullptr) MgCatalogue::Keep(*store, chosen);
    _refresh();
}

void MgUiMenu::_saveOptions() {
    MgRecovery::Instance->Save(MgRecovery::Types::Option);
    _refresh();
}

void MgUiMenu::OnClickAccount() {
    click();
    MgGpgs::Instance->SignIn();
}

void MgUiMenu::OnClickSignOut() {
    click();
    MgGpgs::Instance->SignOut();
}

void MgUiMenu::OnClickSave() {
    click();
    MgGpgs::Instance->Save();
}

void MgUiMenu::OnClickLoad() {
    // Asked again at the click, because the button's state dates from the last _refresh and a game
    // may have begun since. Refused before any sound, with the menu left open.
    if (!BetweenGames()) return;
    click();
    // The copy is read first; the question that says what it holds takes the menu's place.
    _close();
    MgGpgs::Instance->Load();
}

void MgUiMenu::OnClickRating() {
    click();
    if (MgUiRating::Instance != nullptr) MgUiRating::Instance->Open();
}

void MgUiMenu::OnClickRules() {
    if (MgUiRulesGuide::Instance != nullptr) MgUiRulesGuide::Instance->Open();
}

void MgUiMenu::OnClickStats() {
    if (MgUiStatistics::Instance != nullptr) MgUiStatistics::Instance->Open();
}

// Safe to call at any time after OnCreate's needs are met: it only reads the settings and writes
// to the views, skipping views that are not set. Without options it shows sound and voice on and
// speed 1.
void MgUiMenu::_refresh() {
    const MgOption* option = MgOption::Instance;
    const bool sfx = option == nullptr || option->Sfx;
    const bool voice = option == nullptr || option->Voice;
    const int speed = option == nullptr ? 1 : option->Speed;
    // Lights one image of the two and dims the other: `on` lights the first, which is On for sound
    // and voice and Korean for the languages.
    auto pair = [this](const std::array<MgImage*, 2>& images, bool on) {
        if (images[0] != nullptr) images[0]->SetColor(on ? colorEnabled : colorDisabled);
        if (images[1] != nullptr) images[1]->SetColor(on ? colorDisabled : colorEnabled);
    };
    pair(sfxs, sfx);
    pair(voices, voice);
    const MgSoundVolumes volumes =
        MgAudio::Instance != nullptr ? MgAudio::Instance->Volumes() : MgSoundVolumes{};
    if (fxVolume != nullptr)
        fxVolume->SetText(MgUtils::Format(formatFxVolume, std::to_string(volumes.fx)));
    if (voiceVolume != nullptr)
        voiceVolume->SetText(MgUtils::Format(formatVoiceVolume, std::to_string(volumes.voice)));
    // Recorded here so that OnUpdate sees no difference on the next frame and does not refresh
    // again.
    _shownFullScreen = MgScreen::FullScreen();
    if (fullScreen != nullptr)
        fullScreen->SetColor(_shownFullScreen ? colorEnabled : colorDisabled);
    for (std::size_t i = 0; i < speeds.size(); ++i)
        if (speeds[i] != nullptr)
            speeds[i]->SetColor(static_cast<int>(i) == speed ? colorEnabled : colorDisabled);
    const int level = static_cast<int>(MgGameManager::Instance == nullptr
                                           ? MgOpponentLevels::Normal
                                           : MgGameManager::Instance->OpponentLevel());
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] != nullptr)
            levels[i]->SetColor(static_cast<int>(i) == level ? colorEnabled : colorDisabled);

    const bool english = MgCatalogue::Current() == MgCatalogue::Languages::English;
    pair(languages, !english);
    // Hiding the chip also takes it out of _shownRow, and so out of the keyboard's walk.
    if (voiceLanguage != nullptr) voiceLanguage->SetActive(english);
    if (voiceLanguageLabel != nullptr)
        voiceLanguageLabel->SetLocalText(
            MgAudio::Instance != nullptr && MgAudio::Instance->EnglishVoiceChosen() ? voiceEnglish
                                                                                    : voiceKorean);

    const int signedIn = MgMeter::Instance->SignedIn();
    // Sets `interactable` and the colour together, so a button that looks grey also refuses Enter
    // in _walkKeys.
    auto offer = [this](MgUiButtonScale* button, bool usable) {
        if (button == nullptr) return;
        button->interactable = usable;
        if (auto* image = firstImage(button->Node()))
            image->SetColor(usable ? colorDefault : colorDisabled);
    };
    // Signed in during a game, Load alone is greyed in this set. With SignedIn at neither 0 nor 1,
    // both sets are.
    for (MgUiButtonScale* button : signedInButtons)
        offer(button, signedIn == 1 && (button != loadButton || BetweenGames()));
    for (MgUiButtonScale* button : signedOutButtons)
        offer(button, signedIn == 0);
}

// The event's number is not used: the buttons follow what the meter says at this moment.
void MgUiMenu::_onGpgsSignedIn(const void*, int) {
    _refresh();
}
