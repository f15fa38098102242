#include "stage/MgGameManager.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/MgAutoPlayer.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "platform/MgApplication.h"
#include "platform/MgScreen.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "platform/MgTime.h"
#include "progress/MgGameJournal.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgEngines.h"
#include "sim/MgResume.h"
#include "subgame/MgSubGameContext.h"

MgGameManager::MgGameManager() = default;
MgGameManager::~MgGameManager() = default;

bool MgGameManager::ClassifyTablet(int width, int height, float dpi) {
    const float longer = static_cast<float>(width > height ? width : height);
    const float shorter = static_cast<float>(width > height ? height : width);
    if (shorter <= 0.0f) return false;
    const float ratio = longer / shorter;
    const float diagonal =
        dpi > 0.0f
            ? std::sqrt((static_cast<float>(width) / dpi) * (static_cast<float>(width) / dpi) +
                        (static_cast<float>(height) / dpi) * (static_cast<float>(height) / dpi))
            : std::numeric_limits<float>::infinity();
    return ratio < 1.62f && diagonal > 6.5f;
}

void MgGameManager::_classify() {
    _isLandscape = MgScreen::Landscape();
    _isTablet =
        !_isLandscape && ClassifyTablet(MgScreen::Width(), MgScreen::Height(), MgScreen::Dpi());
}

void MgGameManager::OnRelay(const MgView*) {
    _classify();
}

void MgGameManager::OnCreate() {
    Instance = this;
    _classify();
    // The screen stays awake; frames at the display's rate.
    MgScreen::KeepAwake(true);
    MgApplication::SetTargetFrameRate(TargetFrameRate(MgScreen::RefreshRate()));
    // A game the last run left unfinished is rehearsed before the live engines exist, and
    // played on them before any view listens.
    std::optional<MgResume> resume;
    if (engines == nullptr && MgGameJournal::Instance != nullptr)
        resume.emplace(*MgGameJournal::Instance);
    if (engines == nullptr) _createEngines();
    MgEngines& built = engines != nullptr ? *engines : *_engines;
    // The computer plays its hand card from inside the start of its turn.
    _computer = std::make_unique<MgAutoPlayer>(1, &built.game, MgSearchOpponent::Policy());
    if (MgKeyValueStore* kept = _levelStore()) _computer->SetLevel(MgOpponentLevel::Load(*kept));
    if (resume && resume->Resumable()) {
        const MgOpponentLevels chosen = _computer->Level();
        const auto taken = resume->Play(built.game, built.meter, *_computer,
                                        !built.recovery->SavesHeldBack(MgRecovery::Types::Meter));
        if (taken.type == MgResume::Types::Resumed &&
            taken.stop == MgJournalReplay::StopTypes::MyTurn)
            _resumedHandCard = resume->PendingHandCard();
        // The level chosen in the menu applies from the computer's next decision, as always.
        _computer->SetLevel(chosen);
    }
}

MgOpponentLevels MgGameManager::OpponentLevel() const {
    return _computer ? _computer->Level() : MgOpponentLevels::Normal;
}

void MgGameManager::SetOpponentLevel(MgOpponentLevels level) {
    if (_computer) _computer->SetLevel(level);
    if (MgKeyValueStore* kept = _levelStore()) MgOpponentLevel::Save(*kept, level);
}

void MgGameManager::_createEngines() {
    _store = store;
    if (_store == nullptr) {
        _ownStore = MgSqliteKeyValueStore::OpenDefault();
        _store = _ownStore.get();
    }
    // The engines in their order, each registering itself as its class's instance, and the
    // saved progress.
    _engines = std::make_unique<MgEngines>(*_store);
}

void MgGameManager::OnUpdate() {
    // No garbage collector runs under the game; the periodic collection is kept as a hook.
    if (MgTime::FrameCount() % 30 == 0) MgApplication::CollectGarbage();
}

void MgGameManager::OnDestroy() {
    _computer.reset();
    _engines.reset();
    _ownStore.reset();
    _store = nullptr;
    if (Instance == this) Instance = nullptr;
}
