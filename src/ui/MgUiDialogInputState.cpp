/*
 * Pushes the dialog's state name on opening, pops it on closing, and turns the back key into
 * OnClickNo while that name is current.
 */
#include "ui/MgUiDialogInputState.h"

#include "stage/MgInput.h"

void MgUiDialogInputState::_open() {
    if (auto* input = MgInput::Instance) input->PushState(_stateName);
    MgUiDialogBase::_open();
}

void MgUiDialogInputState::_close() {
    // Only an open dialog has a state to pop.
    if (_opened)
        if (auto* input = MgInput::Instance) input->PopState(_stateName);
    MgUiDialogBase::_close();
}

void MgUiDialogInputState::_onClickBackButton(const void*) {
    const auto* input = MgInput::Instance;
    if (input != nullptr && input->CurrentState() == _stateName) OnClickNo();
}
