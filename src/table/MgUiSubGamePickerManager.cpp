/*
 * Shows bobbing markers over the duel's floor cards from the start of the user's turn until a card
 * is picked, and lets the keyboard choose among them. While open, an update answers the keys,
 * places the markers and the ring from the layout's slots, and asks for another frame. _pick only
 * passes the card to the duel; the markers come down through the SubGamePickCard event.
 */
#include "table/MgUiSubGamePickerManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "stage/MgUiCardPosition.h"
#include "subgame/MgSubGameContext.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiKeyFocus.h"

namespace {

// The wave climbs 44 units a second and turns every 14.
constexpr double kBobSpeed = 44.0;
constexpr double kBobHeight = 14.0;

}  // namespace

float MgUiSubGamePickerManager::Bob(double t) {
    // Folds a sawtooth of twice the height into a triangle. At t = 0.5 the product is 22, which
    // lies 8 from the middle, so the result is 14 - 8 = 6, on the way down.
    const double a = std::fmod(kBobSpeed * t, 2.0 * kBobHeight);
    return static_cast<float>(kBobHeight - std::fabs(a - kBobHeight));
}

void MgUiSubGamePickerManager::_show() {
    _opened = true;
    _keyFocus = 0;
    // Placed before being switched on, so nothing shows at the spots of the last turn.
    _place();
    for (MgNode* picker : pickers)
        if (picker != nullptr) picker->SetActive(true);
    if (keyFocus != nullptr) keyFocus->SetActive(true);
}

void MgUiSubGamePickerManager::_hide() {
    _opened = false;
    for (MgNode* picker : pickers)
        if (picker != nullptr) picker->SetActive(false);
    if (keyFocus != nullptr) keyFocus->SetActive(false);
}

void MgUiSubGamePickerManager::_place() {
    const MgUiCardPosition* layout = MgUiCardPosition::Instance;
    if (layout == nullptr) return;
    const auto& slots = layout->SuddaBadaks();
    const MgVec3 lift{0.0f, Bob(MgTime::TimeExact()), 0.0f};
    // Bounded by both lists, as there may be more markers than slots or the reverse.
    for (std::size_t i = 0; i < pickers.size() && i < slots.size(); ++i) {
        if (pickers[i] == nullptr) continue;
        pickers[i]->SetLocalPosition(slots[i].Position + lift);
        pickers[i]->SetLocalScale(slots[i].Scale);
    }
    // The ring takes the slot without the lift, so it stays still on its card while the markers
    // bob.
    if (keyFocus != nullptr && _keyFocus < static_cast<int>(slots.size())) {
        const auto& slot = slots[static_cast<std::size_t>(_keyFocus)];
        keyFocus->SetLocalPosition(slot.Position);
        keyFocus->SetLocalScale(slot.Scale);
    }
}

void MgUiSubGamePickerManager::_answerKeys() {
    // A dialog in front, or one that took this frame's keys as it closed, keeps them.
    if (!MgKeys::AnyWentDown() || MgUiDialogBase::AnyOpen() || MgUiDialogBase::KeysTaken()) return;
    const int places = static_cast<int>(pickers.size());
    using K = MgKeyTypes;
    // The focus stops at the ends and does not wrap: Left on place 0 stays at 0.
    if (MgKeys::WentDown(K::Left) || MgKeys::WentDown(K::Up))
        _keyFocus = std::max(0, _keyFocus - 1);
    if (MgKeys::WentDown(K::Right) || MgKeys::WentDown(K::Down))
        _keyFocus = std::min(places - 1, _keyFocus + 1);
    // The Return that presses the 족보 button under the keyboard's ring picks no card.
    const bool held = MgUiKeyFocus::Instance != nullptr && MgUiKeyFocus::Instance->HoldsReturn();
    // Read after the arrows, so an arrow and Return in the same frame pick the card just moved to.
    if (MgKeys::WentDown(K::Enter) && !held) _pick(_keyFocus);
}

void MgUiSubGamePickerManager::_pick(int slot) {
    MgSubGameContext* duel = MgSubGameContext::Instance;
    if (duel->State() != MgSubGameContext::StateTypes::MyTurn) return;
    const std::vector<int> floor = duel->Badaks();
    // The ring moves over as many places as there are markers, so it can stand on one that has no
    // card; Return does nothing there.
    if (slot < 0 || slot >= static_cast<int>(floor.size())) return;
    duel->PickCard(floor[static_cast<std::size_t>(slot)]);
}

void MgUiSubGamePickerManager::OnUpdate() {
    if (!_opened) return;
    _answerKeys();
    // Checked again because a pick made by the keys can close the markers through the event.
    if (!_opened) return;
    _place();
    // The wave moves with time alone, so it needs a new frame even when nothing else changes.
    MgRuntime::RequestFrame();
}

void MgUiSubGamePickerManager::_onSubGameTurnStarted(const void*) {
    _show();
}

void MgUiSubGamePickerManager::_onSubGamePickCard(const void*, int) {
    _hide();
}
