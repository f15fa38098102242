/*
 * Drives the ten highlights from game events. A new game of either kind hides them, the start of
 * player 0's turn restores and fills them, and a picked card hides them again. Size and visibility
 * are set separately, so highlights hidden while small must be restored before they show.
 */
#include "table/MgUiPickerManager.h"

#include "engine/MgGameContext.h"
#include "table/MgUiPicker.h"

void MgUiPickerManager::_show() {
    const MgGameContext* context = MgGameContext::Instance;
    for (int i = 0; i < static_cast<int>(pickers.size()); ++i) {
        if (pickers[i] == nullptr) continue;
        // Without a game context, -1 matches no variant and the highlight stays hidden.
        const int k = context != nullptr ? context->PickInfo(i) : -1;
        pickers[i]->Restore();
        pickers[i]->Set(k);
    }
}

void MgUiPickerManager::_hide() {
    for (MgUiPicker* picker : pickers)
        if (picker != nullptr) picker->Set(-1);
}

void MgUiPickerManager::_small() {
    for (MgUiPicker* picker : pickers)
        if (picker != nullptr) picker->Small();
}

void MgUiPickerManager::_onNewGame(const void*, int, const std::vector<int>&,
                                   const std::vector<int>&, const std::vector<int>&,
                                   const std::vector<int>&, const std::vector<int>&,
                                   const std::vector<int>&) {
    _hide();
}

void MgUiPickerManager::_onSubGameNewGame(const void*, const std::vector<int>&,
                                          const std::vector<int>&, const std::vector<int>&) {
    _hide();
}

void MgUiPickerManager::_onTurnStarted(const void*, int playerIndex, int) {
    if (playerIndex == 0) _show();
}

void MgUiPickerManager::_onPickCard(const void*, const std::vector<int>&, bool bonus, bool,
                                    MgConst::DisplayInfoTypes) {
    // A bonus card leaves the highlights at their present size; any other card sends them to the
    // small slots.
    if (!bonus) _small();
    _hide();
}
