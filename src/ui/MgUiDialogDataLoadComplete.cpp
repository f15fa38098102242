#include "ui/MgUiDialogDataLoadComplete.h"

void MgUiDialogDataLoadComplete::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
}

void MgUiDialogDataLoadComplete::OnDestroy() {
    // Leaves the pointer alone if another dialog has taken it over.
    if (Instance == this) Instance = nullptr;
    MgUiDialogInputState::OnDestroy();
}

void MgUiDialogDataLoadComplete::OnClickOk() {
    // The game already goes on from the loaded copy: the answer only closes the dialog.
    _answer([] {});
}
