#include "engine/MgGameContext.h"
#include "table/MgUiCardManager.h"

// The user chose one of two floor cards; another choice may follow before the capture.

void MgUiCardManager::_onCardSelected(const void*, int index) {
    if (!_ready) return;
    MgGameContext& context = *_gameContext;
    context.SelectCard(index);
    if (context.CheckSelect()) return;
    const std::vector<int>& order = context.TakeCards();
    _syncAllCards(&order, true, false);
}
