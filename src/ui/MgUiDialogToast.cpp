/*
 * Shows a message and closes it after ShowSeconds, with one sequence running at a time.
 */
#include "ui/MgUiDialogToast.h"

#include "platform/MgText.h"
#include "platform/MgUtilsWait.h"

void MgUiDialogToast::OnCreate() {
    MgUiDialogBase::OnCreate();
    Instance = this;
}

void MgUiDialogToast::OnDestroy() {
    MgUiDialogBase::OnDestroy();
    if (Instance == this) Instance = nullptr;
}

void MgUiDialogToast::Show(std::string_view s) {
    if (text != nullptr) text->SetText(s);
    // The close still pending from an earlier message would otherwise cut this one short.
    StopSequence(_showHandle);
    _showHandle = StartSequence(_showSequence());
}

MgSequence MgUiDialogToast::_showSequence() {
    _open();
    co_await MgUtils::WaitForSeconds(ShowSeconds);
    _close();
}
