/*
 * Keeps itself reachable through `Instance` and quits the application when answered.
 */
#include "ui/MgUiDialogDataLoadComplete.h"

#include "platform/MgApplication.h"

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
    _answer([] { MgApplication::Quit(); });
}
