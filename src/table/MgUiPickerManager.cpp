#include "table/MgUiPickerManager.h"

#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "table/MgUiPicker.h"

namespace {

template <auto Method, typename Event, typename C>
void bind(Event& event, C* receiver, bool on) {
    const auto handler = Event::Delegator::template Bind<Method>(receiver);
    if (on)
        event += handler;
    else
        event -= handler;
}

}  // namespace

void MgUiPickerManager::_bind(bool on) {
    using M = MgUiPickerManager;
    bind<&M::_onNewGame>(MgGameEvent::NewGame, this, on);
    bind<&M::_onSubGameNewGame>(MgGameEvent::SubGameNewGame, this, on);
    bind<&M::_onTurnStarted>(MgGameEvent::TurnStarted, this, on);
    bind<&M::_onPickCard>(MgGameEvent::PickCard, this, on);
}

void MgUiPickerManager::OnEnable() {
    _bind(true);
}

void MgUiPickerManager::OnDisable() {
    _bind(false);
}

void MgUiPickerManager::_show() {
    const MgGameContext* context = MgGameContext::Instance;
    for (int i = 0; i < static_cast<int>(pickers.size()); ++i) {
        if (pickers[i] == nullptr) continue;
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
    if (!bonus) _small();
    _hide();
}
