/*
 * Publishes the step 2 dialog through Instance; opening and answering come from the base.
 */
#include "ui/MgUiDialogRequestReview2.h"

void MgUiDialogRequestReview2::OnCreate() {
    MgUiDialogRequestReviewEnd::OnCreate();
    Instance = this;
}

void MgUiDialogRequestReview2::OnDestroy() {
    MgUiDialogRequestReviewEnd::OnDestroy();
    if (Instance == this) Instance = nullptr;
}
