#include "engine/MgGameContext.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"

// The end of a game: the deck's next card is shown face up.

void MgUiCardManager::_onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
    if (!_ready) return;
    _gameContext->TopCards(1, _lookAhead);
    if (!_lookAhead.empty()) Card(_lookAhead.front()).OpenLastFromDeck();
}
