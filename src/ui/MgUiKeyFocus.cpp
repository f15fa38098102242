#include "ui/MgUiKeyFocus.h"

#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgTime.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogBase.h"

void MgUiKeyFocus::OnCreate() {
    Instance = this;
    _show(-1);
}

void MgUiKeyFocus::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool MgUiKeyFocus::HoldsReturn() const {
    return _focused >= 0 || _pressedFrame == MgTime::FrameSerial();
}

bool MgUiKeyFocus::_usable(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return false;
    const MgUiButtonScale* button = buttons[static_cast<std::size_t>(index)];
    return button != nullptr && button->interactable && button->Enabled() &&
           button->Node().ActiveInHierarchy() && button->Node().WorldOpacity() > 0.05f;
}

void MgUiKeyFocus::_show(int index) {
    _focused = index;
    for (std::size_t k = 0; k < rings.size(); ++k)
        if (rings[k] != nullptr) rings[k]->SetActive(static_cast<int>(k) == index);
}

void MgUiKeyFocus::OnUpdate() {
    using K = MgKeyTypes;
    // A dialog takes the keys, and a button gone from the screen takes its ring with it.
    if (MgUiDialogBase::AnyOpen() || (_focused >= 0 && !_usable(_focused))) {
        if (_focused >= 0) _show(-1);
        return;
    }
    if (!MgKeys::AnyWentDown() || MgUiDialogBase::KeysTaken()) return;
    // The table's own keys put the ring away: the cards' digits and the duel's arrows.
    bool tableKey = MgKeys::WentDown(K::Left) || MgKeys::WentDown(K::Right) ||
                    MgKeys::WentDown(K::Up) || MgKeys::WentDown(K::Down);
    for (int d = 0; d <= 9; ++d)
        tableKey = tableKey || MgKeys::WentDown(static_cast<K>(static_cast<int>(K::Digit0) + d));
    if (tableKey) {
        if (_focused >= 0) _show(-1);
        return;
    }
    if (MgKeys::WentDown(K::Tab)) {
        const int n = static_cast<int>(buttons.size());
        for (int step = 1; step <= n; ++step) {
            const int next = (_focused + step + n) % n;
            if (_usable(next)) return _show(next);
        }
        return _show(-1);
    }
    if (_focused >= 0 && (MgKeys::WentDown(K::Enter) || MgKeys::WentDown(K::Space))) {
        _pressedFrame = MgTime::FrameSerial();
        MgUiDialogBase::MarkKeysTaken();
        MgUiButtonScale* button = buttons[static_cast<std::size_t>(_focused)];
        // What it opens takes the keys from here; the ring comes back with the next Tab.
        _show(-1);
        button->Click();
    }
}
