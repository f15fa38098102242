#include "engine/MgGameContext.h"
#include "platform/MgUtilsWait.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiDialogRequestReview0.h"

// The next game asked for: by the review dialogs, or after an advertisement.

void MgUiCardManager::_onRequestReview(const void*) {
    if (MgUiDialogRequestReview0::Instance != nullptr) {
        MgUiDialogRequestReview0::Instance->Open();
        return;
    }
    // Without the review dialogs nothing would ever ask for the next game.
    _requestNewGame();
}

void MgUiCardManager::_onRequestNewGame(const void*) {
    _requestNewGame();
}

void MgUiCardManager::_requestNewGame() {
    // Two requests in one frame ask for one game: the second would only be refused.
    StopSequence(_newGameRequest);
    _newGameRequest = StartSequence(_requestNewGameSequence());
}

MgSequence MgUiCardManager::_requestNewGameSequence() {
    co_await MgUtils::WaitForNextFrame();
    MgGameContext::Instance->NewGame();
}
