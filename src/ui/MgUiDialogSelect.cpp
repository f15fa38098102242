/*
 * Shows the two cards of a SelectCard event and emits CardSelected with the one clicked. Both
 * buttons go through _select, which ignores clicks while the dialog is not open.
 */
#include "ui/MgUiDialogSelect.h"

#include "platform/MgImage.h"
#include "ui/MgUiSound.h"

void MgUiDialogSelect::_onSelectCard(const void*, int l, int r) {
    _left = l;
    _right = r;
    MgUiSound::Fx(MgAudio::Types::Question);
    // Without a texture source the dialog still opens and the images stay as they were.
    if (sprites) {
        if (left != nullptr) left->SetTexture(sprites(l));
        if (right != nullptr) right->SetTexture(sprites(r));
    }
    _open();
}

void MgUiDialogSelect::OnClickLeft() {
    _select(_left);
}

void MgUiDialogSelect::OnClickRight() {
    _select(_right);
}

void MgUiDialogSelect::_select(int index) {
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    // Closed first: the table may ask again from inside the handler.
    _close();
    MgGameEvent::CardSelected.Emit(this, index);
}
