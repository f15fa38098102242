/*
 * Keeps itself reachable through `Instance` and, on yes, starts the load only if the table is
 * between games at that moment.
 */
#include "ui/MgUiDialogDataLoadConfirm.h"

#include "services/MgGpgs.h"
#include "ui/MgUiMenu.h"

void MgUiDialogDataLoadConfirm::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
}

void MgUiDialogDataLoadConfirm::OnDestroy() {
    // Cleared only by its holder, so another dialog's registration survives.
    if (Instance == this) Instance = nullptr;
    MgUiDialogInputState::OnDestroy();
}

void MgUiDialogDataLoadConfirm::OnClickYes() {
    _answer([] {
        // A game begun since the question was asked keeps its progress.
        if (MgGpgs::Instance != nullptr && MgUiMenu::BetweenGames()) MgGpgs::Instance->Load();
    });
}

void MgUiDialogDataLoadConfirm::OnClickNo() {
    _answer([] {});
}
