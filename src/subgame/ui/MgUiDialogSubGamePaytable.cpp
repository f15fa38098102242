/*
 * Opens and closes the table of hands, pairing the input state pushed on opening with a pop on
 * closing. The close button, the back key and a duel's result all end in _close().
 */
#include "subgame/ui/MgUiDialogSubGamePaytable.h"

#include "platform/MgNode.h"
#include "stage/MgInput.h"
#include "ui/MgUiSound.h"

void MgUiDialogSubGamePaytable::OnCreate() {
    MgUiDialogBase::OnCreate();
    Instance = this;
}

void MgUiDialogSubGamePaytable::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    MgUiDialogBase::OnDestroy();
}

void MgUiDialogSubGamePaytable::Open() {
    if (!_opened) _open();
}

void MgUiDialogSubGamePaytable::_open() {
    if (back != nullptr) back->SetActive(true);
    if (MgInput::Instance != nullptr) MgInput::Instance->PushState(InputStateName);
    MgUiDialogBase::_open();
}

void MgUiDialogSubGamePaytable::_close() {
    // A duel's result arrives whether or not the table is open; without this return PopState()
    // would run with no push before it.
    if (!_opened) return;
    if (back != nullptr) back->SetActive(false);
    if (MgInput::Instance != nullptr) MgInput::Instance->PopState(InputStateName);
    MgUiDialogBase::_close();
}

void MgUiDialogSubGamePaytable::OnClickClose() {
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _close();
}

void MgUiDialogSubGamePaytable::_onClickBackButton(const void*) {
    // With another state on top of this one, the back key is not meant for the table.
    if (MgInput::Instance != nullptr && MgInput::Instance->CurrentState() == InputStateName)
        OnClickClose();
}

// The duel's result is read alone; the table of hands would stay open over the next game.
void MgUiDialogSubGamePaytable::_onSubGameResult(const void*, MgSubGameResultTypes, std::int64_t) {
    _close();
}
