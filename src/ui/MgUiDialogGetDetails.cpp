/*
 * Lays out the captured cards of both seats from the hands held by MgGameContext. Open fills the
 * slots, keeps the tapped seat in _shownIndex, places the panels and only then opens. While the
 * dialog is up, a new turn fills the slots again and a relay places the panels again from
 * _shownIndex. The back key goes through OnClickClose, so it meets the same checks as the button.
 */
#include "ui/MgUiDialogGetDetails.h"

#include <algorithm>

#include "engine/MgGameContext.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgTime.h"
#include "stage/MgAudio.h"
#include "stage/MgCardFaces.h"
#include "stage/MgInput.h"
#include "ui/MgUiSound.h"

namespace {

void click() {
    MgUiSound::Fx(MgAudio::Types::Click);
}

}  // namespace

void MgUiDialogGetDetails::OnCreate() {
    Instance = this;
    MgUiDialogBase::OnCreate();
}

void MgUiDialogGetDetails::OnDestroy() {
    // Another instance may have taken the pointer since; it must keep it.
    if (Instance == this) Instance = nullptr;
    MgUiDialogBase::OnDestroy();
}

void MgUiDialogGetDetails::Open(int index) {
    click();
    _refill();
    _shownIndex = index;
    _placePanels(index);
    _open();
}

void MgUiDialogGetDetails::OnRelay(const MgView* built) {
    MgUiDialogBase::OnRelay(built);
    if (IsShown()) _placePanels(_shownIndex);
}

void MgUiDialogGetDetails::_placePanels(int index) {
    const float w = static_cast<float>(MgScreen::Width());
    const float h = static_cast<float>(MgScreen::Height());
    // The same in portrait and landscape: 1080 by 1920 gives about 1.78 and shows both panels,
    // 1200 by 1920 gives 1.6 and shows one. A side of zero gives 0 instead of a division by zero,
    // and so the single panel.
    const float aspect = std::min(w, h) > 0.0f ? std::max(w, h) / std::min(w, h) : 0.0f;
    if (aspect >= BothPanelsAspect) {
        const float ys[2] = {Seat0PanelY, Seat1PanelY};
        for (int seat = 0; seat < 2; ++seat)
            if (MgNode* panel = playerContainers[static_cast<std::size_t>(seat)]) {
                panel->SetActive(true);
                panel->SetLocalPosition({0.0f, ys[seat], 0.0f});
            }
    } else {
        for (int seat = 0; seat < 2; ++seat)
            if (MgNode* panel = playerContainers[static_cast<std::size_t>(seat)]) {
                panel->SetActive(seat == index);
                panel->SetLocalPosition({0.0f, SinglePanelY, 0.0f});
            }
    }
}

void MgUiDialogGetDetails::_open() {
    if (back != nullptr) back->SetActive(true);
    if (MgInput::Instance != nullptr) MgInput::Instance->PushState(InputStateName);
    MgUiDialogBase::_open();
    _lastOpenTime = MgTime::TimeExact();
}

void MgUiDialogGetDetails::_close() {
    // Without this a close of a dialog that is not open would pop an input state it had not
    // pushed.
    if (!_opened) return;
    if (back != nullptr) back->SetActive(false);
    if (MgInput::Instance != nullptr) MgInput::Instance->PopState(InputStateName);
    MgUiDialogBase::_close();
}

void MgUiDialogGetDetails::OnClickClose() {
    // A close 0.2 seconds after the opening is ignored, one after 0.5 seconds goes through.
    if (!_opened || MgTime::TimeExact() - _lastOpenTime < CloseGuardSeconds) return;
    click();
    _close();
}

void MgUiDialogGetDetails::_onClickBackButton(const void*) {
    if (MgInput::Instance != nullptr && MgInput::Instance->CurrentState() == InputStateName &&
        _opened)
        OnClickClose();
}

void MgUiDialogGetDetails::_onTurnStarted(const void*, int, int) {
    if (_opened) _refill();
}

void MgUiDialogGetDetails::_refill() {
    const MgGameContext* game = MgGameContext::Instance;
    if (game == nullptr) return;
    for (int seat = 0; seat < 2; ++seat) {
        const MgHand& hand = game->Player(seat).Hand();
        _fill(seat == 0 ? gwangs : gwangs1, hand.Gwangs);
        _fill(seat == 0 ? mungs : mungs1, hand.Mungs);
        _fill(seat == 0 ? tees : tees1, hand.Tees);
        _fill(seat == 0 ? pees : pees1, hand.Pees);
        // 22 pees keep the rows at -114 and -228; the 23rd moves them to -57 and -114. Only y
        // changes, x and z stay as they were laid out.
        const bool crowded = static_cast<int>(hand.Pees.size()) > CrowdedPees;
        auto& rows = seat == 0 ? pee23Rows : pee23Rows1;
        for (int r = 0; r < 2; ++r)
            if (MgNode* row = rows[static_cast<std::size_t>(r)]) {
                MgVec3 p = row->LocalPosition();
                p.y = crowded ? CrowdedPeeRowY[r] : PeeRowY[r];
                row->SetLocalPosition(p);
            }
    }
}

// Walks the slots, not the cards, so that slots left over from a fuller hand are hidden: 3 cards
// in 5 slots show slots 0 to 2 and hide 3 and 4. Cards beyond the last slot are not shown, and a
// null slot still uses up its index.
void MgUiDialogGetDetails::_fill(const std::vector<MgImage*>& slots,
                                 const std::vector<int>& cards) {
    for (std::size_t k = 0; k < slots.size(); ++k) {
        MgImage* slot = slots[k];
        if (slot == nullptr) continue;
        const bool shown = k < cards.size();
        slot->Node().SetActive(shown);
        if (shown && fronts != nullptr) slot->SetTexture(fronts->Face(cards[k]));
    }
}
