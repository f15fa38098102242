#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgUtilsWait.h"
#include "services/MgAdMob.h"
#include "table/MgUiCardManager.h"

// Advertisements between games: the placement the engine names is shown, and the next game
// is asked for once it is closed, could not be shown, or was not loaded yet. Without an
// advertising service every placement is answered "not loaded yet", as a service answers while
// nothing is loaded.

namespace {

constexpr const char* kGameOver = "gameover";
constexpr const char* kJackpot = "jackpot";
constexpr const char* kBankruptcy = "bankruptcy";

}  // namespace

bool MgUiCardManager::_isPlacement(const std::string& name) {
    return name == kGameOver || name == kJackpot || name == kBankruptcy;
}

void MgUiCardManager::_onAd(const void*, const std::string& name, float delay) {
    // A newer placement replaces one still waiting.
    StopSequence(_adSequence);
    _adSequence = StartSequence(_showAd(name, delay));
}

MgSequence MgUiCardManager::_showAd(std::string name, float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    if (MgAdMob::Instance != nullptr)
        MgAdMob::Instance->Show(name);
    else
        MgGameEvent::AdNotShowNotLoadedYet.Emit(this, name);
}

void MgUiCardManager::_onAdNotShowNotLoadedYet(const void*, const std::string& name) {
    if (_isPlacement(name)) _requestNewGame();
}

void MgUiCardManager::_onAdFullScreenContentClosed(const void*, const std::string& name) {
    if (_isPlacement(name)) _requestNewGame();
}

// An advertisement that could not be shown leaves nothing on the screen to close: the game goes
// on as after a closed one.
void MgUiCardManager::_onAdFullScreenContentFailed(const void*, const std::string& name,
                                                   const std::string&) {
    if (_isPlacement(name)) _requestNewGame();
}

void MgUiCardManager::_onAdImpressionRecorded(const void*, const std::string& name) {
    // The reward is granted when the impression is recorded, not when the ad is closed.
    if (!_ready) return;
    if (name == kJackpot)
        _gameContext->JackpotRewarded();
    else if (name == kBankruptcy)
        _gameContext->BankruptcyRewarded();
}
