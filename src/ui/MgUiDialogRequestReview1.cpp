/*
 * Publishes the step 1 dialog through Instance while it exists; the behaviour is inherited.
 */
#include "ui/MgUiDialogRequestReview1.h"

void MgUiDialogRequestReview1::OnCreate() {
    MgUiDialogRequestReviewEnd::OnCreate();
    Instance = this;
}

void MgUiDialogRequestReview1::OnDestroy() {
    MgUiDialogRequestReviewEnd::OnDestroy();
    if (Instance == this) Instance = nullptr;
}
