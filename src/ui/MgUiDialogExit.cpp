/*
 * Opens on the back button when no input state is current, and takes the same button as a no while
 * its own state is current. Opening pushes that state and closing pops it.
 */
#include "ui/MgUiDialogExit.h"

#include "platform/MgApplication.h"
#include "stage/MgInput.h"
#include "ui/MgUiSound.h"

void MgUiDialogExit::OnCreate() {
    MgUiDialogBase::OnCreate();
    Instance = this;
}

void MgUiDialogExit::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    MgUiDialogBase::OnDestroy();
}

void MgUiDialogExit::_open() {
    if (auto* input = MgInput::Instance) input->PushState(InputStateName);
    MgUiDialogBase::_open();
}

void MgUiDialogExit::_close() {
    // Tested before the base close clears the mark, so a repeated close pops nothing. An answer
    // passes too, as _answer sets the mark again before closing.
    if (_opened)
        if (auto* input = MgInput::Instance) input->PopState(InputStateName);
    MgUiDialogBase::_close();
}

void MgUiDialogExit::OnClickYes() {
    _answer([] { MgApplication::Quit(); }, false);
}

void MgUiDialogExit::OnClickNo() {
    _answer([] {});
}

void MgUiDialogExit::OnClickClose() {
    MgUiSound::Fx(MgAudio::Types::Click);
    _close();
}

void MgUiDialogExit::_onClickBackButton(const void*) {
    const auto* input = MgInput::Instance;
    if (input == nullptr) return;
    if (input->CurrentState().empty()) {
        MgUiSound::Fx(MgAudio::Types::Question);
        _open();
    } else if (input->CurrentState() == InputStateName) {
        OnClickNo();
    }
}
