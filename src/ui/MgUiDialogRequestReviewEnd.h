#pragma once

#include "ui/MgUiDialogInputState.h"

// The last step of the review request (step 1 after a yes, step 2 after a no):
// it opens a frame after step 0 closed, so that step 0's input state is gone
// first, and offers to rate the game in the store or to decline; both ask for
// the next game.
class MgUiDialogRequestReviewEnd : public MgUiDialogInputState {
public:
    void Open();
    // Rate: the player is never asked again, the record is saved and the store
    // page opened.
    void OnClickYes();
    void OnClickNo() override;

protected:
    using MgUiDialogInputState::MgUiDialogInputState;

private:
    MgSequence _nextFrameOpen();
    MgSequenceHandle _openHandle;
};
