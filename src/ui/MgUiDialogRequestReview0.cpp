/*
 * Asks the first question and hands over to step 1 on yes or step 2 on no.
 */
#include "ui/MgUiDialogRequestReview0.h"

#include "ui/MgUiDialogRequestReview1.h"
#include "ui/MgUiDialogRequestReview2.h"
#include "ui/MgUiSound.h"
void MgUiDialogRequestReview0::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
}

void MgUiDialogRequestReview0::OnDestroy() {
    MgUiDialogInputState::OnDestroy();
    // Cleared only by the dialog it points to, so a newer one that took over Instance keeps it.
    if (Instance == this) Instance = nullptr;
}

void MgUiDialogRequestReview0::Open() {
    MgUiSound::Fx(MgAudio::Types::Question);
    _open();
}

void MgUiDialogRequestReview0::OnClickYes() {
    if (!_opened) return;
    _close();
    if (auto* next = MgUiDialogRequestReview1::Instance) next->Open();
}

void MgUiDialogRequestReview0::OnClickNo() {
    if (!_opened) return;
    _close();
    if (auto* next = MgUiDialogRequestReview2::Instance) next->Open();
}
